/*
 * Checks the two texts around the graphic peak computation: the refusal shown when inputs are
 * missing or out of range, and the result columns of a storm. Both functions read the global
 * shared project data, so the tests fill it first and start from a fresh copy. The refusal also
 * needs the unit peak table, which decides whether a rainfall type is known.
 */
#include "hydrology/graphic_compute.h"

#include <gtest/gtest.h>

#include <string>

#include "record/shared_data.h"

namespace {

TEST(GraphicCompute, RefusalsReplaceEachOtherInTheirOrder) {
  UnitPeakTable table;
  ASSERT_EQ(parseStandardTypes(builtInUnitPeakText, table), 0);
  // Each case adds one input to the one before; the refusal is that of the last
  // check that still fails.
  struct Case {
    const char* name;
    float area;
    int16_t cn;
    float tc;
    const char* type;
    // Slots 1, 3 and 4 stay empty, so the accepted cases also show that gaps between storms are no
    // reason to refuse.
    const char* storm2[2];  // frequency and rainfall of storms 2 and 5
    const char* storm5[2];
    const char* refusal;
  };
  // In the first case everything is missing and the area message comes back, so the area check
  // runs last and overrides the others. An empty refusal means the computation may go ahead.
  const Case cases[] = {
      {"nothing", 0, 0, 0, "", {"", ""}, {"", ""}, " Drainage Area Missing"},
      {"area", 640, 0, 0, "", {"", ""}, {"", ""}, " Curve Number missing"},
      {"CN", 640, 75, 0, "", {"", ""}, {"", ""}, " Time of Concentration missing"},
      {"Tc", 640, 75, 1.5f, "", {"", ""}, {"", ""}, " No rainfall distribution has been entered"},
      {"unknown type",
       640,
       75,
       1.5f,
       "X9",
       {"", ""},
       {"", ""},
       " Rainfall type X9 is not available"},
      {"type", 640, 75, 1.5f, "II", {"", ""}, {"", ""}, " At least one storm must be defined "},
      {"half storm",
       640,
       75,
       1.5f,
       "II",
       {"100", ""},
       {"", ""},
       " Incomplete frequency/amount definition"},
      {"storm", 640, 75, 1.5f, "II", {"100", "5.0"}, {"", ""}, ""},
      {"other half storm",
       640,
       75,
       1.5f,
       "II",
       {"100", "5.0"},
       {"", "3"},
       " Incomplete frequency/amount definition"},
      {"zero rainfall counts as given", 640, 75, 1.5f, "II", {"100", "5.0"}, {"10", "0"}, ""},
      // Frequencies the field refuses, as a project file can hold them.
      {"frequency beyond a single",
       640,
       75,
       1.5f,
       "II",
       {"100", "5.0"},
       {"1E39", "3"},
       " Frequency is outside 1 to 100 year range"},
      {"frequency 0 on the log axis",
       640,
       75,
       1.5f,
       "II",
       {"0", "5.0"},
       {"", ""},
       " Frequency is outside 1 to 100 year range"},
      {"half storm only, all else missing",
       0,
       0,
       0,
       "",
       {"", "5"},
       {"", ""},
       " Drainage Area Missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without the reset, a storm or type from the case before would hide a missing input.
    shared = SharedProjectData{};
    shared.graphicArea = c.area;
    shared.graphicCN = c.cn;
    shared.graphicTc = c.tc;
    shared.rainTypeName = c.type;
    shared.stormFrequency[2] = c.storm2[0];
    shared.stormRain[2] = c.storm2[1];
    shared.stormFrequency[5] = c.storm5[0];
    shared.stormRain[5] = c.storm5[1];
    EXPECT_EQ(graphicComputeRefusal(table), c.refusal);
  }
  shared = SharedProjectData{};
}

TEST(GraphicCompute, ResultColumnsRoundToTheirPictures) {
  shared = SharedProjectData{};
  shared.stormPeak[1] = 653.6f;
  shared.stormRunoff[1] = 2.449f;
  shared.stormPeak[2] = 12345.4f;
  shared.stormRunoff[2] = 0.05f;
  // The peak takes 8 columns without decimals and the runoff 11 with one: 653.6 becomes 654 and
  // 2.449 becomes 2.4.
  EXPECT_EQ(graphicResultText(1), "|     654        2.4");
  EXPECT_EQ(graphicResultText(2), "|   12345        0.1");
  // Storm 3 was never filled; its zeros are printed, not left blank.
  EXPECT_EQ(graphicResultText(3), "|       0        0.0");
}

}  // namespace
