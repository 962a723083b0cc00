#include "platform/backend.h"
#include "platform/console.h"
#include "platform/keys.h"
#include "platform/text_case.h"
#include "record/shared_data.h"
#include "screen/colour_roles.h"
#include "screen/help.h"
#include "screen/messages.h"

namespace {

constexpr int pollTimeoutMs = 50;

// The NUM/CAPS indicator at row 24, columns 72-79. The text position and colour
// of the caller are kept, so a poll never disturbs what is being drawn.
void showShiftIndicator(int shiftBits) {
  ScreenBuffer& screen = consoleBuffer();
  const int row = screen.cursorRow;
  const int column = screen.cursorColumn;
  const uint8_t attribute = screen.attribute;
  const bool num = (shiftBits & shiftNumLock) != 0;
  const bool caps = (shiftBits & shiftCapsLock) != 0;

  consoleHideCursor();
  consoleLocate(24, 72);
  setColour(ColourRole::normal);
  if (num && caps) {
    setColour(ColourRole::message);
    consolePrint("CAPS NUM");
  } else if (caps) {
    setColour(ColourRole::message);
    consolePrint("CAPS ");
    setColour(ColourRole::normal);
    consolePrint("   ");
  } else if (num) {
    consolePrint("     ");
    setColour(ColourRole::message);
    consolePrint("NUM");
  } else {
    consolePrint("        ");
  }
  screen.cursorRow = row;
  screen.cursorColumn = column;
  screen.attribute = attribute;
}

// The next key; with indicator the NUM/CAPS cells are kept current while waiting.
// While a dialog runs, F1 opens its help window and the wait goes on.
int nextKey(bool indicator) {
  for (;;) {
    int shownBits = -1;
    int key = keyNone;
    while (key == keyNone) {
      if (indicator) {
        const int bits = backend().shiftState() & (shiftNumLock | shiftCapsLock);
        if (bits != shownBits) showShiftIndicator(bits);
        shownBits = bits;
      }
      consolePresent();
      key = backend().readKey(pollTimeoutMs);
    }
    if (key != keyF1 || !shared.dialogHelpEnabled) return key;
    showDialogHelp(shared.dialogMode);
  }
}

bool sameSecond(const ClockTime& a, const ClockTime& b) {
  return a.second == b.second && a.minute == b.minute && a.hour == b.hour && a.day == b.day;
}

}  // namespace

int pollKey() { return nextKey(true); }

void flushKeyboard() { backend().discardTypeahead(); }

void delaySeconds(int count) {
  // What was drawn before a pause must be on the terminal during it.
  consolePresent();
  for (int i = 0; i < count; ++i) {
    const ClockTime start = backend().now();
    while (sameSecond(backend().now(), start)) backend().idle();
  }
  // Keys typed while the pause showed its text were typed at nothing: an Esc would
  // otherwise ask the screen after it to quit.
  flushKeyboard();
}

std::string waitKeyUpper(int mode) {
  for (;;) {
    const int key = nextKey(false);
    std::string text;
    if (key > 0) {
      text = std::string(1, static_cast<char>(key));
      if (key < 128) text[0] = upperCasedLetter(text[0]);
    } else {
      // An extended key reads as a NUL followed by its scan code.
      text = std::string(1, '\0') + static_cast<char>(-key);
    }
    if (mode != 1 || text == "Y" || text == "N" || key == keyEsc) return text;
    beep();
  }
}
