/*
 * Runs the rainfall command as a program of its own in a scratch directory and compares its exit
 * status, its two output streams and the files it leaves. Estimates go in as a CSV file, and the
 * depths come out as one county's record in a COUNTY file named for the state. The first test also
 * reads that file back through the shared record, so the written format and the look-up are held
 * to agree. Status 1 stands for refused input, status 2 for a command line that cannot be used.
 */
#include "shell/rainfall_command.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "record/shared_data.h"
#include "screen/ident_fields.h"
#include "support/binary_run.h"
#include "support/drive_list.h"
#include "support/estimates_files.h"
#include "support/screen_session.h"
#include "support/temp_drive.h"

namespace {

// The files of a directory but the program's captured output.
std::set<std::string> filesIn(const std::string& directory) {
  // A set makes comparisons independent of the order in which the directory is listed, which the
  // library leaves open. Only the top level is read, so a change inside a subdirectory does not
  // show.
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory))
    names.insert(entry.path().filename().string());
  names.erase("stdout");
  names.erase("stderr");
  return names;
}

// What the county look-up of a method's first screen fills in for county and state,
// with the county files of drive E:.
struct LookedUp {
  int count = 0;
  // Counted from 0, unlike the shared arrays they are copied from.
  std::vector<std::string> frequencies, rains;
};
LookedUp lookUp(const std::string& county, const std::string& state) {
  ScreenSession session("");
  // The county file is read during this look-up, so a caller keeps its scratch drive alive across
  // the call.
  useDriveList("E");
  shared.identData[4] = county;
  shared.identData[5] = state;
  lookUpCountyRainfall();
  LookedUp found{shared.countyFreqCount, {}, {}};
  // Slots are used from 1 up to the count; with a count of 0 both lists stay empty.
  for (int k = 1; k <= found.count; ++k) {
    found.frequencies.push_back(shared.stormFrequency[k]);
    found.rains.push_back(shared.stormRain[k]);
  }
  return found;
}

TEST(RainfallCommand, PartialDurationFileInInchesBecomesANewCountyFile) {
  TempDrive scratch;
  scratch.write("lee.csv", floridaPartialDurationInches);
  const BinaryRun run =
      runBinary({"rainfall", "--state", "fl", "--county", "Lee", "lee.csv"}, scratch);
  // Stops here on failure, since the checks below need the written file.
  ASSERT_EQ(run.status, 0) << run.err;
  // A new file gets the number of periods and the periods as its first line, CR LF line ends and
  // the county in capitals, though the command line had fl and Lee.
  EXPECT_EQ(scratch.read("COUNTY.FL"),
            "7,1,2,5,10,25,50,100\r\n\"LEE\",4.01,4.76,6.09,7.28,9.05,10.5,12.1\r\n");
  EXPECT_EQ(run.out,
            "./COUNTY.FL: county LEE added (a new file)\n"
            "from lee.csv: partial duration series, depths in inches\n"
            "return period (years)  24-hour rainfall (inches)\n"
            "                    1  4.01\n"
            "                    2  4.76\n"
            "                    5  6.09\n"
            "                   10  7.28\n"
            "                   25  9.05\n"
            "                   50  10.5\n"
            "                  100  12.1\n");

  // Asked in small letters, the look-up must still find the stored LEE.
  const LookedUp found = lookUp("lee", "FL");
  ASSERT_EQ(found.count, 7);
  EXPECT_EQ(found.frequencies, (std::vector<std::string>{"1", "2", "5", "10", "25", "50", "100"}));
  EXPECT_EQ(found.rains,
            (std::vector<std::string>{"4.01", "4.76", "6.09", "7.28", "9.05", "10.5", "12.1"}));
}

TEST(RainfallCommand, AnnualMaximumFileInMillimetresReplacesTheRecordInPlace) {
  TempDrive scratch;
  scratch.write("md.csv", annualMaximumMillimetres);
  // Plain LF line ends, no 1-year period and a neighbour on either side of the record: all of this
  // must survive the replacement.
  const std::string before =
      "6,2,5,10,25,50,100\n\"FREDERICK\",3.1,4.0,4.8,5.8,6.7,7.6\n"
      "\"MONTGOMERY\",3.2,4.1,4.9,6.0,6.9,7.8\n\"HOWARD\",3.2,4.2,5.0,6.1,7.1,8.1\n";
  scratch.write("rain/COUNTY.MD", before);
  // Option values are given both ways, with = and as the next argument. The estimates path is
  // taken from the scratch directory, not from the one named by --dir.
  const BinaryRun run = runBinary(
      {"rainfall", "--state=MD", "--county=montgomery", "--dir", "rain", "md.csv"}, scratch);
  ASSERT_EQ(run.status, 0) << run.err;
  // Depths are stored in inches although the estimates are metric: the 2.85 for 2 years is about
  // 72.4 mm.
  EXPECT_EQ(scratch.read("rain/COUNTY.MD"),
            "6,2,5,10,25,50,100\n\"FREDERICK\",3.1,4.0,4.8,5.8,6.7,7.6\n"
            "\"MONTGOMERY\",2.85,3.71,4.37,5.28,6.02,6.77\n\"HOWARD\",3.2,4.2,5.0,6.1,7.1,8.1\n");
  EXPECT_EQ(scratch.read("rain/COUNTY.MD.BAK"), before);
  EXPECT_NE(run.out.find("rain/COUNTY.MD: county MONTGOMERY replaced\n"), std::string::npos);
  EXPECT_NE(run.out.find("annual maximum series, depths in millimeters"), std::string::npos);
}

