/*
 * Fills the shared device list from slot 1, blanks the slots after the last letter and leaves slot
 * 0 alone.
 */
#include "support/drive_list.h"

#include <string>

#include "record/shared_data.h"

void useDriveList(std::string_view letters) {
  const int count = static_cast<int>(letters.size());
  for (int k = 1; k < static_cast<int>(shared.driveList.size()); ++k)
    shared.driveList[k] = k <= count ? std::string(1, letters[k - 1]) + ":" : "";
  shared.driveCount = static_cast<int16_t>(count);
}
