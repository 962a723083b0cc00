#pragma once

#include <memory>
#include <vector>

#include "platform/backend.h"

/// The ncursesw backend on the process's terminal. It restores the terminal on
/// every exit path, normal or by signal.
std::unique_ptr<Backend> makeTerminalBackend();
