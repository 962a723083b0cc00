#pragma once

#include <string>

#include "screen/field_check.h"

// The land-use entries of a subarea: one per (page, entry field) with an area,
// at most 15, kept in the shared record. An emptied field removes its entry;
// the last entry then takes its slot.

constexpr int landUseLimit = 15;

/// Commits the trimmed text of entry field 19..82 of page for subarea, whose shown curve
/// number is pageCN; refuses a field without curve number ("**"), a value of 0 and a
/// 16th entry. The caller recomputes the subarea after an accepted entry.
FieldCheck commitLandUseEntry(int subarea, int page, int field, const std::string& pageCN,
                              const std::string& text);

/// The area text of subarea's entry on page in field, "" when there is none.
std::string landUseAreaText(int subarea, int page, int field);
