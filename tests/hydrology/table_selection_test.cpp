/*
 * Checks how computed times and Ia/P ratios are matched to the values for which tables exist.
 * selectTableTimes picks a Tc and a travel time together and reports inGrid false when a time lies
 * above its grid. selectIaPIndex picks one Ia/P value, or asks for interpolation, from the ratio
 * and the user's answer. Both return indexes into the TableGrids arrays, which gridsOf fills from
 * 1.
 */
#include "hydrology/table_selection.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Values go in at i + 1 because the grids count from 1. An empty list gives a count of 0, for a
// grid that the function under test does not need.
TableGrids gridsOf(const std::vector<float>& tc, const std::vector<float>& travel,
                   const std::vector<float>& iaP) {
  TableGrids grids;
  grids.tcCount = static_cast<int16_t>(tc.size());
  grids.travelCount = static_cast<int16_t>(travel.size());
  grids.iaPCount = static_cast<int16_t>(iaP.size());
  for (std::size_t i = 0; i < tc.size(); ++i) grids.tableTcValues[i + 1] = tc[i];
  for (std::size_t i = 0; i < travel.size(); ++i) grids.tableTravelValues[i + 1] = travel[i];
  for (std::size_t i = 0; i < iaP.size(); ++i) grids.tableIaPValues[i + 1] = iaP[i];
  return grids;
}

const TableGrids grids = gridsOf({.1f, .2f, .3f, .5f, .75f, 1.f, 2.f},
                                 {0.f, .1f, .2f, .3f, .5f, 1.f, 1.5f, 2.f, 3.f}, {});

TEST(SelectTableTimes, NearestGridValuesOrTheCloserCrossCombination) {
  struct Case {
    const char* what;
    float tc, timeToOutlet;
    float tcUsed, timeToOutletUsed;
  };
  const Case cases[] = {
      {"outlet uses the first travel time", .5f, 0.f, .5f, 0.f},
      {"grid values themselves", .75f, 1.5f, .75f, 1.5f},
      {"Tc below the grid", .05f, .1f, .1f, .1f},
      {"nearest below the midpoints", .32f, .55f, .3f, .5f},
      {"Tc midpoint takes the upper value", .625f, 0.f, .75f, 0.f},
      {"travel midpoint takes the upper value", 1.f, 1.25f, 1.f, 1.5f},
      // .25 and .35 lie halfway between the grid decimals although their singles do not.
      {"Tc at a decimal midpoint takes the upper value", .25f, 0.f, .3f, 0.f},
      {"travel time at a decimal midpoint takes the upper value", .5f, .25f, .5f, .3f},
      {"upper Tc with lower travel time is closer", .45f, .26f, .5f, .2f},
      {"lower Tc with upper travel time is closer", .41f, .21f, .3f, .3f},
      {"travel time within .005 h of a grid value", .5f, .204f, .5f, .2f},
      {"travel time just past the slack", .5f, .206f, .5f, .2f},
      {"no lower travel time just below a grid value", .87f, .498f, .75f, .5f},
      {"last Tc and travel time", 2.f, 3.004f, 2.f, 3.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // For .45 h and .26 h the times sum to .71: .5 with .2 gives .70, closer than the .80 of the
    // two nearest values. For .87 and .498 the pair 1 and .3 would be closer in sum, but .498
    // counts as the grid value .5, which leaves no lower travel time to try.
    const TableTimes times = selectTableTimes(c.tc, c.timeToOutlet, grids);
    ASSERT_TRUE(times.inGrid);
    EXPECT_EQ(times.tcUsed, c.tcUsed);
    EXPECT_EQ(times.timeToOutletUsed, c.timeToOutletUsed);
    EXPECT_EQ(grids.tableTcValues[times.tcIndex], c.tcUsed);
    EXPECT_EQ(grids.tableTravelValues[times.travelIndex], c.timeToOutletUsed);
  }
}

TEST(SelectTableTimes, TimesAboveTheGridFindNoGridPoint) {
  EXPECT_FALSE(selectTableTimes(2.01f, 0.f, grids).inGrid);
  // 3.006 passes the last travel time by more than the .005 h slack, while 3.004 in the cases
  // above is still taken as 3.
  EXPECT_FALSE(selectTableTimes(.5f, 3.006f, grids).inGrid);
}

TEST(SelectIaPIndex, FirstOrLastOutsideAndInterpolatedOrNearestInside) {
  // These values and the midpoint .25 are exact in binary, so the halfway case tests the tie rule
  // free of rounding.
  const TableGrids iaP = gridsOf({}, {}, {.125f, .375f, .5f});
  struct Case {
    const char* what;
    float ratio;
    int16_t answer;  // 0 none, 1 Y, 2 N
    bool interpolate;
    int16_t index;
  };
  const Case cases[] = {
      {"below the first", .05f, 1, false, 1},
      {"at the first", .125f, 1, false, 1},
      {"above the last", .6f, 1, false, 3},
      {"above the last with N", .6f, 2, false, 3},
      {"inside with Y", .2f, 1, true, 2},
      {"inside without an answer", .2f, 0, true, 2},
      {"at an inner value with Y", .375f, 1, true, 2},
      {"N nearer the lower", .2f, 2, false, 1},
      {"N nearer the upper", .3f, 2, false, 2},
      {"N halfway takes the upper", .25f, 2, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const IaPChoice choice = selectIaPIndex(c.ratio, iaP, c.answer);
    EXPECT_EQ(choice.interpolate, c.interpolate);
    // With interpolation the index names the upper neighbour: .2 lies between .125 and .375 and
    // gives 2.
    EXPECT_EQ(choice.index, c.index);
  }
  // Ia/P .2 (S equal to P) lies halfway between .1 and .3, though its single is nearer .1.
  const TableGrids tenths = gridsOf({}, {}, {.1f, .3f, .5f});
  EXPECT_EQ(selectIaPIndex(.2f, tenths, 2).index, 2);
  EXPECT_EQ(selectIaPIndex(.4f, tenths, 2).index, 3);
  // The rounding allowance must stay narrower than .001, or .199 would go to the upper value as
  // well.
  EXPECT_EQ(selectIaPIndex(.199f, tenths, 2).index, 1);
}

}  // namespace
