#pragma once

#include <string>
#include <string_view>

// Paged help (F1 from the menu or a method field) and the small help window
// of the load, save and print dialogs.

/// Limits of the help pages reachable from startPage: pages strictly between
/// lower and upper can be shown. {0, 0} for a start page of 60 or more.
struct HelpRange {
  int lower;
  int upper;
};
HelpRange helpRange(int startPage);

/// Paged help from page until Esc: PgDn and PgUp move within the range of the
/// start page, " No additional help available " at its limits. page ends as the
/// last page shown. context "Select" adds the "<Esc> SELECT" line on pages 13
/// and 24. Leaves `message` = "2"; the caller repaints its screen.
/// Throws ScreenError (painter.h) for a start page without a range.
void showHelp(int& page, std::string_view context);

/// The help window of a dialog: operation "LOAD", "SAVE" or anything else (print
/// to disk). Shown over rows 8-19, columns 20-60 until Esc; the characters under
/// it come back in the normal colour. Leaves `message` = "2". F1 inside the
/// window does not open it again.
void showDialogHelp(const std::string& operation);
