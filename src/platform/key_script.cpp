/*
 * Turns script text into key codes and key codes back into notation, both through one name table.
 * The reader pulls bytes straight from the stream buffer and keeps line and column as it goes, so
 * a fault can name its place. The first fault is stored and ends the reading; the whole-script
 * parser loops over the reader and tells a fault from a normal end by whether that message is
 * empty.
 */
#include "platform/key_script.h"

#include <cctype>
#include <sstream>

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

bool KeyScriptReader::fail(const std::string& what) {
  error_ = "line " + std::to_string(line_) + ", column " + std::to_string(column_) + ": " + what;
  return false;
}

bool KeyScriptReader::next(int& key) {
  // A stored error is final: later calls return false without reading on.
  if (!error_.empty()) return false;
  constexpr int end = std::char_traits<char>::eof();
  for (int c; (c = in_.sbumpc()) != end;) {
    if (c == '\n') {
      ++line_;
      column_ = 1;
      continue;
    }
    if (c == '\r') continue;
    if (c != '{') {
      // The column has not moved yet, so the message points at the NUL itself.
      if (c == '\0') return fail("a NUL character is not a key");
      key = static_cast<unsigned char>(c);
      ++column_;
      return true;
    }
    // A name runs to "}" on the same line; only as much of it is kept as a message shows.
    constexpr size_t longest = 20;
    std::string name;
    size_t length = 0;
    int n;
    while ((n = in_.sgetc()) != end && n != '}' && n != '\r' && n != '\n') {
      // Keeps up to 21 characters, one more than a message shows, while length counts them all; a
      // longer name then fails the length test below instead of matching by its start.
      if (name.size() <= longest) name += static_cast<char>(n);
      ++length;
      in_.sbumpc();
    }
    if (n != '}') return fail("\"{\" without \"}\" on the same line (type {LBrace} for a brace)");
    in_.sbumpc();
    // 0 can mean "not found" because no entry of the table has that code.
    int code = 0;
    for (const NamedKey& k : namedKeys)
      if (length == name.size() && sameName(name, k.name)) code = k.code;
    if (code == 0) {
      // The name is outside text: cut, and control characters kept off the line.
      std::string shown = name.substr(0, longest);
      for (char& ch : shown)
        if (static_cast<unsigned char>(ch) < 32 || ch == 127) ch = '?';
      return fail("unknown key name {" + shown + (length > longest ? "...}" : "}"));
    }
    key = code;
    // The two braces count too: {F7} moves the column by 4.
    column_ += static_cast<int>(length + 2);
    return true;
  }
  return false;
}

bool parseKeyScript(std::string_view script, std::vector<int>& keys, std::string& error) {
  keys.clear();
  std::istringstream in{std::string(script)};
  KeyScriptReader reader(in);
  for (int key; reader.next(key);) keys.push_back(key);
  error = reader.error();
  return error.empty();
}

std::string keyNotation(int key) {
  // The table goes first, so '{' comes back as {LBrace} and can be read again.
  for (const NamedKey& k : namedKeys)
    if (k.code == key) return std::string("{") + k.name + "}";
  if (key >= 32 && key < 256) return std::string(1, static_cast<char>(key));
  return "{#" + std::to_string(key) + "}";
}
