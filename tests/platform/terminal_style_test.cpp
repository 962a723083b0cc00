#include <gtest/gtest.h>

#include "platform/console.h"
#include "platform/terminal/cell_style.h"

namespace {

TEST(TerminalStyle, PcColoursInTerminalOrder) {
  const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(terminalColor(pc), expected[pc]) << "PC colour " << pc;
}

TEST(TerminalStyle, AttributesOnColourTerminals) {
  struct Case {
    uint8_t attribute;
    int colors;
    int foreground, background;
    bool bold, blink;
  };
  const Case cases[] = {
      {0x07, 16, 7, 0, false, false},    // light grey on black
      {0x1E, 16, 11, 4, false, false},   // yellow on blue
      {0x1E, 8, 3, 4, true, false},      // yellow on blue: brown made bright by bold
      {0x4F, 256, 15, 1, false, false},  // white on red
      {0x9F, 16, 15, 4, false, true},    // blinking white on blue
      {0x71, 8, 4, 7, false, false},     // blue on grey
      {0x60, 8, 0, 3, false, false},     // black on brown
  };
  for (const Case& c : cases) {
    const CellStyle style = cellStyle(c.attribute, c.colors, false);
    SCOPED_TRACE(testing::Message() << "attribute " << int(c.attribute) << " colours " << c.colors);
    EXPECT_EQ(style.foreground, c.foreground);
    EXPECT_EQ(style.background, c.background);
    EXPECT_EQ(style.bold, c.bold);
    EXPECT_EQ(style.blink, c.blink);
    EXPECT_EQ(style.underline, c.blink);
    EXPECT_FALSE(style.reverse);
  }
}

TEST(TerminalStyle, MonochromeUsesAttributesOnly) {
  struct Case {
    uint8_t attribute;
    bool bold, reverse, underline;
  };
  const Case cases[] = {
      {0x07, false, false, false},  // normal text
      {0x17, false, false, false},  // grey on blue stays normal
      {0x1F, true, false, false},   // bright on blue: bold
      {0x70, false, true, false},   // black on grey: reverse
      {0x74, false, true, false},   // red on grey (a message line): reverse
      {0x7F, true, false, false},   // white on grey reads light on light: bold only
      {0x8F, true, false, true},    // blinking bright: bold and underlined
  };
  for (const Case& c : cases) {
    for (int colors : {2, 16}) {
      const CellStyle style = cellStyle(c.attribute, colors, colors == 16);
      SCOPED_TRACE(testing::Message() << "attribute " << int(c.attribute) << " colours " << colors);
      EXPECT_EQ(style.foreground, -1);
      EXPECT_EQ(style.background, -1);
      EXPECT_EQ(style.bold, c.bold);
      EXPECT_EQ(style.reverse, c.reverse);
      EXPECT_EQ(style.underline, c.underline);
    }
  }
}

// Each configured role looks like no other, whatever its colour numbers; the
// light-terminal colours put every foreground on the same grey.
TEST(TerminalStyle, MonochromeKeepsTheRolesApart) {
  struct Style {
    bool bold, reverse;
    bool operator==(const Style&) const = default;
  };
  const ColourScheme schemes[] = {{0, 7, 1, 4, 15, 1}, {7, 0, 14, 11, 15, 1}, {7, 1, 15, 14, 4, 7}};
  for (const ColourScheme& roles : schemes) {
    SCOPED_TRACE(testing::Message()
                 << roles.normalFg << " " << roles.background << " " << roles.highlightFg);
    auto styleOf = [&roles](int foreground, int background) {
      const CellStyle style =
          cellStyle(static_cast<uint8_t>(textAttribute(foreground, background)), 16, true, &roles);
      EXPECT_EQ(style.foreground, -1);
      return Style{style.bold, style.reverse};
    };
    EXPECT_EQ(styleOf(roles.normalFg, roles.background), (Style{false, false}));
    EXPECT_EQ(styleOf(roles.highlightFg, roles.background), (Style{false, true}));
    EXPECT_EQ(styleOf(roles.keyFg, roles.background), (Style{true, false}));
    EXPECT_EQ(styleOf(roles.messageFg, roles.messageBg), (Style{true, true}));
    // The field cursor on a highlighted value keeps the highlight and blinks.
    const CellStyle cursor =
        cellStyle(static_cast<uint8_t>(textAttribute(roles.highlightFg + 16, roles.background)), 2,
                  false, &roles);
    EXPECT_TRUE(cursor.reverse && cursor.blink && cursor.underline);
  }
}

}  // namespace
