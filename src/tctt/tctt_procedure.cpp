#include "tctt/tctt_procedure.h"

#include <string>

#include "platform/keys.h"
#include "platform/number_text.h"
#include "record/computed_marks.h"
#include "record/shared_data.h"
#include "screen/field_editor.h"
#include "screen/messages.h"
#include "screen/procedure_form.h"
#include "tctt/tctt_fields.h"
#include "tctt/tctt_screens.h"

namespace {

constexpr int tcTtMethod = 3;
constexpr int keyHelpPage = 24;
constexpr int identHelpPage = 25;
constexpr int selectionHelpPage = 26;
constexpr int segmentHelpPage = 27;

// What the procedure holds while it runs; built anew on every entry.
struct TcTtRun {
  ProcedureDescription description;
  ProcedureForm form;
  int16_t changed = 0;  // the editor's changed flag: this procedure has no method state
  std::string caller;   // "Menu", "Tabular" or "Graphic"
  bool fromGraphic = false;
  int subarea = 1;                      // the subarea of the Tc and Tt screens
  int selectionField = firstNameField;  // the selection cursor the Tc/Tt Esc returns to
  int selectionPosition = 1;
  bool tcOpensOnRain = false;  // the Tc screen opens with the cursor on the rainfall
};

std::string parkText(const TcTtRun& run, int field) {
  if (field == selectionParkField)
    return "1End of Subarea screen, press PgDn to display subarea Tc screen ";
  if (field == tcParkField)
    return run.fromGraphic ? "1End of Tc screen, press ESC to return to GRAPHIC method "
                           : "1End of Subarea Tc screen, press PgDn to display subarea Tt screen ";
  return "1End of Subarea Tt screen, press cursor/page/F8 key to continue ";
}

// PgDn on the selection screen opens the Tc screen of the subarea whose name
// field the cursor stood in when the key was pressed; any other field gives
// subarea 1 and the selection cursor goes to its name.
void selectSubarea(TcTtRun& run) {
  ProcedureForm& form = run.form;
  const int field = form.editor.pageKeyField;
  const bool onName = field >= firstNameField && field <= lastNameField;
  run.selectionField = onName ? field : firstNameField;
  run.selectionPosition = onName ? form.editor.pageKeyPosition : 1;
  run.subarea = run.selectionField - firstNameField + 1;
  shared.currentSubarea = static_cast<int16_t>(run.subarea);
  loadSegmentTexts(run.subarea, form.editor.values);
  form.lastField[tcPage] = rainField;
  form.lastPosition[tcPage] = 1;
  form.lastField[ttPage] = firstTtField;
  form.lastPosition[ttPage] = 1;
  run.tcOpensOnRain = true;
}

int turnTcTtPage(TcTtRun& run, int key) {
  switch (run.form.page) {
    case tcTtIntroPage:
      return tcTtSelectionPage;
    case tcTtSelectionPage:
      if (key == keyPgUp) return tcTtIntroPage;
      selectSubarea(run);
      return tcPage;
    case tcPage:
      return run.fromGraphic ? -1 : ttPage;
    default:
      return tcPage;
  }
}

// The county's 2-year rainfall offered when the Tc screen opens on the rainfall:
// taken silently into an empty field, else after a Y to the question.
void offerCountyRain(TcTtRun& run) {
  const std::string county = shared.rain2yrDefault;
  const int s = run.subarea;
  if (county.empty() || leadingNumber(county) == leadingNumber(shared.rain2yr[s])) return;
  const bool asked = !shared.rain2yr[s].empty();
  if (asked) {
    showMessage(" 2-yr rain amt not = to county's 2-yr amt - change it (Y/N)?  ");
    const bool change = waitKeyUpper(0) == "Y";
    showMessage("2");
    if (!change) return;
  }
  FieldForm& editor = run.form.editor;
  const FieldCheck check = checkTcTtField(s, rainField, county, editor.values);
  if (check.verdict == FieldCheck::refused) {
    if (asked) showMessage(check.message);
    return;
  }
  if (editor.field == rainField) editor.buffer = editor.values[rainField];
  showFieldText(editor.table, editor.values[rainField], rainField);
  drawSegmentTimes(tcPage, s);
}

void paintTcTtForm(TcTtRun& run, ProcedureForm& form) {
  const bool entryScreen = form.page == tcPage || form.page == ttPage;
  shared.returnLabel = entryScreen && !run.fromGraphic ? "Select" : run.caller;
  paintTcTtPage(form.page, form.editor.table, form.editor.values, run.subarea, !run.fromGraphic);
  const bool onRain = run.tcOpensOnRain || (run.fromGraphic && form.editor.field == rainField);
  run.tcOpensOnRain = false;
  if (form.page == tcPage && onRain) offerCountyRain(run);
}

bool endTcTtScreen(TcTtRun& run, ProcedureForm& form) {
  if (run.fromGraphic || (form.page != tcPage && form.page != ttPage)) return true;
  showFormPage(form, tcTtSelectionPage, run.selectionField, run.selectionPosition);
  return false;
}

// The times as the callers take them: rounded to 2 decimals, unmarked when 0.
void handBack() {
  for (int s = 1; s <= 10; ++s) {
    shared.subareaTc[s] = static_cast<float>(roundTo(shared.subareaTc[s], 2));
    shared.subareaTt[s] = static_cast<float>(roundTo(shared.subareaTt[s], 2));
    if (!(shared.subareaTc[s] > 0)) setComputedMark(4 * s - 1, ' ');
    if (!(shared.subareaTt[s] > 0)) setComputedMark(4 * s, ' ');
  }
}

// The callers find "TcTt" in `returnLabel` and, unless a load or a reset ended
// the procedure, the times rounded.
void leaveTcTt() {
  shared.returnLabel = "TcTt";
  if (projectWasLoaded() || shared.message == "reinit") return;
  shared.message = "2";
  handBack();
}

// The graphical procedure hands over straight to the Tc screen, its cursor on the
// rainfall; the others come to the introduction.
FormStart enterTcTt(TcTtRun& run, ProcedureForm& form) {
  shared.currentSubarea = 1;
  for (int s = 1; s <= 10; ++s) form.editor.values[firstNameField + s - 1] = shared.subareaName[s];
  loadSegmentTexts(1, form.editor.values);
  if (!run.fromGraphic) return {tcTtIntroPage};
  run.tcOpensOnRain = true;
  return {tcPage, rainField};
}

void describe(TcTtRun& run) {
  ProcedureDescription& d = run.description;
  d.name = "TcTt";
  d.state = &run.changed;
  d.identFields = 6;
  d.titleIndex = tcTtMethod;
  const std::string context = run.fromGraphic ? "" : "Select";
  const FormPage entry{.rememberColumn = true, .parkHoldsCursor = false};
  FormPage tc = entry;
  tc.firstField = rainField;
  tc.helpContext = context;
  FormPage tt = tc;
  tt.firstField = firstTtField;
  FormPage selection = entry;
  selection.firstField = 1;
  d.pages = {{.firstField = 0, .helpPage = keyHelpPage}, selection, tc, tt};
  d.fieldHelp = {{6, identHelpPage},
                 {selectionParkField, selectionHelpPage},
                 {tcTtFieldCount, segmentHelpPage}};
  ProcedureHooks& hooks = d.hooks;
  hooks.paint = [&run](ProcedureForm& form) { paintTcTtForm(run, form); };
  hooks.check = [&run](ProcedureForm& form, int field, std::string& text, int) {
    return checkTcTtField(run.subarea, field, text, form.editor.values);
  };
  hooks.refresh = [&run](ProcedureForm& form) {
    if (form.page == tcTtSelectionPage) {
      drawSubareaSummary();
    } else {
      drawSegmentTimes(form.page, run.subarea);
    }
  };
  hooks.countyChanged = [](ProcedureForm&) {
    recomputeSheetFlowAfterCountyChange();
    drawSubareaSummary();
  };
  hooks.parkMessage = [&run](const ProcedureForm&, int field) { return parkText(run, field); };
  hooks.turnPage = [&run](ProcedureForm&, int key) { return turnTcTtPage(run, key); };
  hooks.escape = [&run](ProcedureForm& form) { return endTcTtScreen(run, form); };
  hooks.enter = [&run](ProcedureForm& form) { return enterTcTt(run, form); };
  hooks.leave = [](ProcedureForm&) { leaveTcTt(); };
}

}  // namespace

void runTcTt() {
  TcTtRun run;
  run.caller = shared.returnLabel;
  run.fromGraphic = run.caller == "Graphic";
  describe(run);
  runProcedure(run.form, run.description, readFieldTable(tcTtFieldTableEntry, tcTtFieldCount));
}
