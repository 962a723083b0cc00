#include "platform/key_script.h"

#include <cctype>

#include "platform/keys.h"

namespace {

struct NamedKey {
  const char* name;
  int code;
};

constexpr NamedKey namedKeys[] = {
    {"Enter", keyEnter},
    {"Esc", keyEsc},
    {"Tab", keyTab},
    {"ShiftTab", keyShiftTab},
    {"Backspace", keyBackspace},
    {"Up", keyUp},
    {"Down", keyDown},
    {"Left", keyLeft},
    {"Right", keyRight},
    {"Home", keyHome},
    {"End", keyEnd},
    {"PgUp", keyPgUp},
    {"PgDn", keyPgDn},
    {"Ins", keyIns},
    {"Del", keyDel},
    {"F1", keyF1},
    {"F2", keyF2},
    {"F3", keyF3},
    {"F4", keyF4},
    {"F5", keyF5},
    {"F6", keyF6},
    {"F7", keyF7},
    {"F8", keyF8},
    {"F9", keyF9},
    {"F10", keyF10},
    {"LBrace", '{'},
};

bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

}  // namespace

bool parseKeyScript(std::string_view script, std::vector<int>& keys, std::string& error) {
  keys.clear();
  error.clear();
  int line = 1, column = 1;
  auto fail = [&](const std::string& what) {
    error = "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + what;
    return false;
  };
  size_t i = 0;
  while (i < script.size()) {
    const char c = script[i];
    if (c == '\n') {
      ++line;
      column = 1;
      ++i;
      continue;
    }
    if (c == '\r') {
      ++i;
      continue;
    }
    if (c != '{') {
      if (c == '\0') return fail("a NUL character is not a key");
      keys.push_back(static_cast<unsigned char>(c));
      ++i, ++column;
      continue;
    }
    const size_t close = script.find_first_of("}\r\n", i + 1);
    if (close == std::string_view::npos || script[close] != '}')
      return fail("\"{\" without \"}\" on the same line (type {LBrace} for a brace)");
    const std::string_view name = script.substr(i + 1, close - i - 1);
    int code = 0;
    for (const NamedKey& k : namedKeys)
      if (sameName(name, k.name)) code = k.code;
    if (code == 0) {
      // The name is outside text: cut, and control characters kept off the line.
      constexpr size_t longest = 20;
      std::string shown(name.substr(0, longest));
      for (char& ch : shown)
        if (static_cast<unsigned char>(ch) < 32 || ch == 127) ch = '?';
      return fail("unknown key name {" + shown + (name.size() > longest ? "...}" : "}"));
    }
    keys.push_back(code);
    column += static_cast<int>(close - i + 1);
    i = close + 1;
  }
  return true;
}

std::string keyNotation(int key) {
  for (const NamedKey& k : namedKeys)
    if (k.code == key) return std::string("{") + k.name + "}";
  if (key >= 32 && key < 256) return std::string(1, static_cast<char>(key));
  return "{#" + std::to_string(key) + "}";
}
