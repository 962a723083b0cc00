/*
 * Checks how screen field numbers map to segments and to places within them, and how a change of
 * county updates stored sheet flow times. segmentOfField and segmentField are tested as inverses;
 * the county test fills the shared record, which the fixture replaces before and after.
 */
#include "tctt/tctt_fields.h"

#include <gtest/gtest.h>

#include "record/shared_data.h"
#include "tctt/segment_time.h"

namespace {

class TcTtFields : public testing::Test {
 protected:
  void SetUp() override { shared = SharedProjectData{}; }
  void TearDown() override { shared = SharedProjectData{}; }
};

TEST_F(TcTtFields, EveryFieldBelongsToTheSegmentWithTheLargestFirstFieldNotAboveIt) {
  struct Case {
    int field, segment, place;
  };
  // Sheet and shallow segments take three fields and channels six: field 36 is place 6 of segment
  // 5, which starts at 31. Fields outside the segments give segment 0 and are not mapped back.
  const Case cases[] = {
      {18, 0, 0}, {19, 1, 1}, {21, 1, 3},  {22, 2, 1},  {30, 4, 3}, {31, 5, 1},
      {36, 5, 6}, {37, 6, 1}, {42, 6, 6},  {43, 0, 0},  {44, 7, 1}, {49, 8, 3},
      {50, 9, 1}, {55, 9, 6}, {56, 10, 1}, {61, 10, 6}, {62, 0, 0}, {7, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    EXPECT_EQ(segmentOfField(c.field), c.segment);
    if (c.segment > 0) {
      EXPECT_EQ(segmentField(c.segment, c.place), c.field);
    }
  }
}

TEST_F(TcTtFields, CountyChangeRecomputesSheetTimesOnlyWithATwoYearFrequency) {
  struct Case {
    float firstFrequency;
    bool recomputed;
  };
  const Case cases[] = {{2, true}, {5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.firstFrequency);
    shared = SharedProjectData{};
    shared.computedMarks = std::string(44, ' ');
    // countyRain[1] holds the first frequency; with 5 instead of 2 the old 0.5 h must survive.
    shared.countyRain[1] = c.firstFrequency;
    shared.rain2yr[4] = "3.5";
    shared.segLength[1][4] = "100";
    shared.segSlope[1][4] = ".01";
    shared.segCode[1][4] = "F";
    // Times kept from elsewhere that the texts no longer give.
    shared.segTime[1][4] = 0.5f;
    shared.subareaTc[4] = 0.5f;
    recomputeSheetFlowAfterCountyChange();
    const float fresh = sheetFlowTime("F", 100, 0.01f, 3.5f);
    EXPECT_FLOAT_EQ(shared.segTime[1][4], c.recomputed ? fresh : 0.5f);
    EXPECT_FLOAT_EQ(shared.subareaTc[4], c.recomputed ? 0.3f : 0.5f);
  }
}

}  // namespace
