/*
 * Runs the keyboard editing of a form described by a table of fields. runFieldEditor polls the
 * keys, offers each to the form's own key hook and hands on the rest to editFieldKey, which
 * changes the text, moves the cursor or switches the page. The text being edited lives in
 * form.buffer and reaches form.values when moveFieldCursor leaves the field, so checks and commits
 * happen there. Validation reports through shared.message, where "2" means accepted. Field,
 * position and buffer must agree before each key.
 */
#include "screen/field_editor.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/blank_trim.h"
#include "platform/console.h"
#include "platform/keys.h"
#include "platform/number_text.h"
#include "record/shared_data.h"
#include "screen/colour_roles.h"
#include "screen/help.h"
#include "screen/messages.h"

namespace {

// Drawn as the cursor where the cell has no visible character that could blink.
constexpr char cursorShade = static_cast<char>(176);

const FieldRow& rowOf(const FieldTable& table, int field) { return table.fields[field]; }

bool validField(const FieldTable& table, int field) {
  return field >= 1 && field <= fieldCount(table);
}

std::string padText() { return std::string(1, shared.padChar); }

// Redraws the cell the cursor leaves: the text's character, padChar inside the
// field, a blank just past it.
void drawPlainCell(const FieldTable& table, const std::string& text, int field, int position) {
  const FieldRow& place = rowOf(table, field);
  consoleLocate(place.row, place.column + position - 1);
  if (position <= static_cast<int>(text.size()) && position <= place.length) {
    setColour(ColourRole::highlight);
    consolePrint(std::string(1, text[position - 1]));
  } else if (position <= place.length) {
    setColour(ColourRole::normal);
    consolePrint(padText());
  } else {
    setColour(ColourRole::normal);
    consolePrint(" ");
  }
  setColour(ColourRole::normal);
}

// Home goes to the field after the previous screen's park field, End to this screen's park field.
int firstFieldOfScreen(const FieldTable& table, int field) {
  // Only the field before is tested, so a park field belongs to the screen it ends: with parks at
  // 5 and 9, both 7 and 9 lead to 6.
  int first = field;
  while (first > 1 && !isParkField(table, first - 1)) --first;
  return first;
}

int parkFieldOfScreen(const FieldTable& table, int field) {
  // A park field finds itself. With no park field from here on, the field itself is returned and
  // End just goes to its column 1.
  for (int f = field; f <= fieldCount(table); ++f)
    if (isParkField(table, f)) return f;
  return field;
}

bool forwardKey(int key) {
  return key == keyEnter || key == keyTab || key == keyRight || key == keyDown;
}

bool isDigit(int key) { return key >= '0' && key <= '9'; }

// The one-decimal-point rule of numeric fields.
void checkDecimalPoint(const std::string& text, int position, bool insertMode) {
  // A point typed over the existing point replaces it and is allowed: in "1.5" position 2 takes a
  // point when overwriting, but not in insert mode.
  const auto point = text.find('.');
  const bool pointAtCursor = point != std::string::npos && static_cast<int>(point) == position - 1;
  if (point != std::string::npos && (insertMode || !pointAtCursor))
    shared.message = " Numeric values may contain one decimal point - second point ignored ";
}

const char* const nonNumeric = " Non-numeric value not valid in numeric field - ignored";

void showParkMessage(FieldForm& form, const FieldEditorHooks& hooks, int field) {
  if (hooks.parkMessage) showMessage(hooks.parkMessage(form, field));
}

void switchPage(FieldForm& form, const FieldEditorHooks& hooks, int key) {
  if (hooks.pageSwitch == nullptr) {
    beep();
    return;
  }
  // The hook may change the field, the values or the page, so the buffer is loaded again
  // afterwards if a page with fields is still up.
  hooks.pageSwitch(form, key);
  if (!form.done && !form.introPage) enterField(form, hooks);
}

void pageKey(FieldForm& form, const FieldEditorHooks& hooks, int key) {
  // Noted before the commit below, which can move the cursor to another field.
  form.pageKeyField = form.field;
  form.pageKeyPosition = form.position;
  // A park field has no text to commit, whatever was typed there; a move step
  // from the last screen's park could find no field to go to and keep the page.
  if (form.introPage || isParkField(form.table, form.field) ||
      form.buffer == form.values[form.field]) {
    switchPage(form, hooks, key);
    return;
  }
  // Commit the text being edited first; a refused entry keeps the page.
  const int before = form.field;
  // The commit is an ordinary move to the next field, so the entry passes the same check as with
  // Enter.
  const int target = before + rowOf(form.table, before).next;
  moveFieldCursor(form, hooks, target, 1);
  if (form.field == before && target != before) return;
  switchPage(form, hooks, key);
}

void redrawCurrent(FieldForm& form) {
  showFieldText(form.table, form.buffer, form.field);
  drawFieldCursor(form.table, form.buffer, form.field, form.position, form.insertMode);
}

void help(FieldForm& form, const FieldEditorHooks& hooks) {
  int page = form.helpPage;
  showHelp(page, form.helpContext);
  // The repaint comes before redrawCurrent, so that the text still being edited, which may differ
  // from the stored value, ends up on the screen.
  if (hooks.repaint != nullptr) hooks.repaint(form);
  if (!form.introPage) redrawCurrent(form);
}

void typedCharacter(FieldForm& form, const FieldEditorHooks& hooks, int key) {
  // The key can come back changed, a double quote as an apostrophe, so the character is taken from
  // it only after this call.
  validateFieldChar(form.table, key, form.buffer, form.field, form.position, form.insertMode);
  if (shared.message != "2") {
    const std::string rejection = shared.message;
    showMessage(rejection);
    return;
  }
  const FieldRow& place = rowOf(form.table, form.field);
  const int length = place.length;
  const char c = static_cast<char>(key);
  if (form.insertMode) {
    // Inserting needs room for the text and for the cursor's step: in a field of 8 it works at
    // positions 1 to 7 while the text has at most 7 characters.
    if (form.position >= length || static_cast<int>(form.buffer.size()) >= length) {
      buildMessage(8);
      return;
    }
    form.buffer.insert(static_cast<std::size_t>(form.position - 1), 1, c);
    showFieldText(form.table, form.buffer, form.field);
    // The last argument keeps insert mode on; a plain move would end it after one character.
    moveFieldCursor(form, hooks, form.field, form.position + 1, true);
    return;
  }
  // The cursor is at most one past the text, so appending fills exactly its position and leaves no
  // gap.
  if (form.position > static_cast<int>(form.buffer.size())) {
    form.buffer += c;
  } else {
    form.buffer[form.position - 1] = c;
  }
  // Nothing stays in a park field, so the cursor stays where it is.
  const int position = place.type == fieldPark ? form.position : form.position + 1;
  moveFieldCursor(form, hooks, form.field, position);
}

}  // namespace

