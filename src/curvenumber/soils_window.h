#pragma once

#include <string>
#include <vector>

#include "platform/dos_files.h"

// The soils window of the land-use pages (F10): SOILS.TYP shown ten lines a
// page in a window over rows 5-17, columns 45-79, whose characters come back
// when it closes. Nothing of the file is kept.

constexpr int soilsSlotWidth = 30;
constexpr int soilsLineLimit = 100;

/// What SOILS.TYP holds.
struct SoilsFile {
  std::vector<std::string> lines;  // each cut or padded to 30 characters
  std::string notice;              // the more-than-100 message, or ""
  bool readFailed = false;         // a line or the count could not be read: lines is empty
};

/// Reads the count n and then n whole lines (the first 100 when n is larger).
SoilsFile readSoilsFile(InputFile& file);

/// The window: opens SOILS.TYP on the configured devices (Y retries while it is
/// missing), pages through it until Esc and restores the screen under it.
void showSoilsWindow();
