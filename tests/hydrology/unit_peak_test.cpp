/*
 * Checks the peak discharge per square mile and inch of runoff, the factor for ponds and swamps,
 * and the lookup of rainfall type names. parseStandardTypes turns the built-in text into rows for
 * types 1 to 4. unitPeakDischarge evaluates log10 qu = C0 + C1 x + C2 x^2, with x = log10 Tc, on
 * the rows around an Ia/P and interpolates between them. Slot 5 holds a user type and counts as
 * absent while its row count is 0. Tables are built in memory here, without drives or the shared
 * record.
 */
#include "hydrology/unit_peak.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

UnitPeakTable standardTable() {
  UnitPeakTable table;
  EXPECT_EQ(parseStandardTypes(builtInUnitPeakText, table), 0);
  return table;
}

TEST(BuiltInUnitPeakTable, HoldsFourTypesWithTheirRowCounts) {
  const UnitPeakTable table = standardTable();
  EXPECT_EQ(table.iapRowCount[1], 8);
  EXPECT_EQ(table.iapRowCount[2], 5);
  EXPECT_EQ(table.iapRowCount[3], 6);
  EXPECT_EQ(table.iapRowCount[4], 6);
  EXPECT_EQ(table.iapRowCount[5], 0);
  for (int t = 1; t <= 4; ++t) {
    EXPECT_FLOAT_EQ(table.iapTable[t][1].iaRatio, 0.10f) << "type " << t;
    // Rows count from 1, so the row count is also the index of the last row. Both ends matter
    // because ratios outside .10 to .50 are moved to them.
    EXPECT_FLOAT_EQ(table.iapTable[t][table.iapRowCount[t]].iaRatio, 0.50f) << "type " << t;
  }
}

// A mistyped coefficient shows as a curve that stops falling: over the whole
// range of Tc the unit peak falls with rising Ia/P and with rising Tc.
TEST(BuiltInUnitPeakTable, UnitPeakFallsWithIaPAndWithTc) {
  const UnitPeakTable table = standardTable();
  const float tcs[] = {0.1f, 0.2f, 0.5f, 1.0f, 1.5f, 2.0f, 5.0f, 10.0f};
  for (int t = 1; t <= 4; ++t) {
    for (int k = 1; k <= table.iapRowCount[t]; ++k) {
      const float ia = table.iapTable[t][k].iaRatio;
      // Starts far above the unit peaks of the table, so the first Tc passes its comparison.
      float previousTc = 1e9f;
      for (float tc : tcs) {
        const float qu = unitPeakDischarge(table, t, tc, ia).unitPeak;
        EXPECT_LT(qu, previousTc) << "type " << t << " row " << k << " Tc " << tc;
        previousTc = qu;
        if (k > 1) {
          const float lowerRow =
              unitPeakDischarge(table, t, tc, table.iapTable[t][k - 1].iaRatio).unitPeak;
          EXPECT_LT(qu, lowerRow) << "type " << t << " row " << k << " Tc " << tc;
        }
      }
    }
  }
}

TEST(ParseStandardTypes, RefusesMalformedTexts) {
  const char* const texts[] = {
      "",                           // no count
      "0\n",                        // a type needs rows
      "11\n",                       // more than 10 rows
      "1.5\n0.1,1,0,0\n",           // count not whole
      "2\n0.1,1,0,0\n",             // ends early
      "1\n0.1,1,x,0\n",             // not a number
      "2\n0.3,1,0,0\n0.2,1,0,0\n",  // out of order
  };
  for (const char* text : texts) {
    UnitPeakTable table;
    EXPECT_NE(parseStandardTypes(text, table), 0) << text;
  }
}

struct UnitPeakCase {
  const char* what;
  int type;
  float tc;
  float iaRatio;
  double unitPeak;  // csm/in, from the published coefficients by hand
  float iaRatioUsed;
};

// In the worked example .1333 lies one sixth of the way from row .10 to row .30, and qu is mixed
// in that proportion. At .20 the mean of the two qu is about 324.7, while the mean of their
// logarithms would give 323.1, far outside the tolerance.
TEST(UnitPeakDischarge, RowSearchInterpolationAndEnds) {
  const UnitPeakTable table = standardTable();
  const UnitPeakCase cases[] = {
      {"Tc 1 h reads 10^C0 on a row", 3, 1.0f, 0.30f, std::pow(10.0, 2.46532), 0.30f},
      {"below the first row", 3, 1.0f, 0.05f, std::pow(10.0, 2.55323), 0.10f},
      {"above the last row", 3, 1.0f, 1.0f, std::pow(10.0, 2.20282), 0.50f},
      {"on the last row", 4, 1.0f, 0.50f, std::pow(10.0, 2.17772), 0.50f},
      {"on the first row", 1, 1.0f, 0.10f, std::pow(10.0, 2.3055), 0.10f},
      {"type IA at 0.40, halfway between 0.30 and 0.50", 2, 1.0f, 0.40f,
       (std::pow(10.0, 1.72657) + std::pow(10.0, 1.63417)) / 2, 0.40f},
      {"Tc 0.1 h: x = -1", 1, 0.1f, 0.10f, std::pow(10.0, 2.3055 + 0.51429 - 0.1175), 0.10f},
      {"Tc 10 h: x = 1", 4, 10.0f, 0.50f, std::pow(10.0, 2.17772 - 0.36803 - 0.09525), 0.50f},
      {"worked example, type II Tc 1.5 h", 3, 1.5f, 0.13333333f, 266.918, 0.13333333f},
      {"interpolates on qu, not on log qu", 3, 1.0f, 0.20f,
       (std::pow(10.0, 2.55323) + std::pow(10.0, 2.46532)) / 2, 0.20f},
  };
  for (const UnitPeakCase& c : cases) {
    SCOPED_TRACE(c.what);
    const UnitPeakResult r = unitPeakDischarge(table, c.type, c.tc, c.iaRatio);
    // The tolerance scales with the value, because the expected peaks run from about 48 to 504 and
    // the rounding error of singles is relative.
    EXPECT_NEAR(r.unitPeak, c.unitPeak, c.unitPeak * 2e-6);
    EXPECT_FLOAT_EQ(r.iaRatioUsed, c.iaRatioUsed);
  }
}

