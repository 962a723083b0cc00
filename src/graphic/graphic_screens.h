#pragma once

#include <string>
#include <vector>

#include "screen/field_table.h"

// Painting of the graphical procedure's three screens: the description (30),
// input screen 1 (31) with the '*' marks, input screen 2 (32) with the storm
// labels, the identification lines, the user rainfall type and the results.

constexpr int graphicDescriptionPage = 0;
constexpr int graphicInput1Page = 1;
constexpr int graphicInput2Page = 2;

/// Paints page 0..2 with its fields (texts 1-based); userRainType is the name
/// of the user rainfall type, blanks when there is none.
void paintGraphicPage(int page, const FieldTable& table, const std::vector<std::string>& texts,
                      const std::string& userRainType);
/// Draws or erases the '*' after the area, CN and Tc fields of input screen 1.
void drawGraphicMarks(const FieldTable& table);
/// Draws the peak discharge and runoff columns of the seven storms on input
/// screen 2.
void drawGraphicResults();
