#pragma once

#include <string>

// Runs a shell command line for a test and keeps what it printed.
//
//   const ShellCommand made = runShellCommand("cd '" + dir + "' && make run ARGS=--help");
//   EXPECT_EQ(made.status, 0) << made.output;

struct ShellCommand {
  /// Exit status; -1 when the command could not be started or a signal ended it.
  int status = -1;
  /// What it wrote to standard output and standard error, in order.
  std::string output;
};

/// Runs command with /bin/sh, its standard error joined to its standard output.
ShellCommand runShellCommand(const std::string& command);
