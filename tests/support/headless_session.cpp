#include "support/headless_session.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/backend.h"
#include "platform/headless_backend.h"
#include "platform/key_script.h"
#include "platform/printer.h"
#include "platform/screen_text.h"

namespace {

// Restores the default backend and stops the capture however the body ends.
struct SessionGuard {
  ~SessionGuard() {
    printerClose();
    setPrinterCapture(nullptr);
    setBackend(nullptr);
  }
};

}  // namespace

HeadlessRun runHeadless(std::string_view keyScript, void (*body)(), int shiftState) {
  HeadlessRun run;
  std::vector<int> keys;
  std::string error;
  if (!parseKeyScript(keyScript, keys, error)) {
    ADD_FAILURE() << "key script: " << error;
    return run;
  }
  auto owned = std::make_unique<HeadlessBackend>(std::move(keys));
  HeadlessBackend& session = *owned;
  std::string printed;
  {
    SessionGuard guard;
    setBackend(std::move(owned));
    session.setShiftState(shiftState);
    consoleBuffer() = ScreenBuffer{};
    setPrinterCapture(&printed);
    try {
      body();
    } catch (const ScriptEnded&) {
      run.scriptEnded = true;
    } catch (const ProgramExit& exit) {
      run.programEnded = true;
      run.exitStatus = exit.status;
    }
    run.snapshots = session.snapshots();
    for (const ScreenBuffer& screen : run.snapshots) run.screens.push_back(screenText(screen));
    run.keysRead.assign(session.keys().begin(), session.keys().begin() + session.keysRead());
    run.toneCount = static_cast<int>(session.tones().size());
    run.elapsedSeconds = session.elapsedSeconds();
    run.lastScreen = consoleBuffer();
  }
  run.printed = printed;
  return run;
}

std::string screenLine(int row) { return screenRowText(consoleBuffer(), row); }

std::string screenText() { return screenText(consoleBuffer()); }

std::string screenTextAt(const ScreenBuffer& screen, int row, int column, int length) {
  const std::string line = screenRowText(screen, row);
  if (column < 1 || length <= 0 || column > static_cast<int>(line.size())) return "";
  return line.substr(static_cast<size_t>(column - 1), static_cast<size_t>(length));
}

std::string screenTextAt(int row, int column, int length) {
  return screenTextAt(consoleBuffer(), row, column, length);
}
