/*
 * Paints small item texts and whole screens into the console buffer and reads the cells back. An
 * item text is a chain of pieces ending in "|", closed by "00|"; joinedScreenText gathers such a
 * chain from the table of entries, paintItems draws it, and paintScreen adds the pending message
 * and the key bar. Many tests first fill the screen with X, so that cells a pass did not touch can
 * be counted or compared. The fixture sets the colours, titles, return label and message that
 * painting reads from shared.
 */
#include "screen/painter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/console.h"
#include "record/shared_data.h"
#include "support/headless_session.h"
#include "support/test_colours.h"

namespace {

using namespace testColours;

// Fills the screen with 'X' in normal colour, so that what a pass leaves alone shows.
void fillScreen() {
  consoleColor(normalFg, background);
  for (int row = 1; row <= screenRows; ++row) {
    consoleLocate(row, 1);
    consolePrint(std::string(screenColumns, 'X'));
  }
}

int countOf(char c) {
  int count = 0;
  for (int row = 1; row <= screenRows; ++row)
    for (int column = 1; column <= screenColumns; ++column)
      count += consoleCharAt(row, column) == c;
  // The comparison adds 1 or 0 per cell, so an untouched filled screen counts screenRows *
  // screenColumns.
  return count;
}

class Painter : public ::testing::Test {
 protected:
  void SetUp() override {
    useTestColours();
    useMethodTitles();
    shared.currentMethod = 5;
    shared.returnLabel = "Menu";
    // "2" is the message code that shows nothing, so no test starts with a message pending.
    shared.message = "2";
    consoleColor(normalFg, background);
    consoleClear();
  }
};

TEST_F(Painter, ItemsPaintTextRunsAndColours) {
  struct Case {
    const char* text;
    int row, column;
    std::string expected;
    uint8_t attribute;
  };
  const uint8_t normal = textAttribute(normalFg, background);
  // A text item starts with two digits of row and two of column, and a colour item applies to the
  // items after it. A run item is 88, row, column, length and one character: 88051367 starts at
  // row 5, column 13 and covers 67 cells, so column 80 keeps its X.
  const Case cases[] = {
      {"0512abc|00|", 5, 12, "abc", normal},
      {"73|0101m|00|", 1, 1, "m", textAttribute(messageFg, messageBg)},
      {"74|0101k|00|", 1, 1, "k", textAttribute(keyFg, messageBg)},
      {"77|0101k|00|", 1, 1, "k", textAttribute(keyFg, background)},
      {"78|0101h|00|", 1, 1, "h", textAttribute(highlightFg, background)},
      {"78|73|0101a|00|", 1, 1, "a", textAttribute(messageFg, messageBg)},  // last colour wins
      {"88040180-|00|", 4, 1, std::string(80, '-'), normal},
      {"88051367\xCD|00|", 5, 13, std::string(67, '\xCD') + "X", normal},
      {"2001          |00|", 20, 1, std::string(10, ' ') + "X", normal},  // blanks only
      {"0178abcde|00|", 1, 78, "abcde", normal},                          // wraps to row 2
      {"0101a|0101b|00|", 1, 1, "bX", normal},                            // later items win
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    fillScreen();
    paintItems(c.text);
    std::string painted;
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      // Cells are counted from 0 along the row, so text that runs past column 80 is looked for in
      // the next row. For "abcde" at column 78 the d is cell 77 + 3 = 80, which is column 1 of row
      // 2.
      const int cell = c.column - 1 + static_cast<int>(i);
      painted += static_cast<char>(consoleCharAt(c.row + cell / 80, cell % 80 + 1));
    }
    EXPECT_EQ(painted, c.expected);
    EXPECT_EQ(consoleAttributeAt(c.row, c.column), c.attribute);
  }
}

TEST_F(Painter, ColourReturnsToNormalAfterEachPass) {
  paintItems("78|0101a|00|");
  EXPECT_EQ(consoleBuffer().attribute, textAttribute(normalFg, background));
  // This pass has no colour item, so it would show in the highlight colour if the first pass had
  // left that colour current.
  paintItems("0102b|00|");
  EXPECT_EQ(consoleAttributeAt(1, 1), textAttribute(highlightFg, background));
  EXPECT_EQ(consoleAttributeAt(1, 2), textAttribute(normalFg, background));
}

TEST_F(Painter, NothingAfterTheEndItemIsPainted) {
  fillScreen();
  paintItems("0101a|00|0201b|00|");
  EXPECT_EQ(screenTextAt(1, 1, 2), "aX");
  EXPECT_EQ(screenTextAt(2, 1, 1), "X");
}