// Positions run from 1 to one past the text, or one past the field when it is full: in a field of
// 8, "123" allows 1 to 4 and a full text 1 to 9. A negative length counts as 0, which keeps the
// bounds of the clamp in order.
int placeInField(const FieldTable& table, int field, const std::string& text, int position) {
  const int length = std::max(rowOf(table, field).length, 0);
  const int afterText = std::min(static_cast<int>(text.size()), length) + 1;
  return std::clamp(position, 1, afterText);
}

std::vector<std::string> initialFieldValues(const FieldTable& table) {
  // Sized like the table's rows, so that a field number indexes both.
  std::vector<std::string> values(table.fields.size());
  for (int f = 1; f <= fieldCount(table); ++f)
    if (isParkField(table, f)) values[f] = padText();
  return values;
}

void validateFieldChar(const FieldTable& table, int& key, const std::string& text, int field,
                       int position, bool insertMode) {
  const FieldRow& place = rowOf(table, field);
  // One past the last column is where the cursor rests after filling the field. The test comes
  // before the type checks, so a full field reports this whatever the key.
  if (position == place.length + 1) {
    shared.message = " Field full, enter data by pressing tab, cursor, or enter keys ";
    return;
  }
  // Stored texts never hold a double quote: the project file quotes its texts.
  if (key == '"') key = '\'';
  // Acceptance is set first; the checks below overwrite it only to reject the key.
  shared.message = "2";
  switch (place.type) {
    case fieldText:
      return;
    case fieldUnsigned:
      if (key == '.') {
        checkDecimalPoint(text, position, insertMode);
      } else if (!isDigit(key)) {
        shared.message = nonNumeric;
      }
      return;
    case fieldDate: {
      // As in 03-05-24, places 3 and 6 take a separator and the others a digit.
      const bool separatorPlace = position == 3 || position == 6;
      if (isDigit(key)) {
        if (separatorPlace)
          shared.message = " Digit not valid at this position of a date - ignored ";
      } else if (key == '-' || key == '/') {
        if (!separatorPlace)
          shared.message = " - or / not valid at this position of date - ignored ";
      } else {
        shared.message = " Invalid Date character (not 0-9,/,-) - character ignored ";
      }
      return;
    }
    case fieldPark:
      beep();  // accepted, but the move step drops it
      return;
    case fieldSheetCode: {
      // Upper case is for the comparison only; the key keeps the case it was typed in.
      const int upper = key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key;
      if (upper < 'A' || upper > 'J')
        shared.message = " Only letters  A thru J are valid" + shared.entryIgnored;
      return;
    }
    case fieldShallowCode:
      if (key != 'u' && key != 'U' && key != 'p' && key != 'P')
        shared.message = " Only U,u,P,p are valid" + shared.entryIgnored;
      return;
    default:
      // Types without a case of their own differ from fieldUnsigned in also taking a minus sign.
      if (key == '.') {
        checkDecimalPoint(text, position, insertMode);
      } else if (!isDigit(key) && key != '-') {
        shared.message = nonNumeric;
      }
      return;
  }
}

