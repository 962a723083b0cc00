/*
 * Checks the text screen through its own read-back calls: colours are set, text is printed or a
 * rectangle blanked, and then characters and attributes are read. The tests share one screen, so
 * they set the colour and clear it first.
 */
#include "platform/console.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string rowText(int row, int from, int count) {
  std::string text;
  for (int c = from; c < from + count; ++c) text += static_cast<char>(consoleCharAt(row, c));
  return text;
}

TEST(Console, AttributeCarriesBlinkBackgroundAndForeground) {
  EXPECT_EQ(textAttribute(7, 0), 0x07);
  EXPECT_EQ(textAttribute(14, 1), 0x1E);
  // Foreground 31 is blink (16) plus colour 15: 0x80 + 4 * 16 + 15 = 0xCF.
  EXPECT_EQ(textAttribute(16 + 15, 4), 0xCF);
  EXPECT_EQ(textAttribute(1, 9), 0x11);  // background uses three bits only
}

TEST(Console, TextWrapsAtColumn80AndStopsAtTheLastCell) {
  consoleColor(7, 0);
  consoleClear();
  consoleLocate(3, 78);
  consolePrint("abcde");
  EXPECT_EQ(rowText(3, 78, 3), "abc");
  EXPECT_EQ(rowText(4, 1, 2), "de");
  consoleLocate(25, 79);
  consolePrint("xyz");
  EXPECT_EQ(rowText(25, 79, 2), "xy");
  EXPECT_EQ(consoleCharAt(1, 1), ' ');
}

TEST(Console, BlankRectIsZeroBasedInclusiveAndClipped) {
  consoleColor(7, 0);
  consoleClear();
  consoleLocate(2, 1);
  consolePrint("XXXXX");
  // Zero-based columns 1 to 2 are columns 2 to 3 for consoleCharAt.
  consoleBlankRect(1, 1, 1, 2, 0x1F);
  EXPECT_EQ(rowText(2, 1, 5), "X  XX");
  EXPECT_EQ(consoleAttributeAt(2, 2), 0x1F);
  EXPECT_EQ(consoleAttributeAt(2, 4), 0x07);
  consoleBlankRect(-5, -5, 100, 100, 0x70);
  EXPECT_EQ(consoleAttributeAt(25, 80), 0x70);
  // Reading outside the screen gives a blank with attribute 0.
  EXPECT_EQ(consoleCharAt(26, 1), ' ');
  EXPECT_EQ(consoleAttributeAt(0, 1), 0);
}

}  // namespace
