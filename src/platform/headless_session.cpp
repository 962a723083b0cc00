#include "platform/headless_session.h"

#include <memory>

#include "platform/backend.h"
#include "platform/headless_backend.h"
#include "platform/printer.h"

namespace {

// Restores the default backend and stops the capture however the body ends.
struct SessionGuard {
  bool capturing;
  ~SessionGuard() {
    if (capturing) {
      printerClose();
      setPrinterCapture(nullptr);
    }
    setBackend(nullptr);
  }
};

}  // namespace

HeadlessOutcome runHeadlessSession(std::vector<int> keys, void (*body)(), int shiftState,
                                   bool capturePrinter, KeyObserver observer) {
  HeadlessOutcome outcome;
  auto owned = std::make_unique<HeadlessBackend>(std::move(keys));
  HeadlessBackend& session = *owned;
  std::string printed;
  {
    SessionGuard guard{capturePrinter};
    setBackend(std::move(owned));
    session.setShiftState(shiftState);
    const bool observed = observer != nullptr;
    if (observed) session.setKeyObserver(std::move(observer));
    consoleBuffer() = ScreenBuffer{};
    if (capturePrinter) setPrinterCapture(&printed);
    try {
      body();
    } catch (const ScriptEnded&) {
      outcome.scriptEnded = true;
    } catch (const ProgramExit& exit) {
      outcome.programEnded = true;
      outcome.exitStatus = exit.status;
    }
    if (!observed) {
      outcome.snapshots = session.snapshots();
      outcome.keysRead.assign(session.keys().begin(), session.keys().begin() + session.keysRead());
    }
    outcome.toneCount = static_cast<int>(session.toneCount());
    outcome.elapsedSeconds = session.elapsedSeconds();
    outcome.lastScreen = consoleBuffer();
  }
  outcome.printed = std::move(printed);
  return outcome;
}
