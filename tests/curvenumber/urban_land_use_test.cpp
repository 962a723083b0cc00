/*
 * Checks the curve number of a user-defined urban land use, from the formula and the limits on
 * typed values to its storing in the shared record. The last test follows one definition through:
 * an entry is refused while nothing is defined, then the definition returns its number and passes
 * it on to the matching entries.
 */
#include "curvenumber/urban_land_use.h"

#include <gtest/gtest.h>

#include "curvenumber/land_use_entry.h"
#include "record/shared_data.h"

namespace {

TEST(UrbanLandUse, CompositeCurveNumber) {
  struct Case {
    int impervious, unconnected, pervious, cn;
  };
  // The pervious number is raised towards 98 by the impervious share, and below 30% half of the
  // unconnected share is taken off that rise: 40% leaves the factor 0.8. At 30% the factor would
  // give 69.88, so 72 shows that it is not applied.
  const Case cases[] = {
      {20, 0, 61, 68},   // 61 + 20 * 37 / 100 = 68.4
      {20, 40, 61, 67},  // 61 + 20 * 37 * 0.8 / 100 = 66.92
      {30, 40, 61, 72},  // from 30% the unconnected share has no effect: 72.1
      {30, 0, 61, 72},  {0, 100, 98, 98},
      {100, 0, 1, 98},  {50, 0, 61, 80},  // 79.5 goes up: rounding half up, not to even
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.impervious << "/" << c.unconnected << "/" << c.pervious);
    EXPECT_EQ(urbanCurveNumber(c.impervious, c.unconnected, c.pervious), c.cn);
  }
}

TEST(UrbanLandUse, RangesOfTheTypedValues) {
  initializeSharedData();
  // An empty text means that the value is accepted; both ends of a range belong to it.
  EXPECT_EQ(imperviousRefusal(100), "");
  EXPECT_EQ(imperviousRefusal(101), " Impervious % outside range of 0 to 100% - entry ignored ");
  EXPECT_EQ(unconnectedRefusal(101), " Impervious % greater than 100% - entry ignored ");
  EXPECT_EQ(perviousRefusal(0), " Pervious cn outside range of 1 to 98 - entry ignored ");
  EXPECT_EQ(perviousRefusal(99), " Pervious cn outside range of 1 to 98 - entry ignored ");
  EXPECT_EQ(perviousRefusal(1), "");
  EXPECT_EQ(perviousRefusal(98), "");
}

TEST(UrbanLandUse, DefinedLandUseIsKeptAndGivesItsNumberToTheEntriesOnItsLine) {
  initializeSharedData();
  EXPECT_FALSE(hasUrbanLandUse(2));
  // Page 3 field 28 is soil group B of the user-defined line; field 27 is group A.
  commitLandUseEntry(2, 3, 28, "**", "5");  // refused while undefined
  EXPECT_EQ(shared.landUseCount[2], 0);
  shared.landUseCount[2] = 2;
  shared.landUseCode[2][1] = {0, 3, 28, 0};
  shared.landUseCode[2][2] = {0, 3, 27, 0};
  EXPECT_EQ(defineUrbanLandUse(2, 2, "20", "40", "61"), "67");
  EXPECT_TRUE(hasUrbanLandUse(2));
  EXPECT_FALSE(hasUrbanLandUse(3));
  const auto& use = shared.urbanLandUse[2][2];
  EXPECT_EQ(use[1], "67");
  EXPECT_EQ(use[2], "20%");
  EXPECT_EQ(use[3], "40%");
  EXPECT_EQ(use[4], "61");
  // Only the entry at field 28, group B, takes the 67; the one at field 27 keeps 0, since group A
  // is still undefined ("**").
  EXPECT_EQ(shared.landUseCode[2][1][3], 67);
  EXPECT_EQ(shared.landUseCode[2][2][3], 0);
  EXPECT_EQ(shared.urbanLandUse[2][1][1], "**");
}

}  // namespace
