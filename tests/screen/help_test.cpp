/*
 * Runs the help pages and the dialog help window without a real screen and checks what they paint,
 * how paging is limited and what they leave behind. The code under test is started by runHeadless
 * with a key script; the run returns a screen snapshot for each key read, the number of tones and
 * whether the script ran out. Arguments and results pass through globals of this file and through
 * the shared data, so a test has to set them before its run. The final screen is read directly,
 * screens in between from the snapshots.
 */
#include "screen/help.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/keys.h"
#include "record/shared_data.h"
#include "screen/messages.h"
#include "screen/painter.h"
#include "support/headless_session.h"
#include "support/test_colours.h"

namespace {

// runHeadless takes a plain function, so the bodies read their arguments from here.
int helpPage = 0;
std::string helpContext;
std::string dialogOperation;

// showHelp moves helpPage along while the user pages, so after the run it holds the last page
// shown.
void runHelp() { showHelp(helpPage, helpContext); }

// A screen of letters, highlighted, under the dialog window.
void runDialogHelpOverLetters() {
  // Highlighted, so that cells the window has put back in the normal colour can be told from cells
  // it did not touch.
  consoleColor(testColours::highlightFg, testColours::background);
  for (int row = 1; row <= screenRows; ++row) {
    consoleLocate(row, 1);
    consolePrint(std::string(80, static_cast<char>('A' + row % 26)));
  }
  showDialogHelp(dialogOperation);
}

using namespace testColours;

const std::string noMoreHelp = " No additional help available ";

class Help : public ::testing::Test {
 protected:
  // The colours, titles and shared data are global, so they are set again before each test of this
  // fixture.
  void SetUp() override {
    useTestColours();
    useMethodTitles();
    shared.currentMethod = 3;
    // Assigned as a std::string: GCC 12 warns falsely (-Wrestrict) on a one-letter literal here.
    shared.message = std::string("2");
  }

