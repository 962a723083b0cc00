#pragma once

#include <string>
#include <vector>

#include "screen/field_table.h"

// Painting of the storage procedure's two screens: the description (50) and the
// input screen (51) with the user rainfall type, the CN key label and the '*'
// marks; and the result boxes of a compute.

constexpr int storageDescriptionPage = 0;
constexpr int storageInputPage = 1;

/// Paints page 0 or 1 with its fields (texts 1-based); userStorageType is the name
/// of the user rainfall type, blanks when there is none.
void paintStoragePage(int page, const FieldTable& table, const std::vector<std::string>& texts,
                      const std::string& userStorageType);
/// Draws or erases the '*' after the area fields (marker 41) and the CN field (42).
void drawStorageMarks(const FieldTable& table);
/// The result of a compute in a box on rows 22-24, and with runoffComputed the
/// runoff in a box on rows 11-13.
void drawStorageResult(bool runoffComputed);
/// Clears both result boxes to the normal colours.
void clearStorageResult();
