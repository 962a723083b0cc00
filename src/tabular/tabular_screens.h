#pragma once

#include <string>
#include <vector>

#include "screen/field_table.h"

// Painting of the tabular procedure's description screen (40) and its two input
// screens (41, 42): the type list closed with the user type, the identification
// lines over the subarea rows and the '*' of the taken-over values.

constexpr int tabularDescriptionPage = 0;
constexpr int tabularInput1Page = 1;
constexpr int tabularInput2Page = 2;

/// Paints page 0..2 with its fields (texts 1-based); userType is the name of the user
/// distribution, four blanks when there is none.
void paintTabularPage(int page, const FieldTable& table, const std::vector<std::string>& texts,
                      const std::string& userType);
/// Writes the identification lines of input screen 2 (project; county, state; user,
/// date; subtitle) in the highlight colour on rows 3 and 4.
void drawSubareaHeading();
/// Writes the transfer mark (or a blank) right of the area, CN, Tc and travel-time fields
/// of every subarea row of input screen 2.
void drawSubareaMarks();
