#include <gtest/gtest.h>

#include "hydrology/unit_peak.h"
#include "record/shared_data.h"

namespace {

class GraphicStorms : public testing::Test {
 protected:
  void SetUp() override {
    shared = SharedProjectData{};
    ASSERT_EQ(parseStandardTypes(builtInUnitPeakText, table), 0);
    // The worked example: CN 75, Tc 1.5 h, type II, 640 acres, no ponds.
    shared.graphicArea = 640;
    shared.graphicAreaUnits = 1;
    shared.graphicCN = 75;
    shared.graphicTc = 1.5f;
    shared.rainTypeName = "II";
    shared.rainTypeIndex = 3;
  }
  void TearDown() override { shared = SharedProjectData{}; }

  UnitPeakTable table;
};

TEST_F(GraphicStorms, WorkedExample) {
  shared.stormFrequency[1] = "100";
  shared.stormRain[1] = "5.0";
  computeGraphicStorms(table);
  EXPECT_NEAR(shared.stormRunoff[1], 2.4493, 1e-4);
  EXPECT_NEAR(shared.stormIaP[1], 0.13333, 1e-5);
  EXPECT_FLOAT_EQ(shared.stormIaPUsed[1], shared.stormIaP[1]);
  EXPECT_NEAR(shared.stormUnitPeak[1], 266.918, 0.005);
  EXPECT_NEAR(shared.stormPeak[1], 653.756, 0.01);
  EXPECT_FLOAT_EQ(shared.pondFactor, 1.0f);
  EXPECT_FLOAT_EQ(shared.pondPercentUsed, 0.0f);
}

TEST_F(GraphicStorms, PondsOfThreePercent) {
  shared.stormRain[1] = "5.0";
  shared.pondMode = 3;
  shared.pondPercent = 3;
  shared.pondAcres = 19.2f;
  computeGraphicStorms(table);
  EXPECT_FLOAT_EQ(shared.pondFactor, 0.75f);
  EXPECT_FLOAT_EQ(shared.pondPercentUsed, 3.0f);
  EXPECT_NEAR(shared.stormPeak[1], 490.317, 0.01);
}

// An area far beyond what the screens accept, as a project file can hold it: the peak would
// be infinite, so nothing is computed and the earlier results stay.
TEST_F(GraphicStorms, APeakThatWouldNotBeFiniteLeavesTheResultsAsTheyWere) {
  shared.stormRain[1] = "5.0";
  ASSERT_TRUE(computeGraphicStorms(table));
  const auto peaks = shared.stormPeak;
  const auto runoff = shared.stormRunoff;
  shared.graphicArea = 3e37f;
  shared.stormRain[2] = "7.0";
  EXPECT_FALSE(computeGraphicStorms(table));
  EXPECT_EQ(shared.stormPeak, peaks);
  EXPECT_EQ(shared.stormRunoff, runoff);
  EXPECT_FLOAT_EQ(shared.pondFactor, 1.0f);
}

// P equal to Ia (CN 80: S = 2.5, Ia = 0.5): no runoff, no peak, Ia/P 1 read at
// the last row.
TEST_F(GraphicStorms, RainfallEqualToIa) {
  shared.graphicCN = 80;
  shared.stormRain[1] = "0.5";
  computeGraphicStorms(table);
  EXPECT_EQ(shared.stormRunoff[1], 0.0f);
  EXPECT_EQ(shared.stormPeak[1], 0.0f);
  EXPECT_FLOAT_EQ(shared.stormIaP[1], 1.0f);
  EXPECT_FLOAT_EQ(shared.stormIaPUsed[1], 0.5f);
  EXPECT_GT(shared.stormUnitPeak[1], 0.0f);
}

// Empty and "0" rainfall storms are skipped and lose the results of an earlier
// compute; the storms around them are computed; all seven slots are used.
TEST_F(GraphicStorms, EmptyAndZeroRainfallAreSkipped) {
  const char* const rains[] = {"", "2", "", "0", "3.5", "0", "6.2"};
  for (int i = 1; i <= 7; ++i) {
    shared.stormRain[i] = rains[i - 1];
    shared.stormRunoff[i] = shared.stormIaP[i] = shared.stormIaPUsed[i] = 9;
    shared.stormUnitPeak[i] = shared.stormPeak[i] = 9;
  }
  computeGraphicStorms(table);
  for (int i = 1; i <= 7; ++i) {
    SCOPED_TRACE(testing::Message() << "storm " << i << " rain \"" << rains[i - 1] << "\"");
    const bool skipped = rains[i - 1][0] == '\0' || rains[i - 1][0] == '0';
    if (skipped) {
      EXPECT_EQ(shared.stormRunoff[i], 0.0f);
      EXPECT_EQ(shared.stormIaP[i], 0.0f);
      EXPECT_EQ(shared.stormIaPUsed[i], 0.0f);
      EXPECT_EQ(shared.stormUnitPeak[i], 0.0f);
      EXPECT_EQ(shared.stormPeak[i], 0.0f);
    } else {
      EXPECT_GT(shared.stormRunoff[i], 0.0f);
      EXPECT_GT(shared.stormPeak[i], 0.0f);
    }
  }
  // More rain, more peak.
  EXPECT_LT(shared.stormPeak[2], shared.stormPeak[5]);
  EXPECT_LT(shared.stormPeak[5], shared.stormPeak[7]);
}

// The area is held in acres whatever unit it was typed in: 1 square mile is
// stored as 640 acres and gives the peak of 640 acres typed as acres.
TEST_F(GraphicStorms, SquareMilesAndAcresGiveTheSamePeak) {
  shared.stormRain[1] = "5.0";
  computeGraphicStorms(table);
  const float acresPeak = shared.stormPeak[1];
  shared.graphicAreaUnits = 2;
  shared.graphicArea = 1 * 640.0f;
  computeGraphicStorms(table);
  EXPECT_EQ(shared.stormPeak[1], acresPeak);
  // The unit peak stays per square mile in both cases.
  EXPECT_NEAR(shared.stormUnitPeak[1], 266.918, 0.005);
  // Half the area, half the peak.
  shared.graphicAreaUnits = 1;
  shared.graphicArea = 320;
  computeGraphicStorms(table);
  EXPECT_FLOAT_EQ(shared.stormPeak[1], acresPeak / 2);
}

// The factor is set even when no storm has rainfall.
TEST_F(GraphicStorms, PondFactorWithoutStorms) {
  shared.pondMode = 1;
  shared.pondPercent = 0.5f;
  computeGraphicStorms(table);
  EXPECT_FLOAT_EQ(shared.pondFactor, 0.97f);
  EXPECT_FLOAT_EQ(shared.pondPercentUsed, 0.2f);
}

}  // namespace
