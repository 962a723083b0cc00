/*
 * Saves files by open, write and commit, and checks that the target is either replaced whole or
 * left untouched. Two helpers run that sequence: replaceWith takes a DOS name and asks for a
 * backup, replacePath takes a host path and asks for none. The tests then look at names, contents
 * and permissions on disk, where a stray temporary file or a missing backup shows up. Cases that
 * need another user, a resource limit or a death by signal run in a forked child, and the parent
 * judges them by wait status and by what is left.
 */
#include "platform/replacing_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <string>

#include "platform/errors.h"
#include "support/temp_drive.h"

namespace {

// Returns the first nonzero error. An early return destroys the uncommitted file object, which
// abandons the save.
int replaceWith(const char* dosName, const char* text) {
  ReplacingFile file;
  if (int error = openReplacing(dosName, file)) return error;
  if (int error = writeText(file.output, text)) return error;
  return commitReplacing(file, true);
}

// The way print files and batch outputs are written: by host path, without a backup.
int replacePath(const std::string& hostPath, std::string_view text, int* systemError = nullptr) {
  ReplacingFile file;
  int error = openReplacingPath(hostPath, file);
  if (error == errNone) error = writeReplacing(file, text);
  if (error == errNone) error = commitReplacing(file, false);
  // Copied out on failure too, before the file object goes away, so a test can compare the errno
  // behind the returned error.
  if (systemError) *systemError = file.systemError;
  return error;
}

size_t entryCount(const std::string& directory) {
  size_t count = 0;
  // The iterator skips only the entries for the directory itself and its parent, so temporary
  // files whose names start with a dot are counted.
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(directory)) ++count;
  return count;
}

size_t entryCount(const TempDrive& drive) { return entryCount(drive.path()); }

mode_t permissionsOf(const std::string& path) {
  struct stat st;
  // An ASSERT here would not compile, because it returns without a value and this function returns
  // one.
  EXPECT_EQ(::stat(path.c_str(), &st), 0);
  return st.st_mode & 0777;
}

TEST(ReplacingFile, TheBackupTakesTheLetterCaseOfTheName) {
  // The letter case comes from the name on disk, not the one typed: proj.40 saved as PROJ.40 gives
  // proj.bak. A mixed-case name gets an upper-case extension, as in Proj.BAK.
  const struct {
    const char* existing;
    const char* dosName;
    const char* backup;
  } cases[] = {
      {"PROJ.40", "E:proj.40", "PROJ.BAK"},
      {"proj.40", "E:PROJ.40", "proj.bak"},
      {"Proj.40", "E:PROJ.40", "Proj.BAK"},
      {"SUB/P1.40", "E:\\sub\\p1.40", "SUB/P1.BAK"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.existing);
    // A new drive for each case, since PROJ.40 and proj.40 side by side would both match the same
    // DOS name.
    TempDrive drive;
    drive.write(c.existing, "old");
    ASSERT_EQ(replaceWith(c.dosName, "new"), 0);
    EXPECT_EQ(drive.read(c.existing), "new");
    EXPECT_EQ(drive.read(c.backup), "old");
  }
}

TEST(ReplacingFile, ANewFileHasNoBackupAndAnAbandonedOneLeavesNothing) {
  TempDrive drive;
  ASSERT_EQ(replaceWith("E:NEW.40", "text"), 0);
  EXPECT_EQ(drive.read("NEW.40"), "text");
  EXPECT_EQ(entryCount(drive), 1u);

  {
    ReplacingFile file;
    ASSERT_EQ(openReplacing("E:NEW.40", file), 0);
    ASSERT_EQ(writeText(file.output, "half"), 0);
    // The target and the temporary file that holds "half".
    EXPECT_EQ(entryCount(drive), 2u);
  }
  // Leaving the block without a commit removed the temporary file and never touched the target.
  EXPECT_EQ(drive.read("NEW.40"), "text");
  EXPECT_EQ(entryCount(drive), 1u);

  ReplacingFile closed;
  EXPECT_EQ(commitReplacing(closed, true), errBadFileMode);
}

TEST(ReplacingFile, ALinkIsFollowedAndADirectoryIsRefused) {
  TempDrive drive;
  drive.write("REAL.40", "old");
  std::filesystem::create_symlink(drive.path() + "/REAL.40", drive.path() + "/LINK.40");
  ASSERT_EQ(replaceWith("E:LINK.40", "new"), 0);
  // Renaming the new file over the link itself would have turned the link into a plain file.
  EXPECT_TRUE(std::filesystem::is_symlink(drive.path() + "/LINK.40"));
  EXPECT_EQ(drive.read("REAL.40"), "new");

  // A link to a file not made yet makes that file, as writing through the link would.
  drive.makeDirectory("SUB");
  // The link's text is relative, so it must be resolved from the link's own directory, not from
  // the working directory of the process.
  std::filesystem::create_symlink("SUB/MADE.40", drive.path() + "/AHEAD.40");
  ASSERT_EQ(replaceWith("E:AHEAD.40", "made"), 0);
  EXPECT_TRUE(std::filesystem::is_symlink(drive.path() + "/AHEAD.40"));
  EXPECT_EQ(drive.read("SUB/MADE.40"), "made");

  drive.makeDirectory("DIR.40");
  EXPECT_EQ(replaceWith("E:DIR.40", "x"), errPathAccess);
  EXPECT_EQ(replaceWith("E:\\NONE\\X.40", "x"), errPathNotFound);
  EXPECT_EQ(replaceWith("Q:X.40", "x"), errDiskNotReady);
}