TEST_F(Painter, HeadingIsCentredWithHalvesToEven) {
  struct Case {
    int method;
    int column;  // first column of "QW-40 "
  };
  // Lengths 27, 37, 43, 37, 31, 41: (80 - length) / 2 = 26.5, 21.5, 18.5, 21.5, 24.5, 19.5.
  const Case cases[] = {{1, 26}, {2, 22}, {3, 18}, {4, 22}, {5, 24}, {6, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    shared.currentMethod = static_cast<int16_t>(c.method);
    fillScreen();
    paintItems("99|00|");
    const std::string heading = "QW-40 " + shared.methodTitle[c.method];
    const int length = static_cast<int>(heading.size());
    EXPECT_EQ(screenTextAt(1, c.column, length), heading);
    EXPECT_EQ(screenTextAt(1, 1, c.column - 1), std::string(c.column - 1, ' '));
    // The gap up to the version text is blank as well. For method 1 the heading ends in column 52,
    // which leaves the 16 columns from 53 to 68.
    EXPECT_EQ(screenTextAt(1, c.column + length, 69 - c.column - length),
              std::string(69 - c.column - length, ' '));
    EXPECT_EQ(screenTextAt(1, 69, 12), "Version 2.00");
    EXPECT_EQ(countOf('X'), 0);  // the whole screen was cleared first
  }
}

TEST_F(Painter, MalformedItemsAreRefusedBeforeAnythingIsPainted) {
  // In the first text the item itself is valid and just the end is missing. It must still paint
  // nothing, so the whole text has to be checked before the first cell is written.
  const char* const texts[] = {
      "0101a|",          // no end item
      "0101a",           // no bar at all
      "2601x|00|",       // row 26
      "0001x|00|",       // row 0
      "0181x|00|",       // column 81
      "ab01x|00|",       // not a number
      "880401-|00|",     // short run
      "88040180--|00|",  // run with two characters
      "7301|00|",        // colour item with text
      "99x|00|",         // heading with text
      "01|00|",          // text item without column
      "|00|",            // empty item
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    fillScreen();
    EXPECT_THROW(paintItems(text), ScreenError);
    EXPECT_EQ(countOf('X'), screenRows * screenColumns);
  }
}

TEST_F(Painter, ScreenTextRunsOverEntriesUpToTheFirstEnd) {
  // Screen 5 lies in entries 65 to 68; entries ending in "|" do not end it.
  const std::string text = joinedScreenText(65);
  EXPECT_TRUE(text.starts_with("99|0303KEY|"));
  EXPECT_NE(text.find("<F6>  ZERO"), std::string::npos);
  EXPECT_TRUE(text.ends_with("2001<F10>         Not used by this method|00|"));
  // The first "00|" found is also the last three characters, so no end item from an earlier entry
  // is left inside the joined text.
  EXPECT_EQ(text.find("00|"), text.size() - 3);
  // Screen 7 (entries 50-52) stops before the key help of entry 53.
  EXPECT_TRUE(joinedScreenText(50).ends_with("Concentration? |00|"));
  EXPECT_EQ(joinedScreenText(emptyScreenEntry), "00|");
  // Entries 47 and 184 are refused as starting points with an error rather than giving an empty
  // text.
  EXPECT_THROW(joinedScreenText(47), ScreenError);
  EXPECT_THROW(joinedScreenText(184), ScreenError);
}

TEST_F(Painter, ScreenNumbersOutsideTheSelectionTableAreRefused) {
  for (int screen : {-1, 0, 8, 9, 17, 19, 29, 38, 49, 56, 73, 76, 97, 100, 180}) {
    SCOPED_TRACE(screen);
    fillScreen();
    shared.message = " pending";
    EXPECT_THROW(paintScreen(screen), ScreenError);
    EXPECT_EQ(countOf('X'), screenRows * screenColumns);
    // The refusal comes before any side effect: the screen is not cleared and the pending message
    // is neither shown nor dropped.
    EXPECT_EQ(shared.message, " pending");
  }
}

TEST_F(Painter, EveryScreenOfTheSelectionTablePaints) {
  // The loop takes its numbers from the table itself, so a screen added there is painted here
  // without a change to the test.
  for (const ScreenSelection& selection : screenSelections()) {
    SCOPED_TRACE(selection.screen);
    fillScreen();
    EXPECT_NO_THROW(paintScreen(selection.screen));
    EXPECT_EQ(shared.message, "2");
  }
}

TEST_F(Painter, ShellScreensShowTheirTextsInPlace) {
  struct Case {
    int screen;
    int row, column;
    std::string text;
    int foreground;  // colour of the text's first cell
  };
  // Each case checks one stretch of text and the colour of its first cell. Literals are split
  // after \xD9 because the E of Enter would be read as a further hex digit. The title of screen 74
  // starts at column 15 with 12 blanks and "QW-40 ", which puts the mode word at column 33, as the
  // next case expects.
  const Case cases[] = {
      {1, 22, 20,
       "Press 1-6 or <> to Select, then press <\xC4\xD9"
       "Enter",
       normalFg},
      {1, 25, 5, " F1Help", keyFg},
      {1, 25, 18, "F2Print", keyFg},
      {1, 25, 68, "F6Zero ", keyFg},
      {1, 19, 22, "SELECTION = ", normalFg},
      {2, 5, 1, "<ESC>         Escape from the current process back to the previous", normalFg},
      {3, 22, 15, "current field is entered whenever an input screen is exited.", normalFg},
      {4, 19, 15, "otherwise it moves to the leftmost position of the current field.", normalFg},
      {5, 20, 1, "<F10>         Not used by this method", normalFg},
      {6, 8, 15, std::string(20, '-') + " DISCLAIMER " + std::string(20, '-'), normalFg},
      {6, 15, 15, "is assumed by the developers in connection therewith.", normalFg},
      {6, 20, 24, "--- Press any key to continue ---", keyFg},
      {7, 1, 21, "QW-40 ASSISTANCE FOR METHOD SELECTION", normalFg},
      {7, 5, 1, "Are data available to estimate Time of Concentration? ", normalFg},
      {7, 23, 25, "Press ESC to return to menu", normalFg},
      // Function-key pages: the method's lines over screen 5's.
      {13, 19, 1, "<F9>  IMPERV  Add a unique urban land use  ", normalFg},
      {13, 21, 15, "up to 100 user-supplied soil name/HSG combinations.", normalFg},
      {24, 19, 1, "<F9>          Not used by this method", normalFg},
      {33, 16, 1, "<F7>  COMPUTE Process the input data to produce peak discharge(s)", normalFg},
      {33, 17, 1, "<F8>          Not used by this method", normalFg},
      {43, 16, 1, "<F7>  COMPUTE Process the input data, produce subarea and composite hydrographs",
       normalFg},
      {43, 17, 1, "<F8>          Not used by this method", normalFg},
      {43, 21, 1, std::string(14, ' ') + "and travel time(s)", normalFg},
      {52, 20, 1,
       std::string(14, ' ') + "if runoff is available from the GRAPHIC or TABULAR method.",
       normalFg},
      {52, 21, 1, "<F10>         Not used by this method", normalFg},
      // The load dialog writes its mode over "Load" in both places.
      {74, 1, 15, "            QW-40 Load Data Routine           ", normalFg},
      {74, 1, 33, "Load", normalFg},
      {74, 25, 45, "Load", normalFg},
      {74, 25, 24, "F1", keyFg},
      {74, 25, 36, "Esc", keyFg},
      {74, 4, 1, std::string(78, '-') + "  ", normalFg},
      // The AREA UNITS and SUBAREA NAME lines take whole rows over the
      // identification help.
      {14, 19, 1,
       " AREA UNITS  A (Acres), S (Sq miles) or P (Percent of the subarea) for all      ",
       normalFg},
      {14, 22, 1,
       " SUBAREA NAME  Up to 6 characters, no two alike (case ignored).  PgDn on a name ",
       normalFg},
      {14, 23, 1,
       std::string(11, ' ') + "enters its land uses; erasing it clears the area and curve number.",
       normalFg},
      {98, 5, 1, "<Esc> SELECT  Switch from Land Use screens to the Subarea Selection screen",
       normalFg},
      {99, 5, 1, "<Esc> SELECT  Switch from Tc/Tt screen to Subarea Selection screen", normalFg},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "screen " << c.screen << " row " << c.row);
    // Some screens do not clear before they paint, so the remains of the case before have to be
    // removed here.
    consoleClear();
    paintScreen(c.screen);
    EXPECT_EQ(screenTextAt(c.row, c.column, static_cast<int>(c.text.size())), c.text);
    EXPECT_EQ(consoleAttributeAt(c.row, c.column), textAttribute(c.foreground, background));
  }
}