void showFieldText(const FieldTable& table, const std::string& text, int field) {
  const FieldRow& place = rowOf(table, field);
  const std::string shown = text.substr(0, static_cast<std::size_t>(std::max(place.length, 0)));
  consoleLocate(place.row, place.column);
  setColour(ColourRole::highlight);
  consolePrint(shown);
  setColour(ColourRole::normal);
  consolePrint(std::string(place.length - shown.size(), shared.padChar));
  // This extra blank wipes a cursor that stood just past a full field.
  consolePrint(" ");
}

void showFields(const FieldTable& table, const std::vector<std::string>& values, int first,
                int last) {
  if (!validField(table, first)) return;
  // A positive last shows the fields by number, cut off at the end of the table; otherwise the
  // screen's own order is followed.
  if (last > 0) {
    for (int f = first; f <= std::min(last, fieldCount(table)); ++f)
      showFieldText(table, isParkField(table, f) ? "" : values[f], f);
    return;
  }
  // Along the next offsets up to the park field; a table without one ends after every field.
  int f = first;
  // The step limit ends the walk even if the offsets lead back to an earlier field.
  for (int steps = 0; steps < fieldCount(table) && validField(table, f); ++steps) {
    const bool park = isParkField(table, f);
    showFieldText(table, park ? "" : values[f], f);
    if (park || rowOf(table, f).next == 0) return;
    f += rowOf(table, f).next;
  }
}

