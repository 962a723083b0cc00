#pragma once

#include <exception>
#include <functional>
#include <string>

// A fault inside a procedure (an exception it did not handle) ends that
// procedure only: the menu takes over with the shared data as they stand and
// shows the notice built here.

/// Runs procedure; a std::exception out of it is reported (reportInternalFailure) and
/// false returned. Anything else (ProgramExit, the end of a key script) passes through.
bool runReportingFailure(const std::function<void()>& procedure);
/// Leaves the notice of failure in `message` for the menu and counts it.
void reportInternalFailure(const std::exception& failure);
/// Failures reported since the program started.
int internalFailureCount();
/// What the last of them said ("" none).
const std::string& lastInternalFailure();
