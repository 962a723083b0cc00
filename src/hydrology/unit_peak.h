#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/one_based.h"

// Unit peak discharge of the graphical method: the coefficient table of the
// rainfall types, the unit peak curve, the pond and swamp factor and the storm
// loop over the shared record.

constexpr int rainTypeCount = 5;  // I, IA, II, III and the user type
constexpr int userRainTypeIndex = 5;
constexpr int unitPeakMaxRows = 10;  // rows per rainfall type

/// One row of a type: the unit peak curve log10(qu) = c0 + c1 x + c2 x^2, x = log10(Tc h),
/// valid at the row's Ia/P.
struct UnitPeakRow {
  float iaRatio = 0;
  float c0 = 0;
  float c1 = 0;
  float c2 = 0;
};

/// Coefficients of the five rainfall types; rows of a type in strictly increasing Ia/P.
struct UnitPeakTable {
  Grid1<UnitPeakRow, rainTypeCount, unitPeakMaxRows> iapTable{};
  Array1<int16_t, rainTypeCount> iapRowCount{};
  std::string userRainType = "    ";  // name read from TYPE.RF; four blanks when none
};

/// Unit peak discharge of one storm and the Ia/P at which the table was read.
struct UnitPeakResult {
  float unitPeak = 0;  // csm/in (cfs per square mile per inch of runoff)
  float iaRatioUsed = 0;
};

/// Pond and swamp adjustment.
struct PondFactor {
  float factor = 1;       // Fp, dimensionless
  float percentUsed = 0;  // the percentage row used: 0, 0.2, 1, 3 or 5
};

/// The built-in text of the standard types: for I, IA, II, III in turn the row
/// count, then that many rows "Ia/P,C0,C1,C2".
extern const std::string_view builtInUnitPeakText;

/// Reads a coefficient text of that layout into types 1..4 of table; 0 when the
/// text held four well-formed types in increasing Ia/P, else 1 (table then partly filled).
int parseStandardTypes(std::string_view text, UnitPeakTable& table);

/// Builds table anew: the built-in types, then TYPE.RF from the first device of
/// `shared.driveList` where it opens. No file: no user type, nothing reported.
/// An unreadable file, a row count that is not a whole number 1 to 10, a file
/// that ends early or rows not in strictly increasing Ia/P: no user type (count 0,
/// name four blanks). Returns 0, or the file error number (errTypeMismatch for a bad
/// count or order), for which the caller shows typeFileReadError.
int loadUnitPeakTable(UnitPeakTable& table);

/// The message of a TYPE.RF that loadUnitPeakTable refused.
inline constexpr const char* typeFileReadError = " Error reading RF coefficients - data ignored ";

/// Rainfall type index of an upper-cased name: 1..4 for "I", "IA", "II", "III",
/// 5 for the table's user type when it has rows, 0 when the name is not available.
int16_t findRainType(const UnitPeakTable& table, std::string_view upperName);

/// Unit peak discharge for rainfall type `typeIndex`, Tc (hours) and Ia/P: the rows
/// around Ia/P are evaluated and interpolated linearly; an Ia/P outside the table
/// reads the nearest end row and reports that row's Ia/P as used. A type without
/// rows (or an index outside 1..5) or a Tc of 0 or less gives {0, 0}.
UnitPeakResult unitPeakDischarge(const UnitPeakTable& table, int typeIndex, float tc,
                                 float iaRatio);

/// Pond and swamp factor from `pondMode` and `pondPercent` (percent of the
/// drainage area): nearest of the 0.2, 1, 3 and 5 percent rows, 1.00 for mode 0. A
/// percentage within 0.00001 below a breakpoint (.6, 2, 4) counts as on it.
PondFactor pondSwampFactor(int16_t pondMode, float pondPercent);

/// Runoff, Ia/P, unit peak and peak discharge (cfs) of storms 1..7 of the shared
/// record from `graphicArea` (acres), `graphicCN`, `graphicTc`, `rainTypeIndex`,
/// the pond entries and `stormRain`; a storm whose rainfall is empty or 0 keeps all
/// results 0. Nothing is rounded. False, with every result as it was, when a result would not
/// be finite (an area or rainfall far beyond what the screens accept).
bool computeGraphicStorms(const UnitPeakTable& table);
