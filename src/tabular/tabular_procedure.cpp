#include "tabular/tabular_procedure.h"

#include <algorithm>
#include <string>
#include <vector>

#include "hydrology/composite.h"
#include "hydrology/exact_outlet.h"
#include "hydrology/hydrograph_table.h"
#include "platform/backend.h"
#include "platform/console.h"
#include "platform/errors.h"
#include "platform/keys.h"
#include "record/shared_data.h"
#include "screen/colour_roles.h"
#include "screen/messages.h"
#include "screen/procedure_form.h"
#include "tabular/hydrograph_plot.h"
#include "tabular/tabular_compute.h"
#include "tabular/tabular_fields.h"
#include "tabular/tabular_results.h"
#include "tabular/tabular_screens.h"
#include "tabular/tabular_takeover.h"

namespace {

constexpr int tabularMethod = 5;
// Help screens: the keys, then those of the identification, the basic data and
// the subareas.
constexpr int keyHelpPage = 43, identHelpPage = 44, basicHelpPage = 45, subareaHelpPage = 46;
constexpr int resultsPage = 3;
constexpr int flowPathPage = 4;
constexpr int compositeRow = 11;
constexpr int plotKeyRow = 23;  // the results screen's key line is full

// What the procedure holds while it runs; built anew on every entry.
struct TabularRun {
  HydrographTable table;
  ProcedureDescription description;
  ProcedureForm form;
  int computePage = tabularInput2Page;  // the input screen F7 was pressed on
  int windowStart = 1;                  // first time column of the results window
  FlowTrace trace;                      // the flow paths of the last failed compute