  HeadlessRun help(int page, std::string_view context, std::string_view keys) {
    helpPage = page;
    helpContext = context;
    return runHeadless(keys, runHelp);
  }
};

// Both limits lie just outside the pages that can be shown: 1 and 6 stand for pages 2 to 5. In
// these cases start pages of the same ten share their limits, and 0, 0 means that there is no
// range.
TEST(HelpRanges, StartPageChoosesTheLimits) {
  struct Case {
    int start, lower, upper;
  };
  const Case cases[] = {{1, 1, 6},    {2, 1, 6},    {5, 1, 6},    {9, 1, 6},    {10, 12, 16},
                        {13, 12, 16}, {19, 12, 16}, {20, 23, 29}, {24, 23, 29}, {33, 32, 38},
                        {39, 32, 38}, {43, 42, 48}, {48, 42, 48}, {50, 51, 56}, {55, 51, 56},
                        {59, 51, 56}, {60, 0, 0},   {98, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    const HelpRange range = helpRange(c.start);
    EXPECT_EQ(range.lower, c.lower);
    EXPECT_EQ(range.upper, c.upper);
  }
}

TEST_F(Help, PagingStopsAtTheLimitsOfTheStartRange) {
  struct Case {
    const char* name;
    int start;
    const char* keys;  // "{Esc}" is appended
    int lastPage;
    int limitMessages;  // how often " No additional help available " came (each beeps)
    int row, column;    // where the last page shows text
    std::string text;
  };
  const std::string escLine = "<ESC>         Escape from the current process back to the previous";
  // From 47 the first PgDn would reach the limit 48 and is refused; five PgUp then go to 46, 45,
  // 44 and 43, and the last is refused at 42, which makes two tones. Starting on the limit itself,
  // page 1, gives one tone and shows page 2. A row of 0 skips the text check.
  const Case cases[] = {
      {"menu PgUp on page 2", 2, "{PgUp}", 2, 1, 5, 1, escLine},
      {"menu PgDn to 5 and past", 2, "{PgDn}{PgDn}{PgDn}{PgDn}", 5, 1, 20, 1,
       "<F10>         Not used by this method"},
      {"back and forth", 2, "{PgDn}{PgDn}{PgUp}", 3, 0, 7, 1, "<RETURN,TAB>"},
      {"other keys are ignored", 3, "x{F3}{Enter}{Down}", 3, 0, 7, 1, "<RETURN,TAB>"},
      {"limit twice, page stays", 2, "{PgUp}{PgUp}{PgDn}", 3, 2, 7, 1, "<RETURN,TAB>"},
      {"start on the lower limit", 1, "", 2, 1, 1, 1, std::string(80, ' ')},
      {"storage PgDn from 55", 55, "{PgDn}", 55, 1, 0, 0, ""},
      {"storage PgUp from 52", 52, "{PgUp}", 52, 1, 16, 1, "<F7>  COMPUTE"},
      {"graphical 33 to 37 and past", 33, "{PgDn}{PgDn}{PgDn}{PgDn}{PgDn}", 37, 1, 0, 0, ""},
      {"curve number 13 up", 13, "{PgUp}", 13, 1, 19, 7, "IMPERV"},
      {"tabular 47 down", 47, "{PgDn}{PgUp}{PgUp}{PgUp}{PgUp}{PgUp}", 43, 2, 21, 15,
       "and travel time(s)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shared.message = "2";
    const HeadlessRun run = help(c.start, "", std::string(c.keys) + "{Esc}");
    // The appended Esc has to end the help by itself; a script that ran out would mean it was
    // still waiting for keys.
    EXPECT_FALSE(run.scriptEnded);
    EXPECT_EQ(helpPage, c.lastPage);
    EXPECT_EQ(shared.message, "2");
    int shown = 0;
    for (const ScreenBuffer& screen : run.snapshots)
      shown += screenTextAt(screen, 24, 2, static_cast<int>(noMoreHelp.size())) == noMoreHelp;
    if (c.limitMessages == 0) {
      EXPECT_EQ(shown, 0);
    } else {
      EXPECT_GE(shown, 1);  // it stays on line 24 until the next page is painted
    }
    // The tones give the exact number of refusals, which the snapshots cannot, as one message may
    // be seen in several of them.
    EXPECT_EQ(run.toneCount, c.limitMessages);
    if (c.row != 0) {
      EXPECT_EQ(screenTextAt(c.row, c.column, static_cast<int>(c.text.size())), c.text);
    }
  }
}

TEST_F(Help, GeneralPagesCarryTheMenuHelpHeadingAndTheKeyLine) {
  help(4, "", "{Esc}");
  EXPECT_EQ(screenTextAt(1, 1, 80),
            std::string(29, ' ') + "QW-40 MAIN MENU HELP" + std::string(19, ' ') + "Version 2.00");
  EXPECT_EQ(screenTextAt(25, 1, 80),
            " Esc-exit help     PgUp-go to prior help screen     PgDn-go to next help screen ");
  // The columns where Esc, PgUp and PgDn begin. Column 5 is the hyphen behind Esc, already in the
  // normal colour.
  for (int column : {2, 20, 53})
    EXPECT_EQ(consoleAttributeAt(25, column), textAttribute(keyFg, background));
  EXPECT_EQ(consoleAttributeAt(25, 5), textAttribute(normalFg, background));
}

TEST_F(Help, MethodPagesKeepTheMethodHeading) {
  help(24, "", "{Esc}");  // the Tc/Tt function-key page
  const std::string heading = "QW-40 TIME OF CONCENTRATION AND TRAVEL TIME";
  EXPECT_EQ(screenTextAt(1, 18, static_cast<int>(heading.size())), heading);
}

// The context changes row 5 of the page: "Select" names the Subarea Selection screen, an empty
// context keeps the general wording. The last case leaves page 13 and returns, so the line must be
// put in at each painting and not just at the start.
TEST_F(Help, SelectContextAddsTheEscSelectLine) {
  struct Case {
    int page;
    const char* context;
    const char* keys;
    std::string row5;
  };
  const std::string landUse =
      "<Esc> SELECT  Switch from Land Use screens to the Subarea Selection screen";
  const std::string plain = "<Esc> ...     Return control to invoking program ...  ";
  const Case cases[] = {
      {13, "Select", "{Esc}", landUse},
      {24, "Select", "{Esc}", "<Esc> SELECT  Switch from Tc/Tt screen to Subarea Selection screen"},
      {13, "", "{Esc}", plain},
      {24, "", "{Esc}", plain},
      {13, "Select", "{PgDn}{PgUp}{Esc}", landUse},  // painted again on the way back
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.page << " '" << c.context << "' " << c.keys);
    help(c.page, c.context, c.keys);
    EXPECT_EQ(helpPage, c.page);
    EXPECT_EQ(screenTextAt(5, 1, static_cast<int>(c.row5.size())), c.row5);
    // The rest of the page must still be there, not just the replaced line.
    if (c.page == 13) {
      EXPECT_EQ(screenTextAt(19, 7, 6), "IMPERV");
    }
  }
}

// Page 60 has the range 0, 0, so there is no page to show, and the error has to come out through
// runHeadless.
TEST_F(Help, StartPageWithoutRangeIsRefused) {
  helpPage = 60;
  helpContext = "";
  EXPECT_THROW(runHeadless("{Esc}", runHelp), ScreenError);
}

TEST_F(Help, DialogWindowShowsItsTextAndRestoresTheCharacters) {
  struct Case {
    const char* operation;
    std::string firstLine;
    std::string fourthLine;
  };
  // An operation that is neither LOAD nor SAVE gets the PrintToDisk text, as "anything" shows.
  const Case cases[] = {
      {"LOAD", "         LOAD Help Screen", "during previous program runs.  Files "},
      {"SAVE", "           SAVE Help Screen", ".40-qualified ASCII data file.  When"},
      {"PRINT", "       PrintToDisk Help Screen", "print routine(s) to a .prn-qualified"},
      {"anything", "       PrintToDisk Help Screen", "print routine(s) to a .prn-qualified"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    dialogOperation = c.operation;
    shared.message = " old";
    // With this flag on, F1 opens the dialog help from a key poll. The window must not open a
    // second one over itself, and the flag has to be on again afterwards.
    shared.dialogHelpEnabled = true;
    const HeadlessRun run = runHeadless("x{F1}{Esc}", runDialogHelpOverLetters);
    // Three keys were read, so 'x' and F1 left the window open and Esc closed it.
    ASSERT_EQ(run.snapshots.size(), 3u);

    const ScreenBuffer& shown = run.snapshots.front();
    // The frame runs from column 20 to 60 and from row 8 to 19; the letters on both sides show
    // that it covers no more than that.
    EXPECT_EQ(screenTextAt(shown, 8, 19, 43), "I\xC9" + std::string(39, '\xCD') + "\xBBI");
    EXPECT_EQ(screenTextAt(shown, 9, 20, 2 + static_cast<int>(c.firstLine.size())),
              "\xBA " + c.firstLine);
    EXPECT_EQ(screenTextAt(shown, 9, 52, 8), std::string(8, ' '));  // the window was blanked
    EXPECT_EQ(screenTextAt(shown, 12, 21, 1 + static_cast<int>(c.fourthLine.size())),
              " " + c.fourthLine);
    EXPECT_EQ(screenTextAt(shown, 18, 60, 1), "\xBA");
    EXPECT_EQ(screenTextAt(shown, 19, 20, 41), "\xC8" + std::string(39, '\xCD') + "\xBC");
    EXPECT_EQ(screenTextAt(shown, 20, 20, 1), "U");
    EXPECT_EQ(shown.cells[12][30].attribute, textAttribute(messageFg, messageBg));
    EXPECT_EQ(run.toneCount, 2);  // 'x' and F1: inside the window F1 is just a key

    // The letters come back in the normal colour; outside the window nothing changed
    // (row 24 ends with the keyboard poll's NUM/CAPS cells).
    for (int row = 1; row <= 23; ++row) {
      EXPECT_EQ(screenTextAt(row, 1, 80), std::string(80, static_cast<char>('A' + row % 26)))
          << "row " << row;
    }
    // Cells inside the window come back in the normal colour, and those one column or row outside
    // keep the highlight.
    EXPECT_EQ(consoleAttributeAt(10, 20), textAttribute(normalFg, background));
    EXPECT_EQ(consoleAttributeAt(19, 60), textAttribute(normalFg, background));
    EXPECT_EQ(consoleAttributeAt(10, 19), textAttribute(highlightFg, background));
    EXPECT_EQ(consoleAttributeAt(20, 20), textAttribute(highlightFg, background));
    EXPECT_EQ(shared.message, "2");
    EXPECT_TRUE(shared.dialogHelpEnabled);
  }
  // The flag is shared by all tests; left on, it would let F1 open the window in a later one.
  shared.dialogHelpEnabled = false;
}

int keyAfterHelp = 0;
// The mode chooses the text of the window. The flag is on just around the poll, and the key that
// pollKey returns is kept for the test.
void pollDuringDialog() {
  shared.dialogMode = "SAVE";
  shared.dialogHelpEnabled = true;
  keyAfterHelp = pollKey();
  shared.dialogHelpEnabled = false;
}

// F1 and Esc are used up by the window, so the caller gets the y and does not notice that help was
// open. Snapshot 1 is the screen when Esc was read; afterwards the row is blank again, as it was
// before.
TEST_F(Help, DialogPollOpensTheWindowOnF1AndWaitsOn) {
  const HeadlessRun run = runHeadless("{F1}{Esc}y", pollDuringDialog);
  ASSERT_EQ(run.snapshots.size(), 3u);
  EXPECT_EQ(screenTextAt(run.snapshots[1], 9, 22, 27), "           SAVE Help Screen");
  EXPECT_EQ(keyAfterHelp, 'y');
  EXPECT_EQ(screenTextAt(9, 22, 27), std::string(27, ' '));
}

}  // namespace
