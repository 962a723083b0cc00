#pragma once

#include <memory>
#include <string>

#include "platform/console.h"

// The machine services that differ between a real terminal and a scripted
// headless session. Everything else in the platform layer is shared.

/// Wall-clock reading to the second.
struct ClockTime {
  int year = 2000;  // four digits
  int month = 1;    // 1..12
  int day = 1;      // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
};

/// Thrown when a headless key script has no more keys; ends the session cleanly.
struct ScriptEnded {};

/// Exit status of a program ended by Ctrl-C, as a shell reports an interrupt.
constexpr int interruptedStatus = 130;

/// Thrown by endProgram(); main() catches it, restores the terminal and exits.
struct ProgramExit {
  int status = 0;
};

class Backend {
 public:
  virtual ~Backend() = default;
  /// Shows the console grid as it stands (terminal: only what changed).
  virtual void present(const ScreenBuffer& screen) = 0;
  /// The next key code, waiting at most timeoutMs; keyNone when none came.
  /// A headless script returns its next key at once and throws ScriptEnded when it has none.
  virtual int readKey(int timeoutMs) = 0;
  /// Drops keys typed ahead (a script's keys are never typed ahead).
  virtual void discardTypeahead() = 0;
  /// Shift-state bits (shiftNumLock, shiftCapsLock); 0 where the state cannot be known.
  virtual int shiftState() = 0;
  /// A tone of hz for ticks of the 18.2 Hz timer (returns when the tone has ended).
  virtual void tone(int hz, double ticks) = 0;
  /// Current date and time of day.
  virtual ClockTime now() = 0;
  /// Waits a short moment in a polling loop (the fake clock moves on instead).
  virtual void idle() = 0;
};

/// The backend in use; until one is installed, a headless one with no keys (its first
/// readKey throws ScriptEnded).
Backend& backend();
/// Installs a backend (nullptr: back to a fresh headless one without keys).
void setBackend(std::unique_ptr<Backend> backend);

/// Shows the console grid through the current backend.
void consolePresent();

/// Ends the program with status (throws ProgramExit, so destructors run and main() restores the
/// terminal).
[[noreturn]] void endProgram(int status);

/// The command-line tail given to the program (what follows the options), "" when none.
const std::string& commandTail();
/// Sets the command-line tail (main() does, from the argument after the options).
void setCommandTail(std::string tail);
