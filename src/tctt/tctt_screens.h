#pragma once

#include <string>
#include <vector>

#include "screen/field_table.h"

// Painting of the Tc/Tt procedure's four screens: the introduction (20), the
// subarea selection and summary (21), the Tc screen (22) and the Tt screen (23),
// with the project heading, the running segment times and the totals.

constexpr int tcTtIntroPage = 0;
constexpr int tcTtSelectionPage = 1;
constexpr int tcPage = 2;
constexpr int ttPage = 3;

/// Paints page 0..3 with its fields (texts 1-based); the Tc and Tt screens show
/// subarea s, with its number and name on row 5 when withSubareaLine.
void paintTcTtPage(int page, const FieldTable& table, const std::vector<std::string>& texts, int s,
                   bool withSubareaLine);
/// The Tc and Tt columns of the selection screen, for all ten subareas.
void drawSubareaSummary();
/// The segment times and the total of the Tc (page 2) or Tt (page 3) screen of subarea s.
void drawSegmentTimes(int page, int s);
