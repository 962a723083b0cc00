#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(Cp437, GlyphsOfTheCodesTheScreensUse) {
  struct Case {
    int code;
    char32_t unicode;
  };
  const Case cases[] = {
      {0, U' '},        {1, U'\u263A'},   {17, U'\u25C4'},  {16, U'\u25BA'},  {24, U'\u2191'},
      {25, U'\u2193'},  {26, U'\u2192'},  {27, U'\u2190'},  {'A', U'A'},      {'~', U'~'},
      {127, U'\u2302'}, {128, U'\u00C7'}, {176, U'\u2591'}, {177, U'\u2592'}, {178, U'\u2593'},
      {179, U'\u2502'}, {186, U'\u2551'}, {191, U'\u2510'}, {196, U'\u2500'}, {197, U'\u253C'},
      {201, U'\u2554'}, {205, U'\u2550'}, {218, U'\u250C'}, {219, U'\u2588'}, {223, U'\u2580'},
      {224, U'\u03B1'}, {227, U'\u03C0'}, {241, U'\u00B1'}, {248, U'\u00B0'}, {250, U'\u00B7'},
      {253, U'\u00B2'}, {254, U'\u25A0'}, {255, U'\u00A0'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cp437ToUnicode(static_cast<uint8_t>(c.code)), c.unicode) << "code " << c.code;
  }
}

TEST(Cp437, EveryCodeHasItsOwnPrintableCharacterAndMapsBack) {
  std::set<char32_t> seen;
  // Starts at 1 because code 0 shows as a blank, the same character as code 32, and so could not
  // map back to itself.
  for (int code = 1; code < 256; ++code) {
    const char32_t u = cp437ToUnicode(static_cast<uint8_t>(code));
    EXPECT_GE(u, 0x20u) << "code " << code;
    EXPECT_TRUE(seen.insert(u).second) << "code " << code << " repeats a character";
    EXPECT_EQ(unicodeToCp437(u), code);
    EXPECT_GE(cp437ToAscii(static_cast<uint8_t>(code)), 0x20) << "code " << code;
    EXPECT_LT(cp437ToAscii(static_cast<uint8_t>(code)), 0x7F) << "code " << code;
  }
}

TEST(Cp437, CharactersOutsideTheCodePageHaveNoCode) {
  EXPECT_EQ(unicodeToCp437(U'\u20AC'), -1);  // euro sign
  EXPECT_EQ(unicodeToCp437(U'\u00C0'), -1);  // A grave
  EXPECT_EQ(unicodeToCp437(U'\n'), -1);
  EXPECT_EQ(unicodeToCp437(0x1F600), -1);
}

TEST(Cp437, TextBecomesUtf8) {
  EXPECT_EQ(cp437ToUtf8("AB 1"), "AB 1");
  EXPECT_EQ(cp437ToUtf8("\xC9\xCD\xBB"), "\u2554\u2550\u2557");
  EXPECT_EQ(cp437ToUtf8("\x11\xFA\xFF"), "\u25C4\u00B7\u00A0");
  // The length is given because a plain literal would end at the zero byte.
  EXPECT_EQ(cp437ToUtf8(std::string_view("\0x", 2)), " x");
  std::string four;
  // Above 0xFFFF UTF-8 needs four bytes: the bits of 0x1F600 split into 0, 0x1F, 0x18 and 0,
  // giving F0 9F 98 80.
  appendUtf8(four, 0x1F600);
  EXPECT_EQ(four, "\xF0\x9F\x98\x80");
}

TEST(Cp437, AsciiStandInsKeepBoxesAndArrowsReadable) {
  EXPECT_EQ(cp437ToAscii(0xC9), '+');
  EXPECT_EQ(cp437ToAscii(0xCD), '=');
  EXPECT_EQ(cp437ToAscii(0xC4), '-');
  EXPECT_EQ(cp437ToAscii(0xB3), '|');
  EXPECT_EQ(cp437ToAscii(0xBA), '|');
  EXPECT_EQ(cp437ToAscii(0xB0), '#');
  EXPECT_EQ(cp437ToAscii(17), '<');
  EXPECT_EQ(cp437ToAscii(24), '^');
  EXPECT_EQ(cp437ToAscii(25), 'v');
  EXPECT_EQ(cp437ToAscii(0xFA), '.');
  // An accented letter keeps its base letter.
  EXPECT_EQ(cp437ToAscii(0x82), 'e');
  EXPECT_EQ(cp437ToAscii('Q'), 'Q');
}

}  // namespace
