#pragma once

#include <string>
#include <string_view>
#include <vector>

// Input-field tables: one row of eight integers per field of a method's forms,
// kept as comma-separated integers in the screen-description table.

constexpr int fieldText = 1;         // any printable character
constexpr int fieldUnsigned = 2;     // digits and one decimal point
constexpr int fieldDate = 3;         // MM-DD-YY, "-" or "/" at positions 3 and 6
constexpr int fieldPark = 4;         // the position after a screen's last field
constexpr int fieldSheetCode = 5;    // letters A to J
constexpr int fieldShallowCode = 6;  // U or P
// Any other type: a signed number (digits, one decimal point and "-").

struct FieldRow {
  int row = 0;       // 1..25, first character of the field
  int column = 0;    // 1..80
  int length = 0;    // character positions
  int previous = 0;  // field offsets reached by Left/Shift+Tab from position 1,
  int up = 0;        // Up arrow,
  int next = 0;      // Enter, Tab and Right arrow past the text,
  int down = 0;      // Down arrow (0 = stay in the field)
  int type = 0;
};

/// Rows of a method's fields; element 0 is unused so that field numbers index it.
struct FieldTable {
  std::vector<FieldRow> fields{FieldRow{}};
};

/// Number of fields in table.
int fieldCount(const FieldTable& table);
/// True when field is a park position.
bool isParkField(const FieldTable& table, int field);

/// Parses fieldCount rows of eight integers from texts taken in order (items
/// separated by commas, blanks, line ends or "|"; a text's end also ends an item). Returns
/// false, leaving table empty, when there are too few or a non-integer item.
bool parseFieldTable(const std::vector<std::string_view>& texts, int fieldCount, FieldTable& table);

/// The field table of fieldCount rows held in the screen-description table in
/// entry firstEntry and the entries of numbers that follow it; a missing entry or
/// too few or malformed rows are a programming error (throws std::logic_error).
FieldTable readFieldTable(int firstEntry, int fieldCount);