TEST(RainfallCommand, RefusalsChangeNoFile) {
  const std::string county = "2,2,10\r\n\"LEE\",1,2\r\n";
  const struct {
    const char* what;
    std::vector<std::string> args;
    const char* reason;
  } cases[] = {
      {"state of one letter", {"--state", "F", "--county", "LEE", "lee.csv"}, "not two letters"},
      {"state with a digit", {"--state", "F1", "--county", "LEE", "lee.csv"}, "not two letters"},
      {"empty county", {"--state", "FL", "--county", "  ", "lee.csv"}, "county name is empty"},
      {"long county",
       {"--state", "FL", "--county", "SAINT JOHNS AND MORE1", "lee.csv"},
       "longer than the 20 characters"},
      {"quote in the county", {"--state", "FL", "--county", "LE\"E", "lee.csv"}, "cannot hold"},
      {"missing estimates", {"--state", "FL", "--county", "LEE", "none.csv"}, "none.csv"},
      {"estimates a directory",
       {"--state", "FL", "--county", "LEE", "sub"},
       "is not a regular file"},
      {"estimates a FIFO", {"--state", "FL", "--county", "LEE", "fifo"}, "is not a regular file"},
      {"estimates too large",
       {"--state", "FL", "--county", "LEE", "big.csv"},
       "larger than 1024 KB"},
      {"no estimates table",
       {"--state", "FL", "--county", "LEE", "outside.csv"},
       "no precipitation frequency estimates table"},
      {"periods not in the estimates",
       {"--state", "FL", "--county", "LEE", "metric.csv"},
       "no column for 1"},
  };
  // The long county has 21 characters, one more than the limit of 20, so the case fails if the
  // limit slips by one.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDrive scratch;
    scratch.write("lee.csv", floridaPartialDurationInches);
    // This table has no 1-year column, while COUNTY.FL below is headed by the periods 1 and 2, so
    // a record for that file cannot be filled from it.
    scratch.write("metric.csv", annualMaximumMillimetres);
    scratch.write("outside.csv", "Point precipitation frequency estimates (inches)\nNo data\n");
    // One byte above the limit: 1024 * 1024 + 1 = 1048577.
    scratch.write("big.csv", std::string(1024 * 1024 + 1, ' '));
    scratch.makeDirectory("sub");
    // Opening a FIFO for reading normally waits for a writer, so a command that opened it before
    // looking at the file type would hang here.
    ASSERT_EQ(::mkfifo((scratch.path() + "/fifo").c_str(), 0600), 0);
    scratch.write("COUNTY.FL", "2,1,2\r\n\"LEE\",1,2\r\n");
    // Listed after the last set-up write and before the run, so a difference can only come from
    // the command.
    const std::set<std::string> files = filesIn(scratch.path());
    std::vector<std::string> args = {"rainfall"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const BinaryRun run = runBinary(args, scratch);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(scratch.read("COUNTY.FL"), "2,1,2\r\n\"LEE\",1,2\r\n");
    // Equal sets mean that a refusal leaves neither a backup nor a temporary file behind.
    EXPECT_EQ(filesIn(scratch.path()), files);
  }
}

TEST(RainfallCommand, BadCommandLinesGiveStatusTwo) {
  // In order: no state, no county, no estimates, two estimates files, a directory that does not
  // exist, an unknown option, and an option without its value.
  const std::vector<std::string> cases[] = {
      {"--county", "LEE", "lee.csv"},
      {"--state", "FL", "lee.csv"},
      {"--state", "FL", "--county", "LEE"},
      {"--state", "FL", "--county", "LEE", "lee.csv", "lee.csv"},
      {"--state", "FL", "--county", "LEE", "--dir", "nowhere", "lee.csv"},
      {"--state", "FL", "--county", "LEE", "--output", "x", "lee.csv"},
      {"--state", "FL", "--county"},
  };
  for (const auto& args : cases) {
    TempDrive scratch;
    scratch.write("lee.csv", floridaPartialDurationInches);
    std::vector<std::string> line = {"rainfall"};
    line.insert(line.end(), args.begin(), args.end());
    const BinaryRun run = runBinary(line, scratch);
    EXPECT_EQ(run.status, 2) << args.size();
    EXPECT_NE(run.err.find("usage: qw40 rainfall"), std::string::npos) << run.err;
    EXPECT_EQ(filesIn(scratch.path()), std::set<std::string>{"lee.csv"});
  }
  TempDrive scratch;
  // Help needs neither a state nor an estimates file, and its text goes to standard output.
  const BinaryRun help = runBinary({"rainfall", "--help"}, scratch);
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out, rainfallHelpText);
}

}  // namespace