  TabularRun() = default;
  TabularRun(const TabularRun&) = delete;
  TabularRun& operator=(const TabularRun&) = delete;
  // However the procedure ends, its table file is closed.
  ~TabularRun() { closeHydrographTable(table); }
};

// PgDn runs description, input 1, input 2 and round; PgUp goes back to the description.
int turnPage(const ProcedureForm& form, int key) {
  if (key == keyPgDn) return (form.page + 1) % (tabularInput2Page + 1);
  return form.page > tabularDescriptionPage ? form.page - 1 : -1;
}

void compute(TabularRun& run) {
  ProcedureForm& form = run.form;
  const std::string refusal = tabularComputeRefusal(run.table, form.editor.values);
  if (!refusal.empty()) {
    shared.message = refusal;
    buildMessage(20);
    return;
  }
  // The text being edited is dropped; each input screen reopens where it was left.
  run.computePage = form.page;
  form.lastField[static_cast<std::size_t>(form.page)] = form.editor.field;
  form.lastPosition[static_cast<std::size_t>(form.page)] = form.editor.position;
  setNormalColor();
  consoleClear();
  consolePrintAt(12, 20, "COMPUTATION ROUTINE IN PROGRESS");
  consolePresent();
  const CompositeResult result = computeComposite(run.table);
  if (result.computeError != 0) {
    run.trace = result.trace;
    showFormPage(form, flowPathPage);
    shared.message = result.message;
    buildMessage(20);
    return;
  }
  run.windowStart = firstWindowColumn(shared.hydroPeakIndex[compositeRow], shared.hydroTimeCount);
  showFormPage(form, resultsPage);
  shared.tabularState = 2;
}

// The results screen: the arrows move the window, Esc returns to the input screen.
void resultsKey(TabularRun& run, int key) {
  ProcedureForm& form = run.form;
  if (key == keyEsc) {
    showFormPage(form, run.computePage);
  } else if (key == keyLeft || key == keyRight) {
    const int start = scrolledWindow(run.windowStart, shared.hydroTimeCount, key == keyRight);
    if (start == run.windowStart) {
      beep();
      return;
    }
    run.windowStart = start;
    showFormPage(form, resultsPage);
  } else {
    showMessage(" Invalid keystroke, ignored ");
  }
}

void displayKey(TabularRun& run, int key) {
  if (run.form.page == resultsPage) {
    resultsKey(run, key);
  } else {
    showFormPage(run.form, tabularInput2Page);
  }
}

// Entry steps that also run on the return from the curve-number and Tc/Tt
// procedures: the identification texts, the values handed over, every text.
void takeOverValues(TabularRun& run) {
  std::vector<std::string>& values = run.form.editor.values;
  for (int field = 1; field <= run.description.identFields; ++field)
    values[static_cast<std::size_t>(field)] = shared.identData[field];
  const std::string refusal = takeOverSubareaValues();
  if (!refusal.empty()) shared.message = refusal;
  fillTabularTexts(run.form.editor.table, values);
}

// The user's distribution is read and the subarea values taken over; a hand-over
// from the curve-number or Tc/Tt procedure opens on the subarea screen.
FormStart enter(TabularRun& run) {
  flushKeyboard();
  const bool distributionRead = readUserDistribution(run.table) == errNone;
  takeOverValues(run);
  if (!distributionRead && shared.message.empty()) shared.message = distributionFileReadError;
  if (shared.returnLabel == "Menu") return {tabularDescriptionPage};
  shared.returnLabel = "Menu";
  shared.tabularState = 1;
  return {tabularInput2Page, firstSubareaField};
}

void describe(TabularRun& run) {
  ProcedureDescription& d = run.description;
  d.name = "TABULAR";
  d.handOverLabel = "Tabular";
  d.state = &shared.tabularState;
  d.identFields = 6;
  d.titleIndex = tabularMethod;
  d.pages = {{.firstField = 0, .helpPage = keyHelpPage},
             {.firstField = 1},
             {.firstField = firstSubareaField},
             {.firstField = 0, .display = true, .plotKeyRow = plotKeyRow},
             {.firstField = 0, .display = true}};
  d.plotHelp = hydrographPlotHelp();
  d.curveNumber = handOverProcedures().curveNumber;
  d.tcTt = handOverProcedures().tcTt;
  d.handOverPage = tabularInput2Page;
  d.fieldHelp = {
      {6, identHelpPage}, {basicParkField, basicHelpPage}, {tabularFieldCount, subareaHelpPage}};
  ProcedureHooks& hooks = d.hooks;
  hooks.paint = [&run](ProcedureForm& form) {
    if (form.page == resultsPage) {
      drawResultsScreen(run.windowStart);
    } else if (form.page == flowPathPage) {
      drawFlowPathScreen(run.trace);
    } else {
      paintTabularPage(form.page, form.editor.table, form.editor.values, run.table.userType);
    }
  };
  hooks.check = [&run](ProcedureForm& form, int field, std::string& text, int) {
    return checkTabularField(run.table, field, text, form.editor.values);
  };
  hooks.refresh = [](ProcedureForm& form) {
    if (form.page == tabularInput2Page) drawSubareaMarks();
  };
  hooks.parkMessage = [](const ProcedureForm&, int field) {
    return messageText(field == basicParkField ? 4 : 5);
  };
  hooks.turnPage = [](ProcedureForm& form, int key) { return turnPage(form, key); };
  hooks.compute = [&run](ProcedureForm&) { compute(run); };
  hooks.handingOver = [](ProcedureForm&, int key) {
    if (key == keyF9 && shared.areaUnits == 0) {
      shared.areaUnits = 2;
      shared.areaUnitsText = "Sq miles";
    }
  };
  hooks.takeOver = [&run](ProcedureForm&, int) {
    takeOverValues(run);
    shared.tabularState = 1;
    return firstSubareaField;
  };
  hooks.displayKey = [&run](ProcedureForm&, int key) { displayKey(run, key); };
  hooks.enter = [&run](ProcedureForm&) { return enter(run); };
  hooks.plotViews = [](const ProcedureForm&) {
    return shared.tabularState == 2 ? std::max(namedSubareaCount(), 1) : 0;
  };
  hooks.plot = [&run](const ProcedureForm&, int view, bool colour) {
    HydrographPlot plot = tableHydrographs();
    addExactOutlet(plot, exactOutletOf(shared, run.table.userType));
    return drawChart(hydrographChart(plot, view), colour);
  };
}

}  // namespace

void runTabular() {
  TabularRun run;
  describe(run);
  runProcedure(run.form, run.description, tabularFieldTable());
}
