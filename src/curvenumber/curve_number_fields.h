#pragma once

#include <string>

#include "curvenumber/curve_number_run.h"
#include "screen/field_check.h"

// The checks of the curve-number fields after the identification block: the
// area units (7), the subarea names (8-17) and the land-use areas (19-82).

constexpr int areaUnitsField = 7;
constexpr int firstNameField = 8;
constexpr int lastNameField = 17;

/// Asks question on the message line: true for Y, false for N or Esc; the line is cleared.
bool confirmedOnMessageLine(const std::string& question);

/// Checks and keeps the trimmed text of field; the area-units change asks its question
/// through confirm.
FieldCheck checkCurveNumberField(CurveNumberRun& run, int field, std::string& text);

/// The user-defined urban land use (F9 on a land-use page): shows page 3 and asks for
/// the land use of one soil group after the other until an empty answer.
void defineUrbanLandUses(CurveNumberRun& run);
