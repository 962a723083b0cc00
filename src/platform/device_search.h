#pragma once

#include <span>
#include <string>

#include "platform/dos_files.h"

// Data files are looked for on a list of devices in order: device prefix
// ("C:") + file name, and the first that opens is used.

/// Opens fileName for sequential input on the first of devices that has it; false when none does.
bool openInputOnDevices(std::span<const std::string> devices, const std::string& fileName,
                        InputFile& file);
/// Opens fileName as a 128-byte record file on the first of devices that has it; false when none
/// does.
bool openRecordsOnDevices(std::span<const std::string> devices, const std::string& fileName,
                          RecordFile& file);
