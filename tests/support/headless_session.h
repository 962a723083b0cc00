#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"

// Runs a piece of the program headless with a key script and hands back what
// it showed. Typical use:
//
//   HeadlessRun run = runHeadless("{PgDn}12.5{Tab}{F7}", [] { runGraphic(); });
//   EXPECT_EQ(run.screens.size(), 4u);                       // four keys were read
//   EXPECT_EQ(screenTextAt(run.snapshots[0], 1, 30, 7), "GRAPHIC");  // before the 1st key
//   EXPECT_EQ(screenLine(24), ...);                          // the console as left
//
// The key notation is that of platform/key_script.h. Before the body runs the
// console is reset (blank, white on black, cursor at 1,1) and printer output
// is captured; afterwards the default backend is back and capturing stops.
// The shared project data and the drive map are not touched. To see a printer
// fail, the body can call setPrinterCapture(nullptr) and setPrinterCommand with
// a missing command (restore {"lp"} afterwards).

struct HeadlessRun {
  /// Screen text (25 lines, "\n"-ended, CP437) as it stood when key i + 1 was read.
  std::vector<std::string> screens;
  /// The same snapshots with attributes (see platform/screen_text.h for the colour grids).
  std::vector<ScreenBuffer> snapshots;
  /// Codes of the keys the body read, in order (a prefix of the script when it ended early).
  std::vector<int> keysRead;
  /// The console as the body left it.
  ScreenBuffer lastScreen;
  /// Everything sent to the printer during the run.
  std::string printed;
  /// Number of tones (beeps) asked of the speaker.
  int toneCount = 0;
  /// True when the body tried to read past the last key of the script.
  bool scriptEnded = false;
  /// True when the body called endProgram; exitStatus is its status.
  bool programEnded = false;
  int exitStatus = 0;
  /// Fake seconds elapsed (idle ticks and tones).
  double elapsedSeconds = 0;
};

/// Runs body with keyScript as the keyboard (shiftState as the Num/Caps bits). A script
/// fault fails the test and returns without running the body. Other exceptions pass through
/// after the backend and printer are restored.
HeadlessRun runHeadless(std::string_view keyScript, void (*body)(), int shiftState = 0);

/// Row 1-25 of the console grid as its 80 CP437 characters.
std::string screenLine(int row);
/// The whole console grid as 25 "\n"-ended lines.
std::string screenText();
/// length characters of the console from row, column (1-based; clipped at the row's end).
std::string screenTextAt(int row, int column, int length);
/// The same for a snapshot.
std::string screenTextAt(const ScreenBuffer& screen, int row, int column, int length);
/// Whether two screens hold the same character and attribute in every cell.
bool sameCells(const ScreenBuffer& a, const ScreenBuffer& b);
