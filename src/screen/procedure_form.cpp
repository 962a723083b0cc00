/*
 * Runs a procedure's screens from its description, with the field editor reading the keys.
 * runProcedure opens the form, shows the starting page and stays in the editor until editor.done
 * is set; the callbacks built by editorHooks lead each event back to the form. The shared record
 * carries message, returnLabel and currentMethod between procedures and dialogs. openProcedureForm
 * has to come before showFormPage, because it creates the per-page cursor memory that page display
 * reads. The form keeps only a pointer to the description, which must outlive it.
 */
#include "screen/procedure_form.h"

#include "platform/console.h"
#include "platform/keys.h"
#include "record/shared_data.h"
#include "screen/colour_roles.h"
#include "screen/ident_fields.h"
#include "screen/messages.h"
#include "screen/plot_view.h"
#include "screen/print_checks.h"

namespace {

// Null until setFileDialogAction is called; openDialog then shows a notice instead of a dialog.
FileDialogAction fileDialogAction = nullptr;
HandOverProcedures installedHandOvers;

constexpr int pleaseWaitMessage = 10;

const FormPage& pageOf(const ProcedureForm& form, int page) {
  return form.description->pages[static_cast<std::size_t>(page)];
}

const ProcedureHooks& hooksOf(const ProcedureForm& form) { return form.description->hooks; }

bool isIntro(const ProcedureForm& form) { return pageOf(form, form.page).firstField == 0; }

// Takes the first entry whose lastField reaches the field, so the list must ascend. With lastField
// 5 and 9, field 5 gets the first help page, field 6 the second, and field 12 also the second as
// the last entry.
int helpPageOf(const ProcedureForm& form, int field) {
  const std::vector<FieldHelp>& list = form.description->fieldHelp;
  if (list.empty()) return form.editor.helpPage;
  for (const FieldHelp& entry : list)
    if (field <= entry.lastField) return entry.helpPage;
  return list.back().helpPage;
}

// The park field that ends the page on which field stands.
int parkFieldAfter(const FieldTable& table, int field) {
  for (int f = field; f <= fieldCount(table); ++f)
    if (isParkField(table, f)) return f;
  // Without a park field the result is one past the last field, so a loop that stops before it
  // still covers the whole table.
  return fieldCount(table) + 1;
}

// Works on form.page, so it must run before another page is shown. An introduction page has no
// field to remember.
void rememberCursor(ProcedureForm& form) {
  if (isIntro(form)) return;
  const auto page = static_cast<std::size_t>(form.page);
  form.lastField[page] = form.editor.field;
  form.lastPosition[page] = pageOf(form, form.page).rememberColumn ? form.editor.position : 1;
}

void paintPage(ProcedureForm& form) {
  if (hooksOf(form).paint) hooksOf(form).paint(form);
  // A fresh page carries no label, so showPlotKey has nothing to erase until it draws one.
  form.plotKeyShown = false;
}

constexpr int plotKeyColumn = 75;

// Views of the plot the page on show can draw now; 0: none.
int plotViews(const ProcedureForm& form) {
  if (pageOf(form, form.page).plotKeyRow == 0 || !hooksOf(form).plotViews) return 0;
  return hooksOf(form).plotViews(form);
}

// "F8Plot" stands on the page exactly while its plot can be drawn.
void showPlotKey(ProcedureForm& form) {
  const bool wanted = plotViews(form) > 0;
  // Only the case of no label wanted and none shown is skipped; a wanted label is drawn again on
  // every call.
  if (!wanted && !form.plotKeyShown) return;
  const int row = pageOf(form, form.page).plotKeyRow;
  // The text position and colour stay as the page left them.
  ScreenBuffer& screen = consoleBuffer();
  const int cursorRow = screen.cursorRow;
  const int cursorColumn = screen.cursorColumn;
  const uint8_t attribute = screen.attribute;
  if (row != 0) {
    setNormalColor();
    // Both texts are six columns wide, 75 to 80. The two leading blanks of the first leave room
    // for F8, which is written over them in the key colour; the blank one erases the whole label.
    consolePrintAt(row, plotKeyColumn, wanted ? "  Plot" : "      ");
    if (wanted) {
      setColour(ColourRole::key);
      consolePrintAt(row, plotKeyColumn, "F8");
    }
  }
  screen.cursorRow = cursorRow;
  screen.cursorColumn = cursorColumn;
  screen.attribute = attribute;
  form.plotKeyShown = wanted;
}

// F8: the plot on the whole screen, then the page again as after help.
bool showResultsPlot(ProcedureForm& form) {
  const int views = plotViews(form);
  if (views == 0) return false;
  const ProcedureHooks& hooks = hooksOf(form);
  // The number of views is taken once, before the plot opens. The callback refers to form and
  // hooks, which stay alive because showPlot returns before this function does.
  showPlot(
      views, [&form, &hooks](int view, bool colour) { return hooks.plot(form, view, colour); },
      form.description->plotHelp);
  paintPage(form);
  return true;
}

// The identification block: the record's handler, which may look the county up.
void identField(ProcedureForm& form, int field, std::string& text, int& newField,
                int& newPosition) {
  // Copies, not references: the handler may change the record, and the comparison below needs the
  // values from before. Only a real change of either one runs countyChanged.
  const std::string county = shared.identData[4];
  const std::string state = shared.identData[5];
  acceptIdentField(text, field, newField, newPosition);
  const bool changed = shared.identData[4] != county || shared.identData[5] != state;
  if (changed && hooksOf(form).countyChanged) hooksOf(form).countyChanged(form);
}

// The other fields of the page on show, which a check may have rewritten.
void redrawOtherFields(ProcedureForm& form, int field) {
  FieldForm& editor = form.editor;
  const int first = pageOf(form, form.page).firstField;
  const int park = parkFieldAfter(editor.table, first);
  for (int f = first; f < park; ++f)
    if (f != field) showFieldText(editor.table, editor.values[f], f);
}

// Called for the field being left. Identification fields go to the record's handler and never
// reach the procedure's check; for the others the verdict decides whether the cursor may move on.
void handleField(ProcedureForm& form, int field, std::string& text, int& newField,
                 int& newPosition) {
  if (field <= form.description->identFields) {
    identField(form, field, text, newField, newPosition);
    return;
  }
  const ProcedureHooks& hooks = hooksOf(form);
  if (!hooks.check) return;
  const FieldCheck check = hooks.check(form, field, text, newField);
  if (check.verdict == FieldCheck::refused) {
    showMessage(check.message);
    // A refusal sends the cursor back to the same field and skips the redraw and refresh, which
    // belong to accepted values.
    newField = field;
    return;
  }
  redrawOtherFields(form, field);
  if (hooks.refresh) hooks.refresh(form);
  // A nextField of 0 leaves the destination as the editor proposed it.
  if (check.nextField != 0) newField = check.nextField;
  // A warning still accepts the value. It is shown after the redraw and refresh, so that their
  // output does not come on top of it.
  if (check.verdict == FieldCheck::warning) {
    showMessage(check.message);
    if (check.pauseSeconds > 0) delaySeconds(check.pauseSeconds);
  }
}

void turnFormPage(ProcedureForm& form, int key) {
  const int count = static_cast<int>(form.description->pages.size());
  // Without a hook the pages go round. Of 8 pages, PgDn on page 7 gives (7 + 1) % 8 = 0, and PgUp
  // on page 0 gives (0 + 8 - 1) % 8 = 7; adding count keeps the remainder from going negative.
  const int next = hooksOf(form).turnPage ? hooksOf(form).turnPage(form, key)
                   : key == keyPgDn       ? (form.page + 1) % count
                                          : (form.page + count - 1) % count;
  if (next < 0 || next >= count) {
    beep();
    return;
  }
  rememberCursor(form);
  showFormPage(form, next);
}

void openDialog(ProcedureForm& form, const std::string& mode) {
  if (fileDialogAction == nullptr) {
    showMessage(notAvailableText(mode + " dialog"));
    return;
  }
  rememberCursor(form);
  fileDialogAction(mode);
  // After a load the texts held by the editor no longer belong to the record, so the form ends
  // instead of repainting them.
  if (projectWasLoaded()) {
    form.editor.done = true;
    return;
  }
  // Field and position are passed explicitly, so the cursor can return to its column even on a
  // page that otherwise reopens in column 1.
  showFormPage(form, form.page, form.editor.field, form.editor.position);
}

// F9 or F10: the called procedure hands its results back through the record;
// after a load or a reset there it ends this procedure too.
void handOver(ProcedureForm& form, int key, void (*procedure)()) {
  rememberCursor(form);
  const std::string caller = shared.returnLabel;
  const int16_t method = shared.currentMethod;
  shared.returnLabel = form.description->handOverLabel;
  // State 1 marks the results as out of date before the other procedure can change their input;
  // printRefusal then asks for a new compute.
  if (form.description->state != nullptr) *form.description->state = 1;
  if (hooksOf(form).handingOver) hooksOf(form).handingOver(form, key);
  procedure();
  if (projectWasLoaded() || shared.message == "reinit") {
    form.editor.done = true;
    return;
  }
  // The called procedure headed its screens with its own title.
  shared.currentMethod = method;
  // takeOver reads returnLabel, so the caller's label is put back only after it. A result of 0
  // selects the remembered field of handOverPage, which need not be the page where the key was
  // pressed.
  const int field = hooksOf(form).takeOver ? hooksOf(form).takeOver(form, key) : 0;
  shared.returnLabel = caller;
  showFormPage(form, form.description->handOverPage, field);
}

bool handOverAllowed(const ProcedureForm& form, int key) {
  return !hooksOf(form).handOverAllowed || hooksOf(form).handOverAllowed(form, key);
}

// A case that returns has dealt with the key. One that breaks, such as F8 with no views or F9
// without a permitted hand-over, offers it to the action hook, and buildMessage reports it if that
// declines.
void answerFunctionKey(ProcedureForm& form, int key) {
  const ProcedureDescription& description = *form.description;
  switch (key) {
    case keyF2: {
      const std::string refusal = printRefusal(description.titleIndex);
      if (refusal.empty()) {
        openDialog(form, "PRINT");
      } else {
        showMessage(refusal);
      }
      return;
    }
    case keyF3:
      openDialog(form, "LOAD");
      return;
    case keyF4:
      openDialog(form, "SAVE");
      return;
    case keyF7:
      if (description.hooks.compute) {
        description.hooks.compute(form);
        return;
      }
      break;
    case keyF8:
      if (showResultsPlot(form)) return;
      break;
    case keyF9:
      if (description.curveNumber != nullptr && handOverAllowed(form, key)) {
        handOver(form, key, description.curveNumber);
        return;
      }
      break;
    case keyF10:
      if (description.tcTt != nullptr && handOverAllowed(form, key)) {
        handOver(form, key, description.tcTt);
        return;
      }
      break;
    default:
      break;
  }
  if (!description.hooks.action || !description.hooks.action(form, key)) buildMessage(-key);
}

void escapeForm(ProcedureForm& form) {
  // Without an escape hook Esc ends the form; a hook that returns false keeps it running.
  form.editor.done = !hooksOf(form).escape || hooksOf(form).escape(form);
}

// The callbacks hold a reference to form, so it must stay in place while the editor runs.
FieldEditorHooks editorHooks(ProcedureForm& form) {
  FieldEditorHooks hooks;
  hooks.fieldHandler = [&form](FieldForm&, int field, std::string& text, int& newField,
                               int& newPosition) {
    handleField(form, field, text, newField, newPosition);
  };
  hooks.helpTopic = [&form](const FieldForm&, int field) { return helpPageOf(form, field); };
  // Set only when the procedure has the hook: a wrapper around an empty std::function would look
  // usable to the editor and throw when called. The same holds for redirect below.
  if (hooksOf(form).parkMessage)
    hooks.parkMessage = [&form](const FieldForm&, int field) {
      return hooksOf(form).parkMessage(form, field);
    };
  hooks.pageSwitch = [&form](FieldForm&, int key) { turnFormPage(form, key); };
  hooks.repaint = [&form](FieldForm&) { paintPage(form); };
  hooks.functionKey = [&form](FieldForm&, int key) { answerFunctionKey(form, key); };
  hooks.escape = [&form](FieldForm&) { escapeForm(form); };
  hooks.ownKey = [&form](FieldForm&, int key) {
    // On a page with fields, false leaves the key to the editor. A display page consumes every
    // key, even without a displayKey hook, and tries F8 as the plot key first.
    if (!pageOf(form, form.page).display) return false;
    if (key == keyF8 && showResultsPlot(form)) return true;
    if (hooksOf(form).displayKey) hooksOf(form).displayKey(form, key);
    return true;
  };
  if (hooksOf(form).redirect)
    hooks.redirect = [&form](FieldForm&, int from, int& to, int& position) {
      hooksOf(form).redirect(form, from, to, position);
    };
  return hooks;
}

}  // namespace

