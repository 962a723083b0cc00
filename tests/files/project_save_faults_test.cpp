// A save that fails or is killed at any point leaves the previous project file
// whole. The faults run in forked children: a user without write permission,
// a file-size limit that stands for a full disk, and SIGKILL during saves.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "files/project_file.h"
#include "files/project_fixture.h"
#include "platform/errors.h"
#include "support/shell_session.h"

namespace {

// The project text of `shared` as a save writes it.
std::string projectText(const TempDrive& drive) {
  OutputFile file;
  EXPECT_EQ(openOutput("E:TEXT.TMP", file), 0);
  EXPECT_EQ(saveProject(file), 0);
  EXPECT_EQ(closeOutput(file), 0);
  const std::string text = drive.read("TEXT.TMP");
  ::unlink((drive.path() + "/TEXT.TMP").c_str());
  return text;
}

// The whole dialog save of `shared` to E:PROJ.40: open, write, commit.
int saveAsProj() {
  ReplacingFile file;
  if (int error = openReplacing("E:PROJ.40", file)) return error;
  return saveProjectReplacing(file);
}

// Runs body in a child process; its return value is the child's exit status.
int inChild(int (*body)()) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(body());
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 255;
}

std::vector<std::string> entriesOf(const TempDrive& drive) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(drive.path()))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

struct FaultFixture : ::testing::Test {
  ShellSession session;
  std::string oldText;
  void SetUp() override {
    fillProject(shared, false, true);
    oldText = projectText(session.drive);
    session.drive.write("PROJ.40", oldText);
    shared.identData[3] = "changed after the save";
    fillProject(shared, true, false);
    shared.tabularState = 0;
  }
};

TEST_F(FaultFixture, ASaveIntoADirectoryWithoutWritePermissionFailsAndKeepsTheFile) {
  // Only the directory refuses: the file itself may be written by anyone.
  ::chmod((session.drive.path() + "/PROJ.40").c_str(), 0666);
  ::chmod(session.drive.path().c_str(), 0555);
  const int status = inChild([] {
    // Root may write anywhere; the save runs as an ordinary user.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 200;
    return saveAsProj();
  });
  ::chmod(session.drive.path().c_str(), 0755);
  EXPECT_EQ(status, errPermissionDenied);
  EXPECT_EQ(session.drive.read("PROJ.40"), oldText);
  EXPECT_EQ(entriesOf(session.drive), (std::vector<std::string>{"PROJ.40", "QW40.CFG"}));
}

TEST_F(FaultFixture, ADiskThatFillsUpFailsTheSaveAndKeepsTheFile) {
  const int status = inChild([] {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1024, 1024};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    return saveAsProj();
  });
  EXPECT_EQ(status, errDiskFull);
  EXPECT_EQ(session.drive.read("PROJ.40"), oldText);
  EXPECT_EQ(entriesOf(session.drive), (std::vector<std::string>{"PROJ.40", "QW40.CFG"}));
}

TEST_F(FaultFixture, ASaveKeepsThePreviousVersionAndThePermissions) {
  ::chmod((session.drive.path() + "/PROJ.40").c_str(), 0640);
  const std::string newText = projectText(session.drive);
  ASSERT_EQ(saveAsProj(), 0);
  EXPECT_EQ(session.drive.read("PROJ.40"), newText);
  EXPECT_EQ(session.drive.read("PROJ.BAK"), oldText);
  struct stat st;
  ASSERT_EQ(::stat((session.drive.path() + "/PROJ.40").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(entriesOf(session.drive),
            (std::vector<std::string>{"PROJ.40", "PROJ.BAK", "QW40.CFG"}));
}

TEST_F(FaultFixture, AProcessKilledDuringSavesLeavesOneWholeVersion) {
  const std::string newText = projectText(session.drive);
  for (int microseconds : {0, 20, 100, 300, 1000, 3000, 10000, 30000}) {
    SCOPED_TRACE(microseconds);
    const pid_t child = ::fork();
    if (child == 0) {
      // Saves the two versions in turn until killed.
      for (int i = 0;; ++i) {
        if (i % 2 == 1) shared.graphicState = 0;
        if (i % 2 == 0) shared.graphicState = 2;
        saveAsProj();
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);

    const std::string text = session.drive.read("PROJ.40");
    shared.graphicState = 0;
    const std::string withoutGraphic = projectText(session.drive);
    shared.graphicState = 2;
    EXPECT_TRUE(text == oldText || text == newText || text == withoutGraphic);
    InputFile file;
    ASSERT_EQ(openInput("E:PROJ.40", file), 0);
    SharedProjectData loaded = shared;
    EXPECT_EQ(readProject(file, loaded), 0);
    // A temporary file the kill left behind is never listed as a project.
    std::vector<std::string> names;
    ASSERT_EQ(listMatching("E:*.40", names), 0);
    EXPECT_EQ(names, std::vector<std::string>{"PROJ.40"});
  }
}

}  // namespace
