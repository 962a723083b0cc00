#pragma once

#include <string>
#include <vector>

#include "hydrology/storage_curve.h"
#include "screen/field_check.h"

// The checks of the storage procedure's input fields on the shared record: the
// drainage area in two units, rainfall type and frequency (linked to a graphical
// storm or the county rainfall), rainfall, runoff and curve number kept
// consistent, peak inflow and the given item (peak outflow or a storage volume).
// Each check works on the field texts of the form (1-based) and says where the
// cursor goes.

constexpr int storageFieldCount = 18;
constexpr int storageFieldTableEntry = 171;
constexpr int storageAcresField = 7;
constexpr int storageSqMiField = 8;
constexpr int storageTypeField = 9;
constexpr int storageFrequencyField = 10;
constexpr int storageRainField = 11;
constexpr int storageRunoffField = 12;
constexpr int storageCNField = 13;
constexpr int storageInflowField = 14;
constexpr int storageOutflowField = 15;
constexpr int storageInchesField = 16;
constexpr int storageAcreFeetField = 17;
constexpr int storageParkField = 18;

/// Marker positions in `computedMarks` of the storage watershed (slot 11).
constexpr int storageAreaMark = 41;
constexpr int storageCNMark = 42;

/// Checks the trimmed text of field 7..17 that the cursor leaves for newField,
/// stores it in the shared record and rewrites the texts of the fields it changes
/// (texts[field] included). A refusal leaves the record alone except where the
/// field says so (field 17 erases text). nextField of an accepted check is the field
/// the frequency link or the area sends the cursor to (0: the move as asked).
FieldCheck checkStorageField(const StorageCoefficients& table, int field, std::string& text,
                             std::vector<std::string>& texts, int newField);

/// Type index of a rainfall-type text: "I", "IA", "II", "III" 1..4, the user type 5,
/// 0 when none of them.
int storageTypeIndexOf(const StorageCoefficients& table, const std::string& name);

/// Links the accepted `storageFrequency` to the first graphical storm of the same
/// text, else to the county rainfall of the same number; rewrites fields 11..14.
/// Returns the field the cursor goes to for a move to newField (0: as asked).
int linkStorageFrequency(std::vector<std::string>& texts, int newField);

/// Runoff from `storageRain24` and `storageCN` by the runoff equation (0 unless both
/// are above 0).
void computeStorageRunoff();

/// Where a move from field `from` to `to` ends by the runoff mode: with the runoff
/// computed (mode 1) field 12 is passed over (forward to 13, back from 13 to 11);
/// with the runoff given (mode 2) field 13 is (forward to 14, back to 12).
int storageMoveTarget(int from, int to);

/// Texts of fields 7..17 from the record: the area in the field of its units,
/// rainfall, runoff (only when given), CN, peak inflow and outflow, both volumes;
/// fields 9 and 10 the type and frequency texts.
void fillStorageTexts(std::vector<std::string>& texts);

/// Marker character at position 41 or 42 of `computedMarks`; a blank when short.
char storageMark(int position);
/// Sets marker character 41 or 42 of `computedMarks`, widening it to 44 blanks.
void setStorageMark(int position, char mark);
