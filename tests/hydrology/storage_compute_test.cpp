/*
 * Checks two computes on one worked watershed: storage from a given peak outflow, and peak outflow
 * from a given storage volume. Inputs and results travel through the global shared record: the
 * helpers set a routing mode and its input, call computeStorage with the coefficient table, and
 * return its message, which is empty on success. A later compute can overwrite the results, so
 * they must be read or copied first. The last test fills the tabular part of the record and checks
 * what takeOverTabularRunoff derives from it.
 */
#include "hydrology/storage_compute.h"

#include <gtest/gtest.h>

#include <string>

#include "hydrology/runoff.h"
#include "platform/number_text.h"
#include "record/shared_data.h"
#include "support/drive_list.h"
#include "support/temp_drive.h"

namespace {

const std::string outOfRange = " Computed Qo/Qi ratio outside range of .1 to .8";

// Resetting the global record on both sides keeps one test's inputs from reaching the next. The
// scratch drive starts without a VOLUME.RF, so the table holds just the built-in curves until a
// test writes one.
class StorageCompute : public testing::Test {
 protected:
  void SetUp() override {
    shared = SharedProjectData{};
    useDriveList("Q");
    loadStorageCoefficients(table);
    // The worked watershed: type II, 100 cfs in, 2.45 inches of runoff on 640 acres.
    shared.storageTypeIndex = 3;
    shared.storagePeakInflow = 100;
    shared.storageRunoff = 2.45f;
    shared.storageArea = 640;
  }
  void TearDown() override { shared = SharedProjectData{}; }
  std::string givenOutflow(float outflow) {
    shared.storageRoutingMode = 1;
    shared.storagePeakOutflow = outflow;
    return computeStorage(table);
  }
  // The reverse of the outflow case: inches over runoff is the storage ratio, which is solved for
  // Qo/Qi and multiplied by the inflow.
  std::string givenStorage(float inches) {
    shared.storageRoutingMode = 2;
    shared.storageVolumeInches = inches;
    return computeStorage(table);
  }