TEST(UnitPeakDischarge, UndefinedInputsGiveZero) {
  const UnitPeakTable table = standardTable();  // no user type loaded
  const struct {
    const char* what;
    int type;
    float tc;
  } cases[] = {
      {"type 0", 0, 1.0f}, {"type 6", 6, 1.0f},       {"user type without rows", 5, 1.0f},
      {"Tc 0", 3, 0.0f},   {"negative Tc", 3, -1.0f},
  };
  for (const auto& c : cases) {
    // A Tc of 0 or below has no logarithm, and a type without rows has nothing to interpolate.
    // Both are answered with zeros, which a caller can test for.
    const UnitPeakResult r = unitPeakDischarge(table, c.type, c.tc, 0.3f);
    EXPECT_EQ(r.unitPeak, 0.0f) << c.what;
    EXPECT_EQ(r.iaRatioUsed, 0.0f) << c.what;
  }
}

// A user type may have a single row; Ia/P on that row has no neighbour row to
// interpolate with.
TEST(UnitPeakDischarge, OneRowUserType) {
  UnitPeakTable table = standardTable();
  table.iapRowCount[userRainTypeIndex] = 1;
  table.iapTable[userRainTypeIndex][1] = {0.3f, 2.0f, -0.5f, 0.0f};
  const float ratios[] = {0.1f, 0.3f, 0.9f};
  const float used[] = {0.3f, 0.3f, 0.3f};
  for (int i = 0; i < 3; ++i) {
    // Tc 10 h makes x = 1, so the exponent is 2 - 0.5 = 1.5. The three ratios lie below, on and
    // above the single row, and each ends up using its .3.
    const UnitPeakResult r = unitPeakDischarge(table, userRainTypeIndex, 10.0f, ratios[i]);
    EXPECT_FLOAT_EQ(r.unitPeak, std::pow(10.0f, 1.5f)) << ratios[i];
    EXPECT_FLOAT_EQ(r.iaRatioUsed, used[i]) << ratios[i];
  }
}

// The rows stand at .2, 1, 3 and 5 percent, and the breakpoints are their midpoints: (.2 + 1) / 2
// = .6. A tie goes to the upper row. Mode 0 gives 1.00 even when 12 percent is passed, while mode
// 1 applies .97 even at 0 percent.
TEST(PondSwampFactor, NearestRowAtTheBreakpoints) {
  const struct {
    int16_t mode;
    float percent;
    float factor;
    float used;
  } cases[] = {
      {0, 0.0f, 1.00f, 0.0f},  {0, 12.0f, 1.00f, 0.0f},  // no pond area entered
      {1, 0.0f, 0.97f, 0.2f},  {3, 0.59f, 0.97f, 0.2f}, {3, 0.6f, 0.87f, 1.0f},
      {2, 1.99f, 0.87f, 1.0f}, {3, 2.0f, 0.75f, 3.0f},  {3, 3.99f, 0.75f, 3.0f},
      {1, 4.0f, 0.72f, 5.0f},  {3, 5.0f, 0.72f, 5.0f},  {3, 12.0f, 0.72f, 5.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " percent " << c.percent);
    const PondFactor f = pondSwampFactor(c.mode, c.percent);
    EXPECT_FLOAT_EQ(f.factor, c.factor);
    EXPECT_FLOAT_EQ(f.percentUsed, c.used);
  }
  // 2.1 acres of ponds are .6, 2 and 4 percent of 350, 105 and 52.5 acres, though the
  // single arithmetic of the entry screen lands a hair below each breakpoint.
  const struct {
    float percent;
    float factor;
  } onBreakpoints[] = {
      {2.1f * 100 / 350, 0.87f},
      {2.1f * 100 / 105, 0.75f},
      {2.1f * 100 / 52.5f, 0.72f},
  };
  for (const auto& c : onBreakpoints)
    EXPECT_FLOAT_EQ(pondSwampFactor(1, c.percent).factor, c.factor) << c.percent;
}

TEST(FindRainType, StandardNamesAndTheUserType) {
  UnitPeakTable table = standardTable();
  const struct {
    const char* name;
    int16_t index;
  } withoutUser[] = {{"I", 1},  {"IA", 2}, {"II", 3},   {"III", 4},
                     {"IV", 0}, {"", 0},   {"    ", 0}, {"I ", 0}};
  for (const auto& c : withoutUser) EXPECT_EQ(findRainType(table, c.name), c.index) << c.name;

  table.userRainType = "X1";
  EXPECT_EQ(findRainType(table, "X1"), 0) << "a user type without rows is not available";
  table.iapRowCount[userRainTypeIndex] = 1;
  table.iapTable[userRainTypeIndex][1] = {0.3f, 2.0f, 0.0f, 0.0f};
  EXPECT_EQ(findRainType(table, "X1"), userRainTypeIndex);
  EXPECT_EQ(findRainType(table, "II"), 3);
}

}  // namespace
