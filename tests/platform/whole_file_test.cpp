/*
 * Runs writeWholeFile against a real temporary directory and looks at what is left on disk
 * afterwards. The function answers with a string, empty on success and a message on failure, so
 * each call is compared with "". Success is checked by content, permission bits and the number of
 * directory entries, failure by the target and its directory being unchanged.
 */
#include "platform/whole_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "support/temp_drive.h"

namespace {

size_t entries(const std::string& directory) {
  size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(directory)) ++count;
  return count;
}

TEST(WholeFile, WritesAndReplacesWithTheUsualPermissions) {
  TempDrive drive;
  const std::string path = drive.path() + "/out.csv";
  ASSERT_EQ(writeWholeFile(path, "a,b\r\n"), "");
  EXPECT_EQ(drive.read("out.csv"), "a,b\r\n");
  ASSERT_EQ(writeWholeFile(path, std::string(100000, 'x')), "");
  EXPECT_EQ(drive.read("out.csv"), std::string(100000, 'x'));
  EXPECT_EQ(entries(drive.path()), 1u);  // no temporary file left beside it

  // The mask can be read only by setting it, so it is put back at once. With a mask of 022 the
  // expected mode is 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  struct stat st;
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);
}

TEST(WholeFile, AFailureLeavesNothingAndTheTargetAsItWas) {
  TempDrive drive;
  EXPECT_NE(writeWholeFile(drive.path() + "/no/such/dir/out.csv", "x"), "");
  const std::string directory = drive.makeDirectory("sub");
  EXPECT_EQ(writeWholeFile(directory, "x"), "is a directory");
  EXPECT_TRUE(std::filesystem::is_directory(directory));

  // In a directory of mode 0555 no file can be created, replaced or removed. The mode goes back to
  // 0755 at the end so that the directory can be emptied again.
  drive.write("locked/old.svg", "old");
  ::chmod((drive.path() + "/locked").c_str(), 0555);
  if (::access((drive.path() + "/locked").c_str(), W_OK) != 0) {  // not when run as root
    EXPECT_NE(writeWholeFile(drive.path() + "/locked/old.svg", "new"), "");
    EXPECT_EQ(drive.read("locked/old.svg"), "old");
    EXPECT_EQ(entries(drive.path() + "/locked"), 1u);
  }
  ::chmod((drive.path() + "/locked").c_str(), 0755);
}

}  // namespace