  TempDrive drive{'Q'};
  StorageCoefficients table;
};

TEST_F(StorageCompute, WorkedExampleBothWays) {
  EXPECT_EQ(givenOutflow(40), "");
  EXPECT_NEAR(shared.storageResultInches, 0.786313, 1e-5);  // 2.45 x .320944
  // 0.786313 inches over 640 acres is 0.786313 / 12 x 640 = 41.9367 acre-feet.
  EXPECT_NEAR(shared.storageResultAcreFeet, 41.9367, 1e-3);
  EXPECT_EQ(formatPicture("##.##", shared.storageResultInches), " 0.79");
  EXPECT_EQ(formatPicture("####.#", shared.storageResultAcreFeet), "  41.9");

  const float storage = shared.storageResultInches;
  EXPECT_EQ(givenStorage(storage), "");
  EXPECT_EQ(shared.storageResultInches, storage);
  // The inverse solves slightly low: at a ratio of .4 it falls about 3e-6 short, which at 100 cfs
  // is .0003 cfs. The bounds accept that 39.9997, and the picture still rounds it to 40.
  EXPECT_LT(shared.storageResultOutflow, 40.0f);
  EXPECT_GT(shared.storageResultOutflow, 39.999f);
  EXPECT_EQ(formatPicture("####", shared.storageResultOutflow), "  40");
}

TEST_F(StorageCompute, RatioLimitsBelongToTheRange) {
  struct Case {
    float inflow;
    float outflow;
    bool accepted;
  };
  const Case cases[] = {
      {100, 10, true},  {100, 80, true},   {100, 9, false},
      {100, 81, false}, {33, 26.4f, true},  // 26.4 / 33 is .8 as typed, 0.7999999884 in singles
      {30, 3, true},    {100, 100, false}, {100, 0, false},
      {9, 0.9f, true},  {18, 1.8f, true},  {26, 2.6f, true},  // singles a hair below .1
  };
  // Types 1 and 3 stand for the two built-in curves, which 2 and 4 share, so the limits are shown
  // not to depend on the curve.
  for (int type : {1, 3}) {
    shared.storageTypeIndex = static_cast<int16_t>(type);
    for (const Case& c : cases) {
      shared.storagePeakInflow = c.inflow;
      EXPECT_EQ(givenOutflow(c.outflow), c.accepted ? "" : outOfRange)
          << "type " << type << ": " << c.outflow << " / " << c.inflow;
    }
  }
}

TEST_F(StorageCompute, StorageOfTheLowRatioSolvesJustBelowItAndIsRefused) {
  // An outflow of 10 sits exactly on the .1 limit and is accepted, but its storage solves to a
  // ratio about 2e-6 lower. The rounding allowance at the limit does not reach that far.
  ASSERT_EQ(givenOutflow(10), "");
  const float atLowRatio = shared.storageResultInches;
  EXPECT_EQ(givenStorage(atLowRatio), outOfRange);
  EXPECT_LT(shared.storageResultOutflow, 10.0f);  // stored, though not to be shown
  ASSERT_EQ(givenOutflow(80), "");
  EXPECT_EQ(givenStorage(shared.storageResultInches * 1.001f), "") << "a little more storage";
  EXPECT_EQ(givenStorage(0), outOfRange);                     // ratio above .8
  EXPECT_EQ(givenStorage(shared.storageRunoff), outOfRange);  // ratio below 0
  shared.storageRoutingMode = 3;  // acre-feet given, inches derived by the screen
  shared.storageVolumeInches = 0.786313f;
  EXPECT_EQ(computeStorage(table), "");
  EXPECT_EQ(formatPicture("####", shared.storageResultOutflow), "  40");
}

TEST_F(StorageCompute, TypesSharingACurveGiveTheSameResults) {
  for (int pair : {1, 3}) {
    float inches[2];
    float outflow[2];
    for (int i = 0; i < 2; ++i) {
      shared.storageTypeIndex = static_cast<int16_t>(pair + i);
      ASSERT_EQ(givenOutflow(50), "");
      inches[i] = shared.storageResultInches;
      ASSERT_EQ(givenStorage(0.5f), "");
      outflow[i] = shared.storageResultOutflow;
    }
    EXPECT_EQ(inches[0], inches[1]) << pair;
    EXPECT_EQ(outflow[0], outflow[1]) << pair;
  }
  shared.storageTypeIndex = 1;
  ASSERT_EQ(givenOutflow(50), "");
  EXPECT_NEAR(shared.storageResultInches, 2.45 * 0.17875, 1e-5);
}

TEST_F(StorageCompute, UndefinedRatiosAreRefusedWithAReason) {
  // Rainfall not above the initial abstraction: no runoff to store a part of.
  shared.storageRunoff = computeRunoff(1.0f, 60).runoff;
  // CN 60 gives S = 6.667 and Ia = 1.333, so 1 inch of rain stays below Ia and the runoff is
  // exactly 0.
  ASSERT_EQ(shared.storageRunoff, 0.0f);
  EXPECT_EQ(givenStorage(0), " Runoff Volume is 0 - no peak outflow can be found");
  EXPECT_EQ(givenOutflow(40), "");  // no runoff needs no storage
  EXPECT_EQ(shared.storageResultInches, 0.0f);

  shared.storageRunoff = 2.45f;
  drive.write("VOLUME.RF", "FLAT,.7,-1.5,1.7,0\n");
  // With the last coefficient 0 the curve can still be evaluated, .7 - .6 + .272 = .372 at a ratio
  // of .4, but it is no cubic to solve. The forward compute passes and the inverse is refused.
  ASSERT_EQ(loadStorageCoefficients(table), 0);
  shared.storageTypeIndex = 5;
  EXPECT_EQ(givenOutflow(40), "") << "the curve itself is usable";
  EXPECT_EQ(givenStorage(0.7f), " Qo/Qi cannot be found on the FLAT storage curve");

  drive.write("VOLUME.RF", "");
  loadStorageCoefficients(table);
  EXPECT_EQ(givenOutflow(40), " Rainfall type is not one available");
  shared.storageTypeIndex = 3;
  shared.storagePeakInflow = 0;
  EXPECT_EQ(givenOutflow(40), " Peak Inflow missing");
  shared.storagePeakInflow = 100;
  shared.storageRoutingMode = 0;
  EXPECT_EQ(computeStorage(table), " Enter Peak Outflow or a Storage Volume before computation ");

  // A frequency the field refuses, as a project file can hold it.
  shared.storageFrequency = "1E39";
  EXPECT_EQ(givenOutflow(40), " Frequency is outside 1 to 100 year range");
  shared.storageFrequency = "100";
  EXPECT_EQ(givenOutflow(40), "");

  // An area and runoff no screen accepts, as a project file can hold them: no infinite volume.
  shared.storageArea = 3e38f;
  shared.storageRunoff = 3e38f;
  EXPECT_EQ(givenOutflow(40), " Drainage area or runoff too large");
  EXPECT_EQ(shared.storageResultAcreFeet, 0.0f);
}

TEST_F(StorageCompute, TakesOverTheAreaWeightedRunoffAndTheOutletPeak) {
  shared.tabArea[1] = 0.5f;
  shared.tabRunoff[1] = 2;
  shared.tabArea[2] = 1.5f;
  shared.tabRunoff[2] = 3;
  shared.tabArea[3] = 0;
  shared.tabRunoff[3] = 9;  // no area, no weight
  shared.tabArea[4] = 7;
  shared.tabRunoff[4] = 9;  // no name: not a subarea of the tabular compute
  shared.subareaName[1] = "A";
  shared.subareaName[2] = "B";
  shared.subareaName[3] = "C";
  shared.hydroFlow[11][7] = 1234;
  // The larger flow beside the indexed one shows that the peak is read at hydroPeakIndex, not
  // searched for.
  shared.hydroFlow[11][8] = 2000;
  shared.hydroPeakIndex[11] = 7;
  takeOverTabularRunoff();
  EXPECT_FLOAT_EQ(shared.storageRunoff, 2.75f);  // (0.5 x 2 + 1.5 x 3) / 2
  EXPECT_EQ(shared.storagePeakInflow, 1234.0f);

  struct Case {
    int16_t flow;
    int16_t index;
    float inflow;
  };
  // 9999 is still taken over and 10000 gives 0. The indexes 0 and 33 give 0 too, although the flow
  // is an ordinary 500.
  const Case cases[] = {{9999, 7, 9999}, {10000, 7, 0}, {500, 0, 0}, {500, 33, 0}};
  for (const Case& c : cases) {
    shared.hydroFlow[11][7] = c.flow;
    shared.hydroPeakIndex[11] = c.index;
    takeOverTabularRunoff();
    EXPECT_EQ(shared.storagePeakInflow, c.inflow) << c.flow << " at " << c.index;
  }

  shared = SharedProjectData{};
  takeOverTabularRunoff();
  EXPECT_EQ(shared.storageRunoff, 0.0f) << "no tabular area";
}

}  // namespace
