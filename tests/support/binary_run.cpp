/*
 * Starts the built program in a child process, waits for it to end and reads its output back from
 * files.
 */
#include "support/binary_run.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

BinaryRun runBinary(const std::vector<std::string>& args, const TempDrive& scratch,
                    const std::string& outputTo, long fileSizeLimit) {
  const std::string outPath = outputTo.empty() ? scratch.path() + "/stdout" : outputTo;
  const std::string errPath = scratch.path() + "/stderr";
  std::vector<std::string> all{QW40_BINARY};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // These pointers lead into the strings held by all, so it must not grow or change from here on.
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    // Set in the child, the limit survives exec and does not touch the test process.
    if (fileSizeLimit > 0) {
      const rlimit files{static_cast<rlim_t>(fileSizeLimit), static_cast<rlim_t>(fileSizeLimit)};
      ::setrlimit(RLIMIT_FSIZE, &files);
    }
    const int in = ::open("/dev/null", O_RDONLY);
    // Opened before the chdir, so a relative outputTo is resolved from the caller's directory.
    const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    if (::chdir(scratch.path().c_str()) != 0) ::_exit(126);
    ::alarm(30);  // kept across exec: a program that waits forever ends as status 142
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  BinaryRun run;
  int status = 0;
  ::waitpid(child, &status, 0);
  // A signal's number is added to 128: the alarm's SIGALRM is 14, which gives 142.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  if (outputTo.empty()) run.out = scratch.read("stdout");
  run.err = scratch.read("stderr");
  return run;
}
