#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "plot/plot_grid.h"
#include "screen/field_check.h"
#include "screen/field_editor.h"

// The one form that runs every procedure. A procedure describes itself as data
// (its field table, its pages, its state, its labels) plus hooks for what only
// it knows (painting a page, checking a field, its compute); the form's loop
// owns the keys, page turning with the cursor remembered per page, the park
// fields, help, the identification block, the file dialogs (F2, F3, F4), the
// hand-over to the curve-number and Tc/Tt procedures (F9, F10) and the return
// from them, the plot of the results (F8), and leaving.

struct ProcedureForm;

/// One screen of a procedure.
struct FormPage {
  int firstField = 0;           // first input field; 0 for an introduction page (PgDn, F1, Esc)
  int helpPage = 0;             // help screen of an introduction page
  bool rememberCursor = true;   // the page reopens on the field last used; else on firstField
  bool rememberColumn = false;  // ... and in the column last used; else in column 1
  bool parkHoldsCursor = true;  // a forward move from its park field beeps and repeats the hint
  std::string helpContext{};    // "Select" adds the Esc SELECT line to its help pages
  bool display = false;         // a page of results without fields: every key goes to displayKey
  int plotKeyRow = 0;  // F8 may draw the plot here: the row of "F8Plot" at columns 75-80; 0: never
};

/// The page and field the cursor starts on (field 0: the page's remembered field).
struct FormStart {
  int page = 0;
  int field = 0;
};

/// What only the procedure knows; every hook may be empty.
struct ProcedureHooks {
  /// Paints form.page with its fields (the page itself, the texts, the extras).
  std::function<void(ProcedureForm&)> paint;
  /// Checks the trimmed text of a field after the identification block that the cursor
  /// leaves for newField; may rewrite text (the value as kept) and other fields' values.
  std::function<FieldCheck(ProcedureForm&, int field, std::string& text, int newField)> check;
  /// After an accepted field: redraws what the record now shows besides the fields.
  std::function<void(ProcedureForm&)> refresh;
  /// After a changed County or State: the county rainfall may have replaced values.
  std::function<void(ProcedureForm&)> countyChanged;
  /// Message text (display code first) shown when the cursor arrives in a park field.
  std::function<std::string(const ProcedureForm&, int field)> parkMessage;
  /// The page PgDn or PgUp leads to from form.page; -1 beeps and stays. Empty: the next or
  /// previous page, round.
  std::function<int(ProcedureForm&, int key)> turnPage;
  /// A move from field `from` to `to`, position: may send the cursor elsewhere.
  std::function<void(ProcedureForm&, int from, int& to, int& position)> redirect;
  /// F7: the procedure's compute.
  std::function<void(ProcedureForm&)> compute;
  /// F7 when there is no compute, F8, and F9, F10 when no hand-over is described or allowed; false:
  /// " Function key ... not defined ".
  std::function<bool(ProcedureForm&, int key)> action;
  /// After a hand-over (F9: "CN", F10: "TcTt" in `returnLabel`; `currentMethod` is this
  /// procedure's again): takes the values over and returns the field the cursor goes to on
  /// the page it returns to.
  std::function<int(ProcedureForm&, int key)> takeOver;
  /// Esc: true leaves the procedure; false stays (the hook may show another page).
  std::function<bool(ProcedureForm&)> escape;
  /// Whether F9 or F10 may hand over now; false passes the key to `action`. Empty: always.
  std::function<bool(const ProcedureForm&, int key)> handOverAllowed;
  /// Every key typed while a display page is shown, Esc included; the hook answers it and
  /// may show another page.
  std::function<void(ProcedureForm&, int key)> displayKey;
  /// F9 or F10, just before the hand-over: what the called procedure must find set.
  std::function<void(ProcedureForm&, int key)> handingOver;
  /// On entry, once the form is open: loads what the procedure reads, takes over what the
  /// other procedures left, sets `message` to what the first page shows, and returns where
  /// the cursor starts.
  std::function<FormStart(ProcedureForm&)> enter;
  /// After the form's loop has ended, whatever made it end.
  std::function<void(ProcedureForm&)> leave;
  /// How many views the plot of the results has now (PgDn and PgUp step through them); 0
  /// when there are no current results to plot. Empty: the procedure has no plot.
  std::function<int(const ProcedureForm&)> plotViews;
  /// The whole screen of view 0..plotViews - 1; colour false tells the series apart by marks.
  std::function<PlotGrid(const ProcedureForm&, int view, bool colour)> plot;
};

