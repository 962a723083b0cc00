#include "graphic/graphic_procedure.h"

#include <string>

#include "graphic/graphic_fields.h"
#include "graphic/graphic_plot.h"
#include "graphic/graphic_screens.h"
#include "graphic/graphic_takeover.h"
#include "hydrology/graphic_compute.h"
#include "hydrology/unit_peak.h"
#include "platform/keys.h"
#include "record/shared_data.h"
#include "screen/messages.h"
#include "screen/procedure_form.h"

namespace {

constexpr int graphicMethod = 4;
// Help screens: the keys, then those of the identification, the watershed, the
// ponds and the storms.
constexpr int keyHelpPage = 33, identHelpPage = 34, watershedHelpPage = 35, pondHelpPage = 36,
              stormHelpPage = 37;
constexpr int plotKeyRow = 23;  // the key bar of the input screens is full

// What the procedure holds while it runs; built anew on every entry.
struct GraphicRun {
  UnitPeakTable table;
  ProcedureDescription description;
  ProcedureForm form;
};

// The shrink question is asked here; on a Y the area is checked again, confirmed.
FieldCheck checkField(GraphicRun& run, int field, std::string& text, int newField) {
  std::vector<std::string>& values = run.form.editor.values;
  FieldCheck check = checkGraphicField(run.table, field, text, values, newField);
  if (check.verdict == FieldCheck::question) {
    showMessage(check.message);
    const bool confirmed = waitKeyUpper(0) == "Y";
    showMessage("2");
    if (!confirmed) return fieldRefused("2");
    check = checkGraphicField(run.table, field, text, values, newField, true);
  }
  if (check.verdict != FieldCheck::refused) text = values[field];
  return check;
}

void compute(GraphicRun& run) {
  std::string refusal = graphicComputeRefusal(run.table);
  if (refusal.empty()) {
    shared.rainTypeIndex = findRainType(run.table, shared.rainTypeName);
    if (!computeGraphicStorms(run.table)) refusal = graphicOverflowRefusal;
  }
  if (!refusal.empty()) {
    shared.message = refusal;
    buildMessage(20);
    return;
  }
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

// The values the curve-number and Tc/Tt procedures left, on entry and after
// F9 (curveNumber) or F10: the message of the last refusal goes to `message`.
void takeOverValues(GraphicRun& run, bool curveNumber) {
  std::string pending;
  if (curveNumber) {
    const TakeOverOutcome taken = takeOverCurveNumberValues();
    if (!taken.message.empty()) pending = taken.message;
    if (taken.pondWarning) pending = pondWarningText;
  }
  const std::string tcRefusal = takeOverTcValue();
  if (!tcRefusal.empty()) pending = tcRefusal;
  if (!pending.empty()) shared.message = pending;
  fillGraphicAreaTexts(run.form.editor.values);
}

// The table is read and the values taken over; a hand-over from the curve-number
// or Tc/Tt procedure opens on the field after the one it fills.
FormStart enter(GraphicRun& run) {
  if (loadUnitPeakTable(run.table) != 0) shared.message = typeFileReadError;
  fillGraphicStormTexts(run.form.editor.values);
  takeOverValues(run, true);
  if (shared.returnLabel == "Menu") {
    flushKeyboard();
    return {graphicDescriptionPage};
  }
  shared.graphicState = 1;
  const int field = shared.returnLabel == "CN"     ? tcField
                    : shared.returnLabel == "TcTt" ? pondAcresField
                                                   : 1;
  shared.returnLabel = "Menu";
  return {graphicInput1Page, field};
}

void describe(GraphicRun& run) {
  ProcedureDescription& d = run.description;
  d.name = "GRAPHIC";
  d.handOverLabel = "Graphic";
  d.state = &shared.graphicState;
  d.identFields = 6;
  d.titleIndex = graphicMethod;
  d.pages = {{.firstField = 0, .helpPage = keyHelpPage},
             {.firstField = 1, .plotKeyRow = plotKeyRow},
             {.firstField = rainTypeField, .plotKeyRow = plotKeyRow}};
  d.plotHelp = frequencyPlotHelp();
  d.curveNumber = handOverProcedures().curveNumber;
  d.tcTt = handOverProcedures().tcTt;
  d.handOverPage = graphicInput1Page;
  d.fieldHelp = {{6, identHelpPage},
                 {tcField, watershedHelpPage},
                 {firstParkField, pondHelpPage},
                 {lastParkField, stormHelpPage}};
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
  hooks.parkMessage = [](const ProcedureForm&, int field) {
    return messageText(field == firstParkField ? 4 : 5);
  };
  hooks.compute = [&run](ProcedureForm&) { compute(run); };
  hooks.takeOver = [&run](ProcedureForm&, int key) {
    takeOverValues(run, key == keyF9);
    return key == keyF9 ? tcField : pondAcresField;
  };
  hooks.enter = [&run](ProcedureForm&) { return enter(run); };
  hooks.plotViews = [](const ProcedureForm&) {
    return shared.graphicState == 2 && plottedStormCount() > 0 ? 1 : 0;
  };
  hooks.plot = [](const ProcedureForm&, int, bool colour) {
    return drawChart(frequencyChart(), colour);
  };
}

}  // namespace

void runGraphic() {
  GraphicRun run;
  describe(run);
  runProcedure(run.form, run.description,
               readFieldTable(graphicFieldTableEntry, graphicFieldCount));
}
