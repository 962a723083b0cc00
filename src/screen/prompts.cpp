/*
 * Reads short answers typed at a fixed place on the screen, and holds the yes/no questions and the
 * subarea name check. The prompt loop changes its text key by key and redraws the whole area after
 * each one, until a key ends it; the caller gets the text and, in answer, the ending key. The
 * confirmations and the name check work through the shared record.
 */
#include "platform/backend.h"
#include "platform/console.h"
#include "platform/keys.h"
#include "platform/text_case.h"
#include "record/shared_data.h"
#include "screen/colour_roles.h"
#include "screen/messages.h"

namespace {

// The prompt's area: the text in hi, then (while typing) a blinking "_", then
// blanks up to one column past the length, so that erased characters vanish.
void drawPrompt(const std::string& text, int row, int column, int length, int fg, int bg, int hi,
                bool done) {
  consoleLocate(row, column);
  consoleColor(hi, bg);
  consolePrint(text);
  int used = static_cast<int>(text.size());
  if (!done) {
    // Adding 16 to a text-mode foreground colour makes it blink.
    consoleColor(hi + 16, bg);
    consolePrint("_");
    ++used;
  }
  consoleColor(fg, bg);
  // While typing, text and cursor mark fill length + 1 columns with the blanks: for length 6 and
  // "AB", 3 are used and 4 blanks follow. A full text leaves none.
  if (used < length + 1) consolePrint(std::string(length + 1 - used, ' '));
}

}  // namespace

std::string readPromptLine(std::string_view allowed, int row, int column, int length,
                           ColourRole area, std::string_view initial, int& answer,
                           bool backspaceAtStartEnds) {
  const ColourScheme colours = configuredColours();
  const ColourPair pair = roleColours(colours, area);
  return readPromptLine(allowed, row, column, length, pair.foreground, pair.background,
                        colours.highlightFg, initial, answer, backspaceAtStartEnds);
}

std::string readPromptLine(std::string_view allowed, int row, int column, int length, int fg,
                           int bg, int hi, std::string_view initial, int& answer,
                           bool backspaceAtStartEnds) {
  consoleHideCursor();
  std::string text(initial);
  drawPrompt(text, row, column, length, fg, bg, hi, false);
  bool done = false;
  while (!done) {
    const int key = pollKey();
    if (key == keyBackspace) {
      if (text.empty() && backspaceAtStartEnds) {
        answer = keyBackspace;
        done = true;
      } else if (text.empty()) {
        beep();
      } else {
        text.pop_back();
      }
    } else if (key == keyEnter) {
      answer = keyEnter;
      done = true;
    } else if (key == keyEsc) {
      answer = keyEsc;
      // Esc discards the text, so the caller tells it from an empty entry by answer.
      text.clear();
      done = true;
    } else if (key > 0 && key < 256 &&
               allowed.find(upperCasedLetter(static_cast<char>(key))) != std::string_view::npos) {
      if (static_cast<int>(text.size()) < length) {
        text += static_cast<char>(key);
        // A one-character prompt ends with its first accepted key, without Enter, and answer holds
        // that key.
        if (length == 1) {
          answer = key;
          done = true;
        }
      } else {
        beep();
      }
    } else {
      beep();
    }
    drawPrompt(text, row, column, length, fg, bg, hi, done);
  }
  setColour(ColourRole::normal);
  return text;
}

void confirmDos() {
  shared.message = "return to DOS";
  buildMessage(6);
  if (waitKeyUpper(0) == "Y") {
    setColour(ColourRole::normal);
    consoleClear();
    consolePresent();
    endProgram(0);
  }
}

void confirmZero() {
  showMessage(" FULL system initialization requested - ARE YOU SURE? (Y-yes N-no) ");
  // handOver in the procedure form ends the calling procedure when it finds this word.
  if (waitKeyUpper(1) == "Y") shared.message = "reinit";
}

// Case is ignored, so "Mill" and "MILL" clash. The slot itself is skipped, so a subarea can keep
// its own name; empty slots are skipped too, so an empty name is never in use.
bool subareaNameInUse(const std::string& name, int slot) {
  const std::string wanted = upperCased(name);
  for (int other = 1; other <= 10; ++other) {
    if (other == slot || shared.subareaName[other].empty()) continue;
    if (upperCased(shared.subareaName[other]) == wanted) return true;
  }
  return false;
}

int checkSubareaName(const std::string& name) {
  if (subareaNameInUse(name, shared.currentSubarea)) {
    showMessage(" Subarea name has already been used" + shared.entryIgnored);
    return 1;
  }
  shared.subareaName[shared.currentSubarea] = name;
  return 0;
}
