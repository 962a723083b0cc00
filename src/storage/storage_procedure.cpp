#include "storage/storage_procedure.h"

#include <algorithm>
#include <string>

#include "hydrology/storage_compute.h"
#include "hydrology/storage_curve.h"
#include "record/shared_data.h"
#include "screen/field_editor.h"
#include "screen/messages.h"
#include "screen/procedure_form.h"
#include "storage/storage_fields.h"
#include "storage/storage_plot.h"
#include "storage/storage_refusals.h"
#include "storage/storage_screens.h"
#include "storage/storage_takeover.h"

namespace {

constexpr int storageMethod = 6;
// Help screens: the description, then those of the identification, the runoff
// and the routing.
constexpr int descriptionHelpPage = 52, identHelpPage = 53, runoffHelpPage = 54,
              routingHelpPage = 55;
constexpr int computeAbortedMessage = 20;
constexpr int plotKeyRow = 25;
constexpr const char* parkHint = "1End of input, press a cursor/page/function key to continue ";

// What the procedure holds while it runs; built anew on every entry.
struct StorageRun {
  StorageCoefficients table;
  ProcedureDescription description;
  ProcedureForm form;
};

FieldCheck checkField(StorageRun& run, int field, std::string& text, int newField) {
  FieldForm& editor = run.form.editor;
  FieldCheck check = checkStorageField(run.table, field, text, editor.values, newField);
  if (check.verdict == FieldCheck::refused) {
    // A refused acre-feet volume above the runoff also empties the inches.
    if (field == storageAcreFeetField)
      showFieldText(editor.table, editor.values[storageInchesField], storageInchesField);
    return check;
  }
  // The move goes on by the runoff mode the field has just set.
  if (check.nextField == 0) {
    const int target = storageMoveTarget(field, newField);
    if (target != newField) check.nextField = target;
  }
  return check;
}

// A move out of an unchanged field follows the runoff mode at once; a changed
// one is checked first, and its check decides by the new mode.
void followRunoffMode(ProcedureForm& form, int from, int& to, int& position) {
  const FieldForm& editor = form.editor;
  if (editor.buffer != editor.values[from]) return;
  const int target = storageMoveTarget(from, to);
  if (target == to) return;
  if (position > 1) position = std::max(1, static_cast<int>(editor.values[target].size()));
  to = target;
}

void abortCompute(const std::string& reason) {
  shared.message = reason;
  buildMessage(computeAbortedMessage);
}

void compute(StorageRun& run) {
  const std::string missing = storageMissingInput();
  if (!missing.empty()) return abortCompute(missing);
  if (shared.storageRoutingMode == 0) {
    showMessage(" Enter Peak Outflow or a Storage Volume before computation ");
    return;
  }
  // The text being edited is dropped.
  FieldForm& editor = run.form.editor;
  editor.buffer = editor.values[editor.field];
  editor.position = 1;
  showFieldText(editor.table, editor.buffer, editor.field);

  shared.storageTypeIndex =
      static_cast<int16_t>(storageTypeIndexOf(run.table, shared.storageTypeName));
  const std::string refusal = computeStorage(run.table);
  if (!refusal.empty()) return abortCompute(refusal);
  showMessage("2");
  drawStorageResult(editor.values[storageRunoffField].empty());
  waitKeyUpper(0);
  clearStorageResult();
  shared.storageState = 2;
}

bool handOverAllowed() { return shared.graphicState < 1 && shared.tabularState < 1; }

// The curve-number procedure handed slot 11 back: its area and CN, the runoff
// from them, and the cursor on the CN.
int takeOver(StorageRun& run) {
  const std::string refusal = takeOverCurveNumber(shared.returnLabel == "CN");
  shared.storageState = 1;
  if (shared.storageRunoffMode == 1) computeStorageRunoff();
  fillStorageTexts(run.form.editor.values);
  if (!refusal.empty()) shared.message = refusal;
  return storageCNField;
}

// The coefficients are read and the watershed taken over from the other
// procedures; the description page comes first.
FormStart enter(StorageRun& run) {
  flushKeyboard();
  std::string pending;
  if (loadStorageCoefficients(run.table) != 0) pending = volumeFileReadError;
  const std::string typeRefusal = takeOverOtherMethod(run.table);
  if (!typeRefusal.empty()) pending = typeRefusal;
  const std::string areaRefusal = takeOverCurveNumber(false);
  if (!areaRefusal.empty()) pending = areaRefusal;
  if (shared.storageRunoffMode == 1) computeStorageRunoff();
  std::vector<std::string>& texts = run.form.editor.values;
  fillStorageTexts(texts);
  if (shared.graphicState > 0 && !shared.storageFrequency.empty()) linkStorageFrequency(texts, 0);
  shared.message = pending;
  return {storageDescriptionPage};
}

void describe(StorageRun& run) {
  ProcedureDescription& d = run.description;
  d.name = "STORAGE";
  d.handOverLabel = "Storage";
  d.state = &shared.storageState;
  d.identFields = 6;
  d.titleIndex = storageMethod;
  d.pages = {{.firstField = 0, .helpPage = descriptionHelpPage},
             {.firstField = 1, .plotKeyRow = plotKeyRow}};
  d.plotHelp = storagePlotHelp();
  d.curveNumber = handOverProcedures().curveNumber;
  d.handOverPage = storageInputPage;
  // The curve number belongs with the rainfall it turns into runoff.
  d.fieldHelp = {{6, identHelpPage},
                 {storageRainField, runoffHelpPage},
                 {storageRunoffField, routingHelpPage},
                 {storageCNField, runoffHelpPage},
                 {storageFieldCount, routingHelpPage}};
  ProcedureHooks& hooks = d.hooks;
  hooks.paint = [&run](ProcedureForm& form) {
    paintStoragePage(form.page, form.editor.table, form.editor.values, run.table.userStorageType);
  };
  hooks.check = [&run](ProcedureForm&, int field, std::string& text, int newField) {
    return checkField(run, field, text, newField);
  };
  hooks.refresh = [](ProcedureForm& form) { drawStorageMarks(form.editor.table); };
  hooks.parkMessage = [](const ProcedureForm&, int) { return std::string(parkHint); };
  hooks.redirect = followRunoffMode;
  hooks.handOverAllowed = [](const ProcedureForm&, int) { return handOverAllowed(); };
  hooks.compute = [&run](ProcedureForm&) { compute(run); };
  hooks.takeOver = [&run](ProcedureForm&, int) { return takeOver(run); };
  hooks.enter = [&run](ProcedureForm&) { return enter(run); };
  hooks.plotViews = [](const ProcedureForm&) { return shared.storageState == 2 ? 1 : 0; };
  hooks.plot = [&run](const ProcedureForm&, int, bool colour) {
    return drawChart(storageChart(run.table, shared.storageTypeIndex), colour);
  };
}

}  // namespace

void runStorage() {
  StorageRun run;
  describe(run);
  runProcedure(run.form, run.description,
               readFieldTable(storageFieldTableEntry, storageFieldCount));
}
