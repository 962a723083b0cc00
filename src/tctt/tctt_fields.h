#pragma once

#include <string>
#include <vector>

#include "screen/field_check.h"

// The fields of the Tc/Tt procedure's screens and their checks on the shared
// record: the subarea names of the selection screen, the 2-year rainfall and the
// segment values of the Tc screen (segments 1-6) and the Tt screen (7-10).

constexpr int tcTtFieldTableEntry = 99;
constexpr int tcTtFieldCount = 62;
constexpr int firstNameField = 7;  // subareas 1..10: fields 7..16
constexpr int lastNameField = 16;
constexpr int selectionParkField = 17;
constexpr int rainField = 18;
constexpr int tcParkField = 43;
constexpr int firstTtField = 44;
constexpr int ttParkField = 62;

/// First (length) field of segment 1..10: 19, 22, 25, 28, 31, 37, 44, 47, 50, 56.
int segmentFirstField(int k);
/// Segment 1..10 that field 19..61 belongs to; 0 for other fields.
int segmentOfField(int field);
/// Field of the value at place 1..6 (length, slope, code or n, area, Wp, velocity) of segment k.
int segmentField(int k, int place);

/// Texts of fields 18..61 (rainfall and segments) from the record for subarea s.
void loadSegmentTexts(int s, std::vector<std::string>& texts);

/// Checks the trimmed text of field 7..16 or 18..61 (subarea s for the segment
/// fields), stores it in the record and recomputes the segment and its total. Fields
/// that the entry clears are emptied in texts too. Refusals store nothing; of the
/// warnings the last one shown is returned. A name field makes its subarea
/// `currentSubarea`; other fields (the park fields) are accepted as they are.
FieldCheck checkTcTtField(int s, int field, const std::string& text,
                          std::vector<std::string>& texts);

/// After a County or State change: when `countyRain` holds a 2-year frequency, the
/// sheet segments of every subarea that had a sheet time are recomputed, and a Tc
/// they change with them.
void recomputeSheetFlowAfterCountyChange();
