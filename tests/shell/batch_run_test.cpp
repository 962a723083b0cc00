#include "shell/batch_run.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "files/file_dialog.h"
#include "files/project_file.h"
#include "files/project_recompute.h"
#include "files/report_fixture.h"
#include "files/svg_plot.h"
#include "hydrology/exact_outlet.h"
#include "hydrology/runoff.h"
#include "platform/dos_files.h"
#include "platform/number_text.h"
#include "record/shared_data.h"
#include "shell/batch_projects.h"
#include "support/binary_run.h"
#include "support/drive_list.h"
#include "support/headless_session.h"
#include "support/strict_csv.h"
#include "support/temp_drive.h"
#include "support/worked_examples.h"

namespace {

std::set<std::string> filesIn(const std::string& directory) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory))
    names.insert(entry.path().filename().string());
  return names;
}

// Loads the project the way F3 does and recomputes it as F7 of each procedure does.
void loadAndRecompute(const TempDrive& drive, const std::string& name) {
  initializeSharedData();
  useDriveList("CD");
  InputFile file;
  ASSERT_EQ(openInput(std::string(1, drive.letter()) + ":" + name, file), 0);
  ASSERT_EQ(loadProject(file), 0);
  ASSERT_EQ(recomputeProject(), "");
}

// F2's print dialog: to a disk file on drive E:, named DIALOG, every report offer answered Y.
// The bundled data on D: give the curve-number report its cover file.
std::string dialogPrintFile(const TempDrive& drive) {
  useDriveList("ED");
  const HeadlessRun run = runHeadless("YEDIALOG{Enter}YYYYYYYYYY", [] { fileDialog("PRINT"); });
  EXPECT_EQ(shared.message, "1PRINT successful ");
  return drive.read("DIALOG.prn");
}

float parsed(const std::string& field) {
  float value = 0;
  const auto result = std::from_chars(field.data(), field.data() + field.size(), value);
  EXPECT_EQ(result.ec, std::errc()) << field;
  return value;
}

TEST(BatchReport, WritesWhatThePrintDialogWritesToAPrintFile) {
  struct Case {
    BatchProject project;
    std::vector<std::string> titles;  // every report the document must hold
  };
  const Case cases[] = {
      {BatchProject::graphic, {"GRAPHICAL PEAK DISCHARGE METHOD", "STORAGE VOLUME"}},
      {BatchProject::tabular, {"TABULAR HYDROGRAPH METHOD", "STORAGE VOLUME"}},
      {BatchProject::curveNumberOnly,
       {"RUNOFF CURVE NUMBER COMPUTATION", "TIME OF CONCENTRATION AND TRAVEL TIME"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.project));
    TempDrive drive;
    writeBatchProject(drive, "PROJ.40", c.project);
    const BinaryRun run = runBinary({"report", "PROJ.40"}, drive);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    for (const std::string& title : c.titles)
      EXPECT_NE(run.out.find(title), std::string::npos) << title;

    loadAndRecompute(drive, "PROJ.40");
    EXPECT_EQ(run.out, dialogPrintFile(drive));

    const BinaryRun toFile = runBinary({"report", "-o", "out.prn", "PROJ.40"}, drive);
    ASSERT_EQ(toFile.status, 0) << toFile.err;
    EXPECT_EQ(toFile.out, "");
    EXPECT_EQ(drive.read("out.prn"), run.out);
  }
}

// The worked examples of the report golden files, entered but not computed: the batch
// computes them and prints what the dialog printed.
void graphicWorkedExample() {
  shared.graphicState = 1;
  enterGraphicWorkedExample();
}

void storageWorkedExample() {
  shared.storageState = 1;
  enterStorageWorkedExample();
}

TEST(BatchReport, WorkedExamplesGiveTheGoldenPrints) {
  const std::pair<void (*)(), const char*> cases[] = {{graphicWorkedExample, "graphic.prn"},
                                                      {storageWorkedExample, "storage.prn"}};
  for (const auto& [fill, golden] : cases) {
    SCOPED_TRACE(golden);
    TempDrive drive;
    initializeSharedData();
    fillReportIdent();
    fill();
    writeSharedProject(drive, "EXAMPLE.40");
    const BinaryRun run = runBinary({"report", "EXAMPLE.40"}, drive);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, goldenPrint(golden, run.out));
  }
}

