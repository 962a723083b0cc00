#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/headless_backend.h"

// Runs a piece of the program on a HeadlessBackend: the engine behind
// `qw40 --headless` and the tests' runHeadless (tests/support).

/// What a headless run showed and how it ended.
struct HeadlessOutcome {
  /// The console at each key read; snapshots[i] is the screen before keysRead[i] (without
  /// an observer).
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

/// Called at each key read with the screen as it stood and the key.
using KeyObserver = std::function<void(const ScreenBuffer& screen, int key)>;

/// Installs a HeadlessBackend with keys (shiftState as its Num/Caps bits), resets the console,
/// captures the printer when capturePrinter, runs body and catches ScriptEnded and ProgramExit.
/// With an observer the screens go to it as the keys are read, and snapshots and keysRead stay
/// empty. Afterwards the default backend is back and capturing has stopped, also when body
/// throws anything else (which passes through; the console still holds the last screen).
HeadlessOutcome runHeadlessSession(std::vector<int> keys, void (*body)(), int shiftState,
                                   bool capturePrinter, KeyObserver observer = nullptr);
/// The same with each key taken from source when the body reads it.
HeadlessOutcome runHeadlessSession(KeySource source, void (*body)(), int shiftState,
                                   bool capturePrinter, KeyObserver observer = nullptr);
