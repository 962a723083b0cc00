#include "curvenumber/curve_number_procedure.h"

#include <string>

#include "curvenumber/area_units.h"
#include "curvenumber/cover_loading.h"
#include "curvenumber/cover_pages.h"
#include "curvenumber/cover_table.h"
#include "curvenumber/curve_number_fields.h"
#include "curvenumber/curve_number_run.h"
#include "curvenumber/curve_number_screens.h"
#include "curvenumber/soils_window.h"
#include "curvenumber/weighted_cn.h"
#include "platform/keys.h"
#include "record/shared_data.h"
#include "screen/field_editor.h"
#include "screen/messages.h"

namespace {

constexpr int curveNumberMethod = 2;
constexpr int keyHelpPage = 13, identHelpPage = 14, landUseHelpPage = 15;
constexpr int selectionParkField = 18;

std::string parkText(const CurveNumberRun& run, int field) {
  if (field == selectionParkField)
    return "1End of Subarea ID screen, press cursor/page/function key to proceed ";
  const std::string leave =
      selectsSubareas(run) ? "select subarea " : "return to " + run.caller + " ";
  return "1PgDn-next screen   PgUp-prior screen   Esc-" + leave;
}

// PgDn on the selection screen: the subarea whose name field PgDn was pressed in (before
// the commit of a typed name moved the cursor), else subarea 1.
int enterLandUse(CurveNumberRun& run) {
  const int field = run.form.editor.pageKeyField;
  const bool onName = field >= firstNameField && field <= lastNameField;
  shared.currentSubarea = static_cast<int16_t>(onName ? field - firstNameField + 1 : 1);
  return formPageOf(run.landUsePage);
}

int turnCurveNumberPage(CurveNumberRun& run, int key) {
  const int page = run.form.page;
  if (page == cnIntroPage) return cnSelectionPage;
  if (page == cnSelectionPage) return key == keyPgDn ? enterLandUse(run) : cnIntroPage;
  const int landUse = landUsePageOf(page);
  const int next = key == keyPgDn ? landUse % landUsePageCount + 1
                                  : (landUse + landUsePageCount - 2) % landUsePageCount + 1;
  return formPageOf(next);
}

// Esc: the current subarea is recomputed and every weighted number checked; a Percent
// total above 100 keeps the screen, a land-use page of the menu or tabular returns to
// the selection, anything else leaves.
bool escapeCurveNumber(CurveNumberRun& run) {
  const std::string percent = updateSubareaTotal(shared.currentSubarea);
  shared.message = outOfRangeNotice(run.caller);
  if (!percent.empty()) {
    shared.message.clear();
    showMessage(percent);
    return false;
  }
  if (run.form.page > cnSelectionPage && selectsSubareas(run)) {
    // Back on the name of the subarea just edited.
    run.landUsePage = 1;
    showFormPage(run.form, cnSelectionPage, firstNameField + shared.currentSubarea - 1);
    return false;
  }
  shared.returnLabel = "CN";
  return true;
}

bool curveNumberAction(CurveNumberRun& run, int key) {
  if (run.form.page <= cnSelectionPage) return false;
  if (key == keyF9) {
    defineUrbanLandUses(run);
    return true;
  }
  if (key == keyF10) {
    showSoilsWindow();
    const FieldForm& editor = run.form.editor;
    showFields(editor.table, editor.values, firstEntryField, 0);
    return true;
  }
  return false;
}

void refreshCurveNumber(CurveNumberRun& run) {
  if (run.form.page == cnSelectionPage) drawSelectionSummary();
  if (run.form.page > cnSelectionPage) drawLandUseTotal(run.landUsePage);
}

// A caller with one watershed takes its area in its own units: acres or square miles.
std::string adjustUnitsTo(int units) {
  if (units != 1 && units != 2) return "";
  if (shared.areaUnits == units) return "";
  return convertAreaUnits(units == 1 ? 'A' : 'S', confirmedOnMessageLine).message;
}

// A hand-over from the graphical or storage procedure opens on the first land-use
// page, the area in the caller's units.
FormStart enterCurveNumber(CurveNumberRun& run) {
  std::string pending;
  if (!coverTableLoaded() && !loadCoverTable()) pending = coverLoadFailedText;
  shared.currentSubarea = 1;
  int page = cnIntroPage;
  if (run.caller == "Graphic" || run.caller == "Storage") {
    const bool storage = run.caller == "Storage";
    // A basin without an area yet has its land use in acres. The units are
    // converted, never just relabelled: subareas 1-10 keep their areas.
    const int storageUnits = shared.storageAreaUnits == 0 ? 1 : shared.storageAreaUnits;
    const std::string overflow = adjustUnitsTo(storage ? storageUnits : shared.graphicAreaUnits);
    if (!overflow.empty()) pending = overflow;
    if (storage) shared.currentSubarea = 11;
    page = formPageOf(1);
  }
  shared.message = pending;
  return {page};
}

void describe(CurveNumberRun& run) {
  ProcedureDescription& d = run.description;
  d.name = "CN";
  d.identFields = 6;
  d.titleIndex = curveNumberMethod;
  d.pages = {{.firstField = 0, .helpPage = keyHelpPage}, {.firstField = 1}};
  d.fieldHelp = {{firstEntryField - 1, identHelpPage}, {cnFieldCount, landUseHelpPage}};
  const std::string context = selectsSubareas(run) ? "Select" : "";
  for (int page = 1; page <= landUsePageCount; ++page)
    d.pages.push_back(
        {.firstField = firstEntryField, .rememberCursor = false, .helpContext = context});
  ProcedureHooks& hooks = d.hooks;
  hooks.paint = [&run](ProcedureForm&) { paintCurveNumberPage(run); };
  hooks.check = [&run](ProcedureForm&, int field, std::string& text, int) {
    return checkCurveNumberField(run, field, text);
  };
  hooks.refresh = [&run](ProcedureForm&) { refreshCurveNumber(run); };
  hooks.parkMessage = [&run](const ProcedureForm&, int field) { return parkText(run, field); };
  hooks.turnPage = [&run](ProcedureForm&, int key) { return turnCurveNumberPage(run, key); };
  hooks.action = [&run](ProcedureForm&, int key) { return curveNumberAction(run, key); };
  hooks.escape = [&run](ProcedureForm&) { return escapeCurveNumber(run); };
  hooks.enter = [&run](ProcedureForm&) { return enterCurveNumber(run); };
  hooks.leave = [&run](ProcedureForm&) {
    if (shared.returnLabel != "CN") shared.returnLabel = run.caller;
  };
}

}  // namespace

void runCurveNumber() {
  CurveNumberRun run;
  run.caller = shared.returnLabel;
  describe(run);
  runProcedure(run.form, run.description, curveNumberFieldTable());
}