TEST(BatchReport, RecomputesEveryEnteredMethod) {
  fillBatchProject(BatchProject::tabular);
  useDriveList("CD");
  ASSERT_EQ(recomputeProject(), "");
  EXPECT_EQ(shared.tabularState, 2);
  EXPECT_EQ(shared.storageState, 2);
  EXPECT_GT(shared.hydroTimeCount, 0);
  const int peak = shared.hydroPeakIndex[11];
  ASSERT_GE(peak, 1);
  EXPECT_GT(shared.hydroFlow[11][static_cast<size_t>(peak)], 0);
  EXPECT_GT(shared.storageResultAcreFeet, 0);

  fillBatchProject(BatchProject::graphic);
  useDriveList("CD");
  shared.graphicTc = 0;
  EXPECT_EQ(recomputeProject(), "graphical compute refused: Time of Concentration missing");
}

TEST(BatchReport, SeveralProjectsGiveOneDocumentEachInADirectory) {
  TempDrive drive;
  writeBatchProject(drive, "alpha.40", BatchProject::graphic);
  writeBatchProject(drive, "beta.40", BatchProject::tabular);
  writeBatchProject(drive, "gamma.40", BatchProject::curveNumberOnly);
  drive.makeDirectory("out");
  const BinaryRun run =
      runBinary({"report", "-o", "out", "alpha.40", "beta.40", "gamma.40"}, drive);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(filesIn(drive.path() + "/out"),
            (std::set<std::string>{"alpha.prn", "beta.prn", "gamma.prn"}));
  for (const char* name : {"alpha", "beta", "gamma"}) {
    const BinaryRun one = runBinary({"report", std::string(name) + ".40"}, drive);
    EXPECT_EQ(drive.read(std::string("out/") + name + ".prn"), one.out) << name;
  }

  const BinaryRun exported =
      runBinary({"export", "--csv", "out", "--svg", "out", "alpha.40", "beta.40"}, drive);
  ASSERT_EQ(exported.status, 0) << exported.err;
  for (const char* name :
       {"alpha.csv", "alpha-storage.csv", "alpha.svg", "beta.csv", "beta-storage.csv", "beta.svg"})
    EXPECT_TRUE(filesIn(drive.path() + "/out").count(name)) << name;
}

TEST(BatchExport, CsvHoldsTheComputedResults) {
  TempDrive drive;
  writeBatchProject(drive, "G.40", BatchProject::graphic);
  const BinaryRun run = runBinary({"export", "G.40", "--csv", "g.csv"}, drive);
  ASSERT_EQ(run.status, 0) << run.err;
  loadAndRecompute(drive, "G.40");

  CsvRows rows;
  std::string error;
  ASSERT_TRUE(readStrictCsv(drive.read("g.csv"), rows, error)) << error;
  ASSERT_EQ(rows.size(), 5u);
  // The results first, then the watershed that produced them.
  EXPECT_EQ(std::vector<std::string>(rows[0].begin(), rows[0].begin() + 8),
            (std::vector<std::string>{"storm", "frequency_yr", "rainfall_in", "runoff_in", "ia_p",
                                      "ia_p_used", "unit_peak_csm_per_in", "peak_cfs"}));
  for (size_t s = 1; s <= 4; ++s) {
    const std::vector<std::string>& row = rows[s];
    EXPECT_EQ(row[0], std::to_string(s));
    EXPECT_EQ(parsed(row[1]), leadingNumber(shared.stormFrequency[s]));
    EXPECT_EQ(parsed(row[2]), leadingNumber(shared.stormRain[s]));
    EXPECT_EQ(parsed(row[3]), shared.stormRunoff[s]);
    EXPECT_EQ(parsed(row[5]), shared.stormIaPUsed[s]);
    EXPECT_EQ(parsed(row[6]), shared.stormUnitPeak[s]);
    EXPECT_EQ(parsed(row[7]), shared.stormPeak[s]);
    // As the screen shows them beside the storms.
    EXPECT_EQ(formatPicture("#####", parsed(row[7])), formatPicture("#####", shared.stormPeak[s]));
    EXPECT_GT(parsed(row[7]), 0);
    EXPECT_EQ(std::vector<std::string>(row.begin() + 8, row.begin() + 12),
              (std::vector<std::string>{"II", "250", "75", "1.53"}));
  }

  ASSERT_TRUE(readStrictCsv(drive.read("g-storage.csv"), rows, error)) << error;
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0][9], "storage_in");
  EXPECT_EQ(parsed(rows[1][9]), shared.storageResultInches);
  EXPECT_EQ(parsed(rows[1][10]), shared.storageResultAcreFeet);
}