TEST(ReplacingFile, AWriteProtectedFileStaysAsItIs) {
  TempDrive drive;
  // The directory is opened to everyone, so a rename inside it would succeed; the refusal has to
  // come from the file's own mode 0444.
  const std::string path = drive.write("RO.40", "old");
  ::chmod(path.c_str(), 0444);
  ::chmod(drive.path().c_str(), 0777);
  // Giving up root cannot be undone, so only the child does it. Its exit status carries the save's
  // error, or 200 if the user could not be changed.
  const pid_t child = ::fork();
  if (child == 0) {
    // Root may write anything; the save runs as an ordinary user.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(200);
    ::_exit(replaceWith("E:RO.40", "new"));
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ::chmod(drive.path().c_str(), 0755);
  EXPECT_EQ(WEXITSTATUS(status), errPermissionDenied);
  EXPECT_EQ(drive.read("RO.40"), "old");
}

TEST(ReplacingFile, AHostPathIsReplacedWithoutBackupAndWithTheUsualPermissions) {
  TempDrive drive;
  const std::string path = drive.path() + "/out.csv";
  ASSERT_EQ(replacePath(path, "a,b\r\n"), 0);
  EXPECT_EQ(drive.read("out.csv"), "a,b\r\n");
  // The mask can be read only by setting it, so it is put back at once. With a mask of 022 a new
  // file gets 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(permissionsOf(path), 0666 & ~mask);

  ::chmod(path.c_str(), 0640);
  ASSERT_EQ(replacePath(path, std::string(100000, 'x')), 0);
  EXPECT_EQ(drive.read("out.csv"), std::string(100000, 'x'));
  // An existing target keeps its own mode instead of getting the default of a new file.
  EXPECT_EQ(permissionsOf(path), 0640u);
  EXPECT_EQ(entryCount(drive), 1u);  // no temporary file and no backup beside it
}

TEST(ReplacingFile, AFailureByHostPathLeavesNothingAndTheTargetAsItWas) {
  TempDrive drive;
  const std::string directory = drive.makeDirectory("sub");
  const struct {
    std::string path;
    int error;
    int systemError;
  } cases[] = {
      {drive.path() + "/no/such/dir/out.csv", errPathNotFound, ENOENT},
      {directory, errPathAccess, EISDIR},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    int systemError = 0;
    EXPECT_EQ(replacePath(c.path, "x", &systemError), c.error);
    EXPECT_EQ(systemError, c.systemError);
  }
  EXPECT_TRUE(std::filesystem::is_directory(directory));
  EXPECT_EQ(entryCount(directory), 0u);

  // Mode 0555 on the directory forbids new entries, so the save fails although the target itself
  // could be written.
  drive.write("locked/old.svg", "old");
  ::chmod((drive.path() + "/locked").c_str(), 0555);
  if (::access((drive.path() + "/locked").c_str(), W_OK) != 0) {  // not when run as root
    int systemError = 0;
    EXPECT_EQ(replacePath(drive.path() + "/locked/old.svg", "new", &systemError),
              errPermissionDenied);
    EXPECT_EQ(systemError, EACCES);
    EXPECT_EQ(drive.read("locked/old.svg"), "old");
    EXPECT_EQ(entryCount(drive.path() + "/locked"), 1u);
  }
  ::chmod((drive.path() + "/locked").c_str(), 0755);

  ReplacingFile closed;
  EXPECT_EQ(writeReplacing(closed, "x"), errBadFileMode);
  EXPECT_EQ(closed.systemError, EBADF);
}

TEST(ReplacingFile, ADiskThatFillsUpLeavesTheOlderTargetWhole) {
  TempDrive drive;
  const std::string path = drive.write("OUT.prn", "older report");
  // A file-size limit stands for the full disk; the child reports what it was told.
  const pid_t child = ::fork();
  // SIGXFSZ would kill the child by default; ignored, it lets the write fail with EFBIG.
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    // The text of 100000 bytes passes this limit of 1024, so the save cannot complete.
    const rlimit limit{1024, 1024};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    int systemError = 0;
    const int error = replacePath(path, std::string(100000, 'x'), &systemError);
    ::_exit(systemError == EFBIG ? error : 250);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), errDiskFull);
  EXPECT_EQ(drive.read("OUT.prn"), "older report");
  EXPECT_EQ(entryCount(drive), 1u);
}

std::set<std::string> namesIn(const TempDrive& drive) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(drive.path()))
    names.insert(entry.path().filename().string());
  return names;
}

