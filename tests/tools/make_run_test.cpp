// `make run` as a user types it in the source tree: the program's output and
// nothing of the build around it, started in the folder of the projects.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/command_line.h"
#include "support/shell_command.h"
#include "support/temp_drive.h"

namespace {

// Runs make run with the given variables in a make of its own, not a part of the one
// running the tests, that only checks the packages the build needs and installs none.
ShellCommand makeRun(const std::string& variables) {
  const std::filesystem::path source = std::filesystem::path(QW40_SOURCE_DATA_DIR).parent_path();
  return runShellCommand("cd '" + source.string() +
                         "' && env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL QW40_INSTALL_DEPS=no "
                         "make run " +
                         variables);
}

TEST(MakeRun, LeavesOnlyTheProgramsOutputAndStartsInTheProjectsFolder) {
  TempDrive scratch;
  const std::string build = "BUILD='" QW40_BUILD_DIR "'";
  // The folder is made when it is not there yet.
  const std::string projects = scratch.path() + "/projects";
  const ShellCommand help = makeRun(build + " PROJECTS='" + projects + "' ARGS=--help");
  ASSERT_EQ(help.status, 0) << help.output;
  EXPECT_EQ(help.output, helpText);
  EXPECT_TRUE(std::filesystem::is_directory(projects));

  // The configuration of the projects folder is the one read: the program runs there.
  scratch.write("projects/qw40.cfg", "Bogus record\r\n");
  const ShellCommand started = makeRun(build + " PROJECTS='" + projects + "' ARGS=--headless");
  EXPECT_NE(started.status, 0);
  EXPECT_NE(started.output.find(" Invalid configuration record - Bogus record"), std::string::npos)
      << started.output;
}

// A first run configures the build quietly; when the configuration fails, its log is shown.
TEST(MakeRun, AFailedConfigurationShowsItsLog) {
  TempDrive scratch;
  const ShellCommand failed =
      makeRun("BUILD='" + scratch.path() + "/build' PROJECTS='" + scratch.path() +
              "/projects' CMAKE_FLAGS=-DCMAKE_CXX_COMPILER=/qw40/no/such/compiler");
  EXPECT_NE(failed.status, 0);
  EXPECT_NE(failed.output.find("/qw40/no/such/compiler"), std::string::npos) << failed.output;
  EXPECT_FALSE(std::filesystem::exists(scratch.path() + "/projects"));
}

}  // namespace
