/*
 * Maps S: to the bundled data as the one listed device before each test, and restores the default
 * drives after it.
 */
#include "support/bundled_data_test.h"

#include <string>

#include "platform/dos_files.h"
#include "record/shared_data.h"

void BundledDataTest::SetUp() {
  shared = SharedProjectData{};
  mapDrive('S', QW40_SOURCE_DATA_DIR);
  shared.driveList[1] = "S:";
  shared.driveCount = 1;
  shared.computedMarks = std::string(44, ' ');
  table.userType = "    ";
  closeHydrographTable(table);
}

void BundledDataTest::TearDown() {
  closeHydrographTable(table);
  resetDrives(defaultDataDirectory());
}
