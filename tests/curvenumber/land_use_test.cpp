/*
 * Enters areas for a subarea with commitLandUseEntry, lets updateSubareaTotal work out the total,
 * and reads the results back from shared: the entry slots, the area and weighted curve number, the
 * marks and the method states. The tests call updateSubareaTotal after the entries and before they
 * look at a total or a mark. Subareas and slots are counted from 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "curvenumber/land_use_entry.h"
#include "curvenumber/weighted_cn.h"
#include "record/shared_data.h"

// Land-use entries of a subarea and the weighted curve number with its marks.

namespace {

struct LandUseTest : testing::Test {
  // The entries live in the global shared, so without this reset those of an earlier test would
  // count in the next one's totals.
  void SetUp() override { initializeSharedData(); }

  // Commits an entry as the page's field check does; the shown curve number is cn.
  static FieldCheck enter(int subarea, int page, int field, const std::string& cn,
                          const std::string& area) {
    return commitLandUseEntry(subarea, page, field, cn, area);
  }
};

TEST_F(LandUseTest, WeightedCurveNumberOfEntriesOnThreePagesAndTwoSoilGroups) {
  // Page 1 open space fair, B (69): 12.5 ac; page 2 a row of group C (85): 4.25 ac;
  // page 4 a row of group B (78): 3 ac.
  // (12.5*69 + 4.25*85 + 3*78) / 19.75 = (862.5 + 361.25 + 234) / 19.75 = 73.81 -> 74.
  ASSERT_EQ(enter(1, 1, 24, "69", "12.5").verdict, FieldCheck::accepted);
  ASSERT_EQ(enter(1, 2, 21, "85", "4.25").verdict, FieldCheck::accepted);
  ASSERT_EQ(enter(1, 4, 40, "78", "3").verdict, FieldCheck::accepted);
  EXPECT_EQ(updateSubareaTotal(1), "");
  EXPECT_FLOAT_EQ(shared.subareaArea[1], 19.75f);
  EXPECT_EQ(shared.subareaCN[1], 74);
  // Each subarea has four characters in computedMarks, starting at 4 * (subarea - 1): first the
  // mark of the area, then that of the curve number.
  EXPECT_EQ(shared.computedMarks.substr(0, 4), "**  ");
  EXPECT_EQ(shared.landUseCount[1], 3);
  // Index 1 of an entry's code is the page, 2 the field and 3 the curve number.
  EXPECT_EQ(shared.landUseCode[1][2][1], 2);
  EXPECT_EQ(shared.landUseCode[1][2][2], 21);
  EXPECT_EQ(shared.landUseCode[1][2][3], 85);
}

TEST_F(LandUseTest, TotalsAndRounding) {
  struct Case {
    std::vector<float> areas;
    std::vector<int16_t> cns;
    float area;
    int cn;
  };
  // In the fourth case the products add up to .0004 * 141 = .0564. Divided by the rounded total
  // .001 this gives 56.4, below both curve numbers, where the unrounded .0008 would give 70.5. The
  // fifth total rounds to 0 and must not be divided by.
  const Case cases[] = {
      {{7.5f}, {61}, 7.5f, 61},                  // one entry
      {{10, 10}, {61, 80}, 20, 70},              // 70.5 goes to the even neighbour
      {{10, 10}, {61, 82}, 20, 72},              // 71.5 to 72
      {{.0004f, .0004f}, {61, 80}, 0.001f, 56},  // divided by the total rounded to .001
      {{.0004f}, {61}, 0, 0},                    // a total that rounds to 0 has no number
      {{}, {}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.areas.size());
    const SubareaTotal total = weightedCurveNumber(c.areas, c.cns);
    EXPECT_FLOAT_EQ(total.area, c.area);
    EXPECT_EQ(total.curveNumber, c.cn);
  }
}

TEST_F(LandUseTest, MarksAndMethodStatesFollowTheSubarea) {
  shared.graphicState = 2;
  shared.tabularState = 2;
  shared.storageState = 2;
  // Subarea 11 belongs to the storage method alone: its marks start at 4 * 10 = 40, and only
  // storageState drops from 2 to 1.
  enter(11, 1, 19, "68", "40");
  updateSubareaTotal(11);
  EXPECT_EQ(shared.computedMarks.substr(40, 4), "**  ");
  EXPECT_EQ(shared.computedMarks.substr(0, 40), std::string(40, ' '));
  EXPECT_EQ(shared.graphicState, 2);
  EXPECT_EQ(shared.tabularState, 2);
  EXPECT_EQ(shared.storageState, 1);

  enter(1, 1, 19, "68", "40");
  updateSubareaTotal(1);
  EXPECT_EQ(shared.graphicState, 1);
  EXPECT_EQ(shared.tabularState, 1);

  // In Percent the area is no area a method can take: its mark stays blank.
  shared.areaUnits = 3;
  enter(2, 1, 19, "68", "60");
  enter(2, 1, 20, "79", "50");
  // 60 + 50 = 110 exceeds the limit, yet the curve number still gets its mark.
  EXPECT_EQ(updateSubareaTotal(2),
            " Total subarea cover description exceeds 100% - please adjust ");
  EXPECT_EQ(shared.computedMarks.substr(4, 2), " *");
  // The same page and field replace the 50, and a total of exactly 100 is accepted.
  enter(2, 1, 20, "79", "40");
  EXPECT_EQ(updateSubareaTotal(2), "");
  EXPECT_EQ(shared.subareaCN[2], 72);  // (60*68 + 40*79) / 100 = 72.4

  // Emptied: no total, no marks.
  enter(1, 1, 19, "68", "");
  updateSubareaTotal(1);
  EXPECT_EQ(shared.computedMarks.substr(0, 2), "  ");
  EXPECT_EQ(shared.subareaCN[1], 0);
}

TEST_F(LandUseTest, RefusedEntriesChangeNothing) {
  struct Case {
    const char* cn;
    const char* area;
    const char* message;
  };
  // A lone point is accepted as a number with the value 0, so it gets the same refusal as 0 and
  // 0.00.
  const Case cases[] = {
      {"**", "5", " No curve number for this cover/HSG combination - entry ignored "},
      {"68", "0", " Cover value of 0 not allowed - entry ignored "},
      {"68", "0.00", " Cover value of 0 not allowed - entry ignored "},
      {"68", ".", " Cover value of 0 not allowed - entry ignored "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.area);
    const FieldCheck check = enter(1, 1, 19, c.cn, c.area);
    EXPECT_EQ(check.verdict, FieldCheck::refused);
    EXPECT_EQ(check.message, c.message);
    EXPECT_EQ(shared.landUseCount[1], 0);
  }
}

TEST_F(LandUseTest, FifteenEntriesAtMostAndAChangedEntryKeepsItsSlot) {
  // Fields 19 to 33 fill slots 1 to 15, which puts field 20 in slot 2.
  for (int k = 0; k < 15; ++k)
    ASSERT_EQ(enter(3, 4, 19 + k, "70", "1").verdict, FieldCheck::accepted);
  const FieldCheck sixteenth = enter(3, 4, 40, "70", "1");
  EXPECT_EQ(sixteenth.verdict, FieldCheck::refused);
  EXPECT_EQ(sixteenth.message, " Maximum of 15 entries per subarea - entry not acceptable ");
  // A full list still takes a change, because an entry that exists needs no new slot.
  EXPECT_EQ(enter(3, 4, 20, "70", "2.5").verdict, FieldCheck::accepted);
  EXPECT_EQ(shared.landUseCount[3], 15);
  EXPECT_EQ(shared.landUseArea[3][2], "2.5");
  EXPECT_EQ(landUseAreaText(3, 4, 20), "2.5");
  // An entry is found by page and field together, so field 20 of another page is empty.
  EXPECT_EQ(landUseAreaText(3, 5, 20), "");
}

TEST_F(LandUseTest, DeletingAnEntryMovesTheLastIntoItsSlot) {
  enter(1, 1, 19, "68", "1");
  enter(1, 1, 20, "79", "2");
  enter(1, 1, 21, "86", "3");
  // An empty area deletes the entry. Slot 3 moves into slot 1 and is cleared, leaving the areas 3,
  // 2: the order of entry is not kept.
  enter(1, 1, 19, "68", "");
  ASSERT_EQ(shared.landUseCount[1], 2);
  EXPECT_EQ(shared.landUseArea[1][1], "3");
  EXPECT_EQ(shared.landUseCode[1][1][2], 21);
  EXPECT_EQ(shared.landUseArea[1][2], "2");
  EXPECT_EQ(shared.landUseArea[1][3], "");
  // This entry is in the last slot, so nothing has to move.
  enter(1, 1, 20, "79", "");
  EXPECT_EQ(shared.landUseCount[1], 1);
  EXPECT_EQ(shared.landUseArea[1][1], "3");
}

TEST_F(LandUseTest, CurveNumbersOutsideFortyToNinetyEightLoseTheirMarkAtLeaving) {
  shared.computedMarks.replace(0, 12, "**  **  **  ");
  shared.subareaCN[1] = 35;
  shared.subareaCN[2] = 40;
  shared.subareaCN[3] = 99;
  shared.subareaCN[11] = 98;
  // The limits 40 and 98 themselves are in range. Subareas 1 and 3 lose only the second mark; the
  // area mark and the number itself stay.
  EXPECT_EQ(outOfRangeNotice("Graphic"),
            " CN-generated weighted CN(s) out of range 40-98, ignored by Graphic ");
  EXPECT_EQ(shared.computedMarks.substr(0, 12), "*   **  *   ");
  EXPECT_EQ(shared.subareaCN[1], 35);
  shared.subareaCN[1] = 60;
  // A curve number of 0 means the subarea has none, and does not count as out of range.
  shared.subareaCN[3] = 0;
  EXPECT_EQ(outOfRangeNotice("Menu"), "");
}

}  // namespace
