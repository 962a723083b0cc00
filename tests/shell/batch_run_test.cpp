/*
 * Runs the batch commands `report` and `export` on projects written to a temporary drive, and
 * checks the exit status, both output streams and the files left behind. Expected results are
 * computed in the test itself: loadAndRecompute reads the same project file into the global
 * `shared`, and the test compares that record with the document, CSV or plot the command made.
 * Each fill and each load overwrites `shared`, so a project must be written before the next is
 * filled. Tests of output handling list the directory before and after a run, or collect what goes
 * to a FIFO.
 */
#include "shell/batch_run.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>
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

// Names without their path, of this directory level alone. A set makes two listings comparable
// whatever order the file system returns the entries in.
std::set<std::string> filesIn(const std::string& directory) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory))
    names.insert(entry.path().filename().string());
  return names;
}

// Loads the project the way F3 does and recomputes it as F7 of each procedure does.
void loadAndRecompute(const TempDrive& drive, const std::string& name) {
  // Whatever the test filled in before is dropped here, so the expected values come from the file
  // the command read and not from the record that wrote it.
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
  // Prints from `shared` as it stands, so loadAndRecompute has to come first.
  useDriveList("ED");
  const HeadlessRun run = runHeadless("YEDIALOG{Enter}YYYYYYYYYY", [] { fileDialog("PRINT"); });
  EXPECT_EQ(shared.message, "1PRINT successful ");
  return drive.read("DIALOG.prn");
}

// A FIFO in the drive with a reader that collects what is written to it.
class FifoReader {
 public:
  // The FIFO must exist before the thread opens it. The thread starts in the constructor's body,
  // when the members it uses through `this` are already initialised.
  FifoReader(const TempDrive& drive, const std::string& name) : path_(drive.path() + "/" + name) {
    EXPECT_EQ(::mkfifo(path_.c_str(), 0600), 0);
    reader_ = std::thread([this] {
      // Opening for reading blocks until somebody opens the FIFO for writing, which is why this
      // needs a thread of its own. read then returns 0 once the last writer has closed, and that
      // ends the loop.
      const int fd = ::open(path_.c_str(), O_RDONLY);
      if (fd < 0) return;
      char buffer[4096];
      for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        text_.append(buffer, static_cast<size_t>(n));
      ::close(fd);
      // Set after the last append, so finish stops looking for a waiting reader when the text is
      // complete.
      done_ = true;
    });
  }
  // Destroying a std::thread that is still joinable ends the process, so a test that never asks
  // for the text must still join here.
  ~FifoReader() { finish(); }
  // The thread holds `this`, so the object has to stay at one address.
  FifoReader(const FifoReader&) = delete;
  FifoReader& operator=(const FifoReader&) = delete;

  // What the reader got once the writers are gone. A reader still waiting for a writer (the
  // program never opened the FIFO) is released by an empty write of our own.
  const std::string& finish() {
    while (reader_.joinable() && !done_) {
      // With O_NONBLOCK the open fails at once while nobody has the FIFO open for reading, instead
      // of blocking. When it succeeds, closing again gives a waiting reader its end of file. It is
      // retried every 5 ms because the thread may not have reached its own open yet.
      const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) ::close(fd);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // After the join the thread is no longer joinable, so a second call, from a test or the
    // destructor, skips both steps and returns the same text.
    if (reader_.joinable()) reader_.join();
    return text_;
  }
  // lstat looks at the name itself and does not follow a link, so a regular file or a link put in
  // the FIFO's place is noticed.
  bool stillAFifo() const {
    struct stat st;
    return ::lstat(path_.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
  }

 private:
  std::string path_;
  std::string text_;
  // Written by the reader thread and polled by finish, hence atomic. text_ needs no lock because
  // it is read after the join.
  std::atomic<bool> done_ = false;
  std::thread reader_;
};

// Reads a CSV field as a float, independent of the locale. The tests compare the result for
// equality with floats in `shared`, so the export has to write enough digits to give back the very
// same float. An empty or non-numeric field records a failure and gives 0.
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
  // For each kind of project the document on standard output is the reference: it must hold the
  // expected titles, equal the dialog's print file byte for byte, and equal the file that -o
  // writes.
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.project));
    // A new drive for each case, so an out.prn or DIALOG.prn of the case before cannot satisfy a
    // comparison.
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
    // With -o the document goes to the file alone, and standard output stays empty.
    EXPECT_EQ(toFile.out, "");
    EXPECT_EQ(drive.read("out.prn"), run.out);
  }
}

