// The program under a file-size limit (ulimit -f): a write past it fails like a full
// disk, with its error on the screen or in the batch status, and leaves no file behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "shell/batch_projects.h"
#include "support/temp_drive.h"

namespace {

struct LimitedRun {
  int status = -1;     // exit status, 128 + the signal's number when one ended it
  std::string output;  // standard output and error together
};

// Runs the program in directory with files limited to limit bytes; its output comes
// back through a pipe, which the limit does not cover.
LimitedRun runLimited(const std::vector<std::string>& args, const TempDrive& directory,
                      rlim_t limit) {
  std::vector<std::string> all{QW40_BINARY};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  int pipeFds[2];
  EXPECT_EQ(::pipe(pipeFds), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    const rlimit files{limit, limit};
    ::setrlimit(RLIMIT_FSIZE, &files);
    const int in = ::open("/dev/null", O_RDONLY);
    ::dup2(in, 0);
    ::dup2(pipeFds[1], 1);
    ::dup2(pipeFds[1], 2);
    ::close(pipeFds[0]);
    if (::chdir(directory.path().c_str()) != 0) ::_exit(126);
    ::alarm(30);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(pipeFds[1]);
  LimitedRun run;
  char buffer[4096];
  for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
    run.output.append(buffer, static_cast<std::size_t>(n));
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

std::set<std::string> filesIn(const TempDrive& directory) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory.path()))
    names.insert(entry.path().filename().string());
  return names;
}

TEST(FileSizeLimit, ABatchOutputPastTheLimitFailsWithStatusOne) {
  TempDrive directory;
  writeBatchProject(directory, "P.40", BatchProject::graphic);
  const LimitedRun run = runLimited({"report", "-o", "out.prn", "P.40"}, directory, 200);
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("out.prn"), std::string::npos) << run.output;
  EXPECT_EQ(filesIn(directory), std::set<std::string>{"P.40"});
}

TEST(FileSizeLimit, ASavePastTheLimitSaysErrorSixtyOne) {
  TempDrive directory;
  directory.write("qw40.cfg",
                  "Color Scheme                 7 1 15 14 4 7\r\n"
                  "Device                       C\r\n"
                  "Sound Generator              440\r\n");
  directory.write("save.keys", " {F4}CPROJ{Enter}");
  const LimitedRun run = runLimited({"--headless", "--keys", "save.keys"}, directory, 200);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find(" SAVE unsuccessful, err code = 61"), std::string::npos) << run.output;
  EXPECT_EQ(filesIn(directory), (std::set<std::string>{"qw40.cfg", "save.keys"}));
}

}  // namespace
