// `make install` into a temporary prefix, and the installed program started from
// an empty folder the way a user starts it: it finds its configuration and data.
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

struct InstalledProgram {
  TempDrive prefix{'E'};
  TempDrive work{'F'};  // the empty folder the program starts in
  TempDrive home{'G'};  // an empty home: no configuration of the user's

  // Runs the installed program in work with args; its output goes to work's out.txt and
  // err.txt, the keys (when given) come from work's session.keys.
  int start(const std::string& args, const std::string& keys = "") const {
    std::string options = args;
    if (!keys.empty()) options += " --keys '" + work.write("session.keys", keys) + "'";
    return run("cd '" + work.path() + "' && env -u XDG_CONFIG_HOME HOME='" + home.path() + "' '" +
               prefix.path() + "/bin/qw40' " + options + " > out.txt 2> err.txt");
  }
  std::string out() const { return work.read("out.txt"); }
  std::string err() const { return work.read("err.txt"); }
  std::string installed(const std::string& file) const { return prefix.path() + "/" + file; }
};

TEST(Install, InstalledProgramStartsAnywhereOnItsOwnData) {
  InstalledProgram program;
  // A make of its own, not a part of the one running the tests, that installs no package.
  const std::string source = std::filesystem::path(QW40_SOURCE_DATA_DIR).parent_path().string();
  ASSERT_EQ(run("cd '" + source +
                "' && env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL QW40_INSTALL_DEPS=no make install "
                "BUILD='" QW40_BUILD_DIR "' PREFIX='" +
                program.prefix.path() + "' > '" + program.home.path() + "/install.log' 2>&1"),
            0)
      << program.home.read("install.log");
  for (const char* file :
       {"bin/qw40", "share/qw40/data/TYPEII.TBL", "share/qw40/data/COVER.DAT",
        "share/qw40/data/COUNTY.VA", "share/qw40/data/qw40.cfg", "share/qw40/data/README.1st",
        "share/man/man1/qw40.1.gz", "share/doc/qw40/copyright", "share/doc/qw40/changelog.gz"})
    EXPECT_TRUE(std::filesystem::exists(program.installed(file))) << file;
  // Stripped: no symbol table, no debugging information.
  EXPECT_EQ(run("readelf -S --wide '" + program.installed("bin/qw40") +
                "' | grep -q -e '\\.symtab' -e '\\.debug_'"),
            1);

  EXPECT_EQ(program.start("--version"), 0);
  EXPECT_EQ(program.out(), "qw40 2.00\n");

  // Installed into a home directory (PREFIX=$HOME), whose own data folder is not the program's.
  std::filesystem::create_directory(program.installed("data"));
  EXPECT_EQ(program.start("--headless"), 0) << program.err() << program.out();
  EXPECT_NE(program.out().find("URBAN WATERSHED STORMWATER HYDROLOGY"), std::string::npos)
      << program.out();
  EXPECT_NE(program.out().find("Press any key to continue"), std::string::npos);

  // The first land-use page of the curve numbers shows the installed cover file.
  EXPECT_EQ(program.start("--headless", " 2{Enter}{PgDn}{PgDn}"), 0) << program.err();
  EXPECT_NE(program.out().find("Open space (lawns, parks, golf courses,"), std::string::npos)
      << program.out();

  // The county look-up reads the installed county file: without it the county is unknown.
  const std::string county = " 4{Enter}{PgDn}{Tab}{Tab}{Tab}fairfax{Tab}VA{Tab}";
  const std::string unknown = "No rainfall/freq values found";
  EXPECT_EQ(program.start("--headless", county), 0) << program.err();
  EXPECT_NE(program.out().find("fairfax"), std::string::npos) << program.out();
  EXPECT_EQ(program.out().find(unknown), std::string::npos) << program.out();
  std::filesystem::remove(program.installed("share/qw40/data/COUNTY.VA"));
  EXPECT_EQ(program.start("--headless", county), 0) << program.err();
  EXPECT_NE(program.out().find(unknown), std::string::npos) << program.out();

  // A tabular project needs a hydrograph table of D:, the installed data; without the
  // table it cannot be computed.
  writeBatchProject(program.work, "T.40", BatchProject::tabular);
  EXPECT_EQ(program.start("export T.40 --csv t.csv"), 0) << program.err();
  EXPECT_NE(program.work.read("t.csv").find("outlet_cfs"), std::string::npos);
  std::filesystem::remove(program.installed("share/qw40/data/TYPEII.TBL"));
  EXPECT_EQ(program.start("export T.40 --csv t2.csv"), 1);

  // Without the installed configuration there is none to be found: the message names
  // every place looked in.
  std::filesystem::remove(program.installed("share/qw40/data/qw40.cfg"));
  EXPECT_EQ(program.start("--headless"), 1);
  const std::string message = program.out();
  EXPECT_NE(message.find("qw40.cfg Configuration file missing"), std::string::npos) << message;
  for (const std::string& place :
       {program.work.path(), program.home.path() + "/.config/qw40",
        std::filesystem::canonical(program.installed("share/qw40/data")).string()})
    EXPECT_NE(message.find(place), std::string::npos) << place << "\n" << message;
}

TEST(Install, ManualPageHasItsSections) {
  TempDrive work;
  const std::string page = work.path() + "/page.txt";
  ASSERT_EQ(run("MANWIDTH=80 man -l '" QW40_BUILD_DIR "/qw40.1.gz' > '" + page + "' 2>/dev/null"),
            0);
  const std::string text = work.read("page.txt");
  for (const char* section :
       {"NAME", "SYNOPSIS", "OPTIONS", "DRIVES", "FILES", "EXIT STATUS", "EXAMPLES"})
    EXPECT_NE(text.find(std::string("\n") + section + "\n"), std::string::npos) << section;
}

}  // namespace