// The worked examples of the report golden files, entered but not computed: the batch
// computes them and prints what the dialog printed.
void graphicWorkedExample() {
  // State 1 marks the method as entered but not computed, so the numbers in the print must come
  // from the command's own recompute.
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
    // These cases bypass fillBatchProject, so they initialise `shared` themselves. Without it the
    // storage case would still carry the graphical method of the case before and print a second
    // report.
    initializeSharedData();
    fillReportIdent();
    fill();
    writeSharedProject(drive, "EXAMPLE.40");
    const BinaryRun run = runBinary({"report", "EXAMPLE.40"}, drive);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, goldenPrint(golden, run.out));
  }
}

// Calls recomputeProject directly, without the program, to see the states move from 1 to 2 and to
// see the reason text of a refusal. An empty string means success.
TEST(BatchReport, RecomputesEveryEnteredMethod) {
  fillBatchProject(BatchProject::tabular);
  useDriveList("CD");
  ASSERT_EQ(recomputeProject(), "");
  EXPECT_EQ(shared.tabularState, 2);
  EXPECT_EQ(shared.storageState, 2);
  EXPECT_GT(shared.hydroTimeCount, 0);
  // Slot 11 of hydroFlow and hydroPeakIndex is the outlet, beside the subareas in slots 1 to 3.
  // Times count from 1, so an index below 1 is no peak; the assertion also keeps a negative value
  // from turning into a huge size_t below.
  const int peak = shared.hydroPeakIndex[11];
  ASSERT_GE(peak, 1);
  EXPECT_GT(shared.hydroFlow[11][static_cast<size_t>(peak)], 0);
  EXPECT_GT(shared.storageResultAcreFeet, 0);

  fillBatchProject(BatchProject::graphic);
  useDriveList("CD");
  // A zero time of concentration counts as not entered. The refusal names the method and then the
  // missing input.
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
  // The whole listing is compared, so a leftover or additional file in the directory fails as
  // well. Each name is the project's with its extension replaced: alpha.40 gives alpha.prn.
  EXPECT_EQ(filesIn(drive.path() + "/out"),
            (std::set<std::string>{"alpha.prn", "beta.prn", "gamma.prn"}));
  // A document from a call with several projects must equal the one its project gives alone, which
  // shows that nothing carries over from one project to the next.
  for (const char* name : {"alpha", "beta", "gamma"}) {
    const BinaryRun one = runBinary({"report", std::string(name) + ".40"}, drive);
    EXPECT_EQ(drive.read(std::string("out/") + name + ".prn"), one.out) << name;
  }

  // CSV and plot may share a directory because their names differ. A project with storage gives
  // two tables, alpha.csv and alpha-storage.csv. The directory still holds the .prn files from
  // above, so the names are looked up one by one instead of comparing the listing.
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
  // One header row and four storms. Row 0 is the header and storms count from 1, so row s belongs
  // to storm s.
  ASSERT_EQ(rows.size(), 5u);
  // The results first, then the watershed that produced them.
  EXPECT_EQ(std::vector<std::string>(rows[0].begin(), rows[0].begin() + 8),
            (std::vector<std::string>{"storm", "frequency_yr", "rainfall_in", "runoff_in", "ia_p",
                                      "ia_p_used", "unit_peak_csm_per_in", "peak_cfs"}));
  for (size_t s = 1; s <= 4; ++s) {
    const std::vector<std::string>& row = rows[s];
    EXPECT_EQ(row[0], std::to_string(s));
    // Frequency and rainfall are kept as the text that was typed, so they go through leadingNumber
    // first; the computed columns compare with floats directly.
    EXPECT_EQ(parsed(row[1]), leadingNumber(shared.stormFrequency[s]));
    EXPECT_EQ(parsed(row[2]), leadingNumber(shared.stormRain[s]));
    EXPECT_EQ(parsed(row[3]), shared.stormRunoff[s]);
    EXPECT_EQ(parsed(row[5]), shared.stormIaPUsed[s]);
    EXPECT_EQ(parsed(row[6]), shared.stormUnitPeak[s]);
    EXPECT_EQ(parsed(row[7]), shared.stormPeak[s]);
    // As the screen shows them beside the storms.
    EXPECT_EQ(formatPicture("#####", parsed(row[7])), formatPicture("#####", shared.stormPeak[s]));
    EXPECT_GT(parsed(row[7]), 0);
    // The watershed's inputs repeat on every storm row: rainfall type, area, curve number and time
    // of concentration, as fillGraphic entered them. 1.53f must come out as 1.53, without the
    // digits of its binary value.
    EXPECT_EQ(std::vector<std::string>(row.begin() + 8, row.begin() + 12),
              (std::vector<std::string>{"II", "250", "75", "1.53"}));
  }

  // The second table's name is made from the first: g.csv leads to g-storage.csv. It has a header
  // and a single row of results.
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
  // "Upper, west_cfs" must arrive as one field. Unquoted, its comma would split it and shift every
  // column after it.
  EXPECT_EQ(std::vector<std::string>(rows[0].begin(), rows[0].begin() + 6),
            (std::vector<std::string>{"time_h", "Upper, west_cfs", "Lower_cfs", "East_cfs",
                                      "outlet_cfs", "rainfall_type"}));
  // One row per computed time after the header, so row t matches index t in `shared`, where times
  // count from 1.
  ASSERT_EQ(rows.size(), static_cast<size_t>(shared.hydroTimeCount) + 1);
  for (size_t t = 1; t < rows.size(); ++t) {
    EXPECT_EQ(parsed(rows[t][0]), shared.hydroTime[t]);
    // Flows in the table are whole numbers and are compared as text, so 12 written as 12.0 would
    // fail. Column k is subarea k; the outlet follows in column 4 from slot 11.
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
  // Guards the range of nine titles and the look at column 9 that follow; a shorter header would
  // be read past its end.
  ASSERT_GT(rows[0].size(), 9u);
  EXPECT_EQ(std::vector<std::string>(rows[0].begin(), rows[0].begin() + 9),
            (std::vector<std::string>{"time_h", "Upper, west_cfs", "Lower_cfs", "East_cfs",
                                      "outlet_cfs", "Upper, west_exact_cfs", "Lower_exact_cfs",
                                      "East_exact_cfs", "outlet_exact_cfs"}));
  EXPECT_EQ(rows[0][9], "rainfall_type");
  // The exact flows add columns, not rows: the times remain those of the table.
  ASSERT_EQ(rows.size(), static_cast<size_t>(shared.hydroTimeCount) + 1);
  for (size_t t = 1; t < rows.size(); ++t) {
    SCOPED_TRACE(rows[t][0]);
    EXPECT_EQ(rows[t][4], std::to_string(shared.hydroFlow[11][t]));
    // The exact arrays count from 0, while rows and `shared` count from 1: row 1, column 5 is
    // subareaAtTimes[0][0], and the outlet stands in column 8. The tolerance of 0.05 is half of
    // the tenth to which the export rounds.
    for (size_t k = 0; k < 3; ++k)
      EXPECT_NEAR(parsed(rows[t][5 + k]), exact.subareaAtTimes[k][t - 1], 0.05);
    EXPECT_NEAR(parsed(rows[t][8]), exact.outletAtTimes[t - 1], 0.05);
  }

  const std::string svg = drive.read("t.svg");
  // The label is rebuilt from the exact peak with the flow rounded to a whole cfs, so 412.6 is
  // expected as 413, and the hour rounded to two decimals.
  const std::string peak = std::to_string(std::lround(exact.peak.flow)) + " cfs at " +
                           svgNumber(roundTo(exact.peak.hour, 2)) + " h";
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
  // Opened as binary so that the bytes reach DISTRIB.RF unchanged.
  std::ifstream table(QW40_SOURCE_DATA_DIR "/TYPEII.TBL", std::ios::binary);
  drive.write("DISTRIB.RF", std::string(std::istreambuf_iterator<char>(table), {}));
  ASSERT_EQ(runBinary({"export", "--csv=t.csv", "T.40"}, drive).status, 0);
  // Listed after the successful export, so t.csv is in both listings and only what the refused run
  // makes would differ. A run leaves its captured streams in the drive as stdout and stderr; they
  // are no output of the command and are taken out of both sets.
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
  // The search text ends before the hour, so this checks the flow in the label and not the time.
  EXPECT_NE(svg.find(">Peak " + std::to_string(shared.hydroFlow[11][peak]) + " cfs at "),
            std::string::npos);
  // The number after this text is left out as well: the note must be there with the storm it
  // belongs to, while its values are not compared here.
  EXPECT_NE(svg.find(">Detention basin, type II 25-yr storm: peak inflow "), std::string::npos);
}

TEST(BatchCommands, BadInputsGiveTheirStatusAndNoOutputFile) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string error;  // the start of standard error
  };
  // Status 2 is for a command line that cannot be carried out as written, status 1 for a project
  // that is missing, damaged or refused. In the case of good.40 with cut.40 the command line is
  // judged first, so the damaged project does not turn the 2 into a 1.
  const Case cases[] = {
      {{"report", "-o", "out.prn", "missing.40"}, 1, "qw40: missing.40: No such file"},
      {{"report", "-o", "out.prn", "cut.40"}, 1, "qw40: cut.40: not a whole project file"},
      {{"report", "-o", "out.prn", "notc.40"},
       1,
       "qw40: notc.40: graphical compute refused: Time of Concentration missing"},
      {{"report", "-o", "out.prn", "--bogus", "good.40"}, 2, "qw40: unknown option --bogus"},
      {{"export", "--csv", "out.csv", "--svg", "out.svg", "cut.40"}, 1, "qw40: cut.40:"},
      {{"export", "--svg", "out.svg", "storage.40"},
       1,
       "qw40: storage.40: no graphical or tabular results to plot"},
      {{"export", "--csv", "out.csv", "--svg", "out.svg", "huge.40"},
       1,
       "qw40: huge.40: graphical compute refused: Drainage area or rainfall too large"},
      {{"report", "-o", "out.prn", "area.40"},
       1,
       "qw40: area.40: not a project file: a count, index or value is out of range"},
      {{"report", "-o", "out.prn", "subarea.40"},
       1,
       "qw40: subarea.40: not a project file: a count, index or value is out of range"},
      {{"export", "--csv", "out.csv", "--svg", "out.svg", "years.40"},
       1,
       "qw40: years.40: graphical compute refused: Frequency is outside 1 to 100 year range"},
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
  // Each case gets a drive with the full set of projects, good and bad, so the listing before the
  // run is the same for all and any file added afterwards comes from the command.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    TempDrive drive;
    const std::string good = writeBatchProject(drive, "good.40", BatchProject::graphic);
    const std::string whole = drive.read("good.40");
    drive.write("cut.40", whole.substr(0, whole.size() / 2));
    // `shared` is filled again before each spoiled project, so each file has a single wrong value
    // and its message can have a single cause.
    fillBatchProject(BatchProject::graphic);
    shared.graphicTc = 0;
    writeSharedProject(drive, "notc.40");
    fillBatchProject(BatchProject::graphic);
    // 3E37 still fits in a float, so this project loads and is refused by the computation. The
    // same size as the drainage area below is already refused on loading, as a value out of range.
    shared.stormRain[1] = "3E37";
    writeSharedProject(drive, "huge.40");
    fillBatchProject(BatchProject::graphic);
    shared.graphicArea = 3e37f;
    writeSharedProject(drive, "area.40");
    fillBatchProject(BatchProject::tabular);
    shared.tabArea[2] = -5;
    writeSharedProject(drive, "subarea.40");
    fillBatchProject(BatchProject::graphic);
    // 1E39 is beyond the largest float, about 3.4E38. It must end in the message about the 1 to
    // 100 year range and not pass as some other number.
    shared.stormFrequency[2] = "1E39";
    writeSharedProject(drive, "years.40");
    fillBatchProject(BatchProject::graphic);
    // Without the graphical method the project keeps its storage basin, which gives a table but
    // nothing to draw.
    shared.graphicState = 0;
    writeSharedProject(drive, "storage.40");
    initializeSharedData();
    writeSharedProject(drive, "empty.40");
    // Taken before the drive's first run, so it has no stdout or stderr yet; just the later
    // listing needs them removed.
    const std::set<std::string> before = filesIn(drive.path());

    const BinaryRun run = runBinary(c.args, drive);
    EXPECT_EQ(run.status, c.status);
    // Compares the beginning alone, since some expected texts stop before the full message. The
    // complete text is shown on a mismatch.
    EXPECT_EQ(run.err.substr(0, c.error.size()), c.error) << run.err;
    EXPECT_EQ(run.out, "");
    std::set<std::string> after = filesIn(drive.path());
    after.erase("stdout");
    after.erase("stderr");
    EXPECT_EQ(after, before);
  }
}

