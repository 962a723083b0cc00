/*
 * Drives the tabular procedure with scripted keystrokes and checks the screens it paints, the
 * tones it sounds and the values it leaves in `shared`. A test sets up a TabularSession, builds a
 * key string from the small helpers, and runs it headless until the keys run out or Esc leaves the
 * procedure. The snapshot at index i is the screen as it stood when key i was read, so the effect
 * of key i shows at i + 1, and that of the last key in `lastScreen`. Since `shared` is global, a
 * fresh session has to come before any seeding of its fields.
 */
#include "tabular/tabular_procedure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "hydrology/composite.h"
#include "hydrology/exact_outlet.h"
#include "platform/dos_files.h"
#include "platform/key_script.h"
#include "platform/number_text.h"
#include "support/drive_list.h"
#include "support/shell_session.h"
#include "tabular/hydrograph_plot.h"
#include "tabular/tabular_results.h"

namespace {

// Reads the whole file in binary mode, so line ends and high bytes arrive unchanged. A file that
// cannot be opened gives an empty string, not an error.
std::string bundledFile(const std::string& name) {
  std::ifstream in(std::string(QW40_SOURCE_DATA_DIR) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The tabular procedure entered from the menu on a freshly initialized record; the scratch
// drive E:, the only device, holds the configuration and the bundled type II table.
struct TabularSession : ShellSession {
  // The base session is built first, so the scratch drive exists by the time the table is written
  // to it.
  TabularSession() {
    drive.write("TYPEII.TBL", bundledFile("TYPEII.TBL"));
    shared.returnLabel = "Menu";
  }
};

// Starts a headless run in the procedure itself; a run that starts from menuForever has to choose
// it first with 5 and Enter.
void tabular() { runTabular(); }

std::string tabs(int count) {
  std::string keys;
  for (int i = 0; i < count; ++i) keys += "{Tab}";
  return keys;
}

// Input screen 1 from the description screen: type, the 24-hour rain and the interpolation
// answer; then PgDn to the first subarea row.
std::string basicData(const std::string& type, const std::string& rain,
                      const std::string& interpolate) {
  // Six tabs lead from the first field to the type. Of the two tabs after the type, the second
  // steps over the frequency field to reach the rain. An empty argument leaves its field as it
  // was.
  return "{PgDn}" + tabs(6) + type + "{Tab}{Tab}" + rain + "{Tab}" + interpolate + "{Tab}{PgDn}";
}

// One subarea row of input screen 2, its rain left as the watershed's.
std::string subareaRow(const std::string& name, const std::string& area, const std::string& cn,
                       const std::string& tc, const std::string& travel,
                       const std::string& downstream) {
  // The last tab steps over the rain field to the name on the next row. A row therefore takes
  // seven tabs, and tabs(7) skips exactly one row.
  return name + "{Tab}" + area + "{Tab}" + cn + "{Tab}" + tc + "{Tab}" + travel + "{Tab}" +
         downstream + "{Tab}{Tab}";
}

// The published worked example: three subareas, two of them 0.2 h above the third.
const std::string workedExample =
    basicData("ii", "5.9", "N") + subareaRow("1", ".386", "75", ".5", "", "3") +
    subareaRow("2", ".193", "65", ".5", "", "3") + subareaRow("3", ".927", "70", ".5", ".2", "");

bool cursorAt(const ScreenBuffer& screen, int row, int column) {
  // The cell under the cursor is the one with the top bit of its attribute set.
  return (attributeAt(screen, row, column) & 0x80) != 0;
}

// The composite row of the results window from time index start, as the screen writes it.
std::string compositeText(int start) {
  std::string text;
  // Index 11 of `hydroFlow` is the composite; 1 to 10 are the subareas. Each cell is two blanks
  // and five digits, so ten of them fill the 70 columns read from column 10 of the screen.
  for (int t = start; t < start + windowColumns; ++t)
    text += "  " + formatPicture("#####", shared.hydroFlow[11][t]);
  return text;
}

// Checks the program against itself and against the published result: the text read off the screen
// must equal what the composite core gives for the same input without any screen.
TEST(TabularProcedure, WorkedExampleShowsTheCompositeOfTheCoreOnTheResultsScreen) {
  // These two strings outlive the inner block, because the second session may start only after the
  // first has ended and its `shared` values are no longer needed.
  std::string shownTotal;
  std::string shownTimes;
  {
    TabularSession session;
    // Starts at 2 so that the 1 expected after the run must have been set by the run.
    shared.storageState = 2;
    const HeadlessRun run = runHeadless("5{Enter}" + workedExample + "{F7}", menuForever);
    ASSERT_TRUE(run.scriptEnded);
    const ScreenBuffer& screen = run.lastScreen;
    EXPECT_EQ(screenTextAt(screen, 3, 12, 57),
              "SUBAREA CONTRIBUTIONS AND TOTAL DISCHARGE (CFS) AT OUTLET");
    EXPECT_EQ(screenTextAt(screen, 8, 1, 9), " 1       ");
    EXPECT_EQ(screenTextAt(screen, 9, 1, 9), " 2       ");
    // Subarea 3 stands on row 11, not 10: the rows come in groups, and row 10 is the gap after the
    // first two.
    EXPECT_EQ(screenTextAt(screen, 11, 1, 9), " 3       ");
    EXPECT_EQ(screenTextAt(screen, 22, 2, 5), "Total");
    EXPECT_EQ(messageLine(screen), "");
    EXPECT_EQ(run.toneCount, 0);
    EXPECT_EQ(shared.tabularState, 2);
    EXPECT_EQ(shared.storageState, 1);
    // The answer N is stored as 2, the value the direct call below has to use as well.
    EXPECT_EQ(shared.tabInterpolate, 2);
    EXPECT_EQ(shared.currentMethod, 5);
    shownTimes = screenTextAt(screen, 6, 10, 70);
    shownTotal = screenTextAt(screen, 22, 10, 70);
  }

  // The same watershed handed to the composite core directly.
  TabularSession session;
  shared.tabRainType = "II";
  shared.tabInterpolate = 2;
  shared.computedMarks = std::string(44, ' ');
  const char* const downstream[] = {"3", "3", ""};
  const float areas[] = {.386f, .193f, .927f};
  const int16_t cns[] = {75, 65, 70};
  // The record counts subareas from 1 and the arrays here from 0, hence k - 1. Only subarea 3 gets
  // a travel time, as in the typed example, where the other two leave it blank.
  for (int k = 1; k <= 3; ++k) {
    shared.subareaName[k] = std::to_string(k);
    shared.tabDownstream[k] = downstream[k - 1];
    shared.tabArea[k] = areas[k - 1];
    shared.tabCN[k] = cns[k - 1];
    shared.tabTc[k] = .5f;
    shared.tabRain[k] = 5.9f;
  }
  shared.tabTt[3] = .2f;
  HydrographTable table;
  // The table is opened by the compute and closed here by the caller; the results stay in
  // `shared`.
  ASSERT_EQ(computeComposite(table).computeError, 0);
  closeHydrographTable(table);
  const int peak = shared.hydroPeakIndex[11];
  const int start = firstWindowColumn(peak, shared.hydroTimeCount);
  EXPECT_EQ(shownTotal, compositeText(start));
  // The peak stands in the sixth column, under its time.
  EXPECT_EQ(peak - start, 5);
  // Cells are seven wide, so the sixth begins at offset 35. Its time, four characters wide,
  // follows three blanks, which gives offset 38.
  EXPECT_EQ(shownTimes.substr(38, 4), formatPicture("##.#", shared.hydroTime[peak]));
  // The published peak: 2008 cfs at 12.5 h.
  EXPECT_EQ(shared.hydroTime[peak], 12.5f);
  // The tolerance is one percent of 2008. The flow need not match to the unit: the plot tests read
  // 1995 for the same watershed, 13 below.
  EXPECT_LE(std::abs(shared.hydroFlow[11][peak] - 2008), 20.08);
}

// Keeps every screen the program hands to the terminal.
class RecordingBackend : public HeadlessBackend {
 public:
  using HeadlessBackend::HeadlessBackend;
  // Copies the screen on every call, so one that is painted over before the next key is read can
  // still be examined. The snapshots of a run, taken at key reads, would miss it.
  void present(const ScreenBuffer& screen) override {
    HeadlessBackend::present(screen);
    presented.push_back(screen);
  }
  std::vector<ScreenBuffer> presented;
};

TEST(TabularProcedure, ComputeShowsThatItIsInProgress) {
  TabularSession session;
  std::vector<int> keys;
  std::string error;
  ASSERT_TRUE(parseKeyScript(workedExample + "{F7}", keys, error)) << error;
  auto owned = std::make_unique<RecordingBackend>(keys);
  // The reference is taken before ownership moves to setBackend and stays usable only until the
  // backend is replaced. The recorded screens are therefore searched before setBackend(nullptr).
  RecordingBackend& terminal = *owned;
  setBackend(std::move(owned));
  // The script has no Esc, so the procedure ends by running out of keys, which is reported as an
  // exception.
  EXPECT_THROW(runTabular(), ScriptEnded);
  const auto inProgress = [](const ScreenBuffer& screen) {
    // The text is 31 characters long; with 19 blanks before and 30 after it, the comparison covers
    // all 80 columns and proves the rest of the row is empty.
    return screenTextAt(screen, 12, 1, 80) ==
           std::string(19, ' ') + "COMPUTATION ROUTINE IN PROGRESS" + std::string(30, ' ');
  };
  const bool shown = std::any_of(terminal.presented.begin(), terminal.presented.end(), inProgress);
  setBackend(nullptr);
  EXPECT_TRUE(shown);
}

TEST(TabularProcedure, ArrowsScrollTheResultsAndEscReturnsToTheInputScreen) {
  TabularSession session;
  std::string keys = workedExample + "{F7}";
  // Eighteen arrows move the window from time 5 to time 23, the last start that still fills ten
  // columns of 32 times (23 + 9 = 32). The nineteenth has nowhere to go.
  for (int i = 0; i < 19; ++i) keys += "{Right}";
  const HeadlessRun run = runHeadless(keys + "x{Left}{Esc}", tabular);
  ASSERT_TRUE(run.scriptEnded);
  ASSERT_EQ(shared.hydroTimeCount, 32);
  // The x, an invalid key, also serves as a marker: its index gives the screen before it, x + 1
  // the one with its message and x + 2 the one after the left arrow.
  std::size_t x = 0;
  while (x < run.keysRead.size() && run.keysRead[x] != 'x') ++x;
  ASSERT_LT(x + 2, run.snapshots.size());
  // Before x: the window ends at the last time; the 19th arrow only beeped.
  EXPECT_EQ(screenTextAt(run.snapshots[x], 6, 10, 7),
            "   " + formatPicture("##.#", shared.hydroTime[23]));
  EXPECT_EQ(screenTextAt(run.snapshots[x], 22, 10, 70), compositeText(23));
  EXPECT_EQ(run.toneCount, 2);  // the last arrow and the message
  EXPECT_EQ(messageLine(run.snapshots[x + 1]), " Invalid keystroke, ignored");
  EXPECT_EQ(screenTextAt(run.snapshots[x + 2], 6, 10, 7),
            "   " + formatPicture("##.#", shared.hydroTime[22]));
  // Esc: input screen 2, on the field F7 was pressed in.
  EXPECT_EQ(screenTextAt(run.lastScreen, 6, 29, 24), ">>>>> Subarea Data <<<<<");
  // Subareas 1 to 3 fill rows 13 to 15, so the last tab of the example left the cursor on the name
  // field of row 16.
  EXPECT_TRUE(cursorAt(run.lastScreen, 16, 1));
  EXPECT_EQ(shared.tabularState, 2);
}

// The x at the end of the script is the key that leaves the flow path screen, so the last snapshot
// shows that screen and `lastScreen` the one after it.
TEST(TabularProcedure, FailedComputeShowsTheFlowPathsAndTheReason) {
  struct Case {
    std::string rows;
    const char* reason;
    const char* path;  // row 9 from column 1: the first subarea and its path
  };
  // In the first case A flows through B and C, whose travel times add up to 2 + 1.5 = 3.50 hours,
  // over the limit of 3. In the second the path breaks at the unknown X, so the sum stays 0.00 and
  // no names follow.
  const Case cases[] = {
      {subareaRow("A", "1", "75", "1", "", "B") + subareaRow("B", "1", "75", "2", "2", "C") +
           subareaRow("C", "1", "75", "2", "1.5", ""),
       " Subarea travel time(s) exceed maximum of 3 hrs - compute aborted", "A        3.50    B,C"},
      {subareaRow("A", "1", "75", "1", "", "X") + subareaRow("B", "1", "75", "1", ".5", ""),
       " Downstream area X for subarea A not found - compute aborted", "A        0.00    "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    TabularSession session;
    shared.identData[3] = "Creek";
    const HeadlessRun run = runHeadless(basicData("II", "5", "") + c.rows + "{F7}x", tabular);
    ASSERT_TRUE(run.scriptEnded);
    const ScreenBuffer& paths = run.snapshots.back();
    EXPECT_EQ(messageLine(paths), c.reason);
    EXPECT_EQ(screenTextAt(paths, 9, 1, 80).substr(0, std::string(c.path).size()), c.path);
    EXPECT_EQ(screenTextAt(paths, 3, 3, 5), "Creek");
    EXPECT_EQ(screenTextAt(paths, 20, 12, 55),
              "PRESS ANY KEY TO EXIT TO INPUT SCREEN 2 FOR CORRECTIONS");
    // The names on the path are highlighted, their commas not.
    if (c.path[std::string(c.path).size() - 1] != ' ') {
      // Column 18 holds the B of "B,C" and column 19 the comma. The description on row 3 supplies
      // the highlight attribute to compare with. A path that ends in a blank has no names to
      // check.
      EXPECT_EQ(attributeAt(paths, 9, 18), attributeAt(paths, 3, 3));
      EXPECT_NE(attributeAt(paths, 9, 19), attributeAt(paths, 3, 3));
    }
    // Any key: input screen 2 for corrections.
    EXPECT_EQ(screenTextAt(run.lastScreen, 6, 29, 24), ">>>>> Subarea Data <<<<<");
    EXPECT_EQ(shared.tabularState, 1);
  }
}

TEST(TabularProcedure, ChecksBeforeTheComputeKeepTheInputScreen) {
  struct Case {
    std::string keys;
    const char* message;
  };
  // Each case spoils one thing: an empty row between A and C, no rainfall type, or no 24-hour
  // rain. In the last the row itself is filled in, but without the watershed's rain it counts as
  // incomplete.
  const Case cases[] = {
      {basicData("II", "5", "") + subareaRow("A", "1", "75", "1", "", "") + tabs(7) +
           subareaRow("C", "1", "75", "1", "", ""),
       " Gap between subareas not allowed  - compute aborted"},
      {basicData("", "5", "") + subareaRow("A", "1", "75", "1", "", ""),
       " No rainfall distribution has been entered - compute aborted"},
      {basicData("II", "", "") + subareaRow("A", "1", "75", "1", "", ""),
       " Incomplete input for 1 or more subareas - compute aborted"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    TabularSession session;
    const HeadlessRun run = runHeadless(c.keys + "{F7}", tabular);
    EXPECT_EQ(messageLine(run.lastScreen), c.message);
    EXPECT_EQ(screenTextAt(run.lastScreen, 6, 29, 24), ">>>>> Subarea Data <<<<<");
    EXPECT_EQ(run.toneCount, 1);
    // State 1 shows the compute did not go through; a successful one leaves 2.
    EXPECT_EQ(shared.tabularState, 1);
  }
}

TEST(TabularProcedure, RainfallTypeIsCheckedAgainstItsTableFile) {
  struct Case {
    const char* distrib;  // DISTRIB.RF record 1, "" none
    const char* typed;
    const char* typeLine;  // row 11 from column 1
    const char* message;
    const char* kept;  // `tabRainType` afterwards
  };
  const Case cases[] = {
      {"", "ii", "Rainfall-Type (I,IA,II,III)      II\xFA\xFA", "", "II"},
      // Refused, the text stays with the cursor back at its start.
      {"", "IA", "Rainfall-Type (I,IA,II,III)      IA\xFA\xFA",
       " File for distribution type IA not on disk - type ignored", ""},
      {"USER,", "user", "Rainfall-Type (I,IA,II,III,USER) USER", "", "USER"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    TabularSession session;
    if (*c.distrib != '\0') {
      std::string records = bundledFile("TYPEII.TBL");
      // Overwrites the first five characters with a name and comma of the same length, so the rest
      // of the file keeps its position.
      records.replace(0, 5, c.distrib);
      session.drive.write("DISTRIB.RF", records);
    }
    const HeadlessRun run = runHeadless("{PgDn}" + tabs(6) + c.typed + "{Tab}", tabular);
    EXPECT_EQ(screenTextAt(run.lastScreen, 11, 1, 37), c.typeLine);
    EXPECT_EQ(messageLine(run.lastScreen), c.message);
    EXPECT_EQ(shared.tabRainType, c.kept);
  }
}

TEST(TabularProcedure, CountyFrequencyFillsTheRainOfTheWatershedAndEverySubarea) {
  TabularSession session;
  session.drive.write("COUNTY.MD", bundledFile("COUNTY.MD"));
  // Three tabs reach the county and one more the state; the next three pass two fields and stop at
  // the frequency. Leaving that with 25 entered fills in the rain.
  const HeadlessRun run =
      runHeadless("{PgDn}{Tab}{Tab}{Tab}Howard{Tab}MD{Tab}{Tab}{Tab}25{Tab}{PgDn}", tabular);
  ASSERT_TRUE(run.scriptEnded);
  // The last snapshot was taken as the final PgDn was read, so it still shows input screen 1;
  // `lastScreen` shows the subarea rows.
  EXPECT_EQ(screenTextAt(run.snapshots.back(), 15, 59, 4), "6.1\xFA");
  for (int k = 1; k <= 10; ++k)
    EXPECT_EQ(screenTextAt(run.lastScreen, 12 + k, 64, 4), "6.1\xFA") << k;
  EXPECT_EQ(screenTextAt(run.lastScreen, 3, 38, 10), "Howard,MD ");
  EXPECT_EQ(shared.tabRain24, 6.1f);
  EXPECT_EQ(shared.tabFrequency, "25");
}

TEST(TabularProcedure, TakenOverValuesAreMarkedUntilTheyAreEdited) {
  TabularSession session;
  shared.computedMarks = std::string(44, ' ');
  // Each subarea has four marks in a row, for area, curve number, Tc and Tt. Subarea 1 starts at
  // offset 0 and subarea 3 at 8.
  shared.computedMarks.replace(0, 4, "** *");
  shared.computedMarks.replace(8, 4, "  * ");
  shared.areaUnits = 1;
  // With unit 1 the area is in acres and appears in square miles: 320 / 640 = .5.
  shared.subareaArea[1] = 320;
  shared.subareaCN[1] = 70;
  shared.subareaTt[1] = .25f;
  // Above the limit of 2, so the value must be dropped together with its mark: the field stays
  // blank and shows no asterisk.
  shared.subareaTc[3] = 2.5f;
  const HeadlessRun run = runHeadless("{PgDn}{PgDn}{Tab}.6{Tab}", tabular);
  ASSERT_TRUE(run.scriptEnded);
  // The refused Tc is named when the first screen is painted.
  EXPECT_EQ(messageLine(run.snapshots.front()),
            " TcTt-generated Tc value(s) greater than 2, ignored by Tabular");
  // Taken when the third key was read, after two PgDn and before any editing.
  const ScreenBuffer& shown = run.snapshots[2];
  EXPECT_EQ(screenTextAt(shown, 13, 12, 7), ".5\xFA\xFA\xFA *");
  EXPECT_EQ(screenTextAt(shown, 13, 24, 4), "70 *");
  EXPECT_EQ(screenTextAt(shown, 13, 42, 6), ".25\xFA *");
  EXPECT_EQ(screenTextAt(shown, 15, 32, 6), "\xFA\xFA\xFA\xFA  ");
  // Typing over the area removes its mark only.
  EXPECT_EQ(screenTextAt(run.lastScreen, 13, 18, 1), " ");
  EXPECT_EQ(screenTextAt(run.lastScreen, 13, 27, 1), "*");
  EXPECT_EQ(shared.tabArea[1], .6f);
  // The first of the four marks is cleared in the record too, while those for curve number and Tt
  // remain.
  EXPECT_EQ(shared.computedMarks.substr(0, 4), " * *");
}

// F9 and F10 each leave for another procedure, and Esc comes back from it. The key is pressed two
// fields into the row, so finding the cursor at row 13, column 1 shows that the input screen was
// entered afresh.
TEST(TabularProcedure, HandOverReturnsToTheFirstSubareaWithTheValuesTakenOver) {
  for (const char* key : {"{F9}", "{F10}"}) {
    SCOPED_TRACE(key);
    TabularSession session;
    useDriveList("ES");
    mapDrive('S', QW40_SOURCE_DATA_DIR);
    // Offset 4 is where the marks of subarea 2 begin, which is why its values are looked for on
    // row 14.
    shared.computedMarks.replace(4, 4, "****");
    shared.areaUnits = 1;
    shared.subareaArea[2] = 320;
    shared.subareaCN[2] = 72;
    shared.subareaTc[2] = .75f;
    shared.subareaTt[2] = .5f;
    const HeadlessRun run =
        runHeadless("{PgDn}{PgDn}{Tab}{Tab}" + std::string(key) + "{Esc}", tabular);
    ASSERT_TRUE(run.scriptEnded);
    const ScreenBuffer& screen = run.lastScreen;
    EXPECT_EQ(screenTextAt(screen, 6, 29, 24), ">>>>> Subarea Data <<<<<");
    EXPECT_TRUE(cursorAt(screen, 13, 1));
    EXPECT_EQ(shared.returnLabel, "Menu");
    EXPECT_EQ(shared.currentMethod, 5);
    EXPECT_EQ(shared.tabularState, 1);
    EXPECT_EQ(shared.computedMarks.substr(4, 4), "****");
    EXPECT_EQ(screenTextAt(screen, 14, 12, 7), ".5\xFA\xFA\xFA *");
    EXPECT_EQ(screenTextAt(screen, 14, 24, 4), "72 *");
    EXPECT_EQ(screenTextAt(screen, 14, 32, 6), ".75\xFA *");
    EXPECT_EQ(screenTextAt(screen, 14, 42, 6), ".5\xFA\xFA *");
  }
  // The curve-number procedure is handed square miles when no unit is set.
  TabularSession session;
  useDriveList("ES");
  mapDrive('S', QW40_SOURCE_DATA_DIR);
  shared.areaUnits = 0;
  shared.areaUnitsText.clear();
  runHeadless("{PgDn}{PgDn}{F9}{Esc}", tabular);
  EXPECT_EQ(shared.areaUnits, 2);
  EXPECT_EQ(shared.areaUnitsText, "Sq miles");
}

TEST(TabularProcedure, UnreadableDistributionFileIsReportedOnTheFirstScreen) {
  TabularSession session;
  // The file exists but holds no record, which is an error; a missing DISTRIB.RF, as in most
  // sessions here, is simply no user distribution.
  session.drive.write("DISTRIB.RF", "");
  const HeadlessRun run = runHeadless("{PgDn}", tabular);
  // The message stands on the first screen before any key is read, and the PgDn clears it.
  EXPECT_EQ(messageLine(run.snapshots[0]), " Error reading DISTRIB.RF file - data ignored");
  EXPECT_EQ(messageLine(run.lastScreen), "");
}

TEST(TabularProcedure, KeysOfTheDescriptionAndInputScreens) {
  struct Case {
    std::string keys;
    int tones;
    const char* message;  // on the last screen
    int16_t state;
  };
  // All four keys of the first case are refused, one tone each, and the state stays 0. The two F2
  // cases differ by a single Tab: it is enough to raise the state to 1, which changes the reason
  // for not printing.
  const Case cases[] = {
      {"{F7}{PgUp}x{Tab}", 4, "", 0},  // the description screen takes PgDn, F1 and Esc only
      {"{PgDn}{F2}", 1, " No data has been entered - print aborted", 0},
      {"{PgDn}{F8}", 1, " Function key F8 is not currently defined", 0},
      {"{PgDn}{End}{Tab}", 1, " Press PgDn to proceed to next input screen", 1},
      {"{PgDn}{PgDn}{End}", 0, " Last input screen, press a cursor/page/function key to continue",
       1},
      {"{PgDn}{Tab}{F2}", 1,
       " New data entered since last compute. Please compute before printing.", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    TabularSession session;
    const HeadlessRun run = runHeadless(c.keys, tabular);
    ASSERT_TRUE(run.scriptEnded);
    EXPECT_EQ(run.toneCount, c.tones);
    EXPECT_EQ(messageLine(run.lastScreen), c.message);
    EXPECT_EQ(shared.tabularState, c.state);
  }
  TabularSession session;
  const HeadlessRun run = runHeadless("{PgDn}{PgDn}{PgDn}{PgDn}{Esc}", tabular);
  // Esc on an input screen leaves the procedure, so the run ends by itself and not for want of
  // keys.
  EXPECT_FALSE(run.scriptEnded);
  EXPECT_EQ(shared.message, "2");
  // PgDn from input screen 2 comes round to the description screen, and on to screen 1.
  EXPECT_EQ(screenTextAt(run.snapshots[3], 3, 5, 30), "Composite flood hydrographs ar");
  EXPECT_EQ(screenTextAt(run.lastScreen, 9, 23, 32), ">>>>> Basic Watershed Data <<<<<");
}

// Column of the first cell of row that holds character, 0 when none does.
int columnOf(const ScreenBuffer& screen, int row, char character) {
  const std::string line = screenTextAt(screen, row, 1, screenColumns);
  const std::size_t at = line.find(character);
  return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

TEST(TabularProcedure, F8OnTheResultsScreenPlotsTheHydrographsAndEscGivesTheScreenBack) {
  TabularSession session;
  // The right arrow moves the window off its starting place, so the comparison after the last Esc
  // also proves that the scrolled position was kept.
  const HeadlessRun run =
      runHeadless(workedExample + "{F7}{Right}{F8}{PgDn}{F1}{Esc}{Esc}x", tabular);
  ASSERT_TRUE(run.scriptEnded);
  ASSERT_EQ(run.snapshots.size(), run.keysRead.size());
  // F8 is the sixth key from the end. The snapshots from there on show the results, the plot, the
  // second subarea, the help, the plot again and the results again.
  const std::size_t f8 = run.keysRead.size() - 6;
  const ScreenBuffer& results = run.snapshots[f8];
  EXPECT_EQ(screenTextAt(results, 23, 75, 6), "F8Plot");
  EXPECT_EQ(attributeAt(results, 23, 75),
            textAttribute(testColours::keyFg, testColours::background));

  // The plot: the outlet peak of the results row, marked above its cell.
  const ScreenBuffer& plot = run.snapshots[f8 + 1];
  EXPECT_EQ(screenTextAt(plot, 1, 19, 43), "OUTLET HYDROGRAPH AND SUBAREA CONTRIBUTIONS");
  EXPECT_EQ(screenTextAt(plot, 2, 1, 15), "Discharge (cfs)");
  int markerRow = 0;
  // Stops at the first row with the marker, searching only the rows between the headings and the
  // foot of the plot.
  for (int row = 3; row <= 21 && markerRow == 0; ++row)
    if (columnOf(plot, row, '\x1F') != 0) markerRow = row;
  ASSERT_NE(markerRow, 0);
  const int marker = columnOf(plot, markerRow, '\x1F');
  EXPECT_EQ(screenTextAt(plot, markerRow, marker + 2, 18), "1995 cfs at 12.5 h");
  // The outlet curve stands in the cell below the marker, in the highlight colour.
  EXPECT_EQ(attributeAt(plot, markerRow + 1, marker) & 0x0F, testColours::highlightFg);
  EXPECT_NE(screenTextAt(plot, 24, 1, 80).find("Time (hours)"), std::string::npos);
  // Subarea 1 is drawn on top first; PgDn takes subarea 2. The legend names the outlet and
  // the exact outlet with its peak (the longest entry) first.
  EXPECT_EQ(screenTextAt(plot, 4, 43, 16), " \xDB Outlet, exact");
  // The \x10 is the pointer in front of the subarea drawn on top; it moves down one entry with
  // PgDn.
  EXPECT_EQ(screenTextAt(plot, 5, 43, 12), "\x10\xDB Subarea 1");
  const ScreenBuffer& second = run.snapshots[f8 + 2];
  EXPECT_EQ(screenTextAt(second, 5, 43, 12), " \xDB Subarea 1");
  EXPECT_EQ(screenTextAt(second, 6, 43, 12), "\x10\xDB Subarea 2");
  EXPECT_NE(screenTextAt(run.snapshots[f8 + 3], 3, 1, 80).find("Hydrograph Plot"),
            std::string::npos);
  // Leaving the help brings back the plot with subarea 2 still selected.
  EXPECT_TRUE(sameCells(run.snapshots[f8 + 4], second));
  // Esc: the results screen as it was, window and all.
  EXPECT_TRUE(sameCells(run.snapshots[f8 + 5], results));
  EXPECT_EQ(shared.tabularState, 2);
}

// The plot draws the exact outlet hydrograph beside the table's, its peak in its legend
// label and the table's marked on the curve; for the user's own distribution, here
// DISTRIB.RF under the name II, the legend says there is none.
TEST(TabularProcedure, ThePlotDrawsTheExactOutletCurveWithItsPeak) {
  for (const bool ownDistribution : {false, true}) {
    SCOPED_TRACE(ownDistribution);
    TabularSession session;
    // The same table data under the user's file name: the table's peak stays at 1995 cfs in both
    // runs, and only the exact curve disappears.
    if (ownDistribution) session.drive.write("DISTRIB.RF", bundledFile("TYPEII.TBL"));
    const HeadlessRun run = runHeadless(workedExample + "{F7}{F8}", tabular);
    ASSERT_TRUE(run.scriptEnded);
    const std::string screen = screenText(run.lastScreen);
    EXPECT_NE(screen.find("1995 cfs at 12.5 h"), std::string::npos) << screen;
    if (ownDistribution) {
      EXPECT_NE(screen.find("  No exact hydrograph for type II"), std::string::npos) << screen;
      EXPECT_EQ(screen.find("Outlet, exact"), std::string::npos);
      continue;
    }
    // Worked out from the record the run left behind, so the expected label follows the computed
    // peak and no figure is fixed here.
    const ExactOutlet exact = exactOutletOf(shared, "    ");
    ASSERT_TRUE(exact.available);
    const std::string label = "\xDB Outlet, exact: " + peakText(exact.peak.flow, exact.peak.hour);
    EXPECT_NE(screen.find(label), std::string::npos) << label << "\n" << screen;
  }
}

TEST(TabularProcedure, WithoutColourThePlotTellsTheSubareasApartByTheirMarks) {
  TabularSession session;
  setConsoleInColour(false);
  const HeadlessRun run = runHeadless(workedExample + "{F7}{F8}", tabular);
  // The setting outlasts the session, so it is put back before the first assertion that could end
  // the test early.
  setConsoleInColour(true);
  ASSERT_TRUE(run.scriptEnded);
  const std::string screen = screenText(run.lastScreen);
  EXPECT_NE(screen.find("+ Subarea 1"), std::string::npos);
  EXPECT_NE(screen.find("o Subarea 2"), std::string::npos);
  EXPECT_NE(screen.find("x Subarea 3"), std::string::npos);
  // The legend lies within the counted columns and adds a plus of its own, so the count has to be
  // well above one to prove that the curve is drawn with them.
  int plusses = 0;
  for (int row = 3; row <= 21; ++row)
    for (int column = 7; column <= 60; ++column)
      plusses += screenTextAt(run.lastScreen, row, column, 1) == "+";
  EXPECT_GT(plusses, 20);
}

// Results have been computed by the time F8 is pressed, so it is the screen, not a lack of data,
// that makes the key undefined. Its label is gone from row 23 as well.
TEST(TabularProcedure, F8IsNotDefinedOnTheInputScreens) {
  TabularSession session;
  const HeadlessRun run = runHeadless(workedExample + "{F7}{Esc}{F8}", tabular);
  ASSERT_TRUE(run.scriptEnded);
  EXPECT_EQ(messageLine(run.lastScreen), " Function key F8 is not currently defined");
  EXPECT_EQ(screenTextAt(run.lastScreen, 23, 75, 6), "      ");
}

}  // namespace
