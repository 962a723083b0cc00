#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "screen/colour_roles.h"

// The screen painter: paints a screen of the screen-description table item by
// item, then its key bar and the pending message; and two window primitives.

/// Raised for a screen number outside the selection table and for a screen text
/// that breaks the item rules (missing entry, no "00|" end, bad row, column or
/// count). Both are programming errors; the painter stops instead of guessing.
struct ScreenError : std::logic_error {
  using std::logic_error::logic_error;
};

/// Where a screen's text starts, what is painted over it and which key bar follows.
struct ScreenSelection {
  int screen;        // logical screen number
  int startEntry;    // first entry of the text
  int overlayEntry;  // entry painted in a second pass (180 = nothing)
  int keyBarKind;    // 0 none, 1-5 on row 25, 10 the introduction line (key_bar.h)
};

/// Entry whose text is only "00|": the overlay of screens without one.
constexpr int emptyScreenEntry = 180;

/// The whole selection table, ascending by screen number.
std::span<const ScreenSelection> screenSelections();
/// The selection row of screenNumber; throws ScreenError for a number not in the table.
const ScreenSelection& screenSelection(int screenNumber);

/// The text of the screen starting at entryId: that entry and the following ones
/// up to and including the first after which the text ends with "00|".
/// Throws ScreenError when the entry is missing or the table ends first.
std::string joinedScreenText(int entryId);

/// One pass: paints the items of text up to its "00" item, then sets the normal
/// colour. Throws ScreenError for a malformed item or a text without "00".
void paintItems(std::string_view text);

/// Paints screen screenNumber (both passes), its key bar and the pending
/// `message`, then sets `message` to "2". Throws ScreenError for an unknown number.
void paintScreen(int screenNumber);

/// Double-line box in the current colour with corners at (top, left) and
/// (bottom, right), rows 1-25 and columns 1-80.
void drawBox(int top, int left, int bottom, int right);

/// Blanks the rectangle, rows and columns counted from 0 and inclusive, in
/// attribute (background * 16 + foreground); the blink bit (128) is dropped.
void clearWindow(int top, int left, int bottom, int right, int attribute);