// An output named as one of the call's project files, however spelled, would lose it.
TEST(BatchCommands, AnOutputNeverReplacesAProjectFileOfTheCall) {
  // The output is spelled like the project, with a leading ./, as a symbolic link to it, and as a
  // directory in which a document's name falls on another project. The last needs R.prn to be a
  // real project, hence the copy below.
  const std::vector<std::string> cases[] = {
      {"report", "-o", "good.40", "good.40"},
      {"export", "--csv", "./good.40", "good.40"},
      {"export", "--svg", "link.40", "good.40"},
      {"report", "-o", ".", "good.40", "R.prn"},  // good.40 gives ./good.prn, R.prn ./R.prn
  };
  for (const std::vector<std::string>& args : cases) {
    SCOPED_TRACE(args[2] + " " + args.back());
    TempDrive drive;
    writeBatchProject(drive, "good.40", BatchProject::graphic);
    const std::string project = drive.read("good.40");
    drive.write("R.prn", project);
    std::filesystem::create_symlink("good.40", drive.path() + "/link.40");
    const BinaryRun run = runBinary(args, drive);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("is a project file of this command"), std::string::npos) << run.err;
    // Both files are compared by content, since a project truncated or rewritten in place would
    // still be listed.
    EXPECT_EQ(drive.read("good.40"), project);
    EXPECT_EQ(drive.read("R.prn"), project);
  }
}

