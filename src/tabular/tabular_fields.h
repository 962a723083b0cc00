#pragma once

#include <string>
#include <vector>

#include "hydrology/hydrograph_table.h"
#include "screen/field_check.h"
#include "screen/field_table.h"

// The fields of the tabular procedure's input screens: the basic watershed data
// of input screen 1 and the ten subarea rows of input screen 2, their table,
// their texts from the shared record and the check of each field. Texts are
// 1-based, as the field editor holds them.

constexpr int tabularFieldCount = 82;
constexpr int tabularFieldTableEntry = 151;
constexpr int rainTypeField = 7;
constexpr int frequencyField = 8;
constexpr int rain24Field = 9;
constexpr int interpolateField = 10;
constexpr int basicParkField = 11;
constexpr int firstSubareaField = 12;
constexpr int subareaParkField = 82;
constexpr int subareaRowCount = 10;
constexpr int subareaRowFields = 7;

/// The seven fields of a subarea row, in screen order.
enum class SubareaColumn { name, area, curveNumber, tc, travelTime, downstream, rain };

/// Field of column of subarea row k (1..10).
constexpr int subareaField(int k, SubareaColumn column) {
  return firstSubareaField + subareaRowFields * (k - 1) + static_cast<int>(column);
}
/// Subarea row (1..10) of a field of input screen 2.
constexpr int subareaOf(int field) { return (field - firstSubareaField) / subareaRowFields + 1; }
/// Column of a field of input screen 2.
constexpr SubareaColumn columnOf(int field) {
  return static_cast<SubareaColumn>((field - firstSubareaField) % subareaRowFields);
}

/// The 82 fields built from the 19 rows of the procedure's field-table text: fields 1-11,
/// subarea row 1 copied down to rows 2-10 one screen row lower each, and the park field 82;
/// row 1 has no field above, row 10 goes down to the next field, field 12 has no previous.
FieldTable buildTabularFieldTable(const FieldTable& rows);
/// The procedure's 82 fields, built from its field-table text in the screen table.
FieldTable tabularFieldTable();

/// Checks the trimmed text of field 7..81 and stores it in the shared record; text becomes
/// the text as kept and texts the texts of the other fields it changes. A refusal leaves
/// record and texts alone. The rainfall type loads its table header into table.
FieldCheck checkTabularField(HydrographTable& table, int field, std::string& text,
                             std::vector<std::string>& texts);

/// Texts of fields 7..81 from the record: type, frequency, 24-hour rain, the interpolation
/// answer (kept when there is none) and every subarea row; "0" shows empty and every text
/// is cut to its field.
void fillTabularTexts(const FieldTable& fields, std::vector<std::string>& texts);
