#pragma once

#include <string>

#include "platform/dos_files.h"

// Data files are looked for on the configured devices in order: device prefix
// ("C:") + file name, and the first that opens is used.

/// Opens fileName for sequential input on the first device that has it; false when none does.
bool openInputOnDevices(const std::string& fileName, InputFile& file);
/// Opens fileName as a 128-byte record file on the first device that has it; false when none does.
bool openRecordsOnDevices(const std::string& fileName, RecordFile& file);
