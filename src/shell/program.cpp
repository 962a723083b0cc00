#include "shell/program.h"

#include "curvenumber/curve_number_procedure.h"
#include "files/file_dialog.h"
#include "graphic/graphic_procedure.h"
#include "platform/backend.h"
#include "platform/console.h"
#include "record/shared_data.h"
#include "screen/messages.h"
#include "screen/painter.h"
#include "screen/procedure_form.h"
#include "shell/config_file.h"
#include "shell/internal_failure.h"
#include "shell/main_menu.h"
#include "shell/method_assistant.h"
#include "storage/storage_procedure.h"
#include "tabular/tabular_procedure.h"
#include "tctt/tctt_procedure.h"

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

namespace {

// The procedures of the menu's items 2..6.
void runProcedureItem(int item) {
  switch (item) {
    case 2:
      runCurveNumber();
      return;
    case 3:
      runTcTt();
      return;
    case 4:
      runGraphic();
      return;
    case 5:
      runTabular();
      return;
    default:
      runStorage();
      return;
  }
}

// Carries out what the menu asked for; the assistant's choice goes through the
// same question as the menu's Enter.
void actOn(MenuRequest request) {
  for (;;) {
    switch (request.kind) {
      case MenuRequest::runItem:
        if (request.item != 1) {
          runProcedureItem(request.item);
          return;
        }
        request = runMethodAssistant();
        if (request.kind == MenuRequest::runItem) request = requestMenuItem(request.item);
        continue;
      case MenuRequest::reinitialize:
        reinitializeProgram();
        return;
      default:
        return;
    }
  }
}

}  // namespace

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
  // A procedure that fails is over; what it stored in the shared data stays and
  // the menu shows the notice.
  runReportingFailure([] { actOn(runMainMenu()); });
}

void installHandOvers() { setHandOverProcedures({runCurveNumber, runTcTt}); }

void runProgram() {
  setFileDialogAction(fileDialog);
  installHandOvers();
  startSharedData();
  framedScreen();
  paintScreen(titleScreen);
  waitKeyUpper(0);
  for (;;) menuEntryPoint();
}