TEST_F(Painter, ScreensWithoutClearPaintOverWhatIsThere) {
  // 12 is the cover-page frame, 16 the soils window, 98/99 help additions.
  for (int screen : {12, 16, 98, 99}) {
    SCOPED_TRACE(screen);
    fillScreen();
    paintScreen(screen);
    // Some X cells must remain and some must be gone: the screen painted something but did not
    // clear first.
    EXPECT_GT(countOf('X'), 0);
    EXPECT_LT(countOf('X'), screenRows * screenColumns);
  }
}

TEST_F(Painter, PendingMessageIsShownAfterPaintingThenCleared) {
  shared.message = " Value out of range";
  paintScreen(5);
  // Column 1 is not part of the message line. The second blank is the message's own first
  // character, the code that also makes it beep.
  EXPECT_EQ(screenTextAt(24, 1, 21), "  Value out of range ");
  EXPECT_EQ(consoleAttributeAt(24, 2), textAttribute(messageFg, messageBg));
  // After showing a message paintScreen leaves "2" behind, so painting the screen again does not
  // repeat it.
  EXPECT_EQ(shared.message, "2");

  shared.message = "1LOAD successful ";
  paintScreen(98);
  EXPECT_EQ(screenTextAt(24, 2, 17), " LOAD successful ");

  // "2" leaves the message line blank, even over an earlier screen.
  fillScreen();
  paintScreen(98);
  EXPECT_EQ(screenTextAt(24, 2, 70), std::string(70, ' '));
  // Column 1 keeps its X, as the blanking starts at column 2.
  EXPECT_EQ(screenTextAt(24, 1, 1), "X");
  EXPECT_EQ(shared.message, "2");
}