void drawFieldCursor(const FieldTable& table, const std::string& text, int field, int position,
                     bool insertMode) {
  const FieldRow& place = rowOf(table, field);
  const bool inText = position >= 1 && position <= static_cast<int>(text.size());
  char c = inText ? text[position - 1] : shared.padChar;
  consoleLocate(place.row, place.column + position - 1);
  // Insert mode is told by its colour and shows the character itself. When overwriting, visible
  // text blinks, while a blank or pad character is replaced by the shade, since a blinking blank
  // could not be seen.
  if (insertMode) {
    setColour(ColourRole::insertCursor);
  } else if (!inText || c == ' ' || c == shared.padChar) {
    c = cursorShade;
    setColour(ColourRole::blinkingNormal);
  } else {
    setColour(ColourRole::blinkingHighlight);
  }
  consolePrint(std::string(1, c));
  setColour(ColourRole::normal);
}

// Every cursor move goes through here, within a field too. The redirect hook may change the
// target, then an edited field is checked by the handler, and only if the target still differs is
// the text stored and the new field loaded. Last, the old cell is restored and the cursor drawn.
// Moves within a field skip check and commit, so half-typed text is not judged.
void moveFieldCursor(FieldForm& form, const FieldEditorHooks& hooks, int newField, int newPosition,
                     bool keepInsert) {
  const FieldTable& table = form.table;
  const int from = form.field;
  const int fromPosition = form.position;
  int to = newField;
  int toPosition = newPosition;
  if (hooks.redirect) hooks.redirect(form, from, to, toPosition);
  // An offset that leads off the table keeps both the field and the column.
  if (!validField(table, to)) {
    to = from;
    toPosition = fromPosition;
  }
  const bool fromPark = isParkField(table, from);
  if (fromPark) {
    // Text typed in a park field is dropped here. The empty buffer then differs from the pad text,
    // so leaving a park field still runs the field handler.
    form.buffer.clear();
    form.values[from] = padText();
  }
  showMessage("2");
  // A field left with its text unchanged is not checked again.
  if (to != from && form.buffer != form.values[from]) {
    form.buffer = trimmedBlanks(form.buffer);
    const int askedPosition = toPosition;
    if (hooks.fieldHandler != nullptr) hooks.fieldHandler(form, from, form.buffer, to, toPosition);
    // The target is tested again after the handler ran; one that equals the field being left means
    // that the entry is refused.
    if (!validField(table, to)) to = from;
    if (to == from) {
      // A refused entry keeps the column the key moved to, so that the text
      // can be typed again from there.
      toPosition = askedPosition;
      showFieldText(table, form.buffer, from);
    }
  }
  if (to != from) {
    if (!fromPark) {
      // Set on leaving an ordinary field even when its text did not change.
      if (form.methodState != nullptr) *form.methodState = 1;
      // The old text is stored before the buffer takes the new field's text; the other order would
      // lose the entry.
      form.values[from] = form.buffer;
      showFieldText(table, form.values[from], from);
    } else {
      showFieldText(table, "", from);
      form.values[from] = padText();
    }
    form.buffer = form.values[to];
    showFieldText(table, form.buffer, to);
  }
  // After a move the buffer already holds the new field's text, so the cell left behind is
  // restored from the stored value.
  const std::string& leftText =
      to == from ? form.buffer : (fromPark ? std::string() : form.values[from]);
  // The old cell is restored before the cursor is drawn; when both are the same cell, the other
  // order would wipe the cursor.
  drawPlainCell(table, leftText, from, fromPosition);
  // Fitted only now, when the final text is known: column 5 asked for in a field holding "12"
  // becomes 3.
  toPosition = placeInField(table, to, form.buffer, toPosition);
  if (!keepInsert) form.insertMode = false;
  drawFieldCursor(table, form.buffer, to, toPosition, form.insertMode);
  if (to != from && isParkField(table, to)) showParkMessage(form, hooks, to);
  if (hooks.helpTopic != nullptr) form.helpPage = hooks.helpTopic(form, to);
  // Field and position change last, so the hooks called above still find the field being left in
  // the form.
  form.field = to;
  form.position = toPosition;
}