TEST(BatchCommands, AFailedProjectLeavesAnOlderOutputAsItWas) {
  TempDrive drive;
  writeBatchProject(drive, "good.40", BatchProject::graphic);
  const std::string whole = drive.read("good.40");
  // The missing 40 characters make the project unreadable, so the failure comes from the input
  // while out.prn itself could be written.
  drive.write("good.40", whole.substr(0, whole.size() - 40));
  drive.write("out.prn", "older report\r\n");
  const BinaryRun run = runBinary({"report", "-o", "out.prn", "good.40"}, drive);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(drive.read("out.prn"), "older report\r\n");

  // The other projects of the call are still done.
  writeBatchProject(drive, "next.40", BatchProject::tabular);
  drive.makeDirectory("out");
  const BinaryRun both = runBinary({"report", "-o", "out", "good.40", "next.40"}, drive);
  // One failed project makes the status of the whole call 1, even though next.40 got its document.
  // good.40 must leave nothing in the directory, not even an empty file.
  EXPECT_EQ(both.status, 1);
  EXPECT_EQ(filesIn(drive.path() + "/out"), std::set<std::string>{"next.prn"});

  // Two projects of one name in different folders: the first one's document stays.
  drive.write("a/same.40", drive.read("next.40"));
  drive.makeDirectory("b");
  // The two projects of one name differ in kind: a/same.40 is a copy of the tabular next.40 and
  // this one is graphical. Comparing out/same.prn with out/next.prn therefore tells which of the
  // two was kept.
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
    // A directory occupies the name the plot would get, and it also creates `out` for the listing
    // below. In the first case the folder no/such is missing instead.
    drive.makeDirectory("out/good.svg");
    const BinaryRun run = runBinary(c.args, drive);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, c.error);
    // Nothing but that directory may remain: a temporary file left beside the output would show up
    // here.
    EXPECT_EQ(filesIn(drive.path() + "/out"), std::set<std::string>{"good.svg"});
  }
}

