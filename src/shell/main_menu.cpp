/*
 * Draws the six-item menu and turns keys into MenuRequest values that the caller carries out.
 * runMainMenu loops over menuKey until a request other than stayInMenu comes back. The highlighted
 * item is kept in shared.menuSelection, so it is still there when the menu is drawn again. The
 * file dialogs run from within the key handling, but their empty request ends the loop, and the
 * caller decides what comes next.
 */
#include "shell/main_menu.h"

#include <string>

#include "files/file_dialog.h"
#include "platform/backend.h"
#include "platform/console.h"
#include "platform/keys.h"
#include "platform/number_text.h"
#include "record/shared_data.h"
#include "screen/colour_roles.h"
#include "screen/help.h"
#include "screen/messages.h"
#include "screen/painter.h"
#include "screen/print_checks.h"
#include "screen/procedure_form.h"

namespace {

constexpr int menuScreen = 1;
constexpr int menuMethod = 1;
constexpr int firstKeyHelpPage = 2;
constexpr int itemCount = 6;
constexpr int selectionRow = 19;
constexpr int selectionColumn = 33;

// Items stand on every second row: item 1 on row 7, item 6 on row 17, two rows above the selection
// line.
int itemRow(int item) { return 2 * item + 5; }

void printItem(int item, bool highlighted) {
  setColour(highlighted ? ColourRole::highlight : ColourRole::normal);
  consoleLocate(itemRow(item), 21);
  consolePrint(printedNumber(static_cast<float>(item)) + "= " + shared.methodTitle[item]);
  setNormalColor();
}

// Moves the highlight from item previous (0: none shown) to item and shows its
// number blinking after "SELECTION = ".
void highlightItem(int previous, int item) {
  // The old item is repainted before the new one, so the highlight survives when both are the same
  // item.
  if (previous >= 1 && previous <= itemCount) printItem(previous, false);
  printItem(item, true);
  setColour(ColourRole::blinkingHighlight);
  consoleLocate(selectionRow, selectionColumn);
  consolePrint(printedNumber(static_cast<float>(item)));
  setNormalColor();
  shared.menuSelection = static_cast<int16_t>(item);
}

void clearMessageLine() { showMessage("2"); }

// The graphical and the tabular method never hold data together: starting one
// while the other has data discards everything once the user agrees.
MenuRequest confirmSwitch(const std::string& method) {
  showMessage(" " + method + " execution will force system initialization. Type (Y) if OK ");
  if (waitKeyUpper(0) == "Y") return {MenuRequest::reinitialize};
  clearMessageLine();
  return {MenuRequest::stayInMenu};
}

// Handles one key of the menu loop.
constexpr MenuRequest stay{MenuRequest::stayInMenu};

MenuRequest menuKey(int key) {
  // A digit only moves the highlight and Enter starts the item; '4' - '0' gives item 4.
  if (key >= '1' && key <= '0' + itemCount) {
    highlightItem(shared.menuSelection, key - '0');
    clearMessageLine();
    return stay;
  }
  switch (key) {
    case keyEnter:
      return requestMenuItem(shared.menuSelection);
    case keyUp:
      // The highlight wraps round: up from item 1 goes to item 6, and down from item 6 to item 1.
      highlightItem(shared.menuSelection,
                    shared.menuSelection == 1 ? itemCount : shared.menuSelection - 1);
      return stay;
    case keyDown:
      highlightItem(shared.menuSelection,
                    shared.menuSelection == itemCount ? 1 : shared.menuSelection + 1);
      return stay;
    case keyEsc:
      showMessage(" Verify a return to DOS by pressing (Y), any other key to cancel ");
      if (waitKeyUpper(0) == "Y") {
        setNormalColor();
        consoleClear();
        consolePresent();
        endProgram(0);
      }
      clearMessageLine();
      return stay;
    case keyF1: {
      int page = firstKeyHelpPage;
      showHelp(page, "");
      // A stay request keeps the loop going without a redraw, so the menu has to be drawn again
      // here after the help pages.
      drawMainMenu();
      return stay;
    }
    case keyF2: {
      const std::string refusal = printRefusal(menuMethod);
      if (refusal.empty()) {
        fileDialog("PRINT");
        // The empty request has kind none, not stayInMenu, and therefore ends the loop in
        // runMainMenu.
        return {};
      }
      showMessage(refusal);
      return stay;
    }
    case keyF3:
      fileDialog("LOAD");
      return {};
    case keyF4:
      fileDialog("SAVE");
      return {};
    case keyF5:
      confirmDos();
      clearMessageLine();
      return stay;
    case keyF6:
      confirmZero();
      // The answer of confirmZero is read from shared.message, so it is tested before the message
      // line is used again.
      if (shared.message == "reinit") return {MenuRequest::reinitialize};
      clearMessageLine();
      return stay;
    case keyF7:
    case keyF8:
    case keyF9:
    case keyF10:
      buildMessage(-key);
      return stay;
    default:
      buildMessage(21);
      return stay;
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
  // With 0 as the previous item nothing is repainted; the loop above has just drawn all items
  // plain.
  highlightItem(0, shared.menuSelection);
}

MenuRequest runMainMenu() {
  drawMainMenu();
  for (;;) {
    const MenuRequest request = menuKey(pollKey());
    if (request.kind != MenuRequest::stayInMenu) return request;
  }
}

MenuRequest requestMenuItem(int item) {
  // Only data of the other method raise the question: item 4 with tabularState 0 runs at once,
  // even when graphic data exist.
  if (item == 4 && shared.tabularState > 0) return confirmSwitch("GRAPHIC");
  if (item == 5 && shared.graphicState > 0) return confirmSwitch("TABULAR");
  return {MenuRequest::runItem, item};
}
