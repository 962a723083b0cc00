#pragma once

#include <string>
#include <vector>

#include "hydrology/unit_peak.h"
#include "screen/field_check.h"

// The checks of the graphical procedure's input fields on the shared record:
// drainage area, curve number, Tc, the pond and swamp area in three units, the
// rainfall type and the storms. Each check works on the field texts of the form
// (1-based, as the field editor holds them) and returns what the screen must
// do.

constexpr int graphicFieldCount = 30;
constexpr int graphicFieldTableEntry = 127;
constexpr int areaAcresField = 7;
constexpr int areaSqMiField = 8;
constexpr int curveNumberField = 9;
constexpr int tcField = 10;
constexpr int pondAcresField = 11;
constexpr int pondSqMiField = 12;
constexpr int pondPercentField = 13;
constexpr int firstParkField = 14;
constexpr int rainTypeField = 15;
constexpr int lastParkField = 30;

/// Field of the frequency (years) of storm 1..7: 16, 18, ..., 28.
constexpr int stormFrequencyField(int storm) { return 14 + 2 * storm; }
/// Field of the 24-hour rainfall (inches) of storm 1..7: 17, 19, ..., 29.
constexpr int stormRainField(int storm) { return 15 + 2 * storm; }

/// What the screen does after a field check.
/// The warning shown (with a pause) when a pond percentage above 5 results.
extern const char* const pondWarningText;
/// The question asked when a new drainage area is smaller than the pond area.
extern const char* const shrinkQuestionText;

/// Checks the trimmed text of field 7..13 or 15..29 that the cursor leaves for
/// newField, stores it in the shared record and rewrites the texts of the
/// fields it changes (texts[field] included: the accepted text as it is kept).
/// A refusal or a question leaves record and texts alone. A pond percentage above 5
/// is a warning with a pause; a drainage area below the pond area the shrink question,
/// and shrinkConfirmed is the Y to it. Fields 1..6 and the park fields are not checked here
/// (outcome empty).
FieldCheck checkGraphicField(const UnitPeakTable& table, int field, const std::string& text,
                             std::vector<std::string>& texts, int newField,
                             bool shrinkConfirmed = false);

/// Field text of a Tc: as fieldNumberText, an exponent form "E-" written as a
/// plain fraction.
std::string graphicTcText(float hours, int width);

/// Texts of fields 7..13 from the record: the area in the field of its units
/// (the other emptied; with no units both emptied), CN, Tc and the three pond
/// values.
void fillGraphicAreaTexts(std::vector<std::string>& texts);
/// Texts of fields 15..29 from `rainTypeName`, `stormFrequency` and
/// `stormRain`.
void fillGraphicStormTexts(std::vector<std::string>& texts);

/// Brings the pond entries in line with a drainage area that was not typed
/// (taken over): percent kept recomputes the acres and square miles, an area
/// kept the percent; a pond area larger than the drainage area clears the
/// entries. True when a percentage above 5 results.
bool alignPondsWithArea();

/// Marker character 1..4 of `computedMarks` (slot 1); a blank when the text is
/// short.
char graphicMark(int position);
/// Sets marker character 1..4 of `computedMarks`, widening it to 44 blanks if
/// short.
void setGraphicMark(int position, char mark);