TEST(BatchExport, TabularCsvHasATimeColumnAndOneColumnPerHydrograph) {
  TempDrive drive;
  writeBatchProject(drive, "T.40", BatchProject::tabular);
  const BinaryRun run = runBinary({"export", "--csv=t.csv", "T.40"}, drive);
  ASSERT_EQ(run.status, 0) << run.err;
  loadAndRecompute(drive, "T.40");

  CsvRows rows;
  std::string error;
  ASSERT_TRUE(readStrictCsv(drive.read("t.csv"), rows, error)) << error;
  EXPECT_EQ(std::vector<std::string>(rows[0].begin(), rows[0].begin() + 6),
            (std::vector<std::string>{"time_h", "Upper, west_cfs", "Lower_cfs", "East_cfs",
                                      "outlet_cfs", "rainfall_type"}));
  ASSERT_EQ(rows.size(), static_cast<size_t>(shared.hydroTimeCount) + 1);
  for (size_t t = 1; t < rows.size(); ++t) {
    EXPECT_EQ(parsed(rows[t][0]), shared.hydroTime[t]);
    for (size_t k = 1; k <= 3; ++k) EXPECT_EQ(rows[t][k], std::to_string(shared.hydroFlow[k][t]));
    EXPECT_EQ(rows[t][4], std::to_string(shared.hydroFlow[11][t]));
  }
}

// --exact: after the table's columns one column per subarea NAME_exact_cfs and
// outlet_exact_cfs, the exact hydrographs at the table's times to a tenth of a cfs; the plot
// gets the exact outlet curve, dashed, in the legend, its peak marked and labelled.
TEST(BatchExport, ExactHydrographsGoBesideTheTables) {
  TempDrive drive;
  writeBatchProject(drive, "T.40", BatchProject::tabular);
  const BinaryRun run =
      runBinary({"export", "--exact", "--csv=t.csv", "--svg", "t.svg", "T.40"}, drive);
  ASSERT_EQ(run.status, 0) << run.err;
  loadAndRecompute(drive, "T.40");
  const ExactOutlet exact = exactOutletOf(shared, "    ");
  ASSERT_TRUE(exact.available);

  CsvRows rows;
  std::string error;
  ASSERT_TRUE(readStrictCsv(drive.read("t.csv"), rows, error)) << error;
  ASSERT_GT(rows[0].size(), 9u);
  EXPECT_EQ(std::vector<std::string>(rows[0].begin(), rows[0].begin() + 9),
            (std::vector<std::string>{"time_h", "Upper, west_cfs", "Lower_cfs", "East_cfs",
                                      "outlet_cfs", "Upper, west_exact_cfs", "Lower_exact_cfs",
                                      "East_exact_cfs", "outlet_exact_cfs"}));
  EXPECT_EQ(rows[0][9], "rainfall_type");
  ASSERT_EQ(rows.size(), static_cast<size_t>(shared.hydroTimeCount) + 1);
  for (size_t t = 1; t < rows.size(); ++t) {
    SCOPED_TRACE(rows[t][0]);
    EXPECT_EQ(rows[t][4], std::to_string(shared.hydroFlow[11][t]));
    for (size_t k = 0; k < 3; ++k)
      EXPECT_NEAR(parsed(rows[t][5 + k]), exact.subareaAtTimes[k][t - 1], 0.05);
    EXPECT_NEAR(parsed(rows[t][8]), exact.outletAtTimes[t - 1], 0.05);
  }

  const std::string svg = drive.read("t.svg");
  const std::string peak = std::to_string(std::lround(exact.peak.flow)) + " cfs at " +
                           plotNumber(roundTo(exact.peak.hour, 2)) + " h";
  EXPECT_NE(svg.find(">Outlet, exact</text>"), std::string::npos);
  EXPECT_NE(svg.find(">Exact peak " + peak + "</text>"), std::string::npos) << peak;
  EXPECT_NE(svg.find("stroke-dasharray"), std::string::npos);
}

