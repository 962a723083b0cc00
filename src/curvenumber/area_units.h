#pragma once

#include <functional>
#include <string>

// The one area unit of all land-use data (1 Acres, 2 Sq miles, 3 Percent of
// the subarea). A change rewrites every stored area text in the new unit, in
// at most the 4 characters of an entry field, so that the weighted curve
// numbers stay as they are. The precise converted value stays behind each
// text, so that the next change converts from it and a change and its reverse
// give back what was typed.

/// v written into at most 4 characters: below 100 rounded half up to the decimals that
/// fit, from 100 on its whole part cut (a 3-digit part keeps its point: "787.").
std::string fourCharacterArea(double v);

/// The area of entry k of subarea in the units in force: the precise value a unit change
/// kept behind its text while the text is still that value's four characters, else the
/// value of the text.
double landUseAreaValue(int subarea, int k);

/// How far the value of entry k's text may lie above the area it was rounded from: half
/// a unit of its last decimal for a full four-character text with decimals and no
/// precise value behind it (as a conversion writes it), else 0.
double landUseAreaRounding(int subarea, int k);

/// What a change of units did.
struct AreaUnitsChange {
  bool refused = false;  // not A, S or P: the field keeps its letter
  bool changed = false;  // the units are now those of the letter
  std::string message;   // to show: the refusal or the last overflow, "" none
};

/// Changes the units to letter (A, S or P, either case). From Percent to an area unit all
/// land use is erased, only when confirm (asked with the question's text) says yes; a
/// subarea whose converted area outgrows 4 characters or its total 99999.999 is cleared.
AreaUnitsChange convertAreaUnits(char letter,
                                 const std::function<bool(const std::string&)>& confirm);
