#pragma once

#include <cstdio>

#include "platform/command_line.h"

// `qw40 --headless`: a session on the keys of --keys without a terminal.

/// Runs body on the keys of line.keysFile and prints the last screen on out; with --screens
/// also every screen before a key read, followed by "--- key N: KEY", written as the keys are
/// read. A body that fails with an exception still leaves both and gives status 1, its reason
/// on stderr; a failed write of either is status 1 too. Returns the exit status (2 for a bad
/// key file, as for a bad command line).
int runHeadlessCommand(const CommandLine& line, void (*body)(), std::FILE* out);
