#include "curvenumber/curve_number_procedure.h"

#include <gtest/gtest.h>

#include <string>

#include "support/drive_list.h"
#include "support/shell_session.h"

// The curve-number procedure as a user runs it: from the menu, and from the
// graphical procedure's F9, on the bundled COVER.DAT and SOILS.TYP.

namespace {

// The configuration on the scratch drive E:, the data files on D: (the bundled ones).
struct CurveNumberSession : ShellSession {
  CurveNumberSession() {
    useDriveList("ED");
    shared.returnLabel = "Menu";
  }
};

std::string repeated(const std::string& keys, int count) {
  std::string script;
  for (int i = 0; i < count; ++i) script += keys;
  return script;
}

// From the menu to the name field of subarea 1 on the selection screen.
const std::string toNames = "2{Enter}{PgDn}" + repeated("{Tab}", 7);
// On land-use page 1: 10 acres in field 23 (open space fair, A: CN 49) and 10 acres in
// field 29 (good, C: CN 74); the weighted number is 61.5, kept as 62.
const std::string twoEntries = repeated("{Tab}", 4) + "10" + repeated("{Tab}", 6) + "10{Tab}";

bool cursorAt(const ScreenBuffer& screen, int row, int column) {
  return (attributeAt(screen, row, column) & 0x80) != 0;
}

TEST(CurveNumberProcedure, GraphicF9HandsAreaAndCurveNumberBack) {
  CurveNumberSession session;
  const HeadlessRun run = runHeadless("4{Enter}{PgDn}{F9}" + twoEntries + "{Esc}", menuForever);
  ASSERT_TRUE(run.scriptEnded);
  // The land-use page of subarea 1 without its number line, Esc naming the caller.
  const ScreenBuffer& page = run.snapshots[4];  // as the first key on the page is read
  EXPECT_EQ(screenTextAt(page, 2, 1, 12), std::string(12, ' '));
  EXPECT_EQ(screenTextAt(page, 2, 30, 13), "Area in Acres");
  EXPECT_EQ(screenTextAt(page, 25, 1, 10), "EscGraphic");
  EXPECT_EQ(screenTextAt(page, 9, 1, 40), "                    Fair (grass 50-75%) ");
  EXPECT_EQ(screenTextAt(page, 9, 43, 36),
            "\xFA\xFA\xFA\xFA (49)\xFA\xFA\xFA\xFA (69)\xFA\xFA\xFA\xFA (79)\xFA\xFA\xFA\xFA (84)");
  EXPECT_EQ(screenTextAt(page, 22, 1, 78),
            " Page 1 of 8     ACCUMULATED AREA  \xFA\xFA\xFA\xFA\xFA\xFA\xFA\xFA Acres    WEIGHTED "
            "CURVE NUMBER \xFA\xFA ");
  // Before Esc: the total and the weighted number on row 22.
  const ScreenBuffer& entered = run.snapshots.back();
  EXPECT_EQ(screenTextAt(entered, 22, 35, 9), "   20.000");
  EXPECT_EQ(screenTextAt(entered, 22, 75, 4), " 62 ");
  // Back on the graphical screen with both values marked, the cursor on the Tc field.
  const ScreenBuffer& screen = run.lastScreen;
  EXPECT_EQ(screenTextAt(screen, 1, 22, 37), "QW-40 GRAPHICAL PEAK DISCHARGE METHOD");
  EXPECT_EQ(screenTextAt(screen, 11, 15, 6), "20\xFA\xFA *");
  EXPECT_EQ(screenTextAt(screen, 13, 21, 4), "62 *");
  EXPECT_TRUE(cursorAt(screen, 15, 23));
  EXPECT_EQ(messageLine(screen), "");
  EXPECT_FLOAT_EQ(shared.graphicArea, 20);
  EXPECT_EQ(shared.graphicCN, 62);
  EXPECT_EQ(shared.returnLabel, "Menu");  // the graphical procedure's caller again
  EXPECT_EQ(shared.currentMethod, 4);
}

TEST(CurveNumberProcedure, GraphicAreaInSquareMilesConvertsTheLandUse) {
  CurveNumberSession session;
  shared.landUseCount[1] = 1;
  shared.landUseCode[1][1] = {0, 1, 23, 49};
  shared.landUseArea[1][1] = "320";
  shared.subareaArea[1] = 320;
  shared.subareaCN[1] = 49;
  // Square miles typed in field 8 of the graphical screen, then F9 and Esc at once.
  const HeadlessRun run =
      runHeadless("4{Enter}{PgDn}" + repeated("{Tab}", 7) + "2{Tab}{F9}{Esc}", menuForever);
  EXPECT_EQ(screenTextAt(run.snapshots.back(), 2, 30, 16), "Area in Sq miles");
  EXPECT_EQ(screenTextAt(run.snapshots.back(), 9, 43, 4), ".500");
  EXPECT_EQ(shared.areaUnits, 2);
  EXPECT_EQ(shared.landUseArea[1][1], ".500");
  EXPECT_FLOAT_EQ(shared.graphicArea, 320);  // .5 sq mi held as acres
  EXPECT_EQ(shared.graphicCN, 49);
  EXPECT_EQ(screenTextAt(run.lastScreen, 11, 35, 6), ".5\xFA\xFA *");
}

TEST(CurveNumberProcedure, FromTheMenuThroughTheSelectionScreen) {
  CurveNumberSession session;
  const HeadlessRun run =
      runHeadless(toNames + "north{Tab}{Up}{PgDn}" + twoEntries + "{PgUp}{Esc}{Esc}", menuForever);
  ASSERT_TRUE(run.scriptEnded);
  const auto& at = run.snapshots;
  // The introduction, then the selection screen.
  EXPECT_EQ(screenTextAt(at[2], 1, 21, 38), " QW-40 RUNOFF CURVE NUMBER COMPUTATION");
  EXPECT_EQ(screenTextAt(at[2], 4, 3, 30), "The runoff curve number (CN) i");
  EXPECT_EQ(screenTextAt(at[2], 22, 10, 60),
            "PRESS F1 FOR HELP, PgDn FOR NEXT PAGE, Esc TO RETURN TO Menu");
  EXPECT_EQ(screenTextAt(at[3], 9, 23, 41), ">>>>> Subarea Selection and Summary <<<<<");
  EXPECT_EQ(screenTextAt(at[3], 11, 49, 30), "Accum. Acres       Weighted CN");
  EXPECT_EQ(screenTextAt(at[3], 11, 22, 1), "A");
  // PgDn from the name of subarea 1 (after Up back onto it): its land-use page.
  const ScreenBuffer& page = at[18];  // as the first key on the page is read
  EXPECT_EQ(screenTextAt(page, 2, 1, 21), "Subarea # 1  - north ");
  EXPECT_EQ(screenTextAt(page, 25, 1, 9), "EscSelect");
  // Esc from page 8 (PgUp from page 1 wraps): the selection screen with the summary.
  const ScreenBuffer& wrapped = at[at.size() - 2];
  EXPECT_EQ(screenTextAt(wrapped, 22, 2, 11), "Page 8 of 8");
  const ScreenBuffer& selection = at.back();
  EXPECT_EQ(screenTextAt(selection, 13, 30, 10), "# 1 north\xFA");
  EXPECT_EQ(screenTextAt(selection, 13, 50, 25), "   20.000             62 ");
  EXPECT_TRUE(cursorAt(selection, 13, 34));
  // Esc from the selection screen leaves for the menu.
  EXPECT_EQ(screenTextAt(run.lastScreen, 7, 21, 4), " 1 =");
  EXPECT_EQ(shared.subareaName[1], "north");
  EXPECT_FLOAT_EQ(shared.subareaArea[1], 20);
  EXPECT_EQ(shared.subareaCN[1], 62);
  EXPECT_EQ(shared.computedMarks.substr(0, 4), "**  ");
}

TEST(CurveNumberProcedure, PgDnFromANameOpensThatSubarea) {
  CurveNumberSession session;
  // A name typed in line 3 and PgDn at once: subarea 3, although the commit moved the cursor.
  const HeadlessRun run =
      runHeadless(toNames + "{Down}{Down}east{PgDn}{Esc}{Home}{PgDn}{Esc}", menuForever);
  const auto& at = run.snapshots;
  EXPECT_EQ(screenTextAt(at[at.size() - 4], 2, 1, 20), "Subarea # 3  - east ");
  // Back on the selection screen the cursor stands on that name.
  EXPECT_TRUE(cursorAt(at[at.size() - 3], 15, 34));
  // Home goes to field 1: PgDn from there is subarea 1, and Esc comes back to its name.
  EXPECT_EQ(screenTextAt(at.back(), 2, 1, 15), "Subarea # 1  - ");
  EXPECT_TRUE(cursorAt(run.lastScreen, 13, 34));
  EXPECT_EQ(shared.currentSubarea, 1);
}

TEST(CurveNumberProcedure, RefusedEntriesOnTheScreens) {
  struct Case {
    std::string keys;
    const char* message;
  };
  const Case cases[] = {
      {toNames + "a{Tab}A{Tab}", " Subarea name has already been used - entry ignored"},
      {"2{Enter}{PgDn}" + repeated("{Tab}", 6) + "x{Tab}",
       " Invalid character, enter A, S, or P only"},
      {toNames + "{PgDn}0{Tab}", " Cover value of 0 not allowed - entry ignored"},
      {toNames + "{PgDn}{PgDn}{PgDn}" + repeated("{Tab}", 8) + "5{Tab}",
       " No curve number for this cover/HSG combination - entry ignored"},
      {toNames + "{PgDn}{F7}", " Function key F7 is not currently defined"},
      {toNames + "{F9}", " Function key F9 is not currently defined"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    CurveNumberSession session;
    const HeadlessRun run = runHeadless(c.keys, menuForever);
    ASSERT_TRUE(run.scriptEnded);
    EXPECT_EQ(messageLine(run.lastScreen), c.message);
    EXPECT_EQ(shared.landUseCount[1], 0);
  }
}

TEST(CurveNumberProcedure, UserDefinedLandUseOnPageThree) {
  CurveNumberSession session;
  // F9 from page 1: page 3 is shown; 20% impervious, 40% unconnected, group b, pervious 61
  // give 67; then 10 acres on it and Esc at the next question.
  const HeadlessRun run = runHeadless(
      toNames + "{PgDn}{F9}20{Enter}40{Enter}b61{Enter}{Esc}" + repeated("{Tab}", 9) + "10{Tab}",
      menuForever);
  ASSERT_TRUE(run.scriptEnded);
  const auto& at = run.snapshots;
  // As the first digit is typed: the question, page 3.
  const ScreenBuffer& asked = at[12];  // toNames is 10 keys, then PgDn and F9
  EXPECT_EQ(screenTextAt(asked, 24, 3, 64),
            "Enter % imperv area followed by carriage return or Esc to abort ");
  EXPECT_EQ(screenTextAt(asked, 22, 2, 11), "Page 3 of 8");
  const ScreenBuffer& screen = run.lastScreen;
  EXPECT_EQ(screenTextAt(screen, 22, 2, 11), "Page 3 of 8");
  EXPECT_EQ(screenTextAt(screen, 11, 48, 13), "(**)10\xFA\xFA (67)");
  EXPECT_EQ(screenTextAt(screen, 11, 66, 13), "(**)\xFA\xFA\xFA\xFA (**)");
  EXPECT_EQ(screenTextAt(screen, 12, 3, 12), "% impervious");
  EXPECT_EQ(screenTextAt(screen, 12, 58, 3), "20%");
  EXPECT_EQ(screenTextAt(screen, 13, 3, 24), "% unconnected impervious");
  EXPECT_EQ(screenTextAt(screen, 13, 58, 3), "40%");
  EXPECT_EQ(screenTextAt(screen, 14, 3, 21), "pervious curve number");
  EXPECT_EQ(screenTextAt(screen, 14, 58, 2), "61");
  EXPECT_EQ(shared.urbanLandUse[1][2][1], "67");
  ASSERT_EQ(shared.landUseCount[1], 1);
  EXPECT_EQ(shared.landUseCode[1][1][2], 28);
  EXPECT_EQ(shared.landUseCode[1][1][3], 67);
  EXPECT_EQ(shared.subareaCN[1], 67);
}

TEST(CurveNumberProcedure, ImperviousOutOfRangeIsRefused) {
  CurveNumberSession session;
  const HeadlessRun run = runHeadless(toNames + "{PgDn}{F9}101{Enter}", menuForever);
  EXPECT_EQ(messageLine(run.lastScreen),
            " Impervious % outside range of 0 to 100% - entry ignored");
  EXPECT_EQ(shared.urbanLandUse[1][1][1], "**");
  EXPECT_EQ(shared.urbanLandUse[1][2][1], "**");
}

TEST(CurveNumberProcedure, SoilsWindowOverALandUsePage) {
  CurveNumberSession session;
  const HeadlessRun run = runHeadless(toNames + "{PgDn}{F10}{Esc}", menuForever);
  const auto& at = run.snapshots;
  EXPECT_EQ(screenTextAt(at.back(), 5, 56, 13), " Soils Table ");
  EXPECT_EQ(screenTextAt(at.back(), 7, 47, 26), "   Example soil name 01   ");
  EXPECT_EQ(screenTextAt(run.lastScreen, 7, 1, 40), "Open space (lawns, parks, golf courses, ");
  EXPECT_EQ(screenTextAt(run.lastScreen, 8, 43, 36),
            "\xB0\xFA\xFA\xFA (68)\xFA\xFA\xFA\xFA (79)\xFA\xFA\xFA\xFA (86)\xFA\xFA\xFA\xFA (89)");
}

// Acres to square miles in one visit and back in the next: the typed areas again, and the
// summary shows their total.
TEST(CurveNumberProcedure, UnitsChangedAndChangedBackOverTwoVisits) {
  CurveNumberSession session;
  const std::string toUnits = "2{Enter}{PgDn}" + repeated("{Tab}", 6);
  const std::string entries = repeated("{Tab}", 4) + "36.8" + repeated("{Tab}", 6) + "96{Tab}";
  const HeadlessRun run = runHeadless(
      toNames + "{PgDn}" + entries + "{Esc}{Esc}" + toUnits + "s{Tab}{Esc}" + toUnits + "a{Tab}",
      menuForever);
  ASSERT_TRUE(run.scriptEnded);
  EXPECT_EQ(shared.landUseArea[1][1], "36.8");
  EXPECT_EQ(shared.landUseArea[1][2], "96");
  EXPECT_FLOAT_EQ(shared.subareaArea[1], 132.8f);
  EXPECT_EQ(screenTextAt(run.lastScreen, 13, 50, 9), "  132.800");
}

TEST(CurveNumberProcedure, LeavingWithANumberOutOfRangeOrAPercentOverAHundred) {
  {
    CurveNumberSession session;
    // 10 acres at CN 39 (page 1, good, A): 39 is handed back without its mark.
    const HeadlessRun run =
        runHeadless(toNames + "{PgDn}" + repeated("{Tab}", 8) + "10{Tab}{Esc}{Esc}", menuForever);
    EXPECT_EQ(messageLine(run.lastScreen),
              " CN-generated weighted CN(s) out of range 40-98, ignored by Menu");
    EXPECT_EQ(shared.subareaCN[1], 39);
    EXPECT_EQ(shared.computedMarks.substr(0, 2), "* ");
  }
  {
    CurveNumberSession session;
    // Percent: 60 + 50 is refused at Esc until corrected.
    const HeadlessRun run = runHeadless("2{Enter}{PgDn}" + repeated("{Tab}", 6) + "p{Tab}{PgDn}" +
                                            "60{Tab}50{Tab}{Esc}{ShiftTab}40{Tab}{Esc}",
                                        menuForever);
    const auto& at = run.snapshots;
    EXPECT_EQ(messageLine(at[at.size() - 5]),
              " Total subarea cover description exceeds 100% - please adjust");
    EXPECT_EQ(screenTextAt(at[at.size() - 5], 22, 2, 11), "Page 1 of 8");
    EXPECT_EQ(screenTextAt(run.lastScreen, 9, 23, 41), ">>>>> Subarea Selection and Summary <<<<<");
    EXPECT_EQ(screenTextAt(run.lastScreen, 13, 50, 25), "  100.000             72 ");
    EXPECT_EQ(shared.computedMarks.substr(0, 2), " *");
  }
}

TEST(CurveNumberProcedure, HelpOfEachScreen) {
  struct Case {
    std::string keys;
    int row;
    int column;
    const char* text;
  };
  const Case cases[] = {
      {"2{Enter}{F1}", 3, 3, "KEY"},
      {"2{Enter}{F1}", 19, 7, "IMPERV  Add a unique urban land use"},
      {"2{Enter}{PgDn}{F1}", 2, 21, ">>>>> HELP for Identification Data <<<<<"},
      {"2{Enter}{PgDn}{F1}", 19, 2, "AREA UNITS"},
      {toNames + "{PgDn}{F1}", 2, 19, ">>>>> HELP for Cover Description Pages <<<<<"},
      // From a land-use page the key help names Esc SELECT.
      {toNames + "{PgDn}{F1}{PgUp}{PgUp}", 5, 1, "<Esc> SELECT  Switch from Land Use screens"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    CurveNumberSession session;
    const HeadlessRun run = runHeadless(c.keys, menuForever);
    ASSERT_TRUE(run.scriptEnded);
    const std::string text = c.text;
    EXPECT_EQ(screenTextAt(run.lastScreen, c.row, c.column, static_cast<int>(text.size())), text);
  }
}

TEST(CurveNumberProcedure, PrintWaitsForTheComputeOfAChangedMethod) {
  CurveNumberSession session;
  shared.graphicState = 2;
  shared.tabularState = 1;
  const HeadlessRun run = runHeadless(toNames + "{PgDn}{F2}", menuForever);
  EXPECT_EQ(messageLine(run.lastScreen), " Please run a TABULAR method compute before printing");
}

TEST(CurveNumberProcedure, StorageWorksOnSubareaElevenInItsUnits) {
  CurveNumberSession session;
  shared.returnLabel = "Storage";
  shared.storageAreaUnits = 2;
  shared.storageState = 2;
  const HeadlessRun run =
      runHeadless(repeated("{Tab}", 4) + "2{Tab}{End}{Esc}", [] { runCurveNumber(); });
  ASSERT_FALSE(run.scriptEnded);
  const auto& at = run.snapshots;
  EXPECT_EQ(screenTextAt(at[0], 2, 30, 16), "Area in Sq miles");
  EXPECT_EQ(screenTextAt(at[0], 25, 1, 10), "EscStorage");
  EXPECT_EQ(messageLine(at.back()),
            " PgDn-next screen   PgUp-prior screen   Esc-return to Storage");
  EXPECT_EQ(shared.areaUnits, 2);
  EXPECT_FLOAT_EQ(shared.subareaArea[11], 2);
  EXPECT_EQ(shared.subareaCN[11], 49);
  EXPECT_EQ(shared.computedMarks.substr(40, 4), "**  ");
  EXPECT_EQ(shared.computedMarks.substr(0, 4), "    ");
  EXPECT_EQ(shared.storageState, 1);
  EXPECT_EQ(shared.returnLabel, "CN");
}

TEST(CurveNumberProcedure, GraphicIgnoresANumberOutOfRange) {
  CurveNumberSession session;
  shared.graphicCN = 75;
  // 10 acres at CN 39 (page 1, good, A).
  const HeadlessRun run =
      runHeadless("4{Enter}{PgDn}{F9}" + repeated("{Tab}", 8) + "10{Tab}{Esc}", menuForever);
  EXPECT_EQ(messageLine(run.lastScreen),
            " CN-generated weighted CN(s) out of range 40-98, ignored by Graphic");
  EXPECT_EQ(shared.graphicCN, 75);
  EXPECT_FLOAT_EQ(shared.graphicArea, 10);
  EXPECT_EQ(screenTextAt(run.lastScreen, 13, 21, 4), "75  ");
}

TEST(CurveNumberProcedure, WithoutACoverFileThePagesHaveNoEntries) {
  CurveNumberSession session;
  useDriveList("E");
  const HeadlessRun run = runHeadless("2{Enter}{Esc}{PgDn}{PgDn}5{PgDn}{Esc}{Esc}", menuForever);
  ASSERT_TRUE(run.scriptEnded);
  const auto& at = run.snapshots;
  EXPECT_EQ(messageLine(at[2]),
            " Cover file missing.  Please load, then press any key to continue");
  EXPECT_EQ(messageLine(at[3]), " Load of Cover Description File failed");
  EXPECT_EQ(screenTextAt(at[5], 7, 1, 80), std::string(80, ' '));
  EXPECT_EQ(shared.landUseCount[1], 0);
  EXPECT_EQ(screenTextAt(run.lastScreen, 7, 21, 4), " 1 =");
}

}  // namespace
