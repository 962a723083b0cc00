/*
 * Runs the time of concentration and travel time procedure from key scripts and checks the
 * screens, the tones and the shared record it leaves. A session object prepares the record,
 * runHeadless feeds the keys to the procedure and keeps screen snapshots, and the tests pick a
 * snapshot by key index. The procedure goes from an introduction to the subarea selection and on
 * to the Tc and Tt entry screens; Esc leads back to the selection and from there to the caller.
 * The caller named in returnLabel affects which screens are offered, so a test that changes it
 * must do so after building the session and before the run.
 */
#include "tctt/tctt_procedure.h"

#include <gtest/gtest.h>

#include <string>

#include "graphic/graphic_procedure.h"
#include "platform/key_script.h"
#include "platform/number_text.h"
#include "support/shell_session.h"
#include "tctt/segment_time.h"
#include "tctt/tc_totals.h"
#include "tctt/tctt_fields.h"

namespace {

// The procedure entered from the menu on a freshly initialized record (scratch
// drive E: holds the configuration and no county file).
struct TcTtSession : ShellSession {
  // The label names the caller that Esc returns to; tests for other callers overwrite it.
  TcTtSession() { shared.returnLabel = "Menu"; }
};

void tcTt() { runTcTt(); }
void graphic() { runGraphic(); }

std::string tabs(int count) {
  std::string keys;
  for (int i = 0; i < count; ++i) keys += "{Tab}";
  return keys;
}

// From the introduction to the Tc screen of subarea 1, cursor on the rainfall (field 18).
const std::string toTc = "{PgDn}{PgDn}";
// From the introduction to field f of the selection, Tc or Tt screen.
std::string toField(int f) {
  // The cursor starts on field 1 of the selection, 18 of the Tc screen or 44 of the Tt screen, and
  // a Tab moves on by one field. Field 33 is thus reached from the rainfall with 15 Tabs.
  if (f < 18) return "{PgDn}" + tabs(f - 1);
  if (f < 44) return toTc + tabs(f - 18);
  return toTc + "{PgDn}" + tabs(f - 44);
}

// Sheet segment 1 (F, 100 ft, .01, 3.5 in), shallow segment 3 (unpaved, 1000 ft,
// .01) and channel segment 5 (1000 ft, .005, n .05, 10 sq ft, Wp 8) typed from the rainfall.
const std::string oneOfEachKind = "3.5{Tab}100{Tab}.01{Tab}F{Tab}" + tabs(3) +
                                  "1000{Tab}.01{Tab}u{Tab}" + tabs(3) +
                                  "1000{Tab}.005{Tab}.05{Tab}10{Tab}8{Tab}";

bool cursorAt(const ScreenBuffer& screen, int row, int column) {
  // The cursor shows in a snapshot as the high bit of the attribute at its position.
  return (attributeAt(screen, row, column) & 0x80) != 0;
}

// A named key such as {PgDn} counts as one, so the length of the script text would not do as an
// index into the snapshots.
std::size_t keyCount(const std::string& keys) {
  std::vector<int> codes;
  std::string error;
  EXPECT_TRUE(parseKeyScript(keys, codes, error)) << error;
  return codes.size();
}

// The screen as it stood when the last key of keys was read.
const ScreenBuffer& beforeLastKey(const HeadlessRun& run, const std::string& keys) {
  // Snapshot i is taken when key i, counted from 0, is read and has not acted yet. For three keys
  // this is snapshot 2, the screen left by the first two.
  return run.snapshots.at(keyCount(keys) - 1);
}

std::string timeShown(float hours) { return formatPicture("##.###", hours); }

TEST(TcTtProcedure, OneSegmentOfEachKindShowsItsTimeAndTheTcTotal) {
  TcTtSession session;
  const std::string keys = toTc + oneOfEachKind + "{Esc}";
  const HeadlessRun run = runHeadless(keys, tcTt);
  const float sheet = sheetFlowTime("F", 100, 0.01f, 3.5f);
  const float shallow = shallowFlowTime("u", 1000, 0.01f);
  const float channel = channelFlowTime(1000, 0.005f, 0.05f, 10, 8, 0);
  // The total is rounded as a sum: 0.300 + 0.172 + 0.114 = 0.586 gives 0.59.
  const float times[] = {sheet, shallow, channel};
  const float tc = roundedTotal(times, 3);
  EXPECT_NEAR(tc, 0.59f, 1e-6);

  const ScreenBuffer& entry = beforeLastKey(run, keys);
  EXPECT_EQ(screenTextAt(entry, 9, 74, 7), timeShown(sheet) + " ");
  EXPECT_EQ(screenTextAt(entry, 11, 74, 6), timeShown(shallow));
  EXPECT_EQ(screenTextAt(entry, 13, 74, 6), timeShown(channel));
  // Rows 9 and 10 are the sheet, 11 and 12 the shallow and 13 and 14 the channel segments. A
  // segment without a time shows blanks, not 0.000.
  for (int row : {10, 12, 14}) EXPECT_EQ(screenTextAt(entry, row, 74, 7), "       ");
  EXPECT_EQ(screenTextAt(entry, 15, 66, 13), "TOTAL =  0.59");
  EXPECT_EQ(screenTextAt(entry, 5, 1, 14), "Subarea # 1 - ");

  // Esc goes back to the selection screen, which lists the new Tc.
  const ScreenBuffer& selection = run.lastScreen;
  EXPECT_EQ(screenTextAt(selection, 9, 23, 40), ">>>>> Subarea Selection and Summary<<<<<");
  // The blanks after the Tc cover the Tt column, since a total of 0 is not printed.
  EXPECT_EQ(screenTextAt(selection, 13, 45, 22), " 0.59                 ");
  EXPECT_FLOAT_EQ(shared.subareaTc[1], tc);
  EXPECT_FLOAT_EQ(shared.segTime[3][1], shallow);
  EXPECT_EQ(shared.computedMarks.substr(0, 4), "  * ");
  EXPECT_EQ(run.toneCount, 0);
}

TEST(TcTtProcedure, SecondSubareaKeepsItsOwnValues) {
  TcTtSession session;
  // Subarea 1: a sheet line. Subarea 2, named on the selection screen: a paved
  // shallow line on the Tc screen and one on the Tt screen.
  const std::string keys = toTc + "3.5{Tab}100{Tab}.01{Tab}F{Tab}{Esc}" + "{Down}SOUTH{PgDn}" +
                           tabs(7) + "500{Tab}.02{Tab}P{Tab}{PgDn}800{Tab}.02{Tab}p{Tab}{Esc}" +
                           "{Up}{PgDn}";
  const HeadlessRun run = runHeadless(keys, tcTt);
  const float tc2 = shallowFlowTime("P", 500, 0.02f);
  const float tt2 = shallowFlowTime("p", 800, 0.02f);

  const ScreenBuffer& selection = beforeLastKey(run, keys);
  // In the expected texts \xFA fills the unused positions of a field, and \xB0 takes its place
  // where the cursor stands on an empty one.
  EXPECT_EQ(screenTextAt(selection, 13, 30, 37),
            "# 1 \xB0\xFA\xFA\xFA\xFA\xFA      0.30                 ");
  EXPECT_EQ(screenTextAt(selection, 14, 34, 6), "SOUTH\xFA");
  EXPECT_EQ(screenTextAt(selection, 14, 45, 22), formatPicture("##.##", roundedTotal(&tc2, 1)) +
                                                     "            " +
                                                     formatPicture("##.##", roundedTotal(&tt2, 1)));

  // Subarea 1 opens again with its own texts and times.
  const ScreenBuffer& again = run.lastScreen;
  EXPECT_EQ(screenTextAt(again, 5, 1, 14), "Subarea # 1 - ");
  EXPECT_EQ(screenTextAt(again, 9, 16, 27), "3.5\xFA   100\xFA\xFA   .01\xFA\xFA     F ");
  EXPECT_EQ(screenTextAt(again, 11, 23, 5), "\xFA\xFA\xFA\xFA\xFA");
  EXPECT_EQ(screenTextAt(again, 15, 74, 5), " 0.30");
  EXPECT_EQ(shared.subareaName[2], "SOUTH");
  // The subarea is the second index, so the lines typed for subarea 2 must not show up under 1.
  // Its rainfall stays empty because shallow flow needs none.
  EXPECT_EQ(shared.segLength[3][2], "500");
  EXPECT_EQ(shared.segLength[3][1], "");
  EXPECT_EQ(shared.rain2yr[2], "");
  // Subarea 1 has its Tc mark at position 3; subarea 2 has both its Tc and Tt marks, at positions
  // 7 and 8.
  EXPECT_EQ(shared.computedMarks.substr(0, 8), "  *   **");
  EXPECT_EQ(shared.currentSubarea, 1);
}

TEST(TcTtProcedure, GraphicF10BringsTheTcBackWithItsMark) {
  struct Case {
    std::string segments;  // typed on the Tc screen, from the rainfall
    const char* tcShown;   // the graphical screen's Tc field and mark
    const char* message;
    bool taken;
  };
  // The first Tc, 0.30 h, is within the graphical method's limit of 10 h and is taken. The second
  // is refused, so graphicTc stays 0 and the mark is dropped.
  const Case cases[] = {
      {"3.5{Tab}100{Tab}.01{Tab}F{Tab}", ".3\xFA\xFA *", "", true},
      // About 54 hours of shallow flow: refused by the graphical procedure.
      {"{Tab}" + tabs(6) + "99999{Tab}.001{Tab}U{Tab}", "\xFA\xFA\xFA\xFA  ",
       " TcTt-generated Tc value is greater than 10, ignored by Graphic", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.segments);
    TcTtSession session;
    // F10 opens the Tc screen from the graphical one, and the Esc at the end returns there with
    // the total.
    const std::string keys = "{PgDn}" + tabs(6) + "{F10}" + c.segments + "{Esc}";
    const HeadlessRun run = runHeadless(keys, graphic);
    // The script runs out while the graphical procedure still waits for a key. The flag is false
    // when the procedure under test has returned by itself.
    ASSERT_TRUE(run.scriptEnded);

    // The Tc screen of subarea 1, without the subarea line.
    const ScreenBuffer& entry = beforeLastKey(run, keys);
    EXPECT_EQ(screenTextAt(entry, 2, 23, 33), "TIME OF CONCENTRATION COMPUTATION");
    EXPECT_EQ(screenTextAt(entry, 5, 1, 20), std::string(20, ' '));
    EXPECT_EQ(screenTextAt(entry, 25, 1, 10), "EscGraphic");

    const ScreenBuffer& screen = run.lastScreen;
    EXPECT_EQ(screenTextAt(screen, 1, 22, 37), "QW-40 GRAPHICAL PEAK DISCHARGE METHOD");
    EXPECT_EQ(screenTextAt(screen, 15, 23, 6), c.tcShown);
    EXPECT_EQ(messageLine(screen), c.message);
    EXPECT_TRUE(cursorAt(screen, 20, 21));  // field 11, the pond area in acres
    EXPECT_EQ(shared.computedMarks[2], c.taken ? '*' : ' ');
    EXPECT_FLOAT_EQ(shared.graphicTc, c.taken ? shared.subareaTc[1] : 0);
    // A run of the Tc procedure leaves its own name in returnLabel, so the graphical procedure
    // must have the name of its caller back afterwards.
    EXPECT_EQ(shared.returnLabel, "Menu");
    // 4 is the graphical method; the Tc procedure leaves 3 when it is run alone.
    EXPECT_EQ(shared.currentMethod, 4);
    EXPECT_EQ(shared.graphicState, 1);
  }
}

TEST(TcTtProcedure, CalledFromGraphicTheTcScreenIsTheOnlyOne) {
  TcTtSession session;
  shared.returnLabel = "Graphic";
  const std::string keys = "{PgDn}{End}{Esc}";
  const HeadlessRun run = runHeadless(keys, tcTt);
  ASSERT_FALSE(run.scriptEnded);
  // This caller gets no Tt screen, so PgDn is answered with a tone and the Tc screen stays.
  EXPECT_EQ(run.toneCount, 1);  // PgDn
  const ScreenBuffer& park = beforeLastKey(run, keys);
  EXPECT_EQ(messageLine(park), " End of Tc screen, press ESC to return to GRAPHIC method");
  EXPECT_EQ(screenTextAt(park, 2, 23, 33), "TIME OF CONCENTRATION COMPUTATION");
  EXPECT_EQ(shared.returnLabel, "TcTt");
  EXPECT_EQ(shared.message, "2");
  EXPECT_EQ(shared.currentMethod, 3);
}

TEST(TcTtProcedure, EscGoesFromTheEntryScreensToTheSelectionThenLeaves) {
  TcTtSession session;
  const std::string keys = toTc + "{PgDn}{Esc}{Esc}";
  const HeadlessRun run = runHeadless(keys, tcTt);
  ASSERT_FALSE(run.scriptEnded);
  // Keys 0 to 2 have led to the Tt screen when key 3, the first Esc, is read.
  const ScreenBuffer& tt = run.snapshots.at(3);
  EXPECT_EQ(screenTextAt(tt, 2, 22, 36), "TRAVEL TIME THRU SUBAREA COMPUTATION");
  EXPECT_EQ(screenTextAt(tt, 25, 1, 9), "EscSelect");
  // The first Esc has acted by now, and the key line names the menu as the next way out.
  const ScreenBuffer& selection = run.snapshots.at(4);
  EXPECT_EQ(screenTextAt(selection, 9, 23, 40), ">>>>> Subarea Selection and Summary<<<<<");
  EXPECT_EQ(screenTextAt(selection, 25, 1, 7), "EscMenu");
  EXPECT_TRUE(cursorAt(selection, 13, 34));  // subarea 1's name, where PgDn took it
  EXPECT_EQ(shared.returnLabel, "TcTt");
  EXPECT_EQ(shared.message, "2");
}

TEST(TcTtProcedure, CalledFromTabularTheTotalsAreListedAndWarnedAbout) {
  TcTtSession session;
  shared.returnLabel = "Tabular";
  // Starting at 2 shows the effect of a new total, which must lower the state to 1 and bring up
  // the warnings for this method.
  shared.tabularState = 2;
  // About 2.9 hours of Tc, then a Tt of .38 hours, on subarea 1.
  const std::string keys = "{PgDn}{PgDn}" + tabs(7) + "9000{Tab}.005{Tab}U{Tab}" +
                           "{PgDn}4000{Tab}.05{Tab}p{Tab}{Esc}{Esc}";
  const HeadlessRun run = runHeadless(keys, tcTt);
  ASSERT_FALSE(run.scriptEnded);
  EXPECT_EQ(screenTextAt(run.snapshots.at(0), 22, 66, 7), "Tabular");
  // There is no - 1 here: the index is that of the PgDn after the counted keys, so the snapshot
  // shows the message left by the last Tab.
  const ScreenBuffer& tc =
      run.snapshots.at(keyCount("{PgDn}{PgDn}" + tabs(7) + "9000{Tab}.005{Tab}U{Tab}"));
  // The 1 that leads the warning text in the record of messages is shown as a blank.
  EXPECT_EQ(messageLine(tc), " Warning!!  A Tc value > 2 will not be transferred to TABULAR");
  const ScreenBuffer& selection = beforeLastKey(run, keys);
  EXPECT_EQ(screenTextAt(selection, 13, 45, 22), formatPicture("##.##", shared.subareaTc[1]) +
                                                     "            " +
                                                     formatPicture("##.##", shared.subareaTt[1]));
  EXPECT_GT(shared.subareaTc[1], 2);
  EXPECT_GT(shared.subareaTt[1], 0);
  EXPECT_EQ(shared.tabularState, 1);
  EXPECT_EQ(shared.computedMarks.substr(0, 4), "  **");
  EXPECT_EQ(shared.returnLabel, "TcTt");
}

TEST(TcTtProcedure, EachScreenReopensOnItsCursorUntilASubareaIsSelected) {
  struct Case {
    std::string keys;
    int row, column;
  };
  // Three Tabs from the rainfall lead to the code of segment 1, at row 9, column 41. Going between
  // the Tc and Tt screens keeps both positions, while selecting a subarea again sets them back to
  // the first fields. In the last row eight Tabs reach the name of subarea 3, and Right moves from
  // column 34 to 35.
  const Case cases[] = {
      {toTc + tabs(3) + "{PgDn}", 11, 23},                 // Tt opens on its first field
      {toTc + tabs(3) + "{PgDn}{Tab}{Tab}{PgUp}", 9, 41},  // back on the surface code
      {toTc + tabs(3) + "{PgDn}{Tab}{Tab}{PgUp}{PgDn}", 11, 41},
      {toTc + tabs(3) + "{PgDn}{Tab}{Tab}{PgUp}{Esc}{PgDn}", 9, 16},  // selected again
      {toTc + tabs(3) + "{PgDn}{Tab}{Tab}{PgUp}{Esc}{PgDn}{PgDn}", 11, 23},
      {"{PgDn}" + tabs(8) + "{Right}{PgDn}{Esc}", 15, 35},  // subarea 3's name, column 2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    TcTtSession session;
    shared.subareaName[3] = "EAST";
    const HeadlessRun run = runHeadless(c.keys, tcTt);
    EXPECT_TRUE(cursorAt(run.lastScreen, c.row, c.column));
  }
}

TEST(TcTtProcedure, PgDnOpensTheSubareaWhoseNameWasJustTyped) {
  struct Case {
    std::string keys;
    const char* line;
  };
  // The name of subarea n is field n + 6, so 8 Tabs from field 1 reach subarea 3 and 15 reach
  // subarea 10. From the end position or from field 3, which belong to no subarea, PgDn opens
  // subarea 1.
  const Case cases[] = {
      {"{PgDn}" + tabs(8) + "WEST{PgDn}", "Subarea # 3 - WEST"},
      {"{PgDn}" + tabs(15) + "LAST{PgDn}", "Subarea # 10 - LAST"},
      {"{PgDn}{End}{PgDn}", "Subarea # 1 - "},
      {"{PgDn}{Tab}{Tab}{PgDn}", "Subarea # 1 - "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    TcTtSession session;
    const HeadlessRun run = runHeadless(c.keys, tcTt);
    EXPECT_EQ(trailingBlanksDropped(screenTextAt(run.lastScreen, 5, 1, 30)),
              trailingBlanksDropped(c.line));
  }
}

TEST(TcTtProcedure, HomeEndAndTheParkPositions) {
  struct Case {
    std::string keys;
    const char* message;
    int row, column;
  };
  // End moves to a position behind the fields and names the keys that lead on; a further key there
  // clears the message. Enter and Down do not leave the position on the Tc screen, while Up on the
  // Tt screen goes to the velocity of segment 10 in row 14.
  const Case cases[] = {
      {"{PgDn}{End}", " End of Subarea screen, press PgDn to display subarea Tc screen", 22, 42},
      {"{PgDn}{End}{Home}", "", 3, 6},
      {toTc + "{End}", " End of Subarea Tc screen, press PgDn to display subarea Tt screen", 15,
       50},
      {toTc + "{End}{Enter}{Down}", "", 15, 50},  // they stay, and the line is cleared
      {toTc + "{End}{Home}", "", 9, 16},
      {toTc + "{PgDn}{End}", " End of Subarea Tt screen, press cursor/page/F8 key to continue", 15,
       50},
      {toTc + "{PgDn}{End}{Home}", "", 11, 23},
      {toTc + "{PgDn}{End}{Up}", "", 14, 68},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    TcTtSession session;
    const HeadlessRun run = runHeadless(c.keys, tcTt);
    EXPECT_EQ(messageLine(run.lastScreen), c.message);
    EXPECT_TRUE(cursorAt(run.lastScreen, c.row, c.column));
    EXPECT_EQ(run.toneCount, 0);
  }
}

TEST(TcTtProcedure, FieldChecksAndTheirMessages) {
  struct Case {
    int field;
    std::string text;
    const char* message;
    bool refused;
  };
  // Field 19 is refused because 101 + 200 = 301 ft. For the ratio warnings, field 34 gives 1 / 8 =
  // 0.125, below 0.25, and field 60 gives 30 / 1 = 30, above 20.
  const Case cases[] = {
      {8, "north", " Subarea name has already been used - entry ignored", true},
      {18, "12.5", " 2yr 24 hour rain is > 12 inches - entry ignored", true},
      {19, "101", " Total Sheet Flow length  > 300 feet - entry ignored", true},
      {22, "100", "", false},  // 200 + 100 is allowed
      {20, "1.5", " Slope value is higher than would normally be expected", false},
      {25, "1001", " Warning - length value appears long for Shallow Concentrated flow", false},
      {29, ".004", " Slope outside Fig 3.1 range of .005 to .5 - velocity extrapolated", false},
      {38, "2", " Slope value is higher than would normally be expected", false},
      {33, ".25", " MANNING's n value is higher than would normally be expected", false},
      {34, "1", " Area and Wp relationship is outside what is normal", false},
      {47, "2000", " Warning - length value appears long for Shallow Concentrated flow", false},
      {45, ".6", " Slope outside Fig 3.1 range of .005 to .5 - velocity extrapolated", false},
      {58, ".3", " MANNING's n value is higher than would normally be expected", false},
      {60, "1", " Area and Wp relationship is outside what is normal", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    TcTtSession session;
    // Names are compared without regard to case, so this one makes "north" a duplicate.
    shared.subareaName[1] = "NORTH";
    shared.segLength[2][1] = "200";
    shared.chanWp[1][1] = "8";
    shared.chanArea[4][1] = "30";
    const HeadlessRun run = runHeadless(toField(c.field) + c.text + "{Tab}", tcTt);
    EXPECT_EQ(messageLine(run.lastScreen), c.message);
    // A tone sounds for a refusal; a warning is silent and leaves the value stored.
    EXPECT_EQ(run.toneCount, c.refused ? 1 : 0);
    // The extra element lets the texts be indexed by field number, which starts at 1.
    std::vector<std::string> record(tcTtFieldCount + 1);
    loadSegmentTexts(1, record);
    // Field 8 is the name of subarea 2 and is added by hand to the segment texts of subarea 1.
    record[8] = shared.subareaName[2];
    EXPECT_EQ(record[c.field], c.refused ? "" : c.text);
  }
}

TEST(TcTtProcedure, RefusedValuesKeepTheCursorAndTheRecord) {
  TcTtSession session;
  shared.segLength[2][1] = "200";
  const HeadlessRun run = runHeadless(toTc + "12.5{Tab}{Tab}", tcTt);
  // The second Tab repeats the check of the text still in the field.
  EXPECT_EQ(run.toneCount, 2);
  // The rainfall field starts at column 16. After four typed characters the cursor stands at 20,
  // and the refused Tabs leave it there.
  EXPECT_TRUE(cursorAt(run.lastScreen, 9, 20));
  EXPECT_EQ(shared.rain2yr[1], "");
}

TEST(TcTtProcedure, ChannelLinesKeepOneWayOfComputingTheVelocity) {
  TcTtSession session;
  // Length and velocity alone give a time; an area typed afterwards empties the
  // velocity, and the time is 0 until slope, n and perimeter are given too.
  const std::string velocityOnly = toField(31) + "1000{Tab}" + tabs(4) + "3{Tab}";
  // The Tab after the velocity leaves the cursor on field 37, so three steps back reach the area,
  // field 34.
  const std::string keys = velocityOnly + "{ShiftTab}{ShiftTab}{ShiftTab}10{Tab}";
  const HeadlessRun run = runHeadless(keys, tcTt);
  // Six keys follow velocityOnly (three Shift+Tabs, 1, 0 and Tab), so this snapshot was taken when
  // the first of them was read.
  const ScreenBuffer& withVelocity = run.snapshots.at(run.snapshots.size() - 6);
  EXPECT_EQ(screenTextAt(withVelocity, 13, 68, 12),
            "3\xFA\xFA\xFA  " + timeShown(channelFlowTime(1000, 0, 0, 0, 0, 3)));
  EXPECT_EQ(screenTextAt(run.lastScreen, 13, 53, 27),
            "10\xFA\xFA   \xB0\xFA\xFA\xFA    \xFA\xFA\xFA\xFA        ");
  EXPECT_EQ(shared.chanVelocity[1][1], "");
  EXPECT_EQ(shared.segTime[5][1], 0);

  // A velocity typed on a complete line empties slope, n, area and perimeter.
  TcTtSession again;
  shared.segLength[5][1] = "1000";
  shared.segSlope[5][1] = ".005";
  shared.segCode[5][1] = ".05";
  shared.chanArea[1][1] = "10";
  shared.chanWp[1][1] = "8";
  const HeadlessRun typed = runHeadless(toField(36) + "3{Tab}", tcTt);
  EXPECT_EQ(screenTextAt(typed.lastScreen, 13, 23, 57),
            "1000\xFA   \xFA\xFA\xFA\xFA\xFA           \xFA\xFA\xFA\xFA  \xFA\xFA\xFA\xFA   "
            "\xFA\xFA\xFA\xFA    3\xFA\xFA\xFA  " +
                timeShown(channelFlowTime(1000, 0, 0, 0, 0, 3)));
  EXPECT_EQ(shared.segSlope[5][1], "");
  EXPECT_EQ(shared.chanWp[1][1], "");
}

TEST(TcTtProcedure, EmptyingASegmentOrTheRainfallClearsItsTimes) {
  struct Case {
    std::string keys;
    int rowCleared;
  };
  // Three Dels empty the three characters of "100" or "3.5". Without its length segment 1 loses
  // its time and segment 2 keeps 0.300; without the rainfall neither has one.
  const Case cases[] = {
      {toField(19) + "{Del}{Del}{Del}{Tab}", 9},   // the length of segment 1
      {toField(18) + "{Del}{Del}{Del}{Tab}", 10},  // the rainfall: both sheet segments
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    TcTtSession session;
    shared.rain2yr[1] = "3.5";
    for (int k = 1; k <= 2; ++k) {
      shared.segLength[k][1] = "100";
      shared.segSlope[k][1] = ".01";
      shared.segCode[k][1] = "F";
      computeSegmentTime(1, k);
    }
    // Comes after the loop because the total adds up the segment times stored there.
    computeTcTotal(1);
    const HeadlessRun run = runHeadless(c.keys, tcTt);
    EXPECT_EQ(screenTextAt(run.lastScreen, c.rowCleared, 74, 7), "       ");
    // Read after the run, so this is the time segment 2 still has; roundedTotal takes it as an
    // array of one.
    const float left = c.rowCleared == 9 ? shared.segTime[2][1] : 0;
    EXPECT_EQ(shared.segTime[1][1], 0);
    EXPECT_FLOAT_EQ(shared.subareaTc[1], roundedTotal(&left, 1));
    // A total of 0 is shown as five blanks, so the expected text depends on what is left.
    EXPECT_EQ(screenTextAt(run.lastScreen, 15, 74, 5),
              left > 0 ? formatPicture("##.##", shared.subareaTc[1]) : "     ");
    EXPECT_EQ(shared.computedMarks[2], left > 0 ? '*' : ' ');
  }
}

TEST(TcTtProcedure, CountyTwoYearRainfallWhenTheTcScreenOpens) {
  struct Case {
    const char* stored;
    const char* answer;  // "" when no question is asked
    const char* kept;
    const char* sheetTime;
  };
  // The county value is 3.5. An empty rainfall takes it without a question, and a different number
  // asks first. "3.50" is the same number, so there is no question and its text stays. With 3.0
  // kept the sheet time is longer, 0.324 against 0.300 h.
  const Case cases[] = {
      {"", "", "3.5", " 0.300"},
      {"3.0", "N", "3.0", " 0.324"},
      {"3.0", "Y", "3.5", " 0.300"},
      {"3.50", "", "3.50", " 0.300"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    TcTtSession session;
    shared.rain2yrDefault = "3.5";
    shared.rain2yr[1] = c.stored;
    shared.segLength[1][1] = "100";
    shared.segSlope[1][1] = ".01";
    shared.segCode[1][1] = "F";
    computeSegmentTime(1, 1);
    // The closing x provides a last key to look before: its snapshot shows the screen once the
    // opening and any answer are done.
    const std::string keys = toTc + c.answer + "x";
    const HeadlessRun run = runHeadless(keys, tcTt);
    ASSERT_TRUE(run.scriptEnded);
    if (*c.answer != '\0') {
      // The question is on the screen at the moment the answer key is read.
      EXPECT_EQ(messageLine(beforeLastKey(run, toTc + c.answer)),
                " 2-yr rain amt not = to county's 2-yr amt - change it (Y/N)?");
    }
    EXPECT_EQ(run.keysRead.size(), keyCount(keys));  // no key went to a question not asked
    const ScreenBuffer& screen = beforeLastKey(run, keys);
    EXPECT_EQ(messageLine(screen), "");
    EXPECT_EQ(trailingBlanksDropped(screenTextAt(screen, 9, 16, 4)),
              trailingBlanksDropped(std::string(c.kept) + "\xFA\xFA\xFA\xFA").substr(0, 4));
    EXPECT_EQ(screenTextAt(screen, 9, 74, 6), c.sheetTime);
    EXPECT_EQ(shared.rain2yr[1], c.kept);
  }
}

TEST(TcTtProcedure, HelpOpensAtThePageOfTheCursorsArea) {
  struct Case {
    std::string keys;
    int row;
    const char* text;
  };
  // Help opens at the page for the field under the cursor, and PgDn and PgUp then turn the pages.
  // Three PgUps from the sheet flow page reach the page on the keys, which on an entry screen
  // describes Esc as the way to the selection.
  const Case cases[] = {
      {"{F1}", 5, "<Esc> ...     Return control to invoking program ..."},
      {"{PgDn}{F1}", 2, ">>>>> HELP for Identification Data <<<<<"},
      {"{PgDn}" + tabs(6) + "{F1}", 2, ">>>>> HELP for Subarea Selection <<<<<"},
      {toTc + "{F1}", 2, ">>>>> HELP for Sheet and Shallow Concentrated Flow <<<<<"},
      {toField(50) + "{F1}{PgDn}", 2, ">>>>> HELP for Open Channel Flow <<<<<"},
      {toTc + "{F1}{PgUp}{PgUp}{PgUp}", 5,
       "<Esc> SELECT  Switch from Tc/Tt screen to Subarea Selection screen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    TcTtSession session;
    const HeadlessRun run = runHeadless(c.keys, tcTt);
    // The whole row is searched, so the check does not depend on the column where the text starts.
    const std::string shown = screenTextAt(run.lastScreen, c.row, 1, 80);
    EXPECT_NE(shown.find(c.text), std::string::npos) << shown;
  }
}

TEST(TcTtProcedure, FunctionKeysOfTheEntryScreens) {
  struct Case {
    std::string keys;
    int16_t graphicState, tabularState;
    const char* message;
  };
  // With a state of 1 the method still needs a compute, and F2 asks for it instead of printing.
  // The graphical state is looked at first, so with both at 1 its message wins. In the row with 2
  // and 0 neither state holds the print request back.
  const Case cases[] = {
      {toTc + "{F7}", 0, 0, " Function key F7 is not currently defined"},
      {toTc + "{F10}", 0, 0, " Function key F10 is not currently defined"},
      {"{PgDn}{F9}", 0, 0, " Function key F9 is not currently defined"},
      {toTc + "{F2}", 1, 1, " Please run a GRAPHIC method compute before printing"},
      {toTc + "{F2}", 2, 1, " Please run a TABULAR method compute before printing"},
      {toTc + "{F2}", 2, 0, " PRINT dialog is not available in this version"},
      {toTc + "{F4}", 0, 0, " SAVE dialog is not available in this version"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    TcTtSession session;
    shared.graphicState = c.graphicState;
    shared.tabularState = c.tabularState;
    const HeadlessRun run = runHeadless(c.keys, tcTt);
    ASSERT_TRUE(run.scriptEnded);
    EXPECT_EQ(messageLine(run.lastScreen), c.message);
  }
}

TEST(TcTtProcedure, ResetEndsTheProcedureWithItsRequest) {
  TcTtSession session;
  // Y confirms the reset asked for with F6, and the procedure then returns without waiting for
  // another key.
  const HeadlessRun run = runHeadless(toTc + "{F6}Y", tcTt);
  ASSERT_FALSE(run.scriptEnded);
  // The request for the caller is left in shared.message; leaving by Esc puts "2" there instead.
  EXPECT_EQ(shared.message, "reinit");
}

TEST(TcTtProcedure, MenuItemThreeRunsTheProcedure) {
  TcTtSession session;
  // PgDn opens the selection and Esc returns from there to the menu, which then waits for a key
  // until the script runs out.
  const std::string keys = "3{Enter}{PgDn}{Esc}";
  const HeadlessRun run = runHeadless(keys, menuForever);
  // Keys 0 and 1 choose item 3, so snapshot 2 is the introduction, before PgDn acts.
  const ScreenBuffer& intro = run.snapshots.at(2);
  EXPECT_EQ(screenTextAt(intro, 1, 18, 43), "QW-40 TIME OF CONCENTRATION AND TRAVEL TIME");
  EXPECT_EQ(screenTextAt(intro, 22, 10, 60),
            "PRESS F1 FOR HELP, PgDn FOR NEXT PAGE, Esc TO RETURN TO Menu");
  EXPECT_EQ(screenTextAt(run.lastScreen, 7, 21, 4), " 1 =");  // the menu again
  EXPECT_EQ(messageLine(run.lastScreen), "");
}

}  // namespace