TEST_F(Painter, KeyBarFollowsTheScreen) {
  shared.returnLabel = "Menu";
  consoleClear();
  paintScreen(31);  // graphical input: kind 5 fills row 25
  // Kind 5 with the label Menu takes exactly 80 columns, so its last key ends in the last cell; a
  // longer label would cut it off.
  EXPECT_EQ(screenTextAt(25, 76, 5), "F10Tc");
  consoleClear();
  paintScreen(30);  // introduction: kind 10
  const std::string line = "PRESS F1 FOR HELP, PgDn FOR NEXT PAGE, Esc TO RETURN TO Menu";
  EXPECT_EQ(screenTextAt(22, 10, static_cast<int>(line.size())), line);
  consoleClear();
  paintScreen(5);  // no key bar
  EXPECT_EQ(screenTextAt(25, 1, 80), std::string(80, ' '));
}

TEST_F(Painter, DrawBoxUsesDoubleLines) {
  // The filled screen shows that the box draws its frame alone: the X cells inside and around it
  // stay.
  fillScreen();
  drawBox(8, 20, 11, 24);
  EXPECT_EQ(screenTextAt(8, 19, 7), "X\xC9\xCD\xCD\xCD\xBBX");
  EXPECT_EQ(screenTextAt(9, 19, 7), "X\xBAXXX\xBAX");
  EXPECT_EQ(screenTextAt(10, 19, 7), "X\xBAXXX\xBAX");
  EXPECT_EQ(screenTextAt(11, 19, 7), "X\xC8\xCD\xCD\xCD\xBCX");
  EXPECT_EQ(screenTextAt(12, 20, 1), "X");
  drawBox(1, 1, 25, 80);  // the whole screen, last cell included
  // Writing the last cell of the screen must not scroll it. A scroll would have carried the corner
  // up to row 24, where the side line is expected.
  EXPECT_EQ(consoleCharAt(25, 80), 0xBC);
  EXPECT_EQ(consoleCharAt(24, 80), 0xBA);
}

TEST_F(Painter, ClearWindowIsZeroBasedAndDropsTheBlink) {
  struct Case {
    int attribute;
    uint8_t stored;
  };
  // The top bit of the attribute is dropped before it is stored: 0x9F becomes 0x1F, while 0x1F and
  // 0x70 do not have that bit and stay the same.
  for (const Case c : {Case{0x1F, 0x1F}, Case{0x9F, 0x1F}, Case{0x70, 0x70}}) {
    fillScreen();
    // The arguments are top, left, bottom and right counted from 0 with both ends included. Rows 7
    // to 18 are therefore screen rows 8 to 19, and columns 19 to 59 are screen columns 20 to 60,
    // 41 cells wide.
    clearWindow(7, 19, 18, 59, c.attribute);
    EXPECT_EQ(screenTextAt(8, 19, 43), "X" + std::string(41, ' ') + "X");
    EXPECT_EQ(screenTextAt(7, 20, 1), "X");
    EXPECT_EQ(screenTextAt(19, 20, 41), std::string(41, ' '));
    EXPECT_EQ(screenTextAt(20, 20, 1), "X");
    EXPECT_EQ(consoleAttributeAt(8, 20), c.stored);
  }
}

}  // namespace
