/*
 * Plays scripted keys into menuForever and reinitializeProgram and checks the screens, tones and
 * elapsed time they leave, along with the global record shared. A test opens a ShellSession, sets
 * the fields of shared it needs, and only then runs the script. The menu does not return by
 * itself, so a run stops when the keys run out, which sets scriptEnded, or when the user confirms
 * leaving, which sets programEnded. Questions are checked on the snapshot taken as their answer is
 * read, results on the last screen.
 */
#include "shell/main_menu.h"

#include <gtest/gtest.h>

#include "support/shell_session.h"

namespace {

// An attribute byte holds the background in bits 4 to 6 and the foreground in the low four bits: 7
// on 1 is 1 * 16 + 7 = 0x17. Bit 7 makes the text blink.
const int normal = 0x17;     // 7 on 1
const int highlight = 0x1F;  // 15 on 1

// The title is read from shared at the time of the call, so the expected line follows the record
// and not a wording fixed here. The leading blank puts the digit one column to the right of the
// line's start.
std::string itemText(int item) {
  return " " + std::to_string(item) + " = " + shared.methodTitle[item];
}

TEST(MainMenu, DrawsTheFramedMenuWithItemOneHighlighted) {
  ShellSession session;
  // With no keys the menu draws itself and then finds nothing to read, so the last screen is the
  // menu as first shown.
  const HeadlessRun run = runHeadless("", menuForever);
  ASSERT_TRUE(run.scriptEnded);
  const ScreenBuffer& screen = run.lastScreen;
  EXPECT_EQ(screenTextAt(screen, 1, 1, 3), "\xC9\xCD\xCD");
  EXPECT_EQ(screenTextAt(screen, 12, 80, 1), "\xBA");
  EXPECT_EQ(screenTextAt(screen, 2, 38, 5), "QW-40");
  EXPECT_EQ(screenTextAt(screen, 3, 22, 36), "URBAN WATERSHED STORMWATER HYDROLOGY");
  EXPECT_EQ(screenTextAt(screen, 4, 34, 12), "Version 2.00");
  // Items stand on every second row, 2 * item + 5: item 1 on row 7, item 6 on row 17. The text
  // starts in column 21 with a blank, so the colour is taken in column 22, at the digit.
  for (int item = 1; item <= 6; ++item) {
    SCOPED_TRACE(item);
    const std::string text = itemText(item);
    EXPECT_EQ(screenTextAt(screen, 2 * item + 5, 21, static_cast<int>(text.size())), text);
    EXPECT_EQ(attributeAt(screen, 2 * item + 5, 22), item == 1 ? highlight : normal);
  }
  EXPECT_EQ(screenTextAt(screen, 19, 22, 13), "SELECTION = 1");
  // The 13 characters of the selection line start in column 22, which puts the digit in column 34.
  EXPECT_EQ(attributeAt(screen, 19, 34), highlight | 0x80);  // blinking
  // The literal is split before Enter because a hex escape takes in all the hex digits that follow
  // it, and E is one: joined, \xD9 would be read as \xD9E.
  const std::string prompt =
      "Press 1-6 or \x18\x19 to Select, then press \x11\xC4\xD9"
      "Enter";
  EXPECT_EQ(screenTextAt(screen, 22, 20, static_cast<int>(prompt.size())), prompt);
  const std::string keyBar =
      " F1Help      F2Print      F3Load      F4Save       F5DOS       F6Zero ";
  EXPECT_EQ(screenTextAt(screen, 25, 5, static_cast<int>(keyBar.size())), keyBar);
  // The bar starts in column 5 and F2 begins at its 14th character, so column 18 is the F of F2.
  EXPECT_EQ(attributeAt(screen, 25, 18), 0x1E);  // key names in the key colour
  EXPECT_EQ(shared.returnLabel, "Menu");
}

TEST(MainMenu, ArrowsWrapAndNumberKeysOnlyMoveTheHighlight) {
  struct Case {
    const char* keys;
    int selection;
  };
  // The highlight starts on item 1, so Up wraps to 6, and 5 with two Downs goes 5, 6, 1. In x3 the
  // refused x leaves the highlight alone and the 3 still works.
  const Case cases[] = {
      {"{Up}", 6}, {"{Down}", 2}, {"{Up}{Down}", 1}, {"{Up}{Up}", 5},      {"6{Down}", 1},
      {"3", 3},    {"3{Up}", 2},  {"x3", 3},         {"5{Down}{Down}", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    ShellSession session;
    const HeadlessRun run = runHeadless(c.keys, menuForever);
    ASSERT_TRUE(run.scriptEnded);
    EXPECT_EQ(shared.menuSelection, c.selection);
    const ScreenBuffer& screen = run.lastScreen;
    EXPECT_EQ(screenTextAt(screen, 19, 22, 13), "SELECTION = " + std::to_string(c.selection));
    for (int item = 1; item <= 6; ++item)
      EXPECT_EQ(attributeAt(screen, 2 * item + 5, 22), item == c.selection ? highlight : normal)
          << "item " << item;
    // Nothing ran: the menu stands, the message line is clear.
    EXPECT_EQ(screenTextAt(screen, 2, 38, 5), "QW-40");
    // This matters for x3: the message that answered the x must be gone once a valid key follows.
    EXPECT_EQ(messageLine(screen), "");
  }
}

TEST(MainMenu, KeysThatAnswerOnTheMessageLine) {
  struct Case {
    const char* keys;
    const char* message;
  };
  // The first four scripts are keys the menu refuses; the last three start a command and leave it
  // with Esc, which must be reported as cancelled. The texts are split before ENTER for the sake
  // of the hex escape, as in the prompt above.
  const Case cases[] = {
      {"{F7}", " Function key F7 is not currently defined"},
      {"{F10}", " Function key F10 is not currently defined"},
      {"x",
       " Invalid response, press ESC, 1-6, F1-F6, \x18\x19, or \x11\xC4\xD9"
       "ENTER"},
      {"{PgDn}",
       " Invalid response, press ESC, 1-6, F1-F6, \x18\x19, or \x11\xC4\xD9"
       "ENTER"},
      {"{F2}{Esc}", " PRINT cancelled"},
      {"{F3}{Esc}", " LOAD cancelled"},
      {"{F4}{Esc}", " SAVE cancelled"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    ShellSession session;
    const HeadlessRun run = runHeadless(c.keys, menuForever);
    ASSERT_TRUE(run.scriptEnded);
    EXPECT_EQ(messageLine(run.lastScreen), c.message);
    // The count covers the whole script, so {F2}{Esc} sounds one tone in all, not one for each
    // key.
    EXPECT_EQ(run.toneCount, 1);
    EXPECT_EQ(screenTextAt(run.lastScreen, 7, 21, 4), " 1 =");  // still the menu
  }
}

TEST(MainMenu, QuestionsAnsweredOtherThanYClearTheLine) {
  struct Case {
    const char* keys;
    const char* question;
  };
  const Case cases[] = {
      {"{Esc}N", " Verify a return to DOS by pressing (Y), any other key to cancel"},
      {"{Esc}{Enter}", " Verify a return to DOS by pressing (Y), any other key to cancel"},
      {"{F5}n", " Press (Y) to return to DOS, any other key cancels request"},
      {"{F6}N", " FULL system initialization requested - ARE YOU SURE? (Y-yes N-no)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    ShellSession session;
    // A record with data in it: an answer wrongly taken as yes to the F6 question would show as a
    // state of 0.
    shared.graphicState = 2;
    const HeadlessRun run = runHeadless(c.keys, menuForever);
    ASSERT_TRUE(run.scriptEnded);
    // A snapshot is taken for each key as it is read, before it acts. Two keys give two: the first
    // shows the menu, the second the question waiting for its answer. The size is asserted because
    // the next line indexes the vector.
    ASSERT_EQ(run.snapshots.size(), 2u);
    EXPECT_EQ(messageLine(run.snapshots[1]), c.question);
    EXPECT_EQ(messageLine(run.lastScreen), "");
    EXPECT_EQ(shared.graphicState, 2);
    EXPECT_FALSE(run.programEnded);
  }
}

TEST(MainMenu, EscOrF5AnsweredYEndTheProgram) {
  for (const char* keys : {"{Esc}Y", "{Esc}y", "{F5}Y"}) {
    SCOPED_TRACE(keys);
    ShellSession session;
    const HeadlessRun run = runHeadless(keys, menuForever);
    EXPECT_TRUE(run.programEnded);
    EXPECT_EQ(run.exitStatus, 0);
    // Leaving clears the screen, so nothing but blanks and line ends may remain.
    EXPECT_EQ(screenText(run.lastScreen).find_first_not_of(" \n"), std::string::npos);
  }
}

TEST(MainMenu, PrintGuardNamesTheFirstMethodNotComputed) {
  struct Case {
    int graphic, tabular, storage;
    const char* message;
  };
  // State 1 blocks printing, while 0 and 2 let it pass. The methods are looked at in the order
  // graphic, tabular, storage, and the first one at 1 is named: 1, 1, 1 names GRAPHIC, and 2, 1, 1
  // names TABULAR. With 2, 0, 2 none blocks, and the printing question appears instead.
  const Case cases[] = {
      {1, 2, 0, " Please run a GRAPHIC method compute before printing"},
      {1, 1, 1, " Please run a GRAPHIC method compute before printing"},
      {2, 1, 1, " Please run a TABULAR method compute before printing"},
      {0, 0, 1, " Please run a STORAGE method compute before printing"},
      {2, 0, 2, " Press (Y) to direct print to a disk file, any other key to printer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    ShellSession session;
    shared.graphicState = static_cast<int16_t>(c.graphic);
    shared.tabularState = static_cast<int16_t>(c.tabular);
    shared.storageState = static_cast<int16_t>(c.storage);
    const HeadlessRun run = runHeadless("{F2}", menuForever);
    EXPECT_EQ(messageLine(run.lastScreen), c.message);
    EXPECT_EQ(run.toneCount, 1);
  }
}

TEST(MainMenu, SwitchingMethodsAnsweredOtherThanYLeavesTheDataAlone) {
  struct Case {
    const char* keys;
    int graphic, tabular;
    const char* question;
  };
  // The question comes up when the other method has a state other than 0, whether 1 or 2. Item 5
  // asks because of graphic data, item 4 because of tabular data.
  const Case cases[] = {
      {"5{Enter}N", 1, 0, " TABULAR execution will force system initialization. Type (Y) if OK"},
      {"5{Enter}{Esc}", 2, 0,
       " TABULAR execution will force system initialization. Type (Y) if OK"},
      {"4{Enter}x", 0, 1, " GRAPHIC execution will force system initialization. Type (Y) if OK"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    ShellSession session;
    shared.graphicState = static_cast<int16_t>(c.graphic);
    shared.tabularState = static_cast<int16_t>(c.tabular);
    // Values such as 12.5 and 0.25 are exact in binary, so the checks after the run can compare
    // floats for equality.
    shared.graphicArea = 12.5f;
    shared.tabArea[3] = 0.25f;
    shared.identData[4] = "FAIRFAX";
    const HeadlessRun run = runHeadless(c.keys, menuForever);
    ASSERT_TRUE(run.scriptEnded);
    // Three keys, three snapshots: the menu, the menu with the item highlighted, and the question
    // as the last key is read.
    ASSERT_EQ(run.snapshots.size(), 3u);
    EXPECT_EQ(messageLine(run.snapshots[2]), c.question);
    EXPECT_EQ(messageLine(run.lastScreen), "");
    EXPECT_EQ(shared.graphicState, c.graphic);
    EXPECT_EQ(shared.tabularState, c.tabular);
    EXPECT_EQ(shared.graphicArea, 12.5f);
    EXPECT_EQ(shared.tabArea[3], 0.25f);
    EXPECT_EQ(shared.identData[4], "FAIRFAX");
    EXPECT_LT(run.elapsedSeconds, 1.0);  // no re-initialization pause
  }
}

TEST(MainMenu, SwitchingMethodsAnsweredYReinitializes) {
  ShellSession session;
  shared.graphicState = 2;
  shared.graphicArea = 12.5f;
  // A value that differs from the configured one makes it visible that the reset restores the
  // colours too, and not only the project data.
  shared.colorHighlightFg = 3;  // the configuration file says 15
  const HeadlessRun run = runHeadless("5{Enter}Y", menuForever);
  ASSERT_TRUE(run.scriptEnded);
  EXPECT_EQ(shared.graphicState, 0);
  EXPECT_EQ(shared.graphicArea, 0.0f);
  EXPECT_EQ(shared.colorHighlightFg, 15);
  EXPECT_EQ(shared.menuSelection, 1);
  EXPECT_EQ(screenTextAt(run.lastScreen, 19, 22, 13), "SELECTION = 1");
  EXPECT_GE(run.elapsedSeconds, 2.0);
  // The tabular procedure is not started after the reset.
  EXPECT_EQ(messageLine(run.lastScreen), "");
}

TEST(MainMenu, ZeroAnsweredYReinitializesAtOnce) {
  ShellSession session;
  shared.tabularState = 1;
  shared.computedMarks[5] = '*';
  // The 4 first moves the highlight away from item 1; otherwise its return there after the reset
  // would prove nothing.
  const HeadlessRun run = runHeadless("4{F6}Y", menuForever);
  ASSERT_TRUE(run.scriptEnded);
  EXPECT_EQ(shared.tabularState, 0);
  // The marks go back to a string of 44 blanks, not to an empty one.
  EXPECT_EQ(shared.computedMarks, std::string(44, ' '));
  EXPECT_EQ(shared.menuSelection, 1);
  EXPECT_EQ(attributeAt(run.lastScreen, 7, 22), highlight);
  EXPECT_GE(run.elapsedSeconds, 2.0);
}

TEST(MainMenu, ItemFourRunsTheGraphicalProcedureAndComesBack) {
  ShellSession session;
  const HeadlessRun run = runHeadless("4{Enter}{Esc}", menuForever);
  ASSERT_TRUE(run.scriptEnded);
  ASSERT_EQ(run.snapshots.size(), 3u);
  // The third snapshot is taken as Esc is read, so it shows the procedure's own screen; the last
  // screen is the menu again, with item 4 (row 2 * 4 + 5 = 13) still highlighted.
  EXPECT_NE(screenTextAt(run.snapshots[2], 1, 1, 80).find("QW-40 GRAPHICAL PEAK DISCHARGE METHOD"),
            std::string::npos);
  EXPECT_EQ(shared.returnLabel, "Menu");
  EXPECT_EQ(screenTextAt(run.lastScreen, 2, 38, 5), "QW-40");
  EXPECT_EQ(attributeAt(run.lastScreen, 13, 22), highlight);
}

TEST(MainMenu, HelpStartsAtTheKeyPagesAndComesBackToTheMenu) {
  ShellSession session;
  const HeadlessRun run = runHeadless("4{F1}{Esc}", menuForever);
  ASSERT_TRUE(run.scriptEnded);
  ASSERT_EQ(run.snapshots.size(), 3u);
  // The 4 and F1 have acted by the third snapshot, so it shows the page on which help opens.
  EXPECT_EQ(screenTextAt(run.snapshots[2], 5, 1, 5), "<ESC>");
  EXPECT_EQ(screenTextAt(run.lastScreen, 2, 38, 5), "QW-40");
  EXPECT_EQ(attributeAt(run.lastScreen, 13, 22), highlight);  // item 4 still selected
}

TEST(MenuEntryPoint, LoadMessageSelectsTheLoadedMethod) {
  struct Case {
    int graphic, tabular, selection;
  };
  // Graphic data win when both methods hold some: 2, 2 selects item 4. With neither, the selection
  // falls back to item 1.
  const Case cases[] = {{1, 0, 4}, {0, 2, 5}, {2, 2, 4}, {0, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selection);
    ShellSession session;
    // Item 3 is not the expected result of any case, so a selection left untouched would fail.
    shared.menuSelection = 3;
    shared.graphicState = static_cast<int16_t>(c.graphic);
    shared.tabularState = static_cast<int16_t>(c.tabular);
    // The leading 1 is not shown: the message line has a blank in its place, and no tone sounds.
    // Messages that start with a blank beep.
    shared.message = "1LOAD successful ";
    const HeadlessRun run = runHeadless("", menuForever);
    EXPECT_EQ(shared.menuSelection, c.selection);
    EXPECT_EQ(attributeAt(run.lastScreen, 2 * c.selection + 5, 22), highlight);
    EXPECT_EQ(messageLine(run.lastScreen), " LOAD successful");
    EXPECT_EQ(run.toneCount, 0);
  }
}

TEST(MenuEntryPoint, ReinitRequestOfAProcedure) {
  ShellSession session;
  shared.graphicState = 2;
  shared.menuSelection = 4;
  shared.returnLabel = "Graphic";
  // This text is a request and not a message: a menu entered with it resets the record before it
  // reads a key. The selection and return label are set to other values above so that their reset
  // can be seen.
  shared.message = "reinit";
  const HeadlessRun run = runHeadless("", menuForever);
  EXPECT_EQ(shared.graphicState, 0);
  EXPECT_EQ(shared.menuSelection, 1);
  EXPECT_EQ(shared.returnLabel, "Menu");
  EXPECT_GE(run.elapsedSeconds, 2.0);
}

TEST(Reinitialization, ShowsItsNoticeForThreeSeconds) {
  ShellSession session;
  shared.storageState = 2;
  const HeadlessRun run = runHeadless("", reinitializeProgram);
  // The notice is still on the last screen because the procedure is run here without the menu,
  // which would draw over it.
  EXPECT_EQ(screenTextAt(run.lastScreen, 12, 30, 18), "Reinitializing ...");
  EXPECT_EQ(screenTextAt(run.lastScreen, 25, 1, 2), "\xC8\xCD");
  // The bounds allow a pause nominally three seconds long to measure up to one second short, but
  // hardly any longer.
  EXPECT_GE(run.elapsedSeconds, 2.0);
  EXPECT_LE(run.elapsedSeconds, 3.1);
  EXPECT_EQ(shared.storageState, 0);
}

// On a terminal the screen changes only when it is presented: the notice must be
// out before the pause, not after it.
TEST(Reinitialization, NoticeIsOnTheTerminalDuringThePause) {
  ShellSession session;
  const std::vector<ScreenBuffer> shown = screensShownWhilePausing({}, reinitializeProgram);
  // An assertion, since front() and back() below are undefined on an empty vector. Checking both
  // shows that the notice is there from the first screen of the pause to the last.
  ASSERT_GE(shown.size(), 18u);  // a second or more of ticks
  for (const ScreenBuffer& screen : {shown.front(), shown.back()})
    EXPECT_EQ(screenTextAt(screen, 12, 30, 18), "Reinitializing ...");
}

}  // namespace
