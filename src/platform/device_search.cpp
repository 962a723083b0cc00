/*
 * Opens a data file by trying each device prefix in order; a failed open of whatever kind moves on
 * to the next, and its error code is dropped.
 */
#include "platform/device_search.h"

#include "platform/errors.h"

bool openInputOnDevices(std::span<const std::string> devices, const std::string& fileName,
                        InputFile& file) {
  for (const std::string& device : devices)
    if (openInput(device + fileName, file) == errNone) return true;
  return false;
}

bool openRecordsOnDevices(std::span<const std::string> devices, const std::string& fileName,
                          RecordFile& file) {
  for (const std::string& device : devices)
    if (openRecords(device + fileName, file) == errNone) return true;
  return false;
}
