/*
 * Runs a body of the program against a scripted backend and gathers what it did. Both public forms
 * only build the backend from their kind of key source; runOn installs it, resets the console,
 * runs the body and copies the results while the backend is still installed.
 */
#include "platform/headless_session.h"

#include <memory>

#include "platform/backend.h"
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

HeadlessOutcome runOn(std::unique_ptr<HeadlessBackend> owned, void (*body)(), int shiftState,
                      bool capturePrinter, KeyObserver observer) {
  HeadlessOutcome outcome;
  HeadlessBackend& session = *owned;
  // Declared outside the block so that it outlives the guard, whose destructor closes the printer
  // while the capture still points here; it is moved into the outcome only after that.
  std::string printed;
  {
    SessionGuard guard{capturePrinter};
    setBackend(std::move(owned));
    session.setShiftState(shiftState);
    // Noted before the observer is moved away, since a moved-from function can no longer be tested
    // reliably.
    const bool observed = observer != nullptr;
    if (observed) session.setKeyObserver(std::move(observer));
    consoleBuffer() = ScreenBuffer{};
    if (capturePrinter) setPrinterCapture(&printed);
    // Only the two expected endings are caught; any other exception leaves through the guard and
    // no outcome is returned.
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
      outcome.keysRead = session.keysHandedOut();
    }
    outcome.toneCount = static_cast<int>(session.toneCount());
    outcome.elapsedSeconds = session.elapsedSeconds();
    outcome.lastScreen = consoleBuffer();
  }
  outcome.printed = std::move(printed);
  return outcome;
}

}  // namespace

HeadlessOutcome runHeadlessSession(std::vector<int> keys, void (*body)(), int shiftState,
                                   bool capturePrinter, KeyObserver observer) {
  return runOn(std::make_unique<HeadlessBackend>(std::move(keys)), body, shiftState, capturePrinter,
               std::move(observer));
}

HeadlessOutcome runHeadlessSession(KeySource source, void (*body)(), int shiftState,
                                   bool capturePrinter, KeyObserver observer) {
  return runOn(std::make_unique<HeadlessBackend>(std::move(source)), body, shiftState,
               capturePrinter, std::move(observer));
}
