#include "platform/replacing_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/errors.h"
#include "support/temp_drive.h"

namespace {

int replaceWith(const char* dosName, const char* text) {
  ReplacingFile file;
  if (int error = openReplacing(dosName, file)) return error;
  if (int error = writeText(file.output, text)) return error;
  return commitReplacing(file, true);
}

size_t entryCount(const TempDrive& drive) {
  size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(drive.path()))
    ++count;
  return count;
}

TEST(ReplacingFile, TheBackupTakesTheLetterCaseOfTheName) {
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
    EXPECT_EQ(entryCount(drive), 2u);
  }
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
  EXPECT_TRUE(std::filesystem::is_symlink(drive.path() + "/LINK.40"));
  EXPECT_EQ(drive.read("REAL.40"), "new");

  drive.makeDirectory("DIR.40");
  EXPECT_EQ(replaceWith("E:DIR.40", "x"), errPathAccess);
  EXPECT_EQ(replaceWith("E:\\NONE\\X.40", "x"), errPathNotFound);
  EXPECT_EQ(replaceWith("Q:X.40", "x"), errDiskNotReady);
}

TEST(ReplacingFile, AWriteProtectedFileStaysAsItIs) {
  TempDrive drive;
  const std::string path = drive.write("RO.40", "old");
  ::chmod(path.c_str(), 0444);
  ::chmod(drive.path().c_str(), 0777);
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

}  // namespace
