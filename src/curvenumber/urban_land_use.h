#pragma once

#include <string>

// The user-defined urban land use: a curve number per soil group built from
// the pervious curve number and the impervious percentages (impervious area at
// CN 98), standing on the line of cover record 27 of page 3.

/// The composite curve number, rounded half up: P + I (98 - P) / 100, the unconnected
/// share U lowering it by (1 - 0.005 U) only when I is below 30.
int urbanCurveNumber(int impervious, int unconnected, int pervious);

/// Why a typed value is refused (its message with " - entry ignored "), "" when it is
/// kept: I and U at most 100, P from 1 to 98.
std::string imperviousRefusal(int impervious);
std::string unconnectedRefusal(int unconnected);
std::string perviousRefusal(int pervious);

/// Stores the land use of soilGroup 1..4 for subarea from the typed texts and gives its
/// curve number to the subarea's entries in that field of page 3. Returns the number text.
std::string defineUrbanLandUse(int subarea, int soilGroup, const std::string& impervious,
                               const std::string& unconnected, const std::string& pervious);

/// True when subarea has a user-defined land use for any soil group.
bool hasUrbanLandUse(int subarea);
