#pragma once

#include <gtest/gtest.h>

#include <string>

#include "hydrology/storage_curve.h"
#include "record/shared_data.h"
#include "support/drive_list.h"
#include "support/temp_drive.h"

// The storage tests on the shared record alone: an empty record with blank marks,
// the scratch drive Q: as the only device, and the storage curves loaded from it
// (call reload() after writing a VOLUME.RF there).
class StorageRecordTest : public testing::Test {
 protected:
  void SetUp() override {
    shared = SharedProjectData{};
    shared.entryIgnored = " - entry ignored ";
    shared.computedMarks = std::string(44, ' ');
    useDriveList("Q");
    reload();
  }
  void TearDown() override { shared = SharedProjectData{}; }
  void reload() { loadStorageCoefficients(table); }

  TempDrive drive{'Q'};
  StorageCoefficients table;
};
