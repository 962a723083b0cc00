/*
 * Tries a file name behind each configured device prefix in turn and leaves the caller's file
 * object opened by the first attempt that succeeds.
 */
#include "shell/device_search.h"

#include <algorithm>

#include "platform/errors.h"
#include "shell/shared_data.h"

namespace {

// Devices 1..driveCount, never past the list's bounds.
int searchedDeviceCount() {
  // A driveCount of 5 with a list of 4 entries gives 3, the last valid index.
  return std::min<int>(shared.driveCount, static_cast<int>(shared.driveList.size()) - 1);
}

}  // namespace

bool openInputOnDevices(const std::string& fileName, InputFile& file) {
  for (int d = 1; d <= searchedDeviceCount(); ++d)
    if (openInput(shared.driveList[d] + fileName, file) == errNone) return true;
  return false;
}

bool openRecordsOnDevices(const std::string& fileName, RecordFile& file) {
  for (int d = 1; d <= searchedDeviceCount(); ++d)
    if (openRecords(shared.driveList[d] + fileName, file) == errNone) return true;
  return false;
}
