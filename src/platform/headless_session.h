#pragma once

#include <string>
#include <vector>

#include "platform/console.h"

// Runs a piece of the program on a HeadlessBackend: the engine behind
// `qw40 --headless` and the tests' runHeadless (tests/support).

/// What a headless run showed and how it ended.
struct HeadlessOutcome {
  /// The console at each key read; snapshots[i] is the screen before keysRead[i].
  std::vector<ScreenBuffer> snapshots;
  std::vector<int> keysRead;
  /// The console as the body left it.
  ScreenBuffer lastScreen;
  /// Printer text, when it was captured.
  std::string printed;
  int toneCount = 0;
  /// Fake seconds elapsed (idle ticks and tones).
  double elapsedSeconds = 0;
  /// The body read past the last key.
  bool scriptEnded = false;
  /// The body called endProgram(exitStatus).
  bool programEnded = false;
  int exitStatus = 0;
};

/// Installs a HeadlessBackend with keys (shiftState as its Num/Caps bits), resets the console,
/// captures the printer when capturePrinter, runs body and catches ScriptEnded and ProgramExit.
/// Afterwards the default backend is back and capturing has stopped, also when body throws
/// anything else (which passes through).
HeadlessOutcome runHeadlessSession(std::vector<int> keys, void (*body)(), int shiftState,
                                   bool capturePrinter);
