#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/blank_trim.h"
#include "platform/console.h"
#include "platform/headless_backend.h"
#include "platform/screen_text.h"
#include "record/shared_data.h"
#include "shell/program.h"
#include "support/headless_session.h"
#include "support/temp_drive.h"
#include "support/test_colours.h"

// The shell's tests start from a freshly initialized record read from a
// configuration file on a scratch drive with the test colours. Re-initializations in the session
// read the same file.
struct ShellSession {
  TempDrive drive{'E'};
  ShellSession() {
    drive.write("QW40.CFG", std::string(testColours::configRecord) +
                                "Device                       E\r\n"
                                "Sound Generator              440\r\n");
    setCommandTail("E:QW40.CFG");
    startSharedData();
  }
  ~ShellSession() { setCommandTail(""); }
  ShellSession(const ShellSession&) = delete;
  ShellSession& operator=(const ShellSession&) = delete;
};

/// The message line of screen (columns 2-71), trailing blanks dropped.
inline std::string messageLine(const ScreenBuffer& screen) {
  return trailingBlanksDropped(screenRowText(screen, 24).substr(1, 70));
}

/// A message text as the line shows it, trailing blanks dropped.
inline std::string shownMessage(std::string text) { return trailingBlanksDropped(std::move(text)); }

/// Attribute of the cell at row, column (1-based) of screen.
inline int attributeAt(const ScreenBuffer& screen, int row, int column) {
  return screen.cells[row - 1][column - 1].attribute;
}

/// The shell as it runs after start-up: the menu entry point, again and again.
inline void menuForever() {
  for (;;) menuEntryPoint();
}

/// A headless keyboard and clock that also remembers what a terminal would show:
/// the screen last handed to present(), as it stood at each pause tick.
class PresentingBackend : public HeadlessBackend {
 public:
  explicit PresentingBackend(std::vector<int> keys) : HeadlessBackend(std::move(keys)) {}
  void present(const ScreenBuffer& screen) override {
    HeadlessBackend::present(screen);
    shown_ = screen;
  }
  void idle() override {
    HeadlessBackend::idle();
    shownWhilePausing.push_back(shown_);
  }
  std::vector<ScreenBuffer> shownWhilePausing;

 private:
  ScreenBuffer shown_{};
};

/// Runs body on a PresentingBackend with keys; the default backend is back afterwards.
template <typename Body>
std::vector<ScreenBuffer> screensShownWhilePausing(std::vector<int> keys, Body body) {
  struct Restore {
    ~Restore() { setBackend(nullptr); }
  } restore;
  auto owned = std::make_unique<PresentingBackend>(std::move(keys));
  PresentingBackend& terminal = *owned;
  setBackend(std::move(owned));
  try {
    body();
  } catch (const ScriptEnded&) {
  }
  return std::move(terminal.shownWhilePausing);
}
