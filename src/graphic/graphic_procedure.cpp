#include "graphic/graphic_procedure.h"

#include <string>

#include "curvenumber/curve_number_procedure.h"
#include "graphic/graphic_fields.h"
#include "graphic/graphic_screens.h"
#include "graphic/graphic_takeover.h"
#include "hydrology/graphic_compute.h"
#include "hydrology/unit_peak.h"
#include "platform/keys.h"
#include "record/shared_data.h"
#include "screen/messages.h"
#include "screen/procedure_form.h"
#include "tctt/tctt_procedure.h"

namespace {

constexpr int graphicMethod = 4;
constexpr int keyHelpPage = 33;
constexpr int pondPauseSeconds = 5;

// What the procedure holds while it runs; built anew on every entry.
struct GraphicRun {
  UnitPeakTable table;
  ProcedureDescription description;
  ProcedureForm form;
};

int helpTopic(int field) {
  if (field <= 6) return 34;
  if (field <= tcField) return 35;
  if (field <= firstParkField) return 36;
  return 37;
}

FieldCheck checkField(GraphicRun& run, int field, std::string& text, int newField) {
  std::vector<std::string>& values = run.form.editor.values;
  GraphicFieldOutcome outcome = checkGraphicField(run.table, field, text, values, newField);
  if (outcome.askShrink) {
    showMessage(outcome.message);
    const bool confirmed = waitKeyUpper(0) == "Y";
    showMessage("2");
    if (!confirmed) return fieldRefused("2");
    outcome = checkGraphicField(run.table, field, text, values, newField, true);
  }
  if (outcome.refused) return fieldRefused(outcome.message);
  text = values[field];
  FieldCheck check;
  check.nextField = outcome.nextField;
  if (outcome.pondWarning) {
    check.verdict = FieldCheck::warning;
    check.message = outcome.message;
    check.pauseSeconds = pondPauseSeconds;
  }
  return check;
}

void compute(GraphicRun& run) {
  const std::string refusal = graphicComputeRefusal(run.table);
  if (!refusal.empty()) {
    shared.message = refusal;
    buildMessage(20);
    return;
  }
  shared.rainTypeIndex = findRainType(run.table, shared.rainTypeName);
  computeGraphicStorms(run.table);
  shared.graphicState = 2;
  if (shared.storageState > 0) shared.storageState = 1;
  // The text being edited is dropped; the results stand beside the storms.
  ProcedureForm& form = run.form;
  const int field =
      form.page == graphicInput2Page ? form.editor.field : form.lastField[graphicInput2Page];
  if (form.page == graphicInput1Page) form.lastField[graphicInput1Page] = form.editor.field;
  showFormPage(form, graphicInput2Page, field);
  drawGraphicResults();
}

// The values the curve-number (F9) or Tc/Tt (F10) procedure handed back; the
// cursor goes to the field after the one they fill.
int takeOver(GraphicRun& run, int key) {
  std::string pending;
  if (key == keyF9) {
    const TakeOverOutcome taken = takeOverCurveNumberValues();
    if (!taken.message.empty()) pending = taken.message;
    if (taken.pondWarning) pending = pondWarningText;
  }
  const std::string tcRefusal = takeOverTcValue();
  if (!tcRefusal.empty()) pending = tcRefusal;
  if (!pending.empty()) shared.message = pending;
  fillGraphicAreaTexts(run.form.editor.values);
  return key == keyF9 ? tcField : pondAcresField;
}

void describe(GraphicRun& run) {
  ProcedureDescription& d = run.description;
  d.name = "GRAPHIC";
  d.handOverLabel = "Graphic";
  d.state = &shared.graphicState;
  d.identFields = 6;
  d.titleIndex = graphicMethod;
  d.pages = {
      {.firstField = 0, .helpPage = keyHelpPage}, {.firstField = 1}, {.firstField = rainTypeField}};
  d.curveNumber = runCurveNumber;
  d.tcTt = runTcTt;
  d.handOverPage = graphicInput1Page;
  ProcedureHooks& hooks = d.hooks;
  hooks.paint = [&run](ProcedureForm& form) {
    paintGraphicPage(form.page, form.editor.table, form.editor.values, run.table.userRainType);
  };
  hooks.check = [&run](ProcedureForm&, int field, std::string& text, int newField) {
    return checkField(run, field, text, newField);
  };
  hooks.refresh = [](ProcedureForm& form) {
    if (form.page == graphicInput1Page) drawGraphicMarks(form.editor.table);
  };
  hooks.countyChanged = [](ProcedureForm& form) { fillGraphicStormTexts(form.editor.values); };
  hooks.helpTopic = [](const ProcedureForm&, int field) { return helpTopic(field); };
  hooks.parkMessage = [](const ProcedureForm&, int field) {
    return messageText(field == firstParkField ? 4 : 5);
  };
  hooks.action = [&run](ProcedureForm&, int key) {
    if (key == keyF7) {
      compute(run);
    } else {
      return false;
    }
    return true;
  };
  hooks.takeOver = [&run](ProcedureForm&, int key) { return takeOver(run, key); };
}

}  // namespace

void runGraphic() {
  announceProcedure("GRAPHIC");
  GraphicRun run;
  loadUnitPeakTable(run.table);
  std::string pending = shared.message;  // the TYPE.RF error, if any
  shared.message.clear();
  describe(run);
  ProcedureForm& form = run.form;
  openProcedureForm(form, run.description,
                    readFieldTable(graphicFieldTableEntry, graphicFieldCount));
  fillGraphicStormTexts(form.editor.values);

  const TakeOverOutcome taken = takeOverCurveNumberValues();
  const std::string tcRefusal = takeOverTcValue();
  if (!taken.message.empty()) pending = taken.message;
  if (taken.pondWarning) pending = pondWarningText;
  if (!tcRefusal.empty()) pending = tcRefusal;
  shared.currentMethod = graphicMethod;
  fillGraphicAreaTexts(form.editor.values);

  int page = graphicDescriptionPage;
  int field = 0;
  if (shared.returnLabel == "Menu") {
    flushKeyboard();
  } else {
    shared.graphicState = 1;
    field = shared.returnLabel == "CN"     ? tcField
            : shared.returnLabel == "TcTt" ? pondAcresField
                                           : 1;
    shared.returnLabel = "Menu";
    page = graphicInput1Page;
  }
  shared.message = pending;
  showFormPage(form, page, field);
  runProcedureForm(form);
}
