/*
 * Shows two kinds of help, each in its own key loop that runs until Esc. showHelp pages through
 * full screens: the start page selects a range, PgDn and PgUp step within it, and paintHelpPage
 * draws each screen with its key line. showDialogHelp instead covers part of the current screen
 * with a box of text and afterwards puts the covered characters back. Both read keys through
 * pollKey and set the shared message when Esc ends them.
 */
#include "screen/help.h"

#include <string>

#include "platform/console.h"
#include "platform/keys.h"
#include "record/shared_data.h"
#include "screen/colour_roles.h"
#include "screen/messages.h"
#include "screen/painter.h"

namespace {

struct HelpGroup {
  int firstStart;  // start pages firstStart..lastStart share the limits
  int lastStart;
  HelpRange range;
};

// Both limits of a range are exclusive: start pages 10 to 19 get {12, 16}, so pages 13, 14 and 15
// can be shown.
constexpr HelpGroup helpGroups[] = {
    {-32768, 9, {1, 6}},  // key help and function keys
    {10, 19, {12, 16}},   // curve number
    {20, 29, {23, 29}},   // Tc/Tt
    {30, 39, {32, 38}},   // graphical
    {40, 49, {42, 48}},   // tabular
    {50, 59, {51, 56}},   // storage
};

// Must match the dialog box: its borders on rows 8 and 19 leave rows 9 to 18, ten lines. Between
// the side borders there are 39 columns, one of them a leading blank, so a line may hold 38
// characters.
constexpr int dialogLineCount = 10;

// Each dialog's text; blank lines are empty texts.
constexpr const char* loadHelp[dialogLineCount] = {
    "         LOAD Help Screen",
    "The LOAD routine provides access to ",
    "QW40 input data generated and saved",
    "during previous program runs.  Files ",
    "displayed are on the device's default",
    "directory.  To display a different",
    "DIR, type the new DIRname followed by",
    "a '\\', and press enter.  Any name not",
    "ending in '\\' is considered a file.",
    "         < Esc-exit >",
};
constexpr const char* saveHelp[dialogLineCount] = {
    "           SAVE Help Screen",
    "",
    "The SAVE function builds an external,",
    ".40-qualified ASCII data file.  When",
    "reLOADed, this file restores QW40 to",
    "its pre-SAVE state.  After a device",
    "is selected, all '.40' files on it are",
    "displayed.  To list another directory,",
    "type its name followed by '\\'.",
    "             < Esc-exit >",
};
constexpr const char* printHelp[dialogLineCount] = {
    "       PrintToDisk Help Screen",         "",
    "The Print function directs output from", "print routine(s) to a .prn-qualified",
    "ASCII disk data file rather than the",   "printer.  After a device is selected",
    "all '.PRN' files on it are displayed.",  "To list another directory, type its",
    "name followed by '\\', then <Enter>.",   "             < Esc-exit >",
};

// The page goes first because the additions, the heading and the key line are drawn over it.
void paintHelpPage(int page, std::string_view context) {
  paintScreen(page);
  if (context == "Select") {
    if (page == 13) paintScreen(98);
    if (page == 24) paintScreen(99);
  }
  if (page < 7) {
    // The general pages belong to no method: only this heading and the version.
    setNormalColor();
    consolePrintAt(1, 1, std::string(29, ' '));
    consolePrintAt(1, 30, "QW-40 MAIN MENU HELP           ");
  }
  setNormalColor();
  consolePrintAt(25, 2,
                 "Esc-exit help     PgUp-go to prior help screen     PgDn-go to next help screen");
  // Prints the key names again in their own colour over the line above, so these columns depend on
  // its wording: the text starts at column 2 and "PgUp" is 18 characters in, hence column 20.
  setColour(ColourRole::key);
  consolePrintAt(25, 2, "Esc");
  consolePrintAt(25, 20, "PgUp");
  consolePrintAt(25, 53, "PgDn");
  setNormalColor();
}

}  // namespace

HelpRange helpRange(int startPage) {
  for (const HelpGroup& group : helpGroups)
    if (startPage >= group.firstStart && startPage <= group.lastStart) return group.range;
  return {0, 0};
}

void showHelp(int& page, std::string_view context) {
  // Looked up once from the start page, so paging cannot drift into another group's range.
  const HelpRange range = helpRange(page);
  // Each group has an upper limit above 0, so 0 can only mean that no group matched.
  if (range.upper == 0) throw ScreenError("no help pages for page " + std::to_string(page));
  for (;;) {
    if (page > range.lower && page < range.upper) {
      paintHelpPage(page, context);
    } else {
      // The last page painted stays on the screen.
      showMessage(" No additional help available ");
      // Brings page back inside before waiting for a key. With limits 12 and 16, PgDn on page 15
      // gives 16, which becomes 15 again, so the next PgUp shows 14 and Esc hands the caller a
      // page within the range.
      page = page <= range.lower ? range.lower + 1 : range.upper - 1;
    }
    for (;;) {
      const int key = pollKey();
      if (key == keyEsc) {
        shared.message = "2";
        return;
      }
      if (key == keyPgDn || key == keyPgUp) {
        page += key == keyPgDn ? 1 : -1;
        // Leaves only the key loop; the outer loop then checks the new page against the limits.
        break;
      }
    }
  }
}

void showDialogHelp(const std::string& operation) {
  // These bounds are inclusive, hence the + 1 in the buffer size: 12 rows of 41 characters.
  constexpr int top = 8, left = 20, bottom = 19, right = 60;
  uint8_t saved[bottom - top + 1][right - left + 1];
  for (int row = top; row <= bottom; ++row)
    for (int column = left; column <= right; ++column)
      saved[row - top][column - left] = consoleCharAt(row, column);

  const char* const* lines = operation == "LOAD"   ? loadHelp
                             : operation == "SAVE" ? saveHelp
                                                   : printHelp;
  clearWindow(top - 1, left - 1, bottom - 1, right - 1, colourAttribute(ColourRole::message));
  setColour(ColourRole::message);
  drawBox(top, left, bottom, right);
  for (int i = 0; i < dialogLineCount; ++i)
    consolePrintAt(top + 1 + i, left + 1, " " + std::string(lines[i]));

  // The keyboard poll opens this window on F1 while a dialog runs; inside it F1
  // is just another key.
  struct HelpKeyOff {
    // Keeps the earlier setting instead of assuming it was on; the destructor restores it on
    // return and also when an exception leaves the function.
    bool was = shared.dialogHelpEnabled;
    HelpKeyOff() { shared.dialogHelpEnabled = false; }
    ~HelpKeyOff() { shared.dialogHelpEnabled = was; }
  } helpKeyOff;
  while (pollKey() != keyEsc) beep();

  // Only the characters come back; the window's colours stay.
  setNormalColor();
  // The saved rows have no terminating zero, so each is printed with its explicit length of 41.
  for (int row = top; row <= bottom; ++row) {
    consoleLocate(row, left);
    consolePrint(
        std::string_view(reinterpret_cast<const char*>(saved[row - top]), right - left + 1));
  }
  shared.message = "2";
}