// A FIFO, a device or standard output is written in place: never replaced by a file, and
// nothing is made beside it.
TEST(BatchCommands, AnOutputThatIsNotARegularFileIsWrittenInPlace) {
  TempDrive drive;
  writeBatchProject(drive, "G.40", BatchProject::graphic);
  // The expected texts are taken from ordinary runs first, to standard output and to regular
  // files, so the cases below compare ways of writing and not the contents.
  const std::string document = runBinary({"report", "G.40"}, drive).out;
  ASSERT_NE(document, "");
  const BinaryRun toFile = runBinary({"export", "--csv", "g.csv", "--svg", "g.svg", "G.40"}, drive);
  ASSERT_EQ(toFile.status, 0) << toFile.err;
  // Into a single stream the two CSV tables go one after the other, parted by a CRLF; with a
  // regular file they become two files.
  const std::string bothTables = drive.read("g.csv") + "\r\n" + drive.read("g-storage.csv");
  const std::string plot = drive.read("g.svg");
  struct Case {
    std::vector<std::string> args;  // the output is "pp", a FIFO, or "-"
    std::string expected;
  };
  const Case cases[] = {
      {{"report", "-o", "pp", "G.40"}, document},
      {{"export", "--csv", "pp", "G.40"}, bothTables},
      {{"export", "--svg", "pp", "G.40"}, plot},
      {{"report", "-o", "-", "G.40"}, document},
      {{"export", "--csv", "-", "G.40"}, bothTables},
      {{"export", "--svg", "-", "G.40"}, plot},
      {{"export", "--svg", "-", "--csv", "pp", "G.40"}, plot},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[1] + " " + c.args[2]);
    // Every case has its own FIFO, as a reader collects one writing session and then ends.
    TempDrive run;
    run.write("G.40", drive.read("G.40"));
    FifoReader fifo(run, "pp");
    const std::set<std::string> before = filesIn(run.path());
    const BinaryRun result = runBinary(c.args, run);
    EXPECT_EQ(result.status, 0) << result.err;
    const bool toStandardOutput = c.args[2] == "-";
    // args[2] is the first output named. When it is "-" and no other output is given, the program
    // never opens the FIFO, and the FifoReader's destructor releases the waiting thread.
    EXPECT_EQ(toStandardOutput ? result.out : fifo.finish(), c.expected);
    // Just the last case has more than five arguments: the plot goes to standard output and the
    // tables go to the FIFO in the same run, so neither may end up in the other.
    if (c.args.size() > 5) {
      EXPECT_EQ(fifo.finish(), bothTables);
    }
    EXPECT_TRUE(fifo.stillAFifo());
    std::set<std::string> after = filesIn(run.path());
    after.erase("stdout");
    after.erase("stderr");
    EXPECT_EQ(after, before);
  }
}