void enterField(FieldForm& form, const FieldEditorHooks& hooks) {
  if (!validField(form.table, form.field)) form.field = 1;
  // Loading the stored value drops any edit not yet committed. The position is only a wish, fitted
  // to this text below.
  form.buffer = form.values[form.field];
  form.insertMode = false;
  form.position = placeInField(form.table, form.field, form.buffer, form.position);
  redrawCurrent(form);
  if (hooks.helpTopic != nullptr) form.helpPage = hooks.helpTopic(form, form.field);
}

void editFieldKey(FieldForm& form, const FieldEditorHooks& hooks, int key) {
  // A cursor off its text would edit outside the buffer: end the form instead.
  if (!form.introPage && !cursorInPlace(form))
    throw std::logic_error("the field cursor left its field");
  // Esc does not go through moveFieldCursor, so the text being edited is neither checked nor
  // stored here.
  if (key == keyEsc) {
    shared.message = "2";
    if (hooks.escape != nullptr) {
      hooks.escape(form);
      // A hook that stays may have shown another page.
      if (!form.done && !form.introPage) enterField(form, hooks);
    } else {
      form.done = true;
    }
    return;
  }
  // Without fields there is nothing to edit or move in, so the keys below are cut off before they
  // use the table.
  if (form.introPage) {
    if (key == keyPgDn) {
      switchPage(form, hooks, key);
    } else if (key == keyF1) {
      help(form, hooks);
    } else {
      beep();
    }
    return;
  }
  const bool printable = key >= 32 && key <= 126;
  // Done before the key is handled, so that what the key redraws already shows the overwrite
  // cursor.
  if (!printable && key != keyIns) form.insertMode = false;

  const FieldTable& table = form.table;
  const int field = form.field;
  const FieldRow& place = rowOf(table, field);
  switch (key) {
    case keyEnter:
    case keyTab:
      // The table holds offsets, not field numbers: next = 2 in field 4 leads to field 6.
      moveFieldCursor(form, hooks, field + place.next, 1);
      return;
    case keyBackspace:
      if (form.position <= 1) {
        beep();
        return;
      }
      // The character before the cursor has index position - 2: at position 4 of "123" the 3 goes
      // and the cursor moves to 3.
      if (form.position - 2 < static_cast<int>(form.buffer.size()))
        form.buffer.erase(static_cast<std::size_t>(form.position - 2), 1);
      showFieldText(table, form.buffer, field);
      moveFieldCursor(form, hooks, field, form.position - 1);
      return;
    case keyHome:
      moveFieldCursor(form, hooks, firstFieldOfScreen(table, field), 1);
      return;
    case keyEnd:
      moveFieldCursor(form, hooks, parkFieldOfScreen(table, field), 1);
      return;
    case keyUp:
      moveFieldCursor(form, hooks, field + place.up, 1);
      return;
    case keyDown:
      moveFieldCursor(form, hooks, field + place.down, 1);
      return;
    case keyLeft:
      if (form.position > 1) {
        moveFieldCursor(form, hooks, field, form.position - 1);
      } else if (place.previous != 0 && validField(table, field + place.previous)) {
        const int target = field + place.previous;
        // Left lands on the last character of the previous field, not past it: "123" gives column
        // 3, an empty field column 1.
        const int length = static_cast<int>(form.values[target].size());
        moveFieldCursor(form, hooks, target, std::max(length, 1));
      }
      return;
    case keyRight:
      // Right leaves the field from its last column or from just past the text: with "12" in a
      // field of 8, position 2 goes to 3 and position 3 to the next field.
      if (form.position >= place.length || form.position > static_cast<int>(form.buffer.size())) {
        moveFieldCursor(form, hooks, field + place.next, 1);
      } else {
        moveFieldCursor(form, hooks, field, form.position + 1);
      }
      return;
    case keyShiftTab:
      // Inside a text the first press only returns to column 1; the next one goes to the previous
      // field.
      moveFieldCursor(form, hooks, form.position > 1 ? field : field + place.previous, 1);
      return;
    case keyIns:
      if (place.type == fieldPark) return;
      form.insertMode = !form.insertMode;
      drawFieldCursor(table, form.buffer, field, form.position, form.insertMode);
      return;
    case keyDel:
      // Just past the text there is nothing to delete, and the index would lie outside the buffer.
      if (form.position <= static_cast<int>(form.buffer.size()))
        form.buffer.erase(static_cast<std::size_t>(form.position - 1), 1);
      redrawCurrent(form);
      return;
    case keyPgUp:
    case keyPgDn:
      pageKey(form, hooks, key);
      return;
    case keyF1:
      help(form, hooks);
      return;
    case keyF5:
      confirmDos();
      showMessage("2");
      return;
    case keyF6:
      confirmZero();
      // The answer comes back in shared.message, so it is read before another message is shown.
      if (shared.message == "reinit") {
        form.done = true;
      } else {
        showMessage("2");
      }
      return;
    case keyF2:
    case keyF3:
    case keyF4:
    case keyF7:
    case keyF8:
    case keyF9:
    case keyF10:
      if (hooks.functionKey != nullptr) {
        hooks.functionKey(form, key);
      } else {
        // Without a hook the key code with its sign changed selects the message.
        buildMessage(-key);
      }
      // A key that shows a page without fields leaves no cursor to draw.
      if (!form.done && !form.introPage) redrawCurrent(form);
      return;
    default:
      break;
  }
  if (printable) {
    typedCharacter(form, hooks, key);
  } else {
    beep();
  }
}