/// The help screen of the fields up to lastField (and after the list's last entry).
struct FieldHelp {
  int lastField = 0;
  int helpPage = 0;
};

/// A procedure as the form runs it.
struct ProcedureDescription {
  std::string name;           // in "PLEASE WAIT WHILE name IS INITIALIZED"
  std::string handOverLabel;  // `returnLabel` for the procedures F9 and F10 hand over to
  int16_t* state = nullptr;   // the method state, set to 1 by every field left
  int identFields = 0;        // fields 1..identFields are the identification block
  int titleIndex = 0;  // its entry of `methodTitle`: `currentMethod` while it runs, the heading
                       // of its screens and the name of its print checks
  std::vector<FormPage> pages;
  std::vector<FieldHelp> fieldHelp;   // by field, in field order; empty: the page's helpPage
  void (*curveNumber)() = nullptr;    // F9 hands over to it, when set
  void (*tcTt)() = nullptr;           // F10 hands over to it, when set
  int handOverPage = 0;               // the page the cursor comes back to after F9 or F10
  std::vector<std::string> plotHelp;  // the lines of the help page F1 shows over the plot
  ProcedureHooks hooks;
};

/// The running form: the editor's state and the cursor remembered on every page.
struct ProcedureForm {
  const ProcedureDescription* description = nullptr;
  FieldForm editor;
  int page = 0;
  std::vector<int> lastField;     // per page: the field the cursor was on
  std::vector<int> lastPosition;  // per page: its position
  bool plotKeyShown = false;      // "F8Plot" stands on the screen
};

/// Shows "PLEASE WAIT WHILE name IS INITIALIZED" for the procedure about to start.
void announceProcedure(const std::string& name);

/// Prepares form for description over table, with the texts of the identification block
/// taken from `identData`.
void openProcedureForm(ProcedureForm& form, const ProcedureDescription& description,
                       const FieldTable& table);

/// Shows page and puts the cursor on field (0: the page's remembered field) at position.
void showFormPage(ProcedureForm& form, int page, int field = 0, int position = 1);

/// Runs the keys from the page now shown until the procedure leaves. `message` then holds
/// the request for the menu: "2" after Esc, "reinit" after a confirmed reset, the load
/// dialog's success text after a load.
void runProcedureForm(ProcedureForm& form);

/// Runs the procedure description over table from its announcement to its end: the form
/// is opened, `enter` chooses the start, the keys run, `leave` finishes.
void runProcedure(ProcedureForm& form, const ProcedureDescription& description,
                  const FieldTable& table);

/// The dialog that F2, F3 and F4 open ("PRINT", "LOAD", "SAVE"), installed by the program.
using FileDialogAction = void (*)(const std::string& mode);
void setFileDialogAction(FileDialogAction action);

/// The procedures F9 and F10 hand over to, installed by the program: a description takes
/// them from here (none until installed).
struct HandOverProcedures {
  void (*curveNumber)() = nullptr;
  void (*tcTt)() = nullptr;
};
void setHandOverProcedures(const HandOverProcedures& procedures);
const HandOverProcedures& handOverProcedures();

/// Whether `message` reports a successful load ("LOAD su" in characters 2 to 8).
bool projectWasLoaded();
/// The notice for something this version does not have.
std::string notAvailableText(const std::string& what);
