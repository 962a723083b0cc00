#include "graphic/graphic_procedure.h"

#include <string>
#include <vector>

#include "graphic/graphic_compute.h"
#include "graphic/graphic_fields.h"
#include "graphic/graphic_screens.h"
#include "graphic/graphic_takeover.h"
#include "graphic/unit_peak.h"
#include "platform/keys.h"
#include "screen/field_editor.h"
#include "screen/messages.h"
#include "shell/ident_fields.h"
#include "shell/shared_data.h"

namespace {

constexpr int graphicMethod = 4;
constexpr int keyHelpPage = 33;
constexpr int pondPauseSeconds = 5;

// What the procedure holds while it runs; built anew on every entry.
struct GraphicRun {
  UnitPeakTable table;
  FieldForm form;
  int lastField[3] = {0, 1, rainTypeField};  // where the cursor was on each input screen
};

GraphicRun run;

void notAvailable(const std::string& what) {
  showMessage(" " + what + " is not available in this version ");
}

void showPage(int page) {
  FieldForm& form = run.form;
  form.page = page;
  form.introPage = page == graphicDescriptionPage;
  if (form.introPage) form.helpPage = keyHelpPage;
  paintGraphicPage(page, form.table, form.values, run.table.userRainType);
}

int helpTopic(const FieldForm&, int field) {
  if (field <= 6) return 34;
  if (field <= tcField) return 35;
  if (field <= firstParkField) return 36;
  return 37;
}

// Puts the cursor on field of the page now shown, with the text it holds and
// the help page of its group.
void placeCursor(int field) {
  FieldForm& form = run.form;
  form.field = field;
  form.position = 1;
  form.insertMode = false;
  form.buffer = form.values[field];
  form.helpPage = helpTopic(form, field);
}

void pondWarning(const std::string& text) {
  showMessage(text);
  delaySeconds(pondPauseSeconds);
}

// Redraws the fields of the current input screen other than the one being left,
// which the editor draws itself.
void redrawOtherFields(int field) {
  const bool first = run.form.page == graphicInput1Page;
  const int from = first ? 1 : rainTypeField;
  const int to = first ? firstParkField - 1 : lastParkField - 1;
  for (int f = from; f <= to; ++f)
    if (f != field) showFieldText(run.form.table, run.form.values[f], f);
  if (first) drawGraphicMarks(run.form.table);
}

void fieldHandler(FieldForm& form, int field, std::string& text, int& newField, int& newPosition) {
  if (field <= 6) {
    const std::string county = shared.identData[4];
    const std::string state = shared.identData[5];
    acceptIdentField(text, field, newField, newPosition);
    // The county look-up may have replaced the storms.
    if (shared.identData[4] != county || shared.identData[5] != state)
      fillGraphicStormTexts(form.values);
    return;
  }
  GraphicFieldOutcome outcome = checkGraphicField(run.table, field, text, form.values, newField);
  if (outcome.askShrink) {
    showMessage(outcome.message);
    if (waitKeyUpper(0) != "Y") {
      showMessage("2");
      newField = field;
      newPosition = 1;
      return;
    }
    showMessage("2");
    outcome = checkGraphicField(run.table, field, text, form.values, newField, true);
  }
  if (outcome.refused) {
    showMessage(outcome.message);
    const bool frequency = field > rainTypeField && (field - rainTypeField) % 2 == 1;
    newPosition = frequency ? form.position : 1;
    newField = field;
    return;
  }
  text = form.values[field];
  redrawOtherFields(field);
  if (outcome.nextField != 0) newField = outcome.nextField;
  if (outcome.pondWarning) pondWarning(outcome.message);
}

int parkMessage(const FieldForm&, int field) { return field == firstParkField ? 4 : 5; }

void pageSwitch(FieldForm& form, int key) {
  if (form.page != graphicDescriptionPage) run.lastField[form.page] = form.field;
  const int page = key == keyPgDn ? (form.page + 1) % 3 : (form.page + 2) % 3;
  showPage(page);
  if (page != graphicDescriptionPage) placeCursor(run.lastField[page]);
}

void repaint(FieldForm& form) { showPage(form.page); }

void compute(FieldForm& form) {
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
  const int field = form.page == graphicInput2Page ? form.field : run.lastField[graphicInput2Page];
  if (form.page == graphicInput1Page) run.lastField[graphicInput1Page] = form.field;
  showPage(graphicInput2Page);
  placeCursor(field);
  drawGraphicResults();
}

void functionKey(FieldForm& form, int key) {
  switch (key) {
    case keyF2: {
      const std::string refusal = graphicPrintRefusal();
      if (refusal.empty()) {
        notAvailable("PRINT dialog");
      } else {
        showMessage(refusal);
      }
      return;
    }
    case keyF3:
      notAvailable("LOAD dialog");
      return;
    case keyF4:
      notAvailable("SAVE dialog");
      return;
    case keyF7:
      compute(form);
      return;
    case keyF9:
      notAvailable("CURVE NUMBER procedure");
      return;
    case keyF10:
      notAvailable("TC/TT procedure");
      return;
    default:
      buildMessage(-key);
      return;
  }
}

constexpr FieldEditorHooks hooks{fieldHandler, helpTopic,   parkMessage, pageSwitch,
                                 repaint,      functionKey, nullptr};

bool forwardKey(int key) {
  return key == keyEnter || key == keyTab || key == keyRight || key == keyDown;
}

// The editor's key loop, except that the park fields hold the cursor: a forward
// move from them beeps and repeats their hint.
void runKeys() {
  FieldForm& form = run.form;
  form.done = false;
  if (!form.introPage) enterField(form, hooks);
  while (!form.done) {
    const int key = pollKey();
    if (!form.introPage && isParkField(form.table, form.field) && forwardKey(key)) {
      beep();
      buildMessage(parkMessage(form, form.field));
      continue;
    }
    editFieldKey(form, hooks, key);
  }
}

}  // namespace

void runGraphic() {
  shared.message = "GRAPHIC";
  buildMessage(10);
  run = GraphicRun{};
  loadUnitPeakTable(run.table);
  std::string pending = shared.message;  // the TYPE.RF error, if any
  shared.message.clear();
  FieldForm& form = run.form;
  form.table = readFieldTable(graphicFieldTableEntry, graphicFieldCount);
  form.values = initialFieldValues(form.table);
  for (int field = 1; field <= 6; ++field) form.values[field] = shared.identData[field];
  fillGraphicStormTexts(form.values);

  const TakeOverOutcome taken = takeOverCurveNumberValues();
  const std::string tcRefusal = takeOverTcValue();
  if (!taken.message.empty()) pending = taken.message;
  if (taken.pondWarning) pending = pondWarningText;
  if (!tcRefusal.empty()) pending = tcRefusal;
  shared.currentMethod = graphicMethod;
  fillGraphicAreaTexts(form.values);
  form.methodState = &shared.graphicState;

  int page = graphicDescriptionPage;
  if (shared.returnLabel == "Menu") {
    flushKeyboard();
  } else {
    shared.graphicState = 1;
    const int field = shared.returnLabel == "CN"     ? tcField
                      : shared.returnLabel == "TcTt" ? pondAcresField
                                                     : 1;
    run.lastField[graphicInput1Page] = field;
    shared.returnLabel = "Menu";
    page = graphicInput1Page;
  }
  shared.message = pending;
  showPage(page);
  if (page != graphicDescriptionPage) placeCursor(run.lastField[page]);
  runKeys();
}
