#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "screen/field_table.h"

// The field editor: edits the fields of a method's forms from the keyboard,
// checks every typed character by field type, and hands each changed field to
// the method's field handler when the cursor leaves it.

/// Editing state of one method's forms while they are shown.
struct FieldForm {
  FieldTable table;
  std::vector<std::string> values;  // one text per field, 1-based; a park field holds padChar
  std::string buffer;               // the text being edited in the current field
  int field = 1;                    // current field
  int position = 1;                 // cursor position 1..length+1
  bool insertMode = false;
  int page = 0;                    // the method's current screen, its own numbering
  bool introPage = false;          // an introduction page: only PgDn, F1 and Esc act
  int helpPage = 0;                // help screen F1 starts at: from the helpTopic hook, set by
                                   // the method itself for an introduction page
  std::string helpContext;         // "Select" adds the Esc SELECT line to the help pages
  int16_t* methodState = nullptr;  // set to 1 whenever the cursor leaves a non-park field
  bool parkHoldsCursor = false;    // a forward move from a park field beeps and repeats its hint
  int pageKeyField = 0;            // where the cursor stood when PgUp or PgDn was last pressed,
  int pageKeyPosition = 1;         // before a changed text was committed
  bool done = false;               // set by a hook to leave the key loop
};

/// The method's part of the editor. Every hook may be empty: then the editor does
/// nothing for it, or shows the not-defined message for a function key. Hooks may
/// carry their procedure's run record.
struct FieldEditorHooks {
  /// Checks the trimmed text of a field the cursor leaves after a change; stores it
  /// or shows why not and sends the cursor back (newField = field). text may be rewritten.
  std::function<void(FieldForm& form, int field, std::string& text, int& newField,
                     int& newPosition)>
      fieldHandler;
  /// Help screen for the field the cursor arrives in.
  std::function<int(const FieldForm& form, int field)> helpTopic;
  /// Message text (display code first) shown when the cursor arrives in a park field.
  std::function<std::string(const FieldForm& form, int field)> parkMessage;
  /// PgUp or PgDn: sets page, field and position and paints the new page with its fields.
  std::function<void(FieldForm& form, int key)> pageSwitch;
  /// Paints the current page again with its fields (after help).
  std::function<void(FieldForm& form)> repaint;
  /// F2, F3, F4 and F7..F10; may end the form (done) or move the cursor.
  std::function<void(FieldForm& form, int key)> functionKey;
  /// Esc; without a hook it ends the form.
  std::function<void(FieldForm& form)> escape;
  /// Any move of the cursor from field `from` to `to`, position: may send it elsewhere.
  std::function<void(FieldForm& form, int from, int& to, int& position)> redirect;
  /// Any key, before the editor sees it: true when the method took it (the editor then
  /// enters the current field if the form now shows an input page).
  std::function<bool(FieldForm& form, int key)> ownKey;
};

/// Where the cursor may stand in field holding text: on the text or just after it, never
/// past the field; position brought there.
int placeInField(const FieldTable& table, int field, const std::string& text, int position);
/// Values of a form of table: empty texts, padChar for the park fields.
std::vector<std::string> initialFieldValues(const FieldTable& table);

/// Whether key may be typed at position of field; sets `message` to "2" when it
/// may, else to the rejection text. A double quote becomes an apostrophe in key.
void validateFieldChar(const FieldTable& table, int& key, const std::string& text, int field,
                       int position, bool insertMode);
/// Draws field with text: the text highlighted, padChar up to the length, one blank.
void showFieldText(const FieldTable& table, const std::string& text, int field);
/// Draws fields first..last; last <= 0 follows the next offsets up to the park field.
void showFields(const FieldTable& table, const std::vector<std::string>& values, int first,
                int last);
/// Draws the editor's own cursor cell at position of field (text is the field's text).
void drawFieldCursor(const FieldTable& table, const std::string& text, int field, int position,
                     bool insertMode);
/// The move step from the form's field and position to newField, newPosition:
/// commits a changed text through the field handler, sets the method state,
/// redraws and shows the park message.
void moveFieldCursor(FieldForm& form, const FieldEditorHooks& hooks, int newField, int newPosition,
                     bool keepInsert = false);
/// Puts the cursor into the form's current field: buffer from its value, drawn with the cursor.
void enterField(FieldForm& form, const FieldEditorHooks& hooks);
/// Handles one key of the key loop; throws std::logic_error when the cursor has left its place.
void editFieldKey(FieldForm& form, const FieldEditorHooks& hooks, int key);
/// Whether the form's cursor stands on its field and at most one place past its text.
bool cursorInPlace(const FieldForm& form);
/// Enters the current field and runs the key loop until a hook sets done; beforeKey, when
/// set, runs before each key is read and may bring up to date what the screen shows beside
/// the fields.
void runFieldEditor(FieldForm& form, const FieldEditorHooks& hooks,
                    const std::function<void()>& beforeKey = nullptr);

/// Text of value that fits field: rounded at the first cut decimal, without
/// trailing zeros; "" for 0 or a value that shows as 0.
std::string formatFieldNumber(const FieldTable& table, int field, float value);
