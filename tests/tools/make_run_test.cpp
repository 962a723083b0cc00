// `make run` as a user types it in the source tree: the program's output and
// nothing of the build around it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/command_line.h"

namespace {

TEST(MakeRun, LeavesOnlyTheProgramsOutput) {
  const std::filesystem::path source = std::filesystem::path(QW40_SOURCE_DATA_DIR).parent_path();
  const std::filesystem::path build = std::filesystem::path(QW40_BINARY).parent_path();
  // A make of its own, not a part of the one running the tests.
  const std::string command = "cd '" + source.string() +
                              "' && env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL make run BUILD='" +
                              build.string() + "' ARGS=--help 2>&1";
  std::FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  const int status = ::pclose(pipe);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
  EXPECT_EQ(output, helpText);
}

}  // namespace
