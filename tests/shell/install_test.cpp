// The installed program: its data where it finds them, and its manual page.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "shell/batch_projects.h"
#include "support/temp_drive.h"

namespace {

int run(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Install, InstalledProgramFindsItsDataAndHasAManualPage) {
  TempDrive prefix('E');
  ASSERT_EQ(
      run("cmake --install '" QW40_BUILD_DIR "' --prefix '" + prefix.path() + "' > /dev/null"), 0);
  for (const char* file : {"bin/qw40", "share/qw40/data/TYPEII.TBL", "share/qw40/data/COVER.DAT",
                           "share/qw40/data/qw40.cfg", "share/man/man1/qw40.1"})
    EXPECT_TRUE(std::filesystem::exists(prefix.path() + "/" + file)) << file;

  // A tabular project needs the hydrograph table of D:, the installed data.
  TempDrive work('F');
  writeBatchProject(work, "T.40", BatchProject::tabular);
  EXPECT_EQ(
      run("cd '" + work.path() + "' && '" + prefix.path() + "/bin/qw40' export T.40 --csv t.csv"),
      0);
  EXPECT_NE(work.read("t.csv").find("outlet_cfs"), std::string::npos);
  // It is the installed table that was read: without it the project cannot be computed.
  std::filesystem::remove(prefix.path() + "/share/qw40/data/TYPEII.TBL");
  EXPECT_EQ(run("cd '" + work.path() + "' && '" + prefix.path() +
                "/bin/qw40' export T.40 --csv t2.csv 2>/dev/null"),
            1);

  const std::string page = work.path() + "/page.txt";
  ASSERT_EQ(run("MANWIDTH=80 man -l '" + prefix.path() + "/share/man/man1/qw40.1' > '" + page +
                "' 2>/dev/null"),
            0);
  const std::string text = work.read("page.txt");
  for (const char* section :
       {"NAME", "SYNOPSIS", "OPTIONS", "DRIVES", "FILES", "EXIT STATUS", "EXAMPLES"})
    EXPECT_NE(text.find(std::string("\n") + section + "\n"), std::string::npos) << section;
}

}  // namespace