// A rainfall type without a distribution of ours: here the user's own DISTRIB.RF under the
// name II. The table method computes, the export without --exact goes through, and with it
// the project is refused with the reason and nothing written.
TEST(BatchExport, ExactHydrographsOfAUsersOwnDistributionAreRefused) {
  TempDrive drive;
  writeBatchProject(drive, "T.40", BatchProject::tabular);
  std::ifstream table(QW40_SOURCE_DATA_DIR "/TYPEII.TBL", std::ios::binary);
  drive.write("DISTRIB.RF", std::string(std::istreambuf_iterator<char>(table), {}));
  ASSERT_EQ(runBinary({"export", "--csv=t.csv", "T.40"}, drive).status, 0);
  std::set<std::string> before = filesIn(drive.path());
  before.erase("stdout");
  before.erase("stderr");
  const BinaryRun run = runBinary({"export", "--exact", "--csv=x.csv", "T.40"}, drive);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "qw40: T.40: No exact hydrograph for type II: only for types I, IA, II, III\n");
  std::set<std::string> after = filesIn(drive.path());
  after.erase("stdout");
  after.erase("stderr");
  EXPECT_EQ(after, before);
}

TEST(BatchExport, PlotsMarkThePeakAndNoteTheStorageResult) {
  TempDrive drive;
  writeBatchProject(drive, "T.40", BatchProject::tabular);
  const BinaryRun run = runBinary({"export", "--svg", "t.svg", "T.40"}, drive);
  ASSERT_EQ(run.status, 0) << run.err;
  loadAndRecompute(drive, "T.40");
  const size_t peak = static_cast<size_t>(shared.hydroPeakIndex[11]);
  const std::string svg = drive.read("t.svg");
  EXPECT_NE(svg.find(">Peak " + std::to_string(shared.hydroFlow[11][peak]) + " cfs at "),
            std::string::npos);
  EXPECT_NE(svg.find(">Detention basin, type II 25-yr storm: peak inflow "), std::string::npos);
}

TEST(BatchCommands, BadInputsGiveTheirStatusAndNoOutputFile) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string error;  // the start of standard error
  };
  const Case cases[] = {
      {{"report", "-o", "out.prn", "missing.40"}, 1, "qw40: missing.40: No such file"},
      {{"report", "-o", "out.prn", "cut.40"}, 1, "qw40: cut.40: not a whole project file"},
      {{"report", "-o", "out.prn", "notc.40"},
       1,
       "qw40: notc.40: graphical compute refused: Time of Concentration missing"},
      {{"report", "-o", "out.prn", "--bogus", "good.40"}, 2, "qw40: unknown option --bogus"},
      {{"export", "--csv", "out.csv", "--svg", "out.svg", "cut.40"}, 1, "qw40: cut.40:"},
      {{"export", "--csv", "out.csv", "--svg", "out.svg", "storage.40"},
       1,
       "qw40: storage.40: no graphical or tabular results to plot"},
      {{"report", "-o", "out.prn", "empty.40"},
       1,
       "qw40: empty.40: nothing to report: no curve numbers, times or results"},
      {{"export", "--csv", "out.csv", "empty.40"},
       1,
       "qw40: empty.40: no computed results to export"},
      {{"export", "good.40"}, 2, "qw40: export needs --csv or --svg"},
      {{"export", "--csv", "out.csv", "good.40", "cut.40"},
       2,
       "qw40: with several project files \"out.csv\" must be a directory"},
      {{"report", "-o"}, 2, "qw40: -o needs a value"},
      {{"report"}, 2, "qw40: report needs a project file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    TempDrive drive;
    const std::string good = writeBatchProject(drive, "good.40", BatchProject::graphic);
    const std::string whole = drive.read("good.40");
    drive.write("cut.40", whole.substr(0, whole.size() / 2));
    fillBatchProject(BatchProject::graphic);
    shared.graphicTc = 0;
    writeSharedProject(drive, "notc.40");
    fillBatchProject(BatchProject::graphic);
    shared.graphicState = 0;
    writeSharedProject(drive, "storage.40");
    initializeSharedData();
    writeSharedProject(drive, "empty.40");
    const std::set<std::string> before = filesIn(drive.path());

    const BinaryRun run = runBinary(c.args, drive);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err.substr(0, c.error.size()), c.error) << run.err;
    EXPECT_EQ(run.out, "");
    std::set<std::string> after = filesIn(drive.path());
    after.erase("stdout");
    after.erase("stderr");
    EXPECT_EQ(after, before);
  }
}

