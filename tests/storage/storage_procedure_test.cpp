#include "storage/storage_procedure.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "plot/plot_chart.h"
#include "record/computed_marks.h"
#include "record/shared_data.h"
#include "support/drive_list.h"
#include "support/shell_session.h"
#include "tabular/tabular_takeover.h"

namespace {

// The storage procedure entered from the menu on a freshly initialized record
// (scratch drive E: holds the configuration and is the only device).
struct StorageSession : ShellSession {
  StorageSession() { shared.returnLabel = "Menu"; }
};

void storage() { runStorage(); }

// From the description screen to field 7 (drainage area, acres).
const std::string toArea = "{PgDn}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}";
// The basin of the worked example up to its peak inflow: 640 acres, type II, a
// 10-year storm with 2.45 inches of runoff typed, 100 cfs in; the cursor ends on
// the peak outflow.
const std::string workedBasin = toArea + "640{Tab}II{Tab}10{Tab}{Tab}2.45{Tab}100{Tab}";

const std::string boxTop = "\xC9" + std::string(68, '\xCD') + "\xBB";  // row 22, columns 4-73
const std::string boxBottom = "\xC8" + std::string(20, '\xCD') + " Press any key to continue " +
                              std::string(21, '\xCD') + "\xBC";
const std::string storageLine =
    "\xBA Detention Basin Storage Volume:   0.79 inches  or   41.9 acre feet \xBA";
const std::string outflowLine =
    "\xBA" + std::string(23, ' ') + "Peak Outflow:   40 cfs" + std::string(23, ' ') + "\xBA";

bool cursorAt(const ScreenBuffer& screen, int row, int column) {
  return (attributeAt(screen, row, column) & 0x80) != 0;
}

TEST(StorageProcedure, WorkedExampleShowsTheStorageBox) {
  StorageSession session;
  const HeadlessRun run = runHeadless(workedBasin + "40{Tab}{F7}", storage);
  ASSERT_TRUE(run.scriptEnded);  // waiting for a key under the box
  const ScreenBuffer& screen = run.lastScreen;
  EXPECT_EQ(screenTextAt(screen, 1, 20, 41), "QW-40 STORAGE VOLUME FOR DETENTION BASINS");
  EXPECT_EQ(screenTextAt(screen, 22, 4, 70), boxTop);
  EXPECT_EQ(screenTextAt(screen, 23, 4, 70), storageLine);
  EXPECT_EQ(screenTextAt(screen, 24, 4, 70), boxBottom);
  // The runoff was typed: no runoff box.
  EXPECT_EQ(screenTextAt(screen, 12, 50, 27), std::string(27, ' '));
  EXPECT_EQ(run.toneCount, 0);
  EXPECT_EQ(shared.storageRoutingMode, 1);
  EXPECT_NEAR(shared.storageResultInches, 0.786, 0.0005);
  EXPECT_NEAR(shared.storageResultAcreFeet, 41.94, 0.005);
}

TEST(StorageProcedure, AKeyClosesTheBoxAndMarksTheStorageComputed) {
  StorageSession session;
  const HeadlessRun run = runHeadless(workedBasin + "40{Tab}{F7}x", storage);
  const ScreenBuffer& screen = run.lastScreen;
  EXPECT_EQ(screenTextAt(screen, 22, 4, 70), std::string(70, ' '));
  EXPECT_EQ(screenTextAt(screen, 23, 4, 68), std::string(68, ' '));
  EXPECT_EQ(screenTextAt(screen, 21, 1, 31), "Detention Basin Storage Volume ");
  EXPECT_EQ(shared.storageState, 2);
  EXPECT_TRUE(cursorAt(screen, 21, 32));  // still on the inches field, where the Tab went
}

TEST(StorageProcedure, RunoffFromRainfallAndCurveNumberIsShownInItsOwnBox) {
  StorageSession session;
  // 5 inches on CN 75: the cursor passes over the runoff field.
  const HeadlessRun run =
      runHeadless(toArea + "640{Tab}II{Tab}10{Tab}5{Tab}75{Tab}100{Tab}40{Tab}{F7}", storage);
  const ScreenBuffer& screen = run.lastScreen;
  EXPECT_EQ(screenTextAt(screen, 17, 1, 13), "Runoff \xFA\xFA\xFA\xFA  ");
  EXPECT_EQ(screenTextAt(screen, 11, 50, 27), "\xC9" + std::string(25, '\xCD') + "\xBB");
  EXPECT_EQ(screenTextAt(screen, 12, 50, 27), "\xBA Runoff =    2.45 inches \xBA");
  EXPECT_EQ(screenTextAt(screen, 13, 50, 27), "\xC8" + std::string(25, '\xCD') + "\xBC");
  EXPECT_EQ(screenTextAt(screen, 23, 4, 70), storageLine);
  EXPECT_EQ(shared.storageRunoffMode, 1);
  EXPECT_NEAR(shared.storageRunoff, 2.449, 0.001);
}

TEST(StorageProcedure, StorageGivenGivesBackTheOutflow) {
  struct Case {
    const char* keys;  // from the peak outflow field
    int routingMode;
  };
  const Case cases[] = {
      {"{Tab}.786{Tab}{F7}", 2},       // inches
      {"{Tab}{Tab}41.9{Tab}{F7}", 3},  // acre-feet
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    StorageSession session;
    const HeadlessRun run = runHeadless(workedBasin + c.keys, storage);
    EXPECT_EQ(screenTextAt(run.lastScreen, 23, 4, 70), outflowLine);
    EXPECT_EQ(shared.storageRoutingMode, c.routingMode);
    EXPECT_NEAR(shared.storageResultOutflow, 40, 0.1);
  }
}

TEST(StorageProcedure, TakesTheStormOfAComputedGraphicalRun) {
  StorageSession session;
  // The graphical worked example (100 years, 5 inches, CN 75, Tc 1.5, 640 acres,
  // type II) computed, then item 6; the frequency 100 takes its runoff and peak.
  const std::string graphicKeys =
      "4{Enter}{PgDn}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}640{Tab}75{Tab}1.5{Tab}{PgDn}ii{Tab}100{Tab}"
      "5.0{Tab}{F7}{Esc}";
  const std::string storageKeys =
      "6{Enter}{PgDn}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}100{Tab}262{Tab}{F9}{F7}";
  const HeadlessRun run = runHeadless(graphicKeys + storageKeys, menuForever);
  ASSERT_TRUE(run.scriptEnded);
  const ScreenBuffer& screen = run.lastScreen;
  EXPECT_EQ(screenTextAt(screen, 11, 1, 20), "Drainage Area 640\xFA  ");
  EXPECT_EQ(screenTextAt(screen, 13, 34, 4), "II\xFA\xFA");
  EXPECT_EQ(screenTextAt(screen, 17, 1, 13), "Runoff 2.44  ");
  EXPECT_EQ(screenTextAt(screen, 19, 13, 6), "653.75");
  EXPECT_EQ(screenTextAt(screen, 19, 51, 6), "262\xFA\xFA\xFA");  // the cursor went there
  EXPECT_EQ(screenTextAt(screen, 23, 4, 70), storageLine);
  // F9 does nothing while the graphical data hold the watershed.
  EXPECT_EQ(screenTextAt(screen, 25, 69, 8), std::string(8, ' '));
  EXPECT_EQ(run.toneCount, 1);
  EXPECT_EQ(shared.storageRunoffMode, 2);
  EXPECT_FLOAT_EQ(shared.storageRunoff, shared.stormRunoff[1]);
  EXPECT_FLOAT_EQ(shared.storagePeakInflow, shared.stormPeak[1]);
  EXPECT_EQ(shared.currentMethod, 6);
}

TEST(StorageProcedure, TakesTheComputedTabularWatershed) {
  StorageSession session;
  // Two subareas of 0.5 and 1.5 sq mi with 2 and 4 inches of runoff, 850 cfs at the outlet.
  shared.tabularState = 2;
  shared.subareaName[1] = "West";
  shared.subareaName[2] = "East";
  shared.tabArea[1] = 0.5f;
  shared.tabArea[2] = 1.5f;
  shared.tabRunoff[1] = 2;
  shared.tabRunoff[2] = 4;
  shared.hydroPeakIndex[11] = 3;
  shared.hydroFlow[11][3] = 850;
  shared.tabFrequency = "25";
  shared.tabRainType = "II";
  // From the type field on, Tab passes over the CN (runoff given) to the peak outflow.
  const HeadlessRun run =
      runHeadless(toArea + "{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}340{Tab}{F7}", storage);
  const ScreenBuffer& screen = run.lastScreen;
  EXPECT_EQ(screenTextAt(screen, 11, 1, 35),
            "Drainage Area \xFA\xFA\xFA\xFA   Acres  or 2\xFA\xFA\xFA");
  EXPECT_EQ(screenTextAt(screen, 15, 20, 3), "25\xFA");
  EXPECT_EQ(screenTextAt(screen, 17, 8, 4), "3.5\xFA");
  EXPECT_EQ(screenTextAt(screen, 19, 13, 6), "850\xFA\xFA\xFA");
  EXPECT_EQ(screenTextAt(screen, 23, 4, 70),
            "\xBA Detention Basin Storage Volume:   1.12 inches  or  119.8 acre feet \xBA");
  EXPECT_EQ(screenTextAt(screen, 25, 69, 8), std::string(8, ' '));
  EXPECT_EQ(shared.storageRunoffMode, 2);
}

TEST(StorageProcedure, ComputeRefusals) {
  struct Case {
    const char* name;
    std::string keys;
    const char* message;
  };
  // Rainfall 1 inch on CN 40 stays below the initial abstraction: no runoff.
  const std::string dryBasin = toArea + "640{Tab}II{Tab}10{Tab}1{Tab}40{Tab}100{Tab}";
  const Case cases[] = {
      {"nothing entered", "{PgDn}{F7}", " Drainage Area missing - compute aborted"},
      {"no peak inflow", toArea + "640{Tab}II{Tab}10{Tab}{Tab}2.45{Tab}{F7}",
       " Peak Inflow missing - compute aborted"},
      {"no curve number", toArea + "640{Tab}II{Tab}10{Tab}5{Tab}{F7}",
       " Curve Number missing - compute aborted"},
      {"no type", toArea + "640{Tab}{Tab}10{Tab}{Tab}2.45{Tab}100{Tab}40{Tab}{F7}",
       " Rainfall-Type missing - compute aborted"},
      {"nothing given", workedBasin + "{F7}",
       " Enter Peak Outflow or a Storage Volume before computation"},
      {"ratio below .1", workedBasin + "9{Tab}{F7}",
       " Computed Qo/Qi ratio outside range of .1 to .8 - compute aborted"},
      {"ratio above .8", workedBasin + "81{Tab}{F7}",
       " Computed Qo/Qi ratio outside range of .1 to .8 - compute aborted"},
      {"storage equal to the runoff", workedBasin + "{Tab}2.45{Tab}{F7}",
       " Computed Qo/Qi ratio outside range of .1 to .8 - compute aborted"},
      {"runoff 0 typed", toArea + "640{Tab}II{Tab}10{Tab}{Tab}0{Tab}100{Tab}{Tab}0{Tab}{F7}",
       " Runoff Volume missing - compute aborted"},
      {"runoff 0 computed", dryBasin + "{Tab}0{Tab}{F7}",
       " Runoff Volume is 0 - no peak outflow can be found - compute aborted"},
      {"user type without closed form",
       toArea + "640{Tab}USER{Tab}10{Tab}{Tab}2.45{Tab}100{Tab}{Tab}1{Tab}{F7}",
       " Qo/Qi cannot be found on the USER storage curve - compute aborted"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StorageSession session;
    session.drive.write("VOLUME.RF", "USER,0.7,-1.5,1.2,0\r\n");
    const HeadlessRun run = runHeadless(c.keys, storage);
    EXPECT_NE(screenTextAt(run.lastScreen, 22, 4, 70), boxTop);
    EXPECT_EQ(messageLine(run.lastScreen), c.message);
    EXPECT_EQ(run.toneCount, 1);
    EXPECT_NE(shared.storageState, 2);
  }
}

TEST(StorageProcedure, FieldRefusalsKeepTheCursorInTheField) {
  struct Case {
    std::string keys;
    const char* message;
    int row, column;  // where the cursor stays
  };
  const Case cases[] = {
      {toArea + "0{Tab}", " drainage area invalid, < .001 or > 9999 acres - ignored", 11, 15},
      {toArea + "{Tab}0{Tab}", " drainage area invalid, < .001 or > 9999 Sq Mi - ignored", 11, 32},
      {toArea + "{Tab}{Tab}IV{Tab}", " Rainfall type is not one available - entry ignored", 13, 34},
      // Tab moved the cursor to column 1, where the refused text is typed again.
      {toArea + "{Tab}{Tab}{Tab}101{Tab}",
       " Frequency is outside 1 to 100 year range - entry ignored", 15, 20},
      {toArea + "{Tab}{Tab}{Tab}{Tab}27{Tab}",
       " 24-Hour Rainfall is outside 0 to 26 inch range - entry ignored", 15, 55},
      {toArea + "{Tab}{Tab}{Tab}{Tab}{Tab}26{Tab}",
       " Runoff Volume must be greater than 0 and less than 25.76 - ignored", 17, 8},
      {toArea + "{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}99{Tab}",
       " Runoff Curve Number not in Range 40 to 98", 17, 58},
      {toArea + "{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}0{Tab}",
       " Peak Inflow must be positive and less than 10000 cfs - entry ignored", 19, 13},
      {workedBasin + "101{Tab}", " Peak Outflow greater than PEAK INFLOW - entry ignored", 19, 51},
      {workedBasin + "{Tab}2.5{Tab}", " DBS Volume > than entered Runoff Volume - ignored", 21, 32},
      {toArea + "640{Tab}II{Tab}10{Tab}5{Tab}75{Tab}100{Tab}{Tab}2.5{Tab}",
       " DBS Volume > than computed runoff volume of  2.449 - ignored", 21, 32},
      {workedBasin + "{Tab}{Tab}131{Tab}",
       " DBS Volume (acft) greater than entered Runoff Volume - ignored", 21, 49},
      // Without an area the acre-feet cannot be read; the text is erased.
      {toArea + "{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}3{Tab}",
       " Enter a Drainage Area prior to filling this field", 21, 49},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    StorageSession session;
    const HeadlessRun run = runHeadless(c.keys, storage);
    EXPECT_EQ(messageLine(run.lastScreen), c.message);
    EXPECT_TRUE(cursorAt(run.lastScreen, c.row, c.column));
    EXPECT_EQ(run.toneCount, 1);
  }
}

TEST(StorageProcedure, AcreFeetWithoutAreaAreErased) {
  StorageSession session;
  const HeadlessRun run =
      runHeadless(toArea + "{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}3{Tab}", storage);
  EXPECT_EQ(screenTextAt(run.lastScreen, 21, 50, 3), "\xFA\xFA\xFA");
  EXPECT_EQ(shared.storageVolumeAcreFeet, 0);
}

TEST(StorageProcedure, MovesFollowTheRunoffMode) {
  struct Case {
    std::string keys;
    int row, column;  // where the cursor ends
  };
  const std::string toRain = toArea + "640{Tab}II{Tab}10{Tab}";
  const Case cases[] = {
      // A rainfall makes the runoff computed: Tab passes over the runoff field,
      // and back from the CN goes to the rainfall.
      {toRain + "5{Tab}", 17, 58},
      {toRain + "5{Tab}{ShiftTab}", 15, 55},
      {toRain + "5{Tab}{Left}", 15, 55},
      // A runoff typed: Tab passes over the CN, back from the peak inflow to the runoff.
      {toRain + "{Tab}2.45{Tab}", 19, 13},
      {toRain + "{Tab}2.45{Tab}{ShiftTab}", 17, 8},
      // An area in acres passes over the square miles.
      {toArea + "640{Tab}", 13, 34},
      {toArea + "{Tab}", 11, 32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    StorageSession session;
    const HeadlessRun run = runHeadless(c.keys, storage);
    EXPECT_TRUE(cursorAt(run.lastScreen, c.row, c.column));
  }
}

TEST(StorageProcedure, DescriptionAndInputScreens) {
  StorageSession session;
  session.drive.write("VOLUME.RF", "USER,0.7,-1.5,1.2,-0.5\r\n");
  const HeadlessRun run = runHeadless("{F7}x{PgDn}{End}{Tab}", storage);
  ASSERT_TRUE(run.scriptEnded);
  const ScreenBuffer& description = run.snapshots[0];
  EXPECT_EQ(screenTextAt(description, 3, 10, 62),
            "Depending on what information is provided, either the required");
  EXPECT_EQ(screenTextAt(description, 18, 15, 11), "acceptable.");
  EXPECT_EQ(screenTextAt(description, 22, 10, 60),
            "PRESS F1 FOR HELP, PgDn FOR NEXT PAGE, Esc TO RETURN TO Menu");
  const ScreenBuffer& screen = run.lastScreen;
  EXPECT_EQ(screenTextAt(screen, 13, 1, 33), "Rainfall-Type (I,IA,II,III,USER) ");
  EXPECT_EQ(
      screenTextAt(screen, 21, 1, 62),
      "Detention Basin Storage Volume \xFA\xFA\xFA\xFA inches  or  \xFA\xFA\xFA\xFA acre-feet");
  EXPECT_EQ(screenTextAt(screen, 25, 69, 8), " F9CN   ");
  // The park field holds the cursor and repeats its hint.
  EXPECT_EQ(messageLine(screen), " End of input, press a cursor/page/function key to continue");
  EXPECT_TRUE(cursorAt(screen, 21, 78));
  EXPECT_EQ(run.toneCount, 3);  // F7 and x on the description, Tab on the park field
  EXPECT_EQ(shared.currentMethod, 6);
}

TEST(StorageProcedure, HelpPageByFieldGroup) {
  struct Case {
    std::string keys;
    int row, column;
    const char* text;
  };
  const Case cases[] = {
      {"{F1}", 16, 1,
       "<F7>  COMPUTE Process the input data, produce peak outflow or basin storage"},
      {toArea + "{F1}", 2, 25, ">>>>> HELP for Basic Data <<<<<"},
      {toArea + "{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{F1}", 2, 25, ">>>>> HELP for Basic Data <<<<<"},
      {toArea + "{Tab}{Tab}{Tab}{Tab}{Tab}{F1}", 2, 19,
       ">>>>> HELP for Basic Data (continued) <<<<<"},
      {toArea + "{End}{F1}", 2, 19, ">>>>> HELP for Basic Data (continued) <<<<<"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    StorageSession session;
    const HeadlessRun run = runHeadless(c.keys, storage);
    const std::string text = c.text;
    EXPECT_EQ(screenTextAt(run.lastScreen, c.row, c.column, static_cast<int>(text.size())), text);
  }
}

TEST(StorageProcedure, UnreadableVolumeFileOffersNoUserType) {
  StorageSession session;
  session.drive.write("VOLUME.RF", "USER,0.7,-1.5,x\r\n");
  const HeadlessRun run = runHeadless("{PgDn}", storage);
  EXPECT_EQ(messageLine(run.snapshots[0]), " Error reading VOLUME.RF - user rainfall type ignored");
  EXPECT_EQ(screenTextAt(run.lastScreen, 13, 1, 28), "Rainfall-Type (I,IA,II,III) ");
}

TEST(StorageProcedure, FunctionKeysOfTheInputScreen) {
  struct Case {
    int16_t graphicState, tabularState, storageState;
    const char* key;
    const char* message;
  };
  const Case cases[] = {
      {0, 0, 0, "{F8}", " Function key F8 is not currently defined"},
      {0, 0, 0, "{F10}", " Function key F10 is not currently defined"},
      {1, 0, 0, "{F9}", " Function key F9 is not currently defined"},
      {0, 2, 0, "{F9}", " Function key F9 is not currently defined"},
      {0, 0, 0, "{F2}", " No data has been entered - print aborted"},
      {0, 0, 1, "{F2}", " New data entered since last compute. Please compute before printing."},
      {1, 0, 2, "{F2}", " Please run a GRAPHIC method compute before printing"},
      {1, 1, 2, "{F2}", " Please run a TABULAR method compute before printing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.key << " " << c.graphicState << c.tabularState << c.storageState);
    StorageSession session;
    shared.graphicState = c.graphicState;
    shared.tabularState = c.tabularState;
    shared.storageState = c.storageState;
    const HeadlessRun run = runHeadless(std::string("{PgDn}") + c.key, storage);
    EXPECT_EQ(messageLine(run.lastScreen), c.message);
  }
}

TEST(StorageProcedure, F9HandsTheCurveNumberWatershedBack) {
  StorageSession session;
  useDriveList("ED");    // the bundled cover file on D:
  shared.areaUnits = 2;  // a basin without an area gets its land use in acres
  // On land-use page 1 of subarea 11: 10 acres of CN 49 and 10 of CN 74, CN 62.
  const std::string twoEntries = "{Tab}{Tab}{Tab}{Tab}10{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}10{Tab}";
  const HeadlessRun run =
      runHeadless("6{Enter}{PgDn}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}5{Tab}{F9}" +
                      twoEntries + "{Esc}",
                  menuForever);
  ASSERT_TRUE(run.scriptEnded);
  const ScreenBuffer& screen = run.lastScreen;
  EXPECT_EQ(screenTextAt(screen, 1, 20, 41), "QW-40 STORAGE VOLUME FOR DETENTION BASINS");
  EXPECT_EQ(screenTextAt(screen, 11, 15, 6), "20\xFA\xFA *");
  EXPECT_EQ(screenTextAt(screen, 17, 58, 4), "62 *");
  EXPECT_TRUE(cursorAt(screen, 17, 58));
  EXPECT_EQ(shared.storageArea, 20);
  EXPECT_EQ(shared.storageAreaUnits, 1);
  EXPECT_EQ(shared.storageCN, 62);
  EXPECT_EQ(shared.storageRunoffMode, 1);
  EXPECT_NEAR(shared.storageRunoff, 1.438, 0.001);  // 5 inches on CN 62
  EXPECT_EQ(shared.storageState, 1);
  EXPECT_EQ(shared.returnLabel, "Menu");
  EXPECT_EQ(shared.currentMethod, 6);

  // Typing over the CN, which the Tab from the rainfall reaches, removes both marks.
  const HeadlessRun typed = runHeadless(toArea + "{Tab}{Tab}{Tab}{Tab}{Tab}70{Tab}", storage);
  EXPECT_EQ(screenTextAt(typed.lastScreen, 11, 20, 1), " ");
  EXPECT_EQ(screenTextAt(typed.lastScreen, 17, 61, 1), " ");
  EXPECT_EQ(shared.storageCN, 70);
}

TEST(StorageProcedure, AVisitKeepsTheUnitOfTheSubareaLandUse) {
  // Subarea 1's land use is in square miles and its area was taken over by the
  // tabular procedure; storage has no land use of its own yet.
  StorageSession session;
  shared.areaUnits = 2;
  shared.areaUnitsText = "Sq miles";
  shared.subareaArea[1] = 0.386f;
  setComputedMark(1, '*');
  shared.tabArea[1] = 0.386f;
  shared.tabularState = 2;
  runHeadless("{Esc}", storage);
  EXPECT_EQ(shared.areaUnits, 2);
  EXPECT_EQ(shared.areaUnitsText, "Sq miles");
  // Back in the tabular procedure the area is taken over again, still in square miles.
  takeOverSubareaValues();
  EXPECT_FLOAT_EQ(shared.tabArea[1], 0.386f);
}

TEST(StorageProcedure, LeavingTheProcedure) {
  StorageSession session;
  const HeadlessRun run = runHeadless(toArea + "640{Tab}{PgDn}{Esc}", storage);
  EXPECT_FALSE(run.scriptEnded);
  EXPECT_EQ(shared.message, "2");
  EXPECT_EQ(shared.storageState, 1);
  EXPECT_EQ(shared.storageArea, 640);
  EXPECT_EQ(shared.storageAreaUnits, 1);
}

TEST(StorageProcedure, F8AfterAComputePlotsTheStorageCurveAndEscGivesTheScreenBack) {
  StorageSession session;
  const HeadlessRun run = runHeadless(workedBasin + "40{Tab}{F7}x{F8}{F1}{Esc}{Esc}", storage);
  ASSERT_TRUE(run.scriptEnded);
  const std::size_t f8 = run.keysRead.size() - 4;
  const ScreenBuffer& input = run.snapshots[f8];
  EXPECT_EQ(screenTextAt(input, 25, 70, 11), "F9CN F8Plot");
  const ScreenBuffer& plot = run.snapshots[f8 + 1];
  EXPECT_EQ(screenTextAt(plot, 1, 24, 34), "STORAGE CURVE OF THE RAINFALL TYPE");
  EXPECT_EQ(screenTextAt(plot, 2, 1, 38), "Storage volume / runoff volume (Vs/Vr)");
  // The axis runs over the range the method allows, .1 to .8 of the peak inflow.
  const std::string numbers = screenTextAt(plot, 23, 1, 80);
  EXPECT_EQ(numbers.find("0.1"), numbers.find_first_not_of(' '));
  EXPECT_EQ(numbers.substr(77, 3), "0.8");
  // 40 cfs out of 100 in: the computed point at .4, its two ratios written beside it.
  const double vsvr = static_cast<double>(shared.storageResultInches) / shared.storageRunoff;
  const std::string label = "Qo/Qi 0.4  Vs/Vr " + plotNumber(vsvr, 3);
  int pointRow = 0;
  int labelRow = 0;
  for (int row = 3; row <= 21; ++row) {
    const std::string line = screenTextAt(plot, row, 1, 80);
    if (line.find(label) != std::string::npos) labelRow = row;
    if (line.find('\xFE', 10) != std::string::npos) pointRow = row;
  }
  ASSERT_NE(pointRow, 0);
  EXPECT_EQ(std::abs(labelRow - pointRow), 1) << label;
  EXPECT_NE(screenTextAt(run.snapshots[f8 + 2], 3, 1, 80).find("Storage Curve Plot"),
            std::string::npos);
  EXPECT_TRUE(sameCells(run.lastScreen, input));
}

}  // namespace
