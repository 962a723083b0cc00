/*
 * Tests the command line at two levels. The first tests call parseCommandLine directly and compare
 * the filled CommandLine or the error text; the later ones run the built program in a scratch
 * directory and check its exit status, standard output and standard error. The expected statuses
 * are 0 for a clean end, 1 for a run that could not do its work and 2 for a command line that was
 * refused. Files, directories and fifos are made before the parse that names them, because the
 * parser looks at the file system as it goes.
 */
#include "platform/command_line.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/binary_run.h"
#include "support/temp_drive.h"
#include "support/test_colours.h"

namespace {

TEST(CommandLine, ParsesOptionsAndTheConfigurationName) {
  TempDrive drive;
  // The parser checks that the key file can be read, so it has to exist; the screens file is
  // merely an output name and does not.
  const std::string keys = drive.write("keys.txt", "{Esc}");
  CommandLine line;
  std::string error;
  // Mixes both ways to give a value, as the next argument and after an equals sign. In
  // "--drive=G=" the first equals sign ends the option name and the second belongs to the value.
  // The letter e is stored as E, and the printer command is split at runs of blanks, so three
  // words remain.
  ASSERT_TRUE(
      parseCommandLine({"--drive", "e=" + drive.path(), "--printer", " lpr  -P office ", "--keys",
                        keys, "--screens=out.txt", "--drive=G=" + drive.path(), "MY.CFG"},
                       line, error))
      << error;
  // The line has no --headless: the key and screens files imply it.
  EXPECT_TRUE(line.headless);
  EXPECT_EQ(line.keysFile, keys);
  EXPECT_EQ(line.screensFile, "out.txt");
  ASSERT_EQ(line.drives.size(), 2u);
  EXPECT_EQ(line.drives[0].first, 'E');
  EXPECT_EQ(line.drives[1].first, 'G');
  EXPECT_EQ(line.printerCommand, (std::vector<std::string>{"lpr", "-P", "office"}));
  EXPECT_EQ(line.tail, "MY.CFG");

  // The same line object is parsed into again, so this also shows that a parse clears what the
  // previous one left: headless falls back to false and the tail to empty.
  ASSERT_TRUE(parseCommandLine({}, line, error));
  EXPECT_FALSE(line.headless);
  EXPECT_EQ(line.tail, "");
  // After a bare "--" a word that starts with dashes is taken as a name, not as an option.
  ASSERT_TRUE(parseCommandLine({"--", "--odd-name.cfg"}, line, error));
  EXPECT_EQ(line.tail, "--odd-name.cfg");
  ASSERT_TRUE(parseCommandLine({"--headless", "--help"}, line, error));
  EXPECT_TRUE(line.headless && line.help);
}

TEST(CommandLine, RefusesBadCommandLines) {
  TempDrive drive;
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  // The messages quote the value as typed, and a drive value is checked in stages: first its form,
  // then whether the directory exists. A printer command of blanks alone is refused because
  // splitting it leaves no word to run.
  const Case cases[] = {
      {{"--bogus"}, "unknown option --bogus"},
      {{"-x"}, "unknown option -x"},
      {{"--headless=yes"}, "unknown option --headless=yes"},
      {{"--drive"}, "--drive needs a value"},
      {{"--drive", "E"}, "--drive needs LETTER=DIRECTORY, not \"E\""},
      {{"--drive", "E="}, "--drive needs LETTER=DIRECTORY, not \"E=\""},
      {{"--drive", "1=/tmp"}, "--drive needs LETTER=DIRECTORY, not \"1=/tmp\""},
      {{"--drive", "E=/qw40/no/such/dir"}, "--drive E: no directory \"/qw40/no/such/dir\""},
      {{"--keys"}, "--keys needs a value"},
      {{"--keys", "/qw40/no/such/keys"}, "cannot read the key file \"/qw40/no/such/keys\""},
      {{"--screens"}, "--screens needs a value"},
      {{"--printer", "   "}, "--printer needs a command"},
      {{"A.CFG", "B.CFG"}, "only one configuration file can be given"},
  };
  for (const Case& c : cases) {
    CommandLine line;
    std::string error;
    EXPECT_FALSE(parseCommandLine(c.args, line, error)) << c.args[0];
    if (c.error)
      EXPECT_EQ(error, c.error);
    else
      EXPECT_NE(error, "");
  }
}

TEST(CommandLine, ParsesTheBatchCommands) {
  TempDrive drive;
  CommandLine line;
  std::string error;
  // With report as the first word the plain words are project files, so the configuration name
  // needs its own option, --config, and still ends up in tail.
  ASSERT_TRUE(parseCommandLine(
      {"report", "A.40", "-o", "out.prn", "--drive", "e=" + drive.path(), "--config=my.cfg"}, line,
      error))
      << error;
  EXPECT_EQ(line.batch, BatchCommand::report);
  EXPECT_EQ(line.projects, std::vector<std::string>{"A.40"});
  EXPECT_EQ(line.outputPath, "out.prn");
  EXPECT_EQ(line.tail, "my.cfg");
  ASSERT_EQ(line.drives.size(), 1u);
  EXPECT_FALSE(line.headless);

  // Both outputs may be asked for in one export, and either may be a directory. The "--" lets a
  // project name begin with a dash.
  ASSERT_TRUE(parseCommandLine(
      {"export", "--csv", drive.path(), "--svg=" + drive.path(), "A.40", "--", "-odd.40"}, line,
      error))
      << error;
  EXPECT_EQ(line.batch, BatchCommand::exportResults);
  EXPECT_EQ(line.projects, (std::vector<std::string>{"A.40", "-odd.40"}));
  EXPECT_EQ(line.csvPath, drive.path());
  EXPECT_EQ(line.svgPath, drive.path());
  EXPECT_FALSE(line.exact);
  ASSERT_TRUE(parseCommandLine({"export", "--exact", "--csv", "x.csv", "A.40"}, line, error));
  EXPECT_TRUE(line.exact);

  // Only as the first word: later it names a configuration file.
  ASSERT_TRUE(parseCommandLine({"--headless", "report"}, line, error));
  EXPECT_EQ(line.batch, BatchCommand::none);
  EXPECT_EQ(line.tail, "report");
}

TEST(CommandLine, RefusesBadBatchCommands) {
  TempDrive drive;
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  // Each batch command has its own set of options, so -o is unknown to export and --csv to report.
  // --exact asks for no output by itself, which is why export still wants --csv or --svg. One
  // output file cannot take several projects: with two of them the path must be an existing
  // directory, and in the --svg case the valid --csv directory does not hide the bad second path.
  const Case cases[] = {
      {{"report"}, "report needs a project file"},
      {{"export", "--csv", "x.csv"}, "export needs a project file"},
      {{"export", "A.40"}, "export needs --csv or --svg"},
      {{"export", "--exact", "A.40"}, "export needs --csv or --svg"},
      {{"export", "--exact=1", "--csv", "x.csv", "A.40"}, "unknown option --exact=1"},
      {{"report", "--exact", "A.40"}, "unknown option --exact"},
      {{"report", "-o"}, "-o needs a value"},
      {{"report", "-o", "", "A.40"}, "-o needs a file name"},
      {{"report", "--csv", "x.csv", "A.40"}, "unknown option --csv"},
      {{"export", "-o", "x", "A.40"}, "unknown option -o"},
      {{"report", "--headless", "A.40"}, "unknown option --headless"},
      {{"report", "--keys", "k", "A.40"}, "unknown option --keys"},
      {{"report", "-o", "out.prn", "A.40", "B.40"},
       "with several project files \"out.prn\" must be a directory"},
      {{"export", "--csv", drive.path(), "--svg", "p.svg", "A.40", "B.40"},
       "with several project files \"p.svg\" must be a directory"},
      {{"report", "--drive", "E=/qw40/no/such/dir", "A.40"},
       "--drive E: no directory \"/qw40/no/such/dir\""},
  };
  for (const Case& c : cases) {
    CommandLine line;
    std::string error;
    EXPECT_FALSE(parseCommandLine(c.args, line, error)) << c.error;
    EXPECT_EQ(error, c.error);
  }
}

// Counts line ends, so a last line without one is not counted.
long lineCount(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

// parseCommandLine's error as an unprivileged user sees it: root enters every directory.
std::string errorWithoutPrivileges(const std::vector<std::string>& args) {
  int channel[2];
  // The child works on a copy of the memory, so its error text has to come back through a pipe.
  if (::pipe(channel) != 0) return "no pipe";
  const pid_t child = ::fork();
  // The parse runs in a child because a root process that has given up its user id cannot take it
  // back, and the later tests need theirs.
  if (child == 0) {
    ::close(channel[0]);
    // The group is changed first, as it can no longer be changed once the user id is dropped. An
    // ordinary user skips both calls. The child leaves through _exit so that it never returns into
    // the test runner.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(1);
    CommandLine line;
    std::string error;
    parseCommandLine(args, line, error);
    if (::write(channel[1], error.data(), error.size()) < 0) ::_exit(1);
    ::_exit(0);
  }
  ::close(channel[1]);
  std::string error;
  char buffer[512];
  // Reading ends when every write end is closed, so the parent has to close its own copy before
  // this loop or it would wait forever.
  for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;) error.append(buffer, n);
  ::close(channel[0]);
  ::waitpid(child, nullptr, 0);
  // Empty both when the parse found no error and when the child could not change its ids.
  return error;
}

TEST(CommandLine, ADriveThatCannotBeEnteredSaysSo) {
  TempDrive drive;
  const std::string locked = drive.path() + "/locked";
  ASSERT_EQ(::mkdir(locked.c_str(), 0700), 0);
  ASSERT_EQ(::mkdir((locked + "/inner").c_str(), 0700), 0);
  // The directory above must be open to other users, or the refusal would come from there and not
  // from the locked one.
  ASSERT_EQ(::chmod(drive.path().c_str(), 0755), 0);
  // Comes after inner is made, since an ordinary user could not create anything in a directory of
  // mode 0.
  ASSERT_EQ(::chmod(locked.c_str(), 0), 0);
  // The locked directory can be seen but not entered. In the second check even looking up inner
  // fails, because that needs the right to pass through locked, so the message differs.
  EXPECT_EQ(errorWithoutPrivileges({"--drive", "E=" + locked}),
            "--drive E: cannot enter the directory \"" + locked + "\" (permission denied)");
  EXPECT_EQ(errorWithoutPrivileges({"--drive", "E=" + locked + "/inner"}),
            "--drive E: permission denied for \"" + locked + "/inner\"");
  ::chmod(locked.c_str(), 0700);
}

TEST(CommandLine, AKeyFileMustBeARegularFileOfSaneSize) {
  TempDrive drive;
  const std::string fifo = drive.path() + "/fifo";
  // Opening a fifo for reading normally waits for a writer, and here none ever comes; the parser
  // has to refuse it by its kind.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string big = drive.write("big.keys", "");
  // Truncate stretches the empty file to the wanted size without writing the data. This one is a
  // single byte over the limit, and the next one is exactly at it and must pass.
  ASSERT_EQ(::truncate(big.c_str(), maxKeyFileBytes + 1), 0);
  const std::string atLimit = drive.write("limit.keys", "");
  ASSERT_EQ(::truncate(atLimit.c_str(), maxKeyFileBytes), 0);
  struct Case {
    std::string path;
    std::string error;
  };
  const Case cases[] = {
      {fifo, "the key file \"" + fifo + "\" is not a regular file"},
      {drive.path(), "the key file \"" + drive.path() + "\" is not a regular file"},
      {big, "the key file \"" + big + "\" is larger than 32 MB"},
      {atLimit, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    CommandLine line;
    std::string error;
    // An empty expected error stands for a parse that succeeds.
    EXPECT_EQ(parseCommandLine({"--keys", c.path}, line, error), c.error.empty());
    EXPECT_EQ(error, c.error);
  }
}

TEST(CommandLineBinary, BadCommandLinesGiveOneUsageLineAndStatus2) {
  TempDrive scratch;
  // The last case carries a value of 100000 characters, which the message has to shorten to stay
  // within the size checked below.
  const std::vector<std::vector<std::string>> cases = {
      {"--bogus"},
      {"--drive"},
      {"--drive", "X=/qw40/no/such/dir"},
      {"--keys"},
      {"--headless", "--keys", "/qw40/no/such/keys"},
      // Neither read forever nor hung on.
      {"--keys", scratch.path() + "/fifo"},
      {"--drive", "X=" + std::string(100000, 'x')},
  };
  // The table holds just the path; the fifo itself must exist before the first run.
  ASSERT_EQ(::mkfifo((scratch.path() + "/fifo").c_str(), 0600), 0);
  for (const auto& args : cases) {
    BinaryRun run = runBinary(args, scratch);
    // Status 2 marks a refused command line, apart from the 1 of a failed run.
    EXPECT_EQ(run.status, 2) << args[0];
    EXPECT_EQ(lineCount(run.err), 1) << run.err;
    EXPECT_LT(run.err.size(), 300u);
    EXPECT_NE(run.err.find("usage: qw40"), std::string::npos) << run.err;
    for (const char* command : {"qw40 report", "qw40 export", "qw40 rainfall"})
      EXPECT_NE(run.err.find(command), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
  }
  // The first word picks the usage text shown. Help also wins over a command line that is still
  // incomplete, such as an export without a project file, and goes to standard output with status
  // 0.
  const std::pair<std::vector<std::string>, const char*> helps[] = {
      {{"--help"}, "--headless"},
      {{"report", "--help"}, "usage: qw40 report"},
      {{"export", "--help"}, "usage: qw40 export"},
      {{"export", "--csv", "x.csv", "--help"}, "usage: qw40 export"},
  };
  for (const auto& [args, shown] : helps) {
    SCOPED_TRACE(args[0]);
    const BinaryRun help = runBinary(args, scratch);
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find(shown), std::string::npos);
    EXPECT_EQ(help.err, "");
  }
  // The version the title screen shows, whatever else is on the line.
  for (const auto& args :
       std::vector<std::vector<std::string>>{{"--version"}, {"--drive", "E=.", "--version"}}) {
    BinaryRun version = runBinary(args, scratch);
    EXPECT_EQ(version.status, 0) << version.err;
    EXPECT_EQ(version.out, "qw40 2.00\n");
    EXPECT_EQ(version.err, "");
  }
  // --version takes no value, so this is a bad command line and not a request for the version.
  EXPECT_EQ(runBinary({"--version=1"}, scratch).status, 2);
}

// Standard input from /dev/null and output to a file: no key can arrive, so the terminal
// program must refuse at once rather than wait.
TEST(CommandLineBinary, WithoutATerminalTheProgramSaysSoAndEnds) {
  TempDrive scratch;
  // A mapped drive does not make a run headless, so both lines ask for the terminal program.
  for (const auto& args : std::vector<std::vector<std::string>>{{}, {"--drive", "E=."}}) {
    BinaryRun run = runBinary(args, scratch);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(lineCount(run.err), 1) << run.err;
    EXPECT_NE(run.err.find("must be a terminal"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

// The session runs in a scratch working directory holding a valid configuration file, and
// its keys are Esc (leaves the title screen) then "n" (declines the return to DOS), so the
// run ends on the menu.
TEST(CommandLineBinary, HeadlessRunPrintsTheLastScreenAndWritesSnapshots) {
  TempDrive scratch;
  scratch.write("qw40.cfg", std::string(testColours::configRecord) +
                                "Device List                  CD\r\n"
                                "Sound Generator              800\r\n");
  const std::string keys = scratch.write("session.keys", "{Esc}\r\nn\n");
  const std::string screens = scratch.path() + "/screens.txt";
  BinaryRun run = runBinary({"--headless", "--keys", keys, "--screens", screens}, scratch);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // Standard output carries the last screen and nothing else: one line for each of the 25 rows.
  EXPECT_EQ(lineCount(run.out), 25);
  EXPECT_NE(run.out.find("QW-40"), std::string::npos) << run.out;
  const std::string written = scratch.read("screens.txt");
  // Every snapshot is 25 screen lines and its key line; the first shows the program's name.
  const size_t firstKey = written.find("--- key 1: {Esc}\n");
  ASSERT_NE(firstKey, std::string::npos) << written;
  EXPECT_EQ(lineCount(written.substr(0, firstKey)), 25);
  EXPECT_NE(written.substr(0, firstKey).find("QW-40"), std::string::npos);
  EXPECT_EQ(lineCount(written) % 26, 0);

  // No keys at all: the script runs out at the first key read, which is a clean end.
  BinaryRun empty = runBinary({"--headless", "--keys", scratch.write("empty.keys", "")}, scratch);
  EXPECT_EQ(empty.status, 0) << empty.err;
  EXPECT_EQ(lineCount(empty.out), 25);

  BinaryRun bad = runBinary({"--headless", "--keys", scratch.write("bad.keys", "{F11}")}, scratch);
  // A key file that can be read but not understood counts as a bad command line, so the status is
  // 2.
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(lineCount(bad.err), 1);
  EXPECT_NE(bad.err.find("unknown key name {F11}"), std::string::npos) << bad.err;

  // A megabyte of unknown name is not echoed.
  const std::string huge = "{" + std::string(1 << 20, 'K') + "}";
  BinaryRun longName = runBinary({"--keys", scratch.write("huge.keys", huge)}, scratch);
  EXPECT_EQ(longName.status, 2);
  EXPECT_EQ(lineCount(longName.err), 1);
  // The name is over a million bytes long, so the message must cut it.
  EXPECT_LT(longName.err.size(), 300u);

  // The last screen could not be written: a failure, not a success.
  BinaryRun full = runBinary({"--keys", keys}, scratch, "", 100);
  // Status 1 and not 2: the command line was good and the run itself failed.
  EXPECT_EQ(full.status, 1);
  EXPECT_NE(full.err.find("cannot write the standard output"), std::string::npos) << full.err;
}

}  // namespace