void announceProcedure(const std::string& name) {
  shared.message = name;
  buildMessage(pleaseWaitMessage);
}

void openProcedureForm(ProcedureForm& form, const ProcedureDescription& description,
                       const FieldTable& table) {
  form = ProcedureForm{};
  form.description = &description;
  FieldForm& editor = form.editor;
  editor.table = table;
  editor.values = initialFieldValues(table);
  // Identification fields have the same numbers in the table and in identData; their texts replace
  // the table's initial values.
  for (int field = 1; field <= description.identFields; ++field)
    editor.values[field] = shared.identData[field];
  editor.methodState = description.state;
  for (const FormPage& page : description.pages) {
    // Every page gets an entry, introduction pages too, so that a page number can index both lists
    // directly.
    form.lastField.push_back(page.firstField);
    form.lastPosition.push_back(1);
  }
}

// The page must exist, as its number is not checked here. Its settings go into form and editor
// before painting, because the paint hook reads form.page. A field of 0 also replaces the position
// passed in.
void showFormPage(ProcedureForm& form, int page, int field, int position) {
  form.page = page;
  FieldForm& editor = form.editor;
  const FormPage& shown = pageOf(form, page);
  editor.page = page;
  editor.introPage = shown.firstField == 0;
  editor.parkHoldsCursor = shown.parkHoldsCursor;
  editor.helpContext = shown.helpContext;
  if (editor.introPage) editor.helpPage = shown.helpPage;
  paintPage(form);
  if (editor.introPage) return;
  const auto index = static_cast<std::size_t>(page);
  if (field == 0) {
    field = shown.rememberCursor ? form.lastField[index] : shown.firstField;
    position = shown.rememberCursor ? form.lastPosition[index] : 1;
  }
  editor.field = field;
  editor.insertMode = false;
  editor.buffer = editor.values[field];
  // The text being edited may have been dropped: the cursor stays on what is kept.
  editor.position = placeInField(editor.table, field, editor.buffer, position);
  editor.helpPage = helpPageOf(form, field);
}

