#pragma once

#include <string>
#include <vector>

#include "support/temp_drive.h"

// Runs the built program as a separate process, the way a user starts it.
//
//   TempDrive scratch;
//   BinaryRun run = runBinary({"--help"}, scratch);
//   EXPECT_EQ(run.status, 0);

struct BinaryRun {
  /// Exit status; 128 + the signal's number when a signal ended it (142: it ran past 30 s).
  int status = -1;
  /// What it wrote to standard output and to standard error.
  std::string out;
  std::string err;
};

/// Runs the program with args in the directory of scratch, standard input from /dev/null;
/// its output goes through the files "stdout" and "stderr" there, or standard output to
/// outputTo when one is given (out stays empty then). A fileSizeLimit above 0 limits every
/// file the program writes to that many bytes (ulimit -f), its output files included.
BinaryRun runBinary(const std::vector<std::string>& args, const TempDrive& scratch,
                    const std::string& outputTo = "", long fileSizeLimit = 0);
