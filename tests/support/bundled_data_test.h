#pragma once

#include <gtest/gtest.h>

#include "hydrology/hydrograph_table.h"

// Tests on the bundled data files: drive S: is data/ and the only device, the record is
// fresh (no transfer marks) and no table is open; the drives are reset afterwards.
class BundledDataTest : public testing::Test {
 protected:
  HydrographTable table;
  void SetUp() override;
  void TearDown() override;
};
