/*
 * Feeds a parsed key script to the platform's headless session and turns the outcome into a
 * HeadlessRun, adding a text form of each snapshot. The screen helpers read either the live
 * console or a given snapshot.
 */
#include "support/headless_session.h"

#include <gtest/gtest.h>

#include "platform/headless_session.h"
#include "platform/key_script.h"
#include "platform/screen_text.h"

HeadlessRun runHeadless(std::string_view keyScript, void (*body)(), int shiftState) {
  HeadlessRun run;
  std::vector<int> keys;
  std::string error;
  if (!parseKeyScript(keyScript, keys, error)) {
    // This failure is nonfatal, so the test carries on with an empty run whose screens and
    // snapshots must not be indexed.
    ADD_FAILURE() << "key script: " << error;
    return run;
  }
  HeadlessOutcome outcome = runHeadlessSession(std::move(keys), body, shiftState, true);
  // The text has to be made before the next line moves the snapshots away.
  for (const ScreenBuffer& screen : outcome.snapshots) run.screens.push_back(screenText(screen));
  run.snapshots = std::move(outcome.snapshots);
  run.keysRead = std::move(outcome.keysRead);
  run.lastScreen = outcome.lastScreen;
  run.printed = std::move(outcome.printed);
  run.toneCount = outcome.toneCount;
  run.scriptEnded = outcome.scriptEnded;
  run.programEnded = outcome.programEnded;
  run.exitStatus = outcome.exitStatus;
  run.elapsedSeconds = outcome.elapsedSeconds;
  return run;
}

std::string screenLine(int row) { return screenRowText(consoleBuffer(), row); }

std::string screenText() { return screenText(consoleBuffer()); }

std::string screenTextAt(const ScreenBuffer& screen, int row, int column, int length) {
  const std::string line = screenRowText(screen, row);
  // Keeps a start beyond the row from reaching substr, which can throw. A long length is merely
  // clipped: column 78 with length 7 gives the last 3 of 80 characters.
  if (column < 1 || length <= 0 || column > static_cast<int>(line.size())) return "";
  return line.substr(static_cast<size_t>(column - 1), static_cast<size_t>(length));
}

bool sameCells(const ScreenBuffer& a, const ScreenBuffer& b) {
  for (int row = 0; row < screenRows; ++row)
    for (int column = 0; column < screenColumns; ++column) {
      const Cell& x = a.cells[row][column];
      const Cell& y = b.cells[row][column];
      if (x.character != y.character || x.attribute != y.attribute) return false;
    }
  return true;
}

std::string screenTextAt(int row, int column, int length) {
  return screenTextAt(consoleBuffer(), row, column, length);
}