// "/tmp/x" gives "x". Without a slash rfind returns npos, and npos + 1 wraps to 0, so the whole
// text is returned.
std::string lastPart(const std::string& path) { return path.substr(path.rfind('/') + 1); }

TEST(BatchCommands, OneFileForTheCsvAndThePlotIsABadCommandLine) {
  TempDrive drive;
  writeBatchProject(drive, "G.40", BatchProject::graphic);
  drive.write("old.csv", "kept");
  // A hard link gives one file two names with no path in common, so comparing spellings or
  // resolved paths would not notice it.
  ASSERT_EQ(::link((drive.path() + "/old.csv").c_str(), (drive.path() + "/other.svg").c_str()), 0);
  // A file not made yet is one file however it is spelled, and so is what a link names.
  std::filesystem::create_symlink("out.x", drive.path() + "/link.x");
  // The pairs cover the same spelling, standard output twice, a hard link, ./, an absolute path, a
  // symbolic link whose target does not exist yet, and a way out of the directory and back in. In
  // most of them out.x is not there, so the match cannot rest on looking up an existing file.
  const std::pair<std::string, std::string> cases[] = {
      {"out.x", "out.x"},       {"-", "-"},
      {"old.csv", "other.svg"}, {"old.csv", "./old.csv"},
      {"out.x", "./out.x"},     {drive.path() + "/out.x", "out.x"},
      {"link.x", "out.x"},      {"out.x", "../" + lastPart(drive.path()) + "/out.x"}};
  for (const auto& [csv, svg] : cases) {
    SCOPED_TRACE(csv + " " + svg);
    const BinaryRun run = runBinary({"export", "--csv", csv, "--svg", svg, "G.40"}, drive);
    EXPECT_EQ(run.status, 2);
    // The first 37 characters are compared, which end at the "f" of the expected text; what
    // follows may differ from pair to pair.
    EXPECT_EQ(run.err.substr(0, 37), "qw40: --csv and --svg name the same f") << run.err;
    EXPECT_EQ(run.out, "");
    // The command line is refused before any output is opened: out.x is not made, and old.csv
    // keeps its contents.
    EXPECT_FALSE(std::filesystem::exists(drive.path() + "/out.x"));
    EXPECT_EQ(drive.read("old.csv"), "kept");
  }
}

