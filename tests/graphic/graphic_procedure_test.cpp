/*
 * Plays keystrokes into the graphical peak discharge procedure and judges it by the text screen,
 * the shared record and the number of tones. Each test opens a GraphicSession before the run, then
 * hands a key script and an entry function to runHeadless. The run it returns holds a snapshot of
 * the screen for each key, taken as the key is read and so before it acts, besides the last
 * screen. Its scriptEnded is true when the keys ran out while the program was still waiting for
 * one, and false when the procedure returned first.
 */
#include "graphic/graphic_procedure.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/blank_trim.h"
#include "support/shell_session.h"

namespace {

// The graphical procedure entered from the menu on a freshly initialized record
// (scratch drive E: holds the configuration and is the only device).
struct GraphicSession : ShellSession {
  // The label tells the procedure where it was entered from. "Menu" starts it on the description
  // screen; tests that come from another procedure overwrite it before the run.
  GraphicSession() { shared.returnLabel = "Menu"; }
};

// Entry function for runs that skip the menu. It returns when the user leaves the procedure, which
// ends the run.
void graphic() { runGraphic(); }

// Also runs while the constants below are being initialized. These are set up in the order they
// are written, so toArea has to stay ahead of workedExample, which is built from it.
std::string repeated(const std::string& keys, int count) {
  std::string script;
  for (int i = 0; i < count; ++i) script += keys;
  return script;
}

// From the description screen to field 7 (drainage area, acres) of input
// screen 1.
const std::string toArea = "{PgDn}" + repeated("{Tab}", 6);
// The worked example typed on both input screens, ending on storm 2's
// frequency.
const std::string workedExample = toArea + "640{Tab}75{Tab}1.5{Tab}{PgDn}ii{Tab}100{Tab}5.0{Tab}";

// The blinking cursor cell of the field editor stands at row, column.
bool cursorAt(const ScreenBuffer& screen, int row, int column) {
  // Bit 7 of a text-mode attribute is the blink bit; testing it alone keeps the check independent
  // of the colours.
  return (attributeAt(screen, row, column) & 0x80) != 0;
}

// 640 acres are one square mile. With curve number 75 the retention is 1000/75 - 10 = 3.33 in, so
// 5.0 in of rain leave (5 - .667)^2 / (5 + 2.667) = 2.45 in of runoff, shown as 2.4.
TEST(GraphicProcedure, WorkedExampleFromTheMenuShowsPeakAndRunoff) {
  GraphicSession session;
  // Starts at a value other than the expected 1, so that the change made during the run can be
  // seen.
  shared.storageState = 2;
  const HeadlessRun run = runHeadless("4{Enter}" + workedExample + "{F7}", menuForever);
  ASSERT_TRUE(run.scriptEnded);
  const ScreenBuffer& screen = run.lastScreen;
  EXPECT_EQ(screenTextAt(screen, 1, 22, 37), "QW-40 GRAPHICAL PEAK DISCHARGE METHOD");
  EXPECT_EQ(screenTextAt(screen, 7, 1, 17), "Rainfall-Type II\xFA");
  EXPECT_EQ(screenTextAt(screen, 10, 22, 31), "storm # 1      100\xFA        5.0\xFA");
  EXPECT_EQ(screenTextAt(screen, 7, 58, 23), "|  Peak Flow   Runoff  ");
  EXPECT_EQ(screenTextAt(screen, 8, 58, 23), "|    (cfs)      (in)   ");
  // Each storm takes two rows, a separator and its results: storm 1 has its results in row 10,
  // storm 7 in row 22. Storms without input show zeros instead of blanks.
  for (int storm = 1; storm <= 7; ++storm) {
    SCOPED_TRACE(storm);
    EXPECT_EQ(screenTextAt(screen, 7 + 2 * storm, 58, 2), "| ");
    EXPECT_EQ(screenTextAt(screen, 8 + 2 * storm, 58, 23),
              storm == 1 ? "|     654        2.4   " : "|       0        0.0   ");
  }
  EXPECT_EQ(messageLine(screen), "");
  EXPECT_EQ(run.toneCount, 0);
  EXPECT_TRUE(cursorAt(screen, 12, 37));  // storm 2's frequency, where the Tab went
  EXPECT_EQ(shared.graphicState, 2);
  EXPECT_EQ(shared.storageState, 1);
  EXPECT_EQ(shared.rainTypeName, "II");
  EXPECT_EQ(shared.currentMethod, 4);
  // The screen shows whole cfs, so the unrounded peak may lie up to 1 away.
  EXPECT_NEAR(shared.stormPeak[1], 654, 1);
}

// The first line of the file announces two rows, but one follows. The report has to be on the
// first screen before any key is read, which is snapshot 0, and has to be gone after PgDn.
TEST(GraphicProcedure, UnreadableTypeFileIsReportedOnTheFirstScreen) {
  GraphicSession session;
  session.drive.write("TYPE.RF", "X1,2\n0.1,2,0,0\n");
  const HeadlessRun run = runHeadless("{PgDn}", graphic);
  EXPECT_EQ(messageLine(run.snapshots[0]), " Error reading RF coefficients - data ignored");
  EXPECT_EQ(messageLine(run.lastScreen), "");
}

// The four keys before Esc beep once each and leave the screen as it is. F7 is among them, so a
// compute cannot be started from here.
TEST(GraphicProcedure, DescriptionScreenTakesOnlyPgDnF1AndEsc) {
  GraphicSession session;
  const HeadlessRun run = runHeadless("{F7}{Tab}x{F9}{Esc}", graphic);
  ASSERT_FALSE(run.scriptEnded);
  EXPECT_EQ(run.toneCount, 4);
  const ScreenBuffer& screen = run.lastScreen;
  EXPECT_EQ(screenTextAt(screen, 3, 10, 63),
            "Peak discharge is determined based on watershed characteristics");
  EXPECT_EQ(screenTextAt(screen, 19, 15, 43), "No valley or reservoir routing in required.");
  EXPECT_EQ(screenTextAt(screen, 22, 10, 60),
            "PRESS F1 FOR HELP, PgDn FOR NEXT PAGE, Esc TO RETURN TO Menu");
  EXPECT_EQ(shared.message, "2");
  EXPECT_EQ(shared.graphicState, 0);
}

// Every refusal gives one tone, keeps the cursor in its field and stores nothing. An empty area
// field does not skip the square miles, so two Tabs lead from the acres to the curve number, three
// to the Tc and four to the pond acres. The pond is refused because without a drainage area its
// limit is 0.
TEST(GraphicProcedure, RefusedEntriesKeepTheCursorAndTheStoredValue) {
  struct Case {
    std::string keys;
    const char* message;
    int row, column;  // where the cursor stays
  };
  const Case cases[] = {
      {toArea + "{Tab}{Tab}39{Tab}", " Runoff Curve Number not in Range 40 to 98", 13, 21},
      {toArea + "{Tab}{Tab}{Tab}10.1{Tab}",
       " Time of Concentration out of range .1 to 10 - ignored", 15, 23},
      {toArea + "{Tab}{Tab}{Tab}{Tab}1{Tab}",
       " Pond and Swamp Area out of range  0 to  0 acres - ignored", 20, 21},
      {"{PgDn}{PgDn}IV{Tab}", " Rainfall type IV is not available - entry ignored", 7, 15},
      // Column 1, where Tab sent the cursor, as for every refusal: typing
      // again replaces the refused digits instead of piling onto them.
      {"{PgDn}{PgDn}{Tab}101{Tab}", " Frequency is outside 1 to 100 year range - entry ignored", 10,
       37},
      {"{PgDn}{PgDn}{Tab}{Tab}26.5{Tab}",
       " 24-Hour Rainfall exceeds maximum of 26 inches - entry ignored", 10, 49},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    // A fresh record for each case, so the zeros and empty strings expected below are the values
    // from before the refused entry.
    GraphicSession session;
    const HeadlessRun run = runHeadless(c.keys, graphic);
    // The field checks end their messages with a blank, which is absent from what messageLine
    // returns.
    EXPECT_EQ(messageLine(run.lastScreen), c.message);
    EXPECT_TRUE(cursorAt(run.lastScreen, c.row, c.column));
    EXPECT_EQ(run.toneCount, 1);
    EXPECT_EQ(shared.graphicCN, 0);
    EXPECT_EQ(shared.graphicTc, 0);
    EXPECT_EQ(shared.pondMode, 0);
    EXPECT_EQ(shared.rainTypeName, "");
    EXPECT_EQ(shared.stormFrequency[1], "");
    EXPECT_EQ(shared.stormRain[1], "");
  }
}

// Shift+Tab goes back from storm 2's frequency to storm 1's rainfall. After the refusal the editor
// still holds 26.5, but F7 computes with the stored 5.0 and the screen shows that value again. The
// result therefore equals the plain worked example.
TEST(GraphicProcedure, RefusedRainfallLeavesThePreviousOneForTheCompute) {
  GraphicSession session;
  const HeadlessRun run = runHeadless(workedExample + "{ShiftTab}26.5{Tab}{F7}", graphic);
  const ScreenBuffer& screen = run.lastScreen;
  EXPECT_EQ(shared.stormRain[1], "5.0");
  EXPECT_EQ(screenTextAt(screen, 10, 49, 4), "5.0\xFA");
  EXPECT_EQ(screenTextAt(screen, 10, 58, 20), "|     654        2.4");
  EXPECT_EQ(shared.graphicState, 2);
}

// With 100 acres the typed acres are also the percentage, so 5 sits on the limit and 6 passes it.
// The warning is a pause and not a refusal: no tone, and the value is kept.
TEST(GraphicProcedure, PondWarningPausesAboutFiveSeconds) {
  struct Case {
    const char* acres;
    const char* message;
    bool paused;
  };
  const Case cases[] = {
      {"5", "", false},
      {"6", " Warning - Maximum swamp adjustment occurs at 5%", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.acres);
    GraphicSession session;
    // Up from the pond acres, so that no park hint replaces the warning.
    const HeadlessRun run = runHeadless(toArea + "100{Tab}{Tab}{Tab}" + c.acres + "{Up}", graphic);
    EXPECT_EQ(messageLine(run.lastScreen), c.message);
    EXPECT_EQ(run.toneCount, 0);
    // Below 4 seconds the warning would not have paused the run; the upper bound also holds for
    // the case without a pause.
    EXPECT_EQ(run.elapsedSeconds >= 4, c.paused) << run.elapsedSeconds;
    EXPECT_LT(run.elapsedSeconds, 6);
    EXPECT_EQ(screenTextAt(run.lastScreen, 20, 34, 4), c.paused ? ".009" : ".008");
    EXPECT_EQ(screenTextAt(run.lastScreen, 21, 22, 4),
              c.paused ? "6\xFA\xFA\xFA" : "5\xFA\xFA\xFA");
  }
}

// Three Ups lead from the pond acres back to the drainage area, where three Dels erase the 100.
// The 50 typed instead is less than the 60 acres of ponds, so Tab raises the question and the last
// key of the script answers it. A lower-case y is enough; other keys count as no.
TEST(GraphicProcedure, AreaBelowThePondAreaNeedsY) {
  struct Case {
    const char* answer;
    float area;
    int16_t pondMode;
    const char* acresShown;
    const char* pondShown;
  };
  const Case cases[] = {
      {"N", 100, 1, "50\xFA\xFA", "60\xFA\xFA"},  // the rejected text stays in the editor
      {"x", 100, 1, "50\xFA\xFA", "60\xFA\xFA"},
      {"y", 50, 0, "50\xFA\xFA", "\xFA\xFA\xFA\xFA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    GraphicSession session;
    const HeadlessRun run = runHeadless(
        toArea + "100{Tab}{Tab}{Tab}60{Up}{Up}{Up}{Del}{Del}{Del}50{Tab}" + c.answer, graphic);
    ASSERT_TRUE(run.scriptEnded);
    // The answer is the last key read, so the last snapshot still shows the question.
    const ScreenBuffer& asked = run.snapshots.back();
    EXPECT_EQ(messageLine(asked),
              " New drainage area less than existing pondage area - type (Y) if ok.");
    const ScreenBuffer& screen = run.lastScreen;
    // After N or x the record holds 100 although the screen shows 50: the text in the editor is
    // not the stored value.
    EXPECT_FLOAT_EQ(shared.graphicArea, c.area);
    EXPECT_EQ(shared.pondMode, c.pondMode);
    EXPECT_EQ(messageLine(screen), "");
    EXPECT_EQ(screenTextAt(screen, 11, 15, 4), c.acresShown);
    EXPECT_EQ(screenTextAt(screen, 20, 21, 4), c.pondShown);
    // N keeps the cursor in the area field; Y lets it go on past the square
    // miles.
    EXPECT_TRUE(cursorAt(screen, c.pondMode == 1 ? 11 : 13, c.pondMode == 1 ? 15 : 21));
  }
}

// The park field follows the last entry of a screen, and just PgDn leads on from there. End jumps
// to it, on the second input screen too.
TEST(GraphicProcedure, ParkFieldsCannotBePassedForward) {
  GraphicSession session;
  const HeadlessRun run =
      runHeadless("{PgDn}{End}{Enter}{Tab}{Right}{Down}{ShiftTab}2{PgDn}{End}{Enter}", graphic);
  ASSERT_TRUE(run.scriptEnded);
  // The four forward moves from field 14 beep and repeat its hint.
  EXPECT_EQ(messageLine(run.snapshots[6]), " Press PgDn to proceed to next input screen");
  // The fifth tone is the final Enter, pressed in the park field of the second screen.
  EXPECT_EQ(run.toneCount, 5);
  // Shift+Tab went back to the percent field: 2 % kept, then screen 2.
  EXPECT_FLOAT_EQ(shared.pondPercent, 2);
  // Mode 3, a percentage. No drainage area has been entered, and the value is kept nevertheless.
  EXPECT_EQ(shared.pondMode, 3);
  EXPECT_EQ(screenTextAt(run.lastScreen, 5, 19, 35), ">>>>> Rainfall-Frequency Data <<<<<");
  EXPECT_EQ(messageLine(run.lastScreen),
            " Last input screen, press a cursor/page/function key to continue");
  EXPECT_TRUE(cursorAt(run.lastScreen, 22, 54));
}

// A page key checks the text in the editor before it turns the page. The refused 99 holds the user
// on screen 1 with nothing stored, while 70 is stored whichever way the page goes. In the last
// case PgUp shows the description screen, so two PgDn are needed to reach screen 2.
TEST(GraphicProcedure, PageKeysCommitTheEditedTextFirst) {
  struct Case {
    std::string keys;
    const char* heading;  // row 9 of screen 1 or row 5 of screen 2
    bool secondScreen;
    int16_t cn;
  };
  const Case cases[] = {
      {toArea + "{Tab}{Tab}99{PgDn}", ">>>>> Basic Procedure Data <<<<<", false, 0},
      {toArea + "{Tab}{Tab}70{PgDn}", ">>>>> Rainfall-Frequency Data <<<<<", true, 70},
      {toArea + "{Tab}{Tab}70{PgUp}{PgDn}{PgDn}", ">>>>> Rainfall-Frequency Data <<<<<", true, 70},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    GraphicSession session;
    const HeadlessRun run = runHeadless(c.keys, graphic);
    const std::string heading = c.heading;
    // The heading tells the screens apart: row 9, column 23 on the first input screen, row 5,
    // column 19 on the second.
    EXPECT_EQ(screenTextAt(run.lastScreen, c.secondScreen ? 5 : 9, c.secondScreen ? 19 : 23,
                           static_cast<int>(heading.size())),
              heading);
    EXPECT_EQ(shared.graphicCN, c.cn);
  }
}

// The page depends on the field the cursor is in, not just on the screen. The park field of screen
// 1 shows the page of the adjustment fields, the last group before it, and the park field of
// screen 2 the page of the rainfall data.
TEST(GraphicProcedure, HelpPageByFieldGroup) {
  struct Case {
    std::string keys;
    int row, column;
    const char* text;  // on the help page shown
  };
  const Case cases[] = {
      {"", 16, 1, "<F7>  COMPUTE Process the input data to produce peak discharge(s)"},
      {"{PgDn}{Tab}", 2, 21, ">>>>> HELP for Identification Data <<<<<"},
      {toArea, 2, 20, ">>>>> HELP for Basic Procedure Data <<<<<"},
      {toArea + repeated("{Tab}", 4), 2, 18, ">>>>> HELP for Adjustment Parameter Data <<<<<"},
      {toArea + "{End}", 2, 18, ">>>>> HELP for Adjustment Parameter Data <<<<<"},
      {"{PgDn}{PgDn}{End}", 2, 19, ">>>>> HELP for Rainfall-Frequency Data <<<<<"},
      // A compute from screen 1 puts the cursor back among the storms.
      {workedExample + "{PgUp}{F7}", 2, 19, ">>>>> HELP for Rainfall-Frequency Data <<<<<"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    GraphicSession session;
    const HeadlessRun run = runHeadless(c.keys + "{F1}{Esc}", graphic);
    ASSERT_TRUE(run.scriptEnded);
    const std::string text = c.text;
    // Esc is the last key read, so the last snapshot is the help page, and the one before it is
    // the screen on which F1 was pressed.
    EXPECT_EQ(screenTextAt(run.snapshots.back(), c.row, c.column, static_cast<int>(text.size())),
              text);
    // Back on the screen help was called from (row 5 differs on all three).
    const ScreenBuffer& before = run.snapshots[run.snapshots.size() - 2];
    EXPECT_EQ(screenTextAt(run.lastScreen, 5, 1, 80), screenTextAt(before, 5, 1, 80));
  }
}

// A print needs a compute that is still current. A Tab through an empty field is already enough to
// change the answer to F2 from "no data" to "new data", while right after F7 the print goes ahead
// to its dialog. F8 has no meaning here, as nothing has been computed.
TEST(GraphicProcedure, FunctionKeysOfTheInputScreens) {
  struct Case {
    std::string keys;
    const char* message;
  };
  const Case cases[] = {
      {"{PgDn}{F7}", " Drainage Area Missing - compute aborted"},
      {"{PgDn}{F2}", " No data has been entered - print aborted"},
      {"{PgDn}{Tab}{F2}", " New data entered since last compute. Please compute before printing."},
      {workedExample + "{F7}{F2}", " PRINT dialog is not available in this version"},
      {"{PgDn}{F3}", " LOAD dialog is not available in this version"},
      {"{PgDn}{F4}", " SAVE dialog is not available in this version"},
      {"{PgDn}{F8}", " Function key F8 is not currently defined"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    GraphicSession session;
    const HeadlessRun run = runHeadless(c.keys, graphic);
    ASSERT_TRUE(run.scriptEnded);
    EXPECT_EQ(messageLine(run.lastScreen), c.message);
  }
}

// Coming from the curve number procedure skips the description screen and takes area, curve number
// and Tc from subarea 1. Each value is judged by itself: a Tc of 12 is above the limit of 10 and
// is dropped with its mark, and the other two stay. 10000 acres are dropped likewise; they need
// five digits, where the field has four cells.
TEST(GraphicProcedure, BackFromTheCurveNumberProcedureWithItsValues) {
  struct Case {
    float area;
    float tc;
    const char* message;
    const char* acresShown;
    bool areaMarked;
    bool tcMarked;
  };
  const Case cases[] = {
      {100, 2, "", "100\xFA", true, true},
      {100, 12, " TcTt-generated Tc value is greater than 10, ignored by Graphic", "100\xFA", true,
       false},
      {10000, 2, " Acreage returned from RCN to large, value ignored", "\xFA\xFA\xFA\xFA", false,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    GraphicSession session;
    shared.returnLabel = "CN";
    // Stars in the first three positions: area, curve number and Tc all arrive as computed values.
    shared.computedMarks.replace(0, 4, "*** ");
    shared.areaUnits = 1;
    shared.subareaArea[1] = c.area;
    shared.subareaCN[1] = 80;
    shared.subareaTc[1] = c.tc;
    // No keys at all, so the last screen is the one the procedure opens with.
    const HeadlessRun run = runHeadless("", graphic);
    const ScreenBuffer& screen = run.lastScreen;
    EXPECT_EQ(messageLine(screen), c.message);
    EXPECT_EQ(screenTextAt(screen, 11, 15, 4), c.acresShown);
    EXPECT_EQ(screenTextAt(screen, 11, 20, 1), c.areaMarked ? "*" : " ");
    EXPECT_EQ(screenTextAt(screen, 13, 21, 4), "80 *");
    // An empty field under the cursor shows \xB0 in its first cell, and \xFA in the other cells.
    EXPECT_EQ(screenTextAt(screen, 15, 23, 6),
              c.tcMarked ? "2\xFA\xFA\xFA *" : "\xB0\xFA\xFA\xFA  ");
    EXPECT_TRUE(cursorAt(screen, 15, 23));  // on the Tc field
    // The values count as entered but not yet computed, which is state 1. The label goes back to
    // "Menu", so the next entry does not take them over again.
    EXPECT_EQ(shared.graphicState, 1);
    EXPECT_EQ(shared.returnLabel, "Menu");
  }
}

// From the Tc procedure the Tc alone is marked. One Up reaches that field here, so the cursor
// starts below it, unlike the return from the curve number procedure. The typed 3 replaces the 2
// instead of being put in front of it.
TEST(GraphicProcedure, TypingOverATakenValueRemovesItsMark) {
  GraphicSession session;
  shared.returnLabel = "TcTt";
  shared.computedMarks.replace(0, 4, "  * ");
  shared.subareaTc[1] = 2;
  const HeadlessRun run = runHeadless("{Up}3{Tab}", graphic);
  EXPECT_EQ(screenTextAt(run.lastScreen, 15, 23, 6), "3\xFA\xFA\xFA  ");
  EXPECT_FLOAT_EQ(shared.graphicTc, 3);
  EXPECT_EQ(shared.computedMarks.substr(0, 4), "    ");
}

// The identification set in the record appears again above the storms. The county is cut to 19
// characters to leave room for the state, so "County" loses its last letter. The user type read
// from TYPE.RF joins the four standard types in the list and can be typed in lower case.
TEST(GraphicProcedure, SecondScreenRepeatsTheIdentificationAndListsTheUserType) {
  GraphicSession session;
  session.drive.write("TYPE.RF", "X1,1\r\n0.1,2.5,-0.6,-0.1\r\n");
  shared.identData[1] = "JS";
  shared.identData[3] = "Mill Creek";
  shared.identData[4] = "Pottawattamie County";
  shared.identData[5] = "ID";
  shared.identData[6] = "Outlet culvert";
  const HeadlessRun run = runHeadless("{PgDn}{PgDn}x1{Tab}", graphic);
  const ScreenBuffer& screen = run.lastScreen;
  EXPECT_EQ(screenTextAt(screen, 8, 1, 16), "(I,IA,II,III,X1)");
  EXPECT_EQ(screenTextAt(screen, 3, 3, 10), "Mill Creek");
  EXPECT_EQ(screenTextAt(screen, 3, 38, 22), "Pottawattamie Count,ID");
  // No date is given in this test; the one expected here comes with the session.
  EXPECT_EQ(screenTextAt(screen, 3, 64, 11), "JS 06-15-94");
  EXPECT_EQ(screenTextAt(screen, 4, 6, 14), "Outlet culvert");
  EXPECT_EQ(screenTextAt(screen, 7, 15, 4), "X1\xFA\xFA");
  EXPECT_EQ(shared.rainTypeName, "X1");
  EXPECT_EQ(shared.rainTypeIndex, 5);
}

// A name of 1,048,576 characters is cut to four in the list. The closing bracket has to follow
// directly, and the row below has to stay blank, which shows that nothing ran over the end of the
// line.
TEST(GraphicProcedure, ALongUserTypeNameStaysInItsPlaceOfTheList) {
  GraphicSession session;
  session.drive.write("TYPE.RF", std::string(1 << 20, 'N') + ",1\r\n0.1,2.5,-0.6,-0.1\r\n");
  const HeadlessRun run = runHeadless("{PgDn}{PgDn}", graphic);
  EXPECT_EQ(screenTextAt(run.lastScreen, 8, 1, 19), "(I,IA,II,III,NNNN) ");
  EXPECT_EQ(screenTextAt(run.lastScreen, 9, 1, 4), "    ");
}

// F7 works from either input screen and ends on the second. The cursor returns to storm 2's
// frequency, its place before PgUp, and not to the field of screen 1 in which F7 was pressed.
TEST(GraphicProcedure, ComputeFromTheFirstScreenGoesBackToTheStorms) {
  GraphicSession session;
  const HeadlessRun run = runHeadless(workedExample + "{PgUp}{Tab}{F7}", graphic);
  const ScreenBuffer& screen = run.lastScreen;
  EXPECT_EQ(screenTextAt(screen, 10, 58, 20), "|     654        2.4");
  EXPECT_TRUE(cursorAt(screen, 12, 37));
  EXPECT_EQ(shared.graphicState, 2);
}

// The message tells the menu why the procedure returned: "2" after Esc and "reinit" after a
// confirmed reset. The first two cases differ by one Tab, which stores the 75 before Esc can
// discard it.
TEST(GraphicProcedure, LeavingTheProcedure) {
  struct Case {
    std::string keys;
    const char* message;  // left for the menu entry point
    int16_t cn;
  };
  const Case cases[] = {
      // Esc drops the text being edited.
      {toArea + "{Tab}{Tab}75{Esc}", "2", 0},
      {toArea + "{Tab}{Tab}75{Tab}{Esc}", "2", 75},
      {"{PgDn}{F6}y", "reinit", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    GraphicSession session;
    const HeadlessRun run = runHeadless(c.keys, graphic);
    // The procedure has to return by itself before the keys run out.
    EXPECT_FALSE(run.scriptEnded);
    EXPECT_EQ(shared.message, c.message);
    EXPECT_EQ(shared.graphicCN, c.cn);
  }
  // A reset not confirmed stays on the screen.
  GraphicSession session;
  const HeadlessRun run = runHeadless("{PgDn}{F6}n", graphic);
  // Here the keys run out with the procedure still waiting, so the n did not leave it.
  EXPECT_TRUE(run.scriptEnded);
  EXPECT_EQ(messageLine(run.lastScreen), "");
}

TEST(GraphicProcedure, TypedFrequencyTakesTheCountyRainfall) {
  GraphicSession session;
  // The first line gives the number of periods and the periods, the next one a county with a
  // rainfall for each. The county is typed as "Fairfax" and still matches the upper-case name in
  // the file.
  session.drive.write("COUNTY.VA", "3,2,10,100\r\nFAIRFAX,3.2,5.2,7.25\r\n");
  // A new county refills the storms on screen 2; a typed 10 years takes 5.2 in.
  const HeadlessRun run = runHeadless(
      "{PgDn}{Tab}{Tab}{Tab}Fairfax{Tab}VA{Tab}{PgDn}{Tab}{Del}{Del}{Del}10{Tab}", graphic);
  const ScreenBuffer& screen = run.lastScreen;
  // Storm 1 had been filled with the 2-year pair and now repeats the 10 years of storm 2. Storms 2
  // and 3 keep the values the county gave them.
  EXPECT_EQ(screenTextAt(screen, 10, 37, 16), "10\xFA\xFA        5.2\xFA");
  EXPECT_EQ(screenTextAt(screen, 12, 37, 16), "10\xFA\xFA        5.2\xFA");
  EXPECT_EQ(screenTextAt(screen, 14, 37, 16), "100\xFA        7.25");
  EXPECT_EQ(shared.stormFrequency[1], "10");
  EXPECT_EQ(shared.stormRain[1], "5.2");
}

TEST(GraphicProcedure, F8AfterAComputePlotsThePeaksAndEscReturnsAsAfterHelp) {
  // Three storms typed from 100 years down to 2, so the rising order on the axis cannot come from
  // the order of entry.
  const std::string storms = workedExample + "10{Tab}3.5{Tab}2{Tab}2.4{Tab}{F7}";
  std::string afterHelp;
  {
    // The block closes the first session before the second opens, because both work on the one
    // shared record. Its last screen is the reference for the return from the plot.
    GraphicSession session;
    const HeadlessRun run = runHeadless(storms + "{F1}{Esc}", graphic);
    ASSERT_TRUE(run.scriptEnded);
    afterHelp = screenText(run.lastScreen);
  }
  GraphicSession session;
  const HeadlessRun run = runHeadless(storms + "{F8}{F1}{Esc}{PgDn}{Esc}", graphic);
  ASSERT_TRUE(run.scriptEnded);
  // Five keys follow the storms, so this is the index of F8 in the run. The snapshots use the same
  // numbering: f8 is the screen before the plot, f8 + 1 the plot when F1 is read, and f8 + 3 the
  // plot after help, when PgDn is read.
  const std::size_t f8 = run.keysRead.size() - 5;
  EXPECT_EQ(screenTextAt(run.snapshots[f8], 23, 75, 6), "F8Plot");
  const ScreenBuffer& plot = run.snapshots[f8 + 1];
  EXPECT_EQ(screenTextAt(plot, 1, 23, 36), "PEAK DISCHARGE AGAINST RETURN PERIOD");
  // The storms' own frequencies are the ticks of the logarithmic axis, in rising order.
  const std::string numbers = screenTextAt(plot, 23, 1, 80);
  // The blanks around the number keep the 2 from being found inside another label. The 100 is
  // searched without a blank behind it.
  const std::size_t two = numbers.find(" 2 ");
  const std::size_t ten = numbers.find(" 10 ");
  const std::size_t hundred = numbers.find(" 100");
  ASSERT_TRUE(two != std::string::npos && ten != std::string::npos && hundred != std::string::npos)
      << numbers;
  EXPECT_LT(two, ten);
  EXPECT_LT(ten, hundred);
  // Logarithmic: 2 to 10 years is log 5 = .7 of the decade from 10 to 100 (linear: .09).
  const double ratio = static_cast<double>(ten - two) / static_cast<double>(hundred - ten);
  // The labels sit in whole character cells, so the measured ratio can miss .7 a little; the
  // linear .09 stays far outside the tolerance.
  EXPECT_NEAR(ratio, 0.7, 0.06);
  EXPECT_EQ(screenTextAt(plot, 24, 1, 80).find("Return period (years)") != std::string::npos, true);
  // Each storm's point is marked and labelled with its peak, as the results row shows it.
  for (int storm = 1; storm <= 3; ++storm) {
    SCOPED_TRACE(storm);
    // The expected label is read from the results row, so the plot is held to the same rounding as
    // the table.
    const std::string peak = trimmedBlanks(screenTextAt(run.snapshots[f8], 8 + 2 * storm, 59, 8));
    bool labelled = false;
    // These rows lie between the title and the tick labels. Row and peak are padded with blanks,
    // so a peak matches as a whole number and also at the edge of the screen.
    for (int row = 3; row <= 21; ++row)
      labelled |=
          (" " + screenTextAt(plot, row, 1, 80) + " ").find(" " + peak + " ") != std::string::npos;
    EXPECT_TRUE(labelled) << peak;
  }
  // A plot of one view beeps at PgDn; Esc gives the input screen back as after help.
  EXPECT_EQ(screenTextAt(run.snapshots[f8 + 3], 1, 23, 36), "PEAK DISCHARGE AGAINST RETURN PERIOD");
  EXPECT_EQ(screenText(run.lastScreen), afterHelp);
  EXPECT_EQ(shared.graphicState, 2);
}

// The plot is offered while the results match the input. After F7 a single Tab through a field
// withdraws it again. Turning back to screen 1 does not, and there Esc closes the plot and not the
// procedure, since the script still runs to its end.
TEST(GraphicProcedure, F8IsUndefinedUntilAComputeAndAgainAfterAChange) {
  struct Case {
    const char* keys;
    const char* message;
  };
  const Case cases[] = {
      {"{F8}", " Function key F8 is not currently defined"},
      {"{F7}{Tab}{F8}", " Function key F8 is not currently defined"},
      {"{F7}{PgUp}{F8}{Esc}", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    GraphicSession session;
    const HeadlessRun run = runHeadless(workedExample + c.keys, graphic);
    ASSERT_TRUE(run.scriptEnded);
    EXPECT_EQ(messageLine(run.lastScreen), c.message);
    // State 2 stands for results that are still current, and the F8 label in the key line has to
    // appear and vanish with it.
    const bool current = shared.graphicState == 2;
    EXPECT_EQ(screenTextAt(run.lastScreen, 23, 75, 6), current ? "F8Plot" : "      ");
  }
}

}  // namespace
