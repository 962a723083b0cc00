/*
 * Draws the key bar for various kinds and return labels and compares row 25, or row 22 for the
 * introduction line, cell by cell in both text and colour. The fixture first clears the screen in
 * a colour that no bar uses, so cells the bar did not write can be told apart. rowColours then
 * turns a row's attributes into letters that can be compared with a pattern of the same width.
 */
#include "screen/key_bar.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/console.h"
#include "record/shared_data.h"
#include "support/headless_session.h"
#include "support/test_colours.h"

namespace {

using namespace testColours;

// One letter per cell: k key colour, n normal colour, . the attribute of the cleared screen.
std::string rowColours(int row) {
  std::string letters;
  for (int c = 1; c <= screenColumns; ++c) {
    const uint8_t attribute = consoleAttributeAt(row, c);
    // Key and normal colours are compared with the bar's background included, so a right
    // foreground on a wrong background shows as '.'.
    letters += attribute == textAttribute(keyFg, background)      ? 'k'
               : attribute == textAttribute(normalFg, background) ? 'n'
                                                                  : '.';
  }
  return letters;
}

class KeyBar : public ::testing::Test {
 protected:
  void SetUp() override {
    useTestColours();
    consoleColor(1, 3);  // a colour no bar uses, so untouched cells show as '.'
    consoleClear();
  }
};

TEST_F(KeyBar, FunctionKeyBarsByKindAndReturnLabel) {
  struct Case {
    int kind;
    const char* label;
    const char* text;
    const char* colours;
  };
  // Kinds 1 and 3 give the same bar; kinds 2, 4 and 5 add further keys after F6. With Menu the F1
  // starts in column 10, and with Graphic, three letters longer, in column 13.
  const Case cases[] = {
      {1, "Menu",
       "EscMenu  F1Help  F2Print  F3Load  F4Save  F5DOS  F6Zero                         ",
       "kkknnnnnnkknnnnnnkknnnnnnnkknnnnnnkknnnnnnkknnnnnkknnnn........................."},
      {3, "Menu",
       "EscMenu  F1Help  F2Print  F3Load  F4Save  F5DOS  F6Zero                         ",
       "kkknnnnnnkknnnnnnkknnnnnnnkknnnnnnkknnnnnnkknnnnnkknnnn........................."},
      {2, "Select",
       "EscSelect  F1Help  F2Print  F3Load  F4Save  F5DOS  F6Zero   F9Imperv  F10Soils  ",
       "kkknnnnnnnnkknnnnnnkknnnnnnnkknnnnnnkknnnnnnkknnnnnkknnnnnnnkknnnnnnnnkkknnnnn.."},
      // A longer label moves every key name right by its length.
      {3, "Graphic",
       "EscGraphic  F1Help  F2Print  F3Load  F4Save  F5DOS  F6Zero                      ",
       "kkknnnnnnnnnkknnnnnnkknnnnnnnkknnnnnnkknnnnnnkknnnnnkknnnn......................"},
      {4, "Storage",
       "EscStorage  F1Help  F2Print  F3Load  F4Save  F5DOS  F6Zero   F7Compute  F9CN    ",
       "kkknnnnnnnnnkknnnnnnkknnnnnnnkknnnnnnkknnnnnnkknnnnnkknnnnnnnkknnnnnnnnnkknn...."},
      // Kind 5 from the menu fills the row exactly.
      {5, "Menu",
       "EscMenu  F1Help  F2Print  F3Load  F4Save  F5DOS  F6Zero   F7Compute  F9CN  F10Tc",
       "kkknnnnnnkknnnnnnkknnnnnnnkknnnnnnkknnnnnnkknnnnnkknnnnnnnkknnnnnnnnnkknnnnkkknn"},
      // Past column 80 the bar is cut, never wrapped.
      {5, "Tabular",
       "EscTabular  F1Help  F2Print  F3Load  F4Save  F5DOS  F6Zero   F7Compute  F9CN  F1",
       "kkknnnnnnnnnkknnnnnnkknnnnnnnkknnnnnnkknnnnnnkknnnnnkknnnnnnnkknnnnnnnnnkknnnnkk"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " " << c.label);
    // The screen is cleared again for each case, as a shorter bar would otherwise leave the end of
    // a longer one standing.
    consoleColor(1, 3);
    consoleClear();
    shared.returnLabel = c.label;
    drawKeyBar(c.kind);
    EXPECT_EQ(screenLine(25), c.text);
    EXPECT_EQ(rowColours(25), c.colours);
    // Writing up to column 80 of the last row must not scroll the screen or run into another row,
    // so rows 24 and 1 are checked to be untouched.
    EXPECT_EQ(rowColours(24), std::string(80, '.'));
    EXPECT_EQ(rowColours(1), std::string(80, '.'));
    EXPECT_EQ(consoleBuffer().attribute, textAttribute(normalFg, background));
  }
}

TEST_F(KeyBar, IntroductionLineNamesTheReturnLabel) {
  shared.returnLabel = "Tabular";
  drawKeyBar(10);
  const std::string line = "PRESS F1 FOR HELP, PgDn FOR NEXT PAGE, Esc TO RETURN TO Tabular";
  // The line has 63 characters with this label, so it fills columns 10 to 72 and leaves 8 blanks.
  EXPECT_EQ(screenLine(22), std::string(9, ' ') + line + std::string(80 - 9 - line.size(), ' '));
  EXPECT_EQ(consoleAttributeAt(22, 10), textAttribute(highlightFg, background));
  // Column 9 keeps the attribute of the cleared screen: the line starts at column 10 and does not
  // blank what lies to its left.
  EXPECT_EQ(consoleAttributeAt(22, 9), textAttribute(1, 3));
  EXPECT_EQ(rowColours(25), std::string(80, '.'));
  EXPECT_EQ(consoleBuffer().attribute, textAttribute(normalFg, background));
}

TEST_F(KeyBar, KindsWithoutABarDrawNothing) {
  shared.returnLabel = "Menu";
  // These values lie on both sides of the valid kinds 1 to 5 and 10, so a loose range check would
  // draw something for one of them.
  for (int kind : {0, 6, 9, 11, -1}) {
    drawKeyBar(kind);
    for (int row = 1; row <= screenRows; ++row) EXPECT_EQ(rowColours(row), std::string(80, '.'));
  }
}

}  // namespace
