/*
 * Runs a command through popen, gathers its output until end of file and then turns the wait
 * status into an exit status.
 */
#include "support/shell_command.h"

#include <sys/wait.h>

#include <cstdio>

ShellCommand runShellCommand(const std::string& command) {
  ShellCommand result;
  std::FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    result.output.append(buffer, n);
  // pclose waits for the child to end, so the pipe is drained first.
  const int status = ::pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}
