#pragma once

#include <cstdio>
#include <memory>

#include "platform/backend.h"

/// The terminal backend on given streams and terminal type (nullptr: $TERM), e.g.
/// /dev/null for a benchmark. Throws std::runtime_error when the terminal cannot be
/// set up or another terminal backend is alive.
std::unique_ptr<Backend> makeTerminalBackendOn(std::FILE* output, std::FILE* input,
                                               const char* terminalType);