TEST(BatchCommands, AFailedProjectLeavesAnOlderOutputAsItWas) {
  TempDrive drive;
  writeBatchProject(drive, "good.40", BatchProject::graphic);
  const std::string whole = drive.read("good.40");
  drive.write("good.40", whole.substr(0, whole.size() - 40));
  drive.write("out.prn", "older report\r\n");
  const BinaryRun run = runBinary({"report", "-o", "out.prn", "good.40"}, drive);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(drive.read("out.prn"), "older report\r\n");

  // The other projects of the call are still done.
  writeBatchProject(drive, "next.40", BatchProject::tabular);
  drive.makeDirectory("out");
  const BinaryRun both = runBinary({"report", "-o", "out", "good.40", "next.40"}, drive);
  EXPECT_EQ(both.status, 1);
  EXPECT_EQ(filesIn(drive.path() + "/out"), std::set<std::string>{"next.prn"});

  // Two projects of one name in different folders: the first one's document stays.
  drive.write("a/same.40", drive.read("next.40"));
  drive.makeDirectory("b");
  writeBatchProject(drive, "b/same.40", BatchProject::graphic);
  const BinaryRun same = runBinary({"report", "-o", "out", "a/same.40", "b/same.40"}, drive);
  EXPECT_EQ(same.status, 1);
  EXPECT_EQ(same.err, "qw40: b/same.40: same output name as an earlier project: out/same.prn\n");
  EXPECT_EQ(drive.read("out/same.prn"), drive.read("out/next.prn"));
}

TEST(BatchCommands, AnOutputThatCannotBeWrittenIsNamedWithTheReason) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  const Case cases[] = {
      {{"report", "-o", "no/such/out.prn", "good.40"},
       "qw40: no/such/out.prn: cannot be written: No such file or directory\n"},
      {{"export", "--svg", "out", "good.40"},
       "qw40: out/good.svg: cannot be written: is a directory\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[2]);
    TempDrive drive;
    writeBatchProject(drive, "good.40", BatchProject::graphic);
    drive.makeDirectory("out/good.svg");
    const BinaryRun run = runBinary(c.args, drive);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, c.error);
    EXPECT_EQ(filesIn(drive.path() + "/out"), std::set<std::string>{"good.svg"});
  }
}

// The data files are looked for on the configured devices: a configuration without D:
// has no hydrograph table for the tabular project.
TEST(BatchCommands, DataFilesComeFromTheConfiguredDevices) {
  TempDrive drive;
  writeBatchProject(drive, "T.40", BatchProject::tabular);
  drive.write("only_c.cfg", "Device letters searched      C\r\n");
  drive.write("bad.cfg", "Device letters searched      1\r\n");
  drive.write("data_on_g.cfg", "Device letters searched      G\r\n");
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string error;
  };
  const Case cases[] = {
      {{"export", "--csv", "t.csv", "T.40"}, 0, ""},
      {{"export", "--config", "only_c.cfg", "--csv", "t.csv", "T.40"},
       1,
       "qw40: T.40: tabular compute refused: Can't find TYPEII rainfall distribution file\n"},
      {{"export", "--config", "data_on_g.cfg", "--drive", "G=" + std::string(QW40_SOURCE_DATA_DIR),
        "--csv", "t.csv", "T.40"},
       0,
       ""},
      {{"export", "--config", "none.cfg", "--csv", "t.csv", "T.40"},
       1,
       "qw40: none.cfg: configuration file missing\n"},
      {{"export", "--config", "bad.cfg", "--csv", "t.csv", "T.40"},
       1,
       "qw40: bad.cfg: configuration file invalid\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[2]);
    const BinaryRun run = runBinary(c.args, drive);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, c.error);
  }
}

}  // namespace
