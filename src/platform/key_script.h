#pragma once

#include <istream>
#include <string>
#include <string_view>
#include <vector>

// Key scripts for headless sessions. Characters stand for themselves; named
// keys go in braces: {Enter} {Esc} {Tab} {ShiftTab} {Backspace} {Up} {Down}
// {Left} {Right} {Home} {End} {PgUp} {PgDn} {Ins} {Del} {F1} .. {F10}, and
// {LBrace} for a literal "{". Names ignore letter case. Line ends (CR, LF) in
// the script are ignored, so a long script can be spread over lines.
//
//   "12.5{Tab}{F7}{Esc}"  ->  '1' '2' '.' '5' keyTab keyF7 keyEsc

/// Reads the keys of a script from a stream one at a time, so that a long script is never
/// held whole: only the stream's own buffer and one key name are kept.
class KeyScriptReader {
 public:
  explicit KeyScriptReader(std::istream& in) : in_(*in.rdbuf()) {}
  /// The next key code (platform/keys.h); false at the end of the script or at a fault, which
  /// error() then names with its place ("line 2, column 7: ...").
  bool next(int& key);
  const std::string& error() const { return error_; }

 private:
  bool fail(const std::string& what);

  std::streambuf& in_;
  int line_ = 1;
  int column_ = 1;
  std::string error_;
};

/// Parses script into key codes (platform/keys.h). On a fault returns false, keys holds the
/// keys before it and error a one-line message naming the place ("line 2, column 7: ...").
bool parseKeyScript(std::string_view script, std::vector<int>& keys, std::string& error);

/// The notation of one key code: "{Enter}", "{F7}", "a", "{LBrace}"; a control or other code
/// without a name as "{#n}" (n the code; for display only, scripts do not accept it).
std::string keyNotation(int key);