bool cursorInPlace(const FieldForm& form) {
  return validField(form.table, form.field) &&
         form.position == placeInField(form.table, form.field, form.buffer, form.position);
}

void runFieldEditor(FieldForm& form, const FieldEditorHooks& hooks,
                    const std::function<void()>& beforeKey) {
  form.done = false;
  if (!form.introPage) enterField(form, hooks);
  while (!form.done) {
    if (beforeKey != nullptr) beforeKey();
    const int key = pollKey();
    // The own key hook sees the key before the park rule and the editor. A key it takes reloads
    // the field from its stored value.
    if (hooks.ownKey != nullptr && hooks.ownKey(form, key)) {
      if (!form.done && !form.introPage) enterField(form, hooks);
      continue;
    }
    // With parkHoldsCursor set, Enter, Tab, Right and Down do not leave the park field but repeat
    // its message; the other keys still work.
    if (form.parkHoldsCursor && !form.introPage && isParkField(form.table, form.field) &&
        forwardKey(key)) {
      beep();
      showParkMessage(form, hooks, form.field);
      continue;
    }
    editFieldKey(form, hooks, key);
  }
}

std::string formatFieldNumber(const FieldTable& table, int field, float value) {
  if (value == 0) return "";
  // Added before the text is cut to the field, so that the cut rounds: in a field of 5, 12.996
  // becomes 13.001, is cut to 13.00 and ends as 13, not 12.99.
  const float increment = value > 100  ? 0.05f
                          : value > 10 ? 0.005f
                          : value > 1  ? 0.0005f
                                       : 0.00005f;
  std::string text = numberText(std::fabs(value) + increment);
  // Written out: 1.2E-05 becomes .000012.
  text = fractionWithoutExponent(text);
  // The sign goes on before the cut and so takes up one of the field's characters.
  if (value < 0) text = "-" + text;
  const int length = rowOf(table, field).length;
  if (static_cast<int>(text.size()) > length)
    text.resize(static_cast<std::size_t>(std::max(length, 0)));
  // The cut can leave nothing but zeros, as for 0.0004 in a field of 4; that shows as empty, like
  // a true 0.
  if (leadingNumber(text) == 0) return "";
  // Zeros are dropped only behind a decimal point, as 100 would otherwise shrink to 1, and not in
  // an exponent. The point itself stops the loop.
  if (text.find('.') != std::string::npos && text.find('E') == std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return text;
}
