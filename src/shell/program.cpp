#include "shell/program.h"

#include "platform/backend.h"
#include "platform/console.h"
#include "screen/messages.h"
#include "screen/painter.h"
#include "shell/config_file.h"
#include "shell/main_menu.h"
#include "shell/shared_data.h"

namespace {

constexpr int titleScreen = 6;

// A cleared screen framed by the double-line box, in the normal colour.
void framedScreen() {
  setNormalColor();
  consoleHideCursor();
  consoleClear();
  drawBox(1, 1, 25, 80);
}

}  // namespace

void startSharedData() {
  initializeSharedData();
  const ConfigurationError error = readConfiguration();
  if (error.kind == ConfigurationError::none) return;
  showConfigurationError(error);
  endProgram(1);
}

void reinitializeProgram() {
  startSharedData();
  framedScreen();
  consoleLocate(12, 30);
  consolePrint("Reinitializing ...");
  delaySeconds(3);
}

void menuEntryPoint() {
  if (shared.message.size() >= 8 && shared.message.compare(1, 7, "LOAD su") == 0) {
    shared.menuSelection = 1;
    if (shared.graphicState > 0) {
      shared.menuSelection = 4;
    } else if (shared.tabularState > 0) {
      shared.menuSelection = 5;
    }
  }
  if (shared.message == "reinit") {
    reinitializeProgram();
    return;
  }
  shared.returnLabel = "Menu";
  runMainMenu();
}

void runProgram() {
  startSharedData();
  framedScreen();
  paintScreen(titleScreen);
  waitKeyUpper(0);
  for (;;) menuEntryPoint();
}
