#pragma once

#include "platform/command_line.h"

// The batch commands: reports, CSV and plots from project files, without a
// terminal. Each project is loaded into a fresh shared record, every method whose
// data were entered is recomputed, and each output is written whole or not at all.

/// Exit status of a batch command: 0 when every project was done; 1 when a project could
/// not be read or computed, or an output not written (each reason on standard error,
/// naming the file; the other projects are still done); also 1 for a configuration file
/// that cannot be used.
int runBatch(const CommandLine& line);
