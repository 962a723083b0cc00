// The Debian package as `make package` builds it: its files under /usr, its declared
// dependencies, lintian's verdict, and the program unpacked from it starting anywhere.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "support/shell_command.h"
#include "support/temp_drive.h"

namespace {

// The regular files of a dpkg-deb --contents listing ("./usr/bin/qw40" as "/usr/bin/qw40").
std::set<std::string> filesOf(const std::string& listing) {
  std::set<std::string> files;
  std::istringstream lines(listing);
  for (std::string line; std::getline(lines, line);) {
    const auto path = line.find(" ./");
    if (line.empty() || line[0] != '-' || path == std::string::npos) continue;
    files.insert(line.substr(path + 2));
  }
  return files;
}

TEST(Package, DebianPackageHoldsTheProgramItsDataAndDocuments) {
  TempDrive scratch;
  // The package is made in the scratch directory, from the build's own configuration.
  const ShellCommand made =
      runShellCommand("cd '" + scratch.path() + "' && cpack -G DEB --config '" +
                      QW40_BUILD_DIR "/CPackConfig.cmake' -B '" + scratch.path() + "'");
  ASSERT_EQ(made.status, 0) << made.output;
  std::string architecture = runShellCommand("dpkg --print-architecture").output;
  architecture.erase(architecture.find_last_not_of(" \n") + 1);
  const std::string package = scratch.path() + "/qw40_2.00_" + architecture + ".deb";
  ASSERT_TRUE(std::filesystem::exists(package)) << made.output;

  const ShellCommand contents = runShellCommand("dpkg-deb --contents '" + package + "'");
  ASSERT_EQ(contents.status, 0) << contents.output;
  const std::set<std::string> expected = {
      "/usr/bin/qw40",
      "/usr/share/doc/qw40/changelog.gz",
      "/usr/share/doc/qw40/copyright",
      "/usr/share/man/man1/qw40.1.gz",
      "/usr/share/qw40/data/COUNTY.MD",
      "/usr/share/qw40/data/COUNTY.RF",
      "/usr/share/qw40/data/COUNTY.VA",
      "/usr/share/qw40/data/COVER.DAT",
      "/usr/share/qw40/data/README.1st",
      "/usr/share/qw40/data/SOILS.TYP",
      "/usr/share/qw40/data/TYPEI.TBL",
      "/usr/share/qw40/data/TYPEIA.TBL",
      "/usr/share/qw40/data/TYPEII.TBL",
      "/usr/share/qw40/data/TYPEIII.TBL",
      "/usr/share/qw40/data/qw40.cfg",
  };
  EXPECT_EQ(filesOf(contents.output), expected) << contents.output;

  const ShellCommand fields =
      runShellCommand("dpkg-deb --field '" + package + "' Package Version Depends");
  ASSERT_EQ(fields.status, 0) << fields.output;
  EXPECT_NE(fields.output.find("Package: qw40\n"), std::string::npos) << fields.output;
  EXPECT_NE(fields.output.find("Version: 2.00\n"), std::string::npos) << fields.output;
  for (const char* library : {"libc6 (", "libstdc++6 (", "libncursesw6 ("})
    EXPECT_NE(fields.output.find(library), std::string::npos) << library << fields.output;

  // lintian finds no error (a line "E: ...") in the package.
  const ShellCommand lintian = runShellCommand("lintian '" + package + "'");
  EXPECT_NE(lintian.status, 127) << "lintian (Debian package lintian) is not installed";
  EXPECT_EQ(lintian.output.find("E: "), std::string::npos) << lintian.output;
  EXPECT_EQ(lintian.status, 0) << lintian.output;

  // Unpacked (never installed on this machine), the program starts in an empty folder on
  // the data and configuration of the package.
  const std::string root = scratch.makeDirectory("root");
  ASSERT_EQ(runShellCommand("dpkg-deb -x '" + package + "' '" + root + "'").status, 0);
  const std::string work = scratch.makeDirectory("work");
  const std::string home = scratch.makeDirectory("home");
  const std::string program = root + "/usr/bin/qw40";
  const std::string where = "cd '" + work + "' && env -u XDG_CONFIG_HOME HOME='" + home + "' ";
  const ShellCommand version = runShellCommand(where + "'" + program + "' --version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.output, "qw40 2.00\n");
  const ShellCommand title = runShellCommand(where + "'" + program + "' --headless");
  EXPECT_EQ(title.status, 0) << title.output;
  EXPECT_NE(title.output.find("URBAN WATERSHED STORMWATER HYDROLOGY"), std::string::npos)
      << title.output;
}

}  // namespace
