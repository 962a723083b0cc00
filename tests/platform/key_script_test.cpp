/*
 * Checks the text form of key scripts in both directions: characters and names in braces become
 * key codes, and keyNotation turns a code back into script text. A script is either parsed whole
 * into a vector, with an error text on failure, or drawn key by key from a stream.
 */
#include "platform/key_script.h"

#include <gtest/gtest.h>

#include <istream>
#include <streambuf>
#include <string>

#include "platform/keys.h"

namespace {

// An endless script "ab{Enter}ab{Enter}..." handed out one character at a time, without a
// buffer, counting the characters taken.
class EndlessScript : public std::streambuf {
 public:
  long taken = 0;

 protected:
  // Shows the next character without taking it. As no get area is ever set up, every look and
  // every take comes through these two functions, which makes taken exact.
  int_type underflow() override {
    return traits_type::to_int_type(pattern_[static_cast<size_t>(taken % 9)]);
  }
  // The inherited version would take the character from the get area, which does not exist here.
  int_type uflow() override {
    const int_type c = underflow();
    ++taken;
    return c;
  }

 private:
  const std::string pattern_ = "ab{Enter}";
};

// A long session must not need memory for the whole script: each key is read from the
// stream only when it is asked for.
TEST(KeyScript, TheReaderTakesNoMoreOfTheStreamThanTheKeysAskedFor) {
  EndlessScript script;
  std::istream in(&script);
  KeyScriptReader reader(in);
  std::vector<int> keys(4);
  for (int& key : keys) ASSERT_TRUE(reader.next(key));
  EXPECT_EQ(keys, (std::vector<int>{'a', 'b', keyEnter, 'a'}));
  // "a", "b" and "{Enter}" take 1 + 1 + 7 = 9 characters and the second "a" one more; not even the
  // character after it has been taken.
  EXPECT_EQ(script.taken, 10);
}

TEST(KeyScript, ParsesCharactersAndNamedKeys) {
  struct Case {
    const char* script;
    std::vector<int> keys;
  };
  // Names match in any letter case, a "}" outside a name stands for itself, and line breaks only
  // lay out the script. A byte above 127 becomes a positive code, as in 250 for 0xFA.
  const Case cases[] = {
      {"", {}},
      {"ab 1", {'a', 'b', ' ', '1'}},
      {"{Enter}{Esc}{Tab}{ShiftTab}{Backspace}",
       {keyEnter, keyEsc, keyTab, keyShiftTab, keyBackspace}},
      {"{Up}{Down}{Left}{Right}{Home}{End}{PgUp}{PgDn}{Ins}{Del}",
       {keyUp, keyDown, keyLeft, keyRight, keyHome, keyEnd, keyPgUp, keyPgDn, keyIns, keyDel}},
      {"{F1}{F2}{F3}{F4}{F5}{F6}{F7}{F8}{F9}{F10}",
       {keyF1, keyF2, keyF3, keyF4, keyF5, keyF6, keyF7, keyF8, keyF9, keyF10}},
      {"{LBrace}}", {'{', '}'}},
      {"{enter}{PGDN}{f10}", {keyEnter, keyPgDn, keyF10}},
      {"1\r\n2\n{F7}\n", {'1', '2', keyF7}},
      {"\xFA", {250}},
  };
  for (const Case& c : cases) {
    std::vector<int> keys;
    // A successful parse has to clear an error left from an earlier one.
    std::string error = "stale";
    EXPECT_TRUE(parseKeyScript(c.script, keys, error)) << c.script;
    EXPECT_EQ(keys, c.keys) << c.script;
    EXPECT_EQ(error, "") << c.script;
  }
}

TEST(KeyScript, FaultsNameTheirPlace) {
  struct Case {
    const char* script;
    const char* error;
  };
  // The table keeps only a pointer into this string, so it must outlive the loop below.
  const std::string huge = "{" + std::string(1 << 20, 'x') + "}";
  // Columns count from 1 and point at the opening brace: "{Enter}" fills columns 1 to 7, so the
  // empty name is at 8. The count starts again on each line, and a control character in a name is
  // shown as "?".
  const Case cases[] = {
      {"ab{Bogus}", "line 1, column 3: unknown key name {Bogus}"},
      // A name from outside is cut and kept on one line.
      {huge.c_str(), "line 1, column 1: unknown key name {xxxxxxxxxxxxxxxxxxxx...}"},
      {"{F\x1b[2J}", "line 1, column 1: unknown key name {F?[2J}"},
      {"x\n  {F11}", "line 2, column 3: unknown key name {F11}"},
      {"{Enter}{}", "line 1, column 8: unknown key name {}"},
      {"a{Enter",
       "line 1, column 2: \"{\" without \"}\" on the same line (type {LBrace} for a brace)"},
      {"{Esc\n}",
       "line 1, column 1: \"{\" without \"}\" on the same line (type {LBrace} for a brace)"},
  };
  for (const Case& c : cases) {
    std::vector<int> keys;
    std::string error;
    EXPECT_FALSE(parseKeyScript(c.script, keys, error)) << c.script;
    EXPECT_EQ(error, c.error) << c.script;
  }
}

TEST(KeyScript, NotationReadsBackAsTheSameKey) {
  for (int key :
       std::initializer_list<int>{'a', '{', '}', ' ', keyEnter, keyShiftTab, keyF10, keyDel, 250}) {
    std::vector<int> keys;
    std::string error;
    // A brace is the hard case: written as it is, "{" would open a name that never closes.
    ASSERT_TRUE(parseKeyScript(keyNotation(key), keys, error)) << key << ": " << error;
    EXPECT_EQ(keys, std::vector<int>{key});
  }
  EXPECT_EQ(keyNotation(keyF7), "{F7}");
  // Codes without a name or character are written as signed numbers; only their text is checked
  // here, not the way back.
  EXPECT_EQ(keyNotation(1), "{#1}");
  EXPECT_EQ(keyNotation(-30), "{#-30}");
}

}  // namespace