void runProcedureForm(ProcedureForm& form) {
  runFieldEditor(form.editor, editorHooks(form), [&form] { showPlotKey(form); });
}

void runProcedure(ProcedureForm& form, const ProcedureDescription& description,
                  const FieldTable& table) {
  announceProcedure(description.name);
  shared.currentMethod = static_cast<int16_t>(description.titleIndex);
  openProcedureForm(form, description, table);
  // Runs on the opened form, so enter can still change field values before the first page is
  // painted. Without the hook the start is page 0 on its first field.
  const FormStart start = description.hooks.enter ? description.hooks.enter(form) : FormStart{};
  showFormPage(form, start.page, start.field);
  runProcedureForm(form);
  if (description.hooks.leave) description.hooks.leave(form);
}

void setFileDialogAction(FileDialogAction action) { fileDialogAction = action; }

void setHandOverProcedures(const HandOverProcedures& procedures) {
  installedHandOvers = procedures;
}

const HandOverProcedures& handOverProcedures() { return installedHandOvers; }

bool projectWasLoaded() {
  // The comparison skips the first character. The size test comes first because compare with a
  // start of 1 throws on an empty string.
  return shared.message.size() >= 8 && shared.message.compare(1, 7, "LOAD su") == 0;
}

// The blanks at both ends are part of the notice: "PRINT dialog" gives " PRINT dialog is not
// available in this version ".
std::string notAvailableText(const std::string& what) {
  return " " + what + " is not available in this version ";
}
