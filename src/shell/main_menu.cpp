#include "shell/main_menu.h"

#include <string>

#include "graphic/graphic_procedure.h"
#include "platform/backend.h"
#include "platform/console.h"
#include "platform/keys.h"
#include "screen/help.h"
#include "screen/messages.h"
#include "screen/number_text.h"
#include "screen/painter.h"
#include "shell/internal_failure.h"
#include "shell/method_assistant.h"
#include "shell/program.h"
#include "shell/shared_data.h"

namespace {

constexpr int menuScreen = 1;
constexpr int firstKeyHelpPage = 2;
constexpr int itemCount = 6;
constexpr int selectionRow = 19;
constexpr int selectionColumn = 33;

int itemRow(int item) { return 2 * item + 5; }

void printItem(int item, bool highlighted) {
  consoleColor(highlighted ? shared.colorHighlightFg : shared.colorNormalFg, shared.colorBg);
  consoleLocate(itemRow(item), 21);
  consolePrint(printedNumber(static_cast<float>(item)) + "= " + shared.methodTitle[item]);
  setNormalColor();
}

// Moves the highlight from item previous (0: none shown) to item and shows its
// number blinking after "SELECTION = ".
void highlightItem(int previous, int item) {
  if (previous >= 1 && previous <= itemCount) printItem(previous, false);
  printItem(item, true);
  consoleColor(shared.colorHighlightFg + 16, shared.colorBg);
  consoleLocate(selectionRow, selectionColumn);
  consolePrint(printedNumber(static_cast<float>(item)));
  setNormalColor();
  shared.menuSelection = static_cast<int16_t>(item);
}

void clearMessageLine() { showMessage("2"); }

// Procedures and dialogs of this version that are not part of it yet leave
// their notice for the menu, which shows it when it is drawn again.
bool notAvailable(const std::string& what) {
  shared.message = " " + what + " is not available in this version ";
  return true;
}

bool runProcedure(int item) {
  switch (item) {
    case 1:
      runMethodAssistant();
      return true;
    case 2:
      return notAvailable("CURVE NUMBER procedure");
    case 3:
      return notAvailable("TC/TT procedure");
    case 4:
      runGraphic();
      return true;
    case 5:
      return notAvailable("TABULAR procedure");
    default:
      return notAvailable("STORAGE procedure");
  }
}

// The graphical and the tabular method never hold data together: starting one
// while the other has data discards everything once the user agrees.
bool confirmSwitch(const std::string& method) {
  showMessage(" " + method + " execution will force system initialization. Type (Y) if OK ");
  if (waitKeyUpper(0) == "Y") {
    reinitializeProgram();
    return true;
  }
  clearMessageLine();
  return false;
}

// The first method whose data changed since its last compute, "" when none.
std::string uncomputedMethod() {
  if (shared.graphicState == 1) return "GRAPHIC";
  if (shared.tabularState == 1) return "TABULAR";
  if (shared.storageState == 1) return "STORAGE";
  return "";
}

// Handles one key of the menu loop; true when control goes to the menu entry point.
bool menuKey(int key) {
  if (key >= '1' && key <= '0' + itemCount) {
    highlightItem(shared.menuSelection, key - '0');
    clearMessageLine();
    return false;
  }
  switch (key) {
    case keyEnter: {
      // A procedure that fails is over; what it stored in the shared data stays
      // and the menu shows the notice.
      bool toEntryPoint = true;
      runReportingFailure([&] { toEntryPoint = runMenuItem(shared.menuSelection); });
      return toEntryPoint;
    }
    case keyUp:
      highlightItem(shared.menuSelection,
                    shared.menuSelection == 1 ? itemCount : shared.menuSelection - 1);
      return false;
    case keyDown:
      highlightItem(shared.menuSelection,
                    shared.menuSelection == itemCount ? 1 : shared.menuSelection + 1);
      return false;
    case keyEsc:
      showMessage(" Verify a return to DOS by pressing (Y), any other key to cancel ");
      if (waitKeyUpper(0) == "Y") {
        setNormalColor();
        consoleClear();
        consolePresent();
        endProgram(0);
      }
      clearMessageLine();
      return false;
    case keyF1: {
      int page = firstKeyHelpPage;
      showHelp(page, "");
      drawMainMenu();
      return false;
    }
    case keyF2: {
      const std::string method = uncomputedMethod();
      if (method.empty()) return notAvailable("PRINT dialog");
      shared.message = method;
      buildMessage(1);
      return false;
    }
    case keyF3:
      return notAvailable("LOAD dialog");
    case keyF4:
      return notAvailable("SAVE dialog");
    case keyF5:
      confirmDos();
      clearMessageLine();
      return false;
    case keyF6:
      confirmZero();
      if (shared.message == "reinit") {
        reinitializeProgram();
        return true;
      }
      clearMessageLine();
      return false;
    case keyF7:
    case keyF8:
    case keyF9:
    case keyF10:
      buildMessage(-key);
      return false;
    default:
      buildMessage(21);
      return false;
  }
}

}  // namespace

void drawMainMenu() {
  setNormalColor();
  consoleHideCursor();
  consoleClear();
  drawBox(1, 1, 25, 80);
  paintScreen(menuScreen);
  // The up and down arrows, and a triangle that joins the two line characters
  // after it into the Enter-key symbol.
  consoleLocate(22, 33);
  consolePrint("\x18\x19");
  consoleLocate(22, 58);
  consolePrint("\x11");
  for (int item = 1; item <= itemCount; ++item) printItem(item, false);
  highlightItem(0, shared.menuSelection);
}

void runMainMenu() {
  drawMainMenu();
  while (!menuKey(pollKey())) {
  }
}

bool runMenuItem(int item) {
  if (item == 4 && shared.tabularState > 0) return confirmSwitch("GRAPHIC");
  if (item == 5 && shared.graphicState > 0) return confirmSwitch("TABULAR");
  return runProcedure(item);
}