TEST(BatchCommands, AStorageOnlyProjectWritesItsCsvWhenAPlotIsAskedFor) {
  TempDrive drive;
  fillBatchProject(BatchProject::graphic);
  shared.graphicState = 0;
  writeSharedProject(drive, "S.40");
  const BinaryRun run = runBinary({"export", "--csv", "s.csv", "--svg", "s.svg", "S.40"}, drive);
  // The plot fails and sets the status, but the CSV asked for in the same call is written all the
  // same.
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "qw40: S.40: no graphical or tabular results to plot\n");
  CsvRows rows;
  std::string error;
  ASSERT_TRUE(readStrictCsv(drive.read("s.csv"), rows, error)) << error;
  ASSERT_EQ(rows.size(), 2u);
  // With no other table in the project, the storage table takes the name s.csv itself, and no
  // s-storage.csv is made.
  EXPECT_EQ(rows[0][9], "storage_in");
  EXPECT_FALSE(std::filesystem::exists(drive.path() + "/s.svg"));
  EXPECT_FALSE(std::filesystem::exists(drive.path() + "/s-storage.csv"));
}

// A project input that is not a regular project file is refused at once, before it is read:
// a FIFO without a writer would be waited on for ever.
TEST(BatchCommands, AProjectThatIsNotARegularFileOrTooLargeIsRefusedUnread) {
  TempDrive drive;
  writeBatchProject(drive, "good.40", BatchProject::graphic);
  const std::string good = drive.read("good.40");
  ASSERT_EQ(::mkfifo((drive.path() + "/fifo.40").c_str(), 0600), 0);
  // The padding alone is as long as the limit, so together with the project in front of it the
  // file is over the limit by the project's own length.
  drive.write("large.40", good + std::string(maxProjectFileBytes, ' '));
  // One character over the longest item allowed, in a file far below the size limit, so the item's
  // length is what gets refused.
  drive.write("long.40", "\"" + std::string(maxProjectItemLength + 1, 'x') + "\"\r\n");
  // Two characters short at the end is enough to count as cut, and one line too many after a whole
  // project, as in more.40, gets the same message.
  drive.write("cut.40", good.substr(0, good.size() - 2));
  drive.write("more.40", good + "0\r\n");
  const std::pair<const char*, std::string> cases[] = {
      {"fifo.40", "qw40: fifo.40: not a regular file\n"},
      {"large.40", "qw40: large.40: not a project file: larger than 256 KB\n"},
      {"long.40", "qw40: long.40: not a project file: an item is longer than 255 characters\n"},
      {"cut.40",
       "qw40: cut.40: not a whole project file: its last line is cut or data follow it\n"},
      {"more.40",
       "qw40: more.40: not a whole project file: its last line is cut or data follow it\n"},
  };
  for (const auto& [name, error] : cases) {
    SCOPED_TRACE(name);
    const BinaryRun run = runBinary({"report", name}, drive);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, error);
    EXPECT_EQ(run.out, "");
  }
}

// The data files are looked for on the configured devices: a configuration without D:
// has no hydrograph table for the tabular project.
TEST(BatchCommands, DataFilesComeFromTheConfiguredDevices) {
  // All cases share this drive. That works because they compare the status and the message, not
  // the files: t.csv of the first case is still there when later ones fail.
  TempDrive drive;
  writeBatchProject(drive, "T.40", BatchProject::tabular);
  writeBatchProject(drive, "CN.40", BatchProject::curveNumberOnly);
  drive.write("only_c.cfg", "Device letters searched      C\r\n");
  drive.write("bad.cfg", "Device letters searched      1\r\n");
  drive.write("data_on_g.cfg", "Device letters searched      G\r\n");
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string error;
  };
  // The first case finds the table under the default configuration. only_c.cfg leaves out the
  // device that holds it, and data_on_g.cfg succeeds because --drive maps G to the same data
  // directory. A missing or invalid configuration is reported under its own name, not the
  // project's.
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
      // The land uses are named from the cover file, which only D: holds.
      {{"report", "--config", "only_c.cfg", "CN.40"},
       1,
       "qw40: CN.40: stopped where the screen says: Cover file missing.  Please load, then "
       "press any key to continue\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[2]);
    const BinaryRun run = runBinary(c.args, drive);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, c.error);
  }
}

}  // namespace