TEST(ReplacingFile, ABackupThatCannotBeMadeIsSaidAndTheFileStillReplaced) {
  for (bool directoryInTheWay : {false, true}) {
    SCOPED_TRACE(directoryInTheWay);
    TempDrive drive;
    drive.write("PROJ.40", "old");
    if (directoryInTheWay) drive.makeDirectory("PROJ.BAK");
    ReplacingFile file;
    ASSERT_EQ(openReplacing("E:PROJ.40", file), 0);
    ASSERT_EQ(writeText(file.output, "new"), 0);
    ASSERT_EQ(commitReplacing(file, true), 0);
    // The commit returns 0 in both rounds; only this flag tells the caller that no backup was
    // made.
    EXPECT_EQ(file.backupMissing, directoryInTheWay);
    EXPECT_EQ(drive.read("PROJ.40"), "new");
    EXPECT_EQ(drive.read("PROJ.BAK"), directoryInTheWay ? "" : "old");
    EXPECT_EQ(namesIn(drive), (std::set<std::string>{"PROJ.40", "PROJ.BAK"}));
  }
}

// A save killed at any moment leaves the file and a backup: the older backup is replaced
// in one step, never removed first.
TEST(ReplacingFile, AKilledSaveAlwaysLeavesABackup) {
  TempDrive drive;
  drive.write("PROJ.40", "first");
  drive.write("PROJ.BAK", "older");
  // The drive outlives the rounds, so each starts from what the last kill left. The delay before
  // the kill varies: 100 microseconds in round 0, 1555 in round 15, 152 in round 16, where the
  // remainder wraps.
  for (int round = 0; round < 40; ++round) {
    const pid_t child = ::fork();
    if (child == 0) {
      // The loop has no exit; the child ends only by SIGKILL.
      for (int n = 0;; ++n) replaceWith("E:PROJ.40", n % 2 == 0 ? "even" : "odd");
    }
    ::usleep(static_cast<useconds_t>(100 + round * 97 % 1500));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_NE(drive.read("PROJ.40"), "");
    ASSERT_NE(drive.read("PROJ.BAK"), "") << "round " << round;
  }
}

TEST(ReplacingFile, LeftoversOfEndedSavesGoWithTheNextSaveOfTheName) {
  TempDrive drive;
  drive.write("PROJ.40", "old");
  const char* const leftovers[] = {".PROJ.40.Ab12Cd", ".PROJ.40.Ab12Cd.BAK", ".PROJ.40.zzzzzz"};
  // Each name is kept for its own reason: the Held01 pair belongs to a locked temporary file,
  // OTHER.40 is another target, seven77 has seven characters where the leftovers have six, and the
  // last has no leading dot.
  const char* const kept[] = {".PROJ.40.Held01", ".PROJ.40.Held01.BAK", ".OTHER.40.Ab12Cd",
                              ".PROJ.40.seven77", "PROJ.40.Ab12Cd"};
  for (const char* name : leftovers) drive.write(name, "left");
  for (const char* name : kept) drive.write(name, "kept");
  // A save in progress elsewhere holds its temporary file locked.
  const int held = ::open((drive.path() + "/.PROJ.40.Held01").c_str(), O_RDONLY);
  // A flock belongs to the open file description, so it also blocks a second open in this same
  // process. It must stay held until the save is over.
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  ASSERT_EQ(replaceWith("E:PROJ.40", "new"), 0);
  ::close(held);
  std::set<std::string> expected{"PROJ.40", "PROJ.BAK"};
  for (const char* name : kept) expected.insert(name);
  EXPECT_EQ(namesIn(drive), expected);
}

// SIGINT, SIGTERM or SIGHUP during a save: the program ends by the signal, its temporary
// file goes, the target stays as it was, and after the save the signals are as before.
TEST(ReplacingFile, ASignalThatEndsTheProgramTakesItsTemporaryFileAlong) {
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    TempDrive drive;
    drive.write("PROJ.40", "old");
    const pid_t child = ::fork();
    if (child == 0) {
      ReplacingFile file;
      if (openReplacing("E:PROJ.40", file) != 0) ::_exit(200);
      writeText(file.output, "half");
      ::raise(signal);
      ::_exit(201);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Death by the signal itself is required; an exit with 201 would mean that the raise had
    // returned.
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), signal);
    EXPECT_EQ(namesIn(drive), std::set<std::string>{"PROJ.40"});
    EXPECT_EQ(drive.read("PROJ.40"), "old");
  }
  {
    TempDrive drive;
    ReplacingFile file;
    ASSERT_EQ(openReplacing("E:PROJ.40", file), 0);
    // The null new action makes the call a pure query. While a save is open SIGTERM has a handler,
    // and the end of this block must put the default back.
    struct sigaction during {};
    ::sigaction(SIGTERM, nullptr, &during);
    EXPECT_NE(during.sa_handler, SIG_DFL);
  }
  struct sigaction after {};
  ::sigaction(SIGTERM, nullptr, &after);
  EXPECT_EQ(after.sa_handler, SIG_DFL);
}

}  // namespace
