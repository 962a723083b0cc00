/*
 * Tests typed entries for the travel time segments of a subarea, from the check of a field's text
 * to the rounded Tc and Tt totals. The check functions judge a text without storing it; the accept
 * functions store it unless it is refused, recompute the segment's time and, where needed, the
 * total, and return the messages. The totals write the marks in computedMarks and can lower the
 * graphical and tabular states from 2 to 1. The functions work on the global shared record, whose
 * segment arrays are indexed by segment or channel slot first and by subarea second, so the
 * fixture replaces the record before and after a test.
 */
#include "tctt/segment_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record/shared_data.h"
#include "tctt/tc_totals.h"

namespace {

using Messages = std::vector<std::string>;

// A leading 1 marks a warning about a value that is kept; the refusal texts in these tests begin
// with a blank.
const std::string tcOverTen = "1Warning!!  A Tc value > ten will not be transferred to GRAPHIC ";
const std::string tcOverTwo = "1Warning!!  A Tc value > 2 will not be transferred to TABULAR ";
const std::string tcBelowTt = "1Warning!!  Subarea Tc is less than subarea Tt ";
const std::string ttOverTc = "1Warning!!  Subarea Tt exceeds subarea Tc ";

class TcTtEntry : public testing::Test {
 protected:
  void SetUp() override { shared = SharedProjectData{}; }
  void TearDown() override { shared = SharedProjectData{}; }

  // Types a whole sheet line: code F, 100 ft, S .01, 3.5 in (about 0.30 h).
  void typeSheetLine(int s, int k) {
    acceptRain2yr(s, "3.5");
    acceptSegmentField(s, k, segFieldLength, "100");
    acceptSegmentField(s, k, segFieldSlope, ".01");
    acceptSegmentField(s, k, segFieldCode, "F");
  }
  // Positions count from 1: the Tc mark of subarea s is at 4 * s - 1 and its Tt mark at 4 * s.
  // at() throws when the string is too short.
  char mark(int position) const { return shared.computedMarks.at(position - 1); }
};

TEST_F(TcTtEntry, FieldChecksRefuseOrWarnWithTheirMessages) {
  // With 200 ft on sheet segment 2, segment 1 may take 100 ft at the most. The perimeter 8 and the
  // area 10 give the ratio checks their other half.
  shared.segLength[2][1] = "200";
  shared.chanWp[1][1] = "8";
  shared.chanArea[3][1] = "10";
  struct Case {
    int k;
    int field;
    const char* text;
    bool refused;
    const char* message;
  };
  // The checks store nothing: 300 ft for segment 2 pass because the 100 checked for segment 1 was
  // not kept, and segment 2's own 200 ft are not counted. Area divided by perimeter must lie from
  // 0.25 to 20 to pass without a warning: 1.9 / 8 = 0.2375 and 161 / 8 = 20.125 are outside.
  const Case cases[] = {
      {1, segFieldLength, "100", false, ""},  // 200 + 100 = 300 is allowed
      {1, segFieldLength, "101", true, " Total Sheet Flow length  > 300 feet - entry ignored "},
      {2, segFieldLength, "300", false, ""},  // the other sheet length is still empty
      {3, segFieldLength, "1000", false, ""},
      {3, segFieldLength, "1001", false,
       "1Warning - length value appears long for Shallow Concentrated flow "},
      {8, segFieldLength, "1500", false,
       "1Warning - length value appears long for Shallow Concentrated flow "},
      {5, segFieldLength, "5000", false, ""},
      {4, segFieldSlope, "", false, ""},
      {4, segFieldSlope, ".005", false, ""},
      {4, segFieldSlope, ".5", false, ""},
      {4, segFieldSlope, ".004", false,
       "1Slope outside Fig 3.1 range of .005 to .5 - velocity extrapolated "},
      {7, segFieldSlope, ".6", false,
       "1Slope outside Fig 3.1 range of .005 to .5 - velocity extrapolated "},
      {1, segFieldSlope, "1", false, ""},
      {1, segFieldSlope, "1.1", false, "1Slope value is higher than would normally be expected "},
      {9, segFieldSlope, "2", false, "1Slope value is higher than would normally be expected "},
      {1, segFieldSlope, "", false, ""},
      {5, segFieldCode, ".2", false, ""},
      {5, segFieldCode, ".21", false,
       "1MANNING's n value is higher than would normally be expected "},
      {1, segFieldCode, "J", false, ""},
      {5, segFieldArea, "10", false, ""},  // 10 / 8
      {5, segFieldArea, "1.9", false, "1Area and Wp relationship is outside what is normal "},
      {5, segFieldArea, "2", false, ""},    // exactly 0.25
      {5, segFieldArea, "160", false, ""},  // exactly 20
      {5, segFieldArea, "161", false, "1Area and Wp relationship is outside what is normal "},
      {6, segFieldArea, "1", false, ""},  // slot 2 has no perimeter yet
      {9, segFieldWp, "50", false,
       "1Area and Wp relationship is outside what is normal "},  // slot 3: 10 / 50
      {10, segFieldWp, "50", false, ""},
      {5, segFieldVelocity, "30", false, ""},
  };
  for (const Case& c : cases) {
    SegmentCheck check = checkSegmentField(1, c.k, c.field, c.text);
    EXPECT_EQ(check.refused, c.refused) << c.k << "/" << c.field << " " << c.text;
    EXPECT_EQ(check.message, c.message) << c.k << "/" << c.field << " " << c.text;
  }
  // The limit itself is allowed: 12 passes and 12.01 is refused.
  EXPECT_FALSE(checkRain2yr("12").refused);
  EXPECT_EQ(checkRain2yr("12.01").message, " 2yr 24 hour rain is > 12 inches - entry ignored ");
  EXPECT_TRUE(checkRain2yr("12.01").refused);
}

TEST_F(TcTtEntry, RefusedValuesAreNotStoredAndSheetLimitCountsBothSegments) {
  acceptSegmentField(1, 1, segFieldLength, "200");
  EXPECT_FALSE(acceptSegmentField(1, 2, segFieldLength, "100").refused);
  // 200 + 101 = 301 is over the limit, so the 100 stored by the call before must still be there.
  SegmentEntryResult refused = acceptSegmentField(1, 2, segFieldLength, "101");
  EXPECT_TRUE(refused.refused);
  EXPECT_EQ(refused.messages, Messages{" Total Sheet Flow length  > 300 feet - entry ignored "});
  EXPECT_EQ(shared.segLength[2][1], "100");
  acceptRain2yr(1, "3");
  EXPECT_TRUE(acceptRain2yr(1, "13").refused);
  EXPECT_EQ(shared.rain2yr[1], "3");
}

TEST_F(TcTtEntry, TotalsRoundToTwoDecimalsAndSetMarks) {
  struct Case {
    float a;
    float b;
    float total;
  };
  // The sum is rounded, not its parts: 0.1 + 0.025 = 0.125 goes up to 0.13, 0.124 goes down to
  // 0.12, and 0.004 becomes 0.
  const Case cases[] = {
      {0.1f, 0.025f, 0.13f}, {0.1f, 0.024f, 0.12f}, {0.3f, 0.17f, 0.47f},
      {0.004f, 0.0f, 0.0f},  {0.005f, 0.0f, 0.01f}, {9.996f, 0.0f, 10.0f},
  };
  for (const Case& c : cases) {
    const float times[] = {c.a, c.b};
    EXPECT_FLOAT_EQ(roundedTotal(times, 2), c.total) << c.a << " + " << c.b;
  }

  // Segments 1 to 6 add up to Tc and 7 to 10 to Tt, so the Tc of subarea 3 is 0.1 + 0.025, and the
  // 0.5 is left for the Tt total below.
  shared.segTime[1][3] = 0.1f;
  shared.segTime[6][3] = 0.025f;
  shared.segTime[7][3] = 0.5f;  // a Tt segment does not count in Tc
  computeTcTotal(3);
  EXPECT_FLOAT_EQ(shared.subareaTc[3], 0.13f);
  // Stops the test on failure, as mark() would throw on a shorter string. Subarea 3 has its Tc
  // mark at 11 and its Tt mark at 12.
  ASSERT_EQ(shared.computedMarks.size(), 44u);
  EXPECT_EQ(mark(11), '*');
  EXPECT_EQ(mark(12), ' ');
  shared.segTime[10][3] = 0.004f;
  computeTtTotal(3);
  EXPECT_FLOAT_EQ(shared.subareaTt[3], 0.5f);
  EXPECT_EQ(mark(12), '*');
  shared.segTime[1][3] = 0;
  shared.segTime[6][3] = 0.004f;  // rounds to 0: no Tc, no mark
  computeTcTotal(3);
  EXPECT_EQ(shared.subareaTc[3], 0.0f);
  EXPECT_EQ(mark(11), ' ');
}

TEST_F(TcTtEntry, TotalsChangeMethodStatesAndWarn) {
  struct Case {
    int16_t graphicState;
    int16_t tabularState;
    float tc;
    float tt;
    int16_t graphicAfter;
    int16_t tabularAfterTc;
    Messages tcWarnings;
    Messages ttWarnings;
  };
  // Computing a total lowers a state of 2 to 1, and 0 stays 0. The limits are exclusive: 10.0 and
  // 2.0 give no warning. In the sixth row the graphical state is dealt with first, so TABULAR
  // keeps its 2 after the Tc total, and Tc 3.0 brings no warning.
  const Case cases[] = {
      {0, 0, 1.0f, 0.5f, 0, 0, {}, {}},
      {2, 0, 10.0f, 0.0f, 1, 0, {}, {}},
      {2, 0, 10.01f, 0.0f, 1, 0, {tcOverTen}, {}},
      {0, 2, 2.0f, 0.0f, 0, 1, {}, {}},
      {0, 2, 2.01f, 0.0f, 0, 1, {tcOverTwo}, {}},
      {1, 2, 3.0f, 0.0f, 1, 2, {}, {}},  // the graphical state goes first, alone
      {0, 1, 0.5f, 1.0f, 0, 1, {tcBelowTt}, {ttOverTc}},
      {0, 2, 2.5f, 3.0f, 0, 1, {tcOverTwo, tcBelowTt}, {ttOverTc}},
      {0, 0, 1.0f, 1.0f, 0, 0, {}, {}},
  };
  for (const Case& c : cases) {
    shared = SharedProjectData{};
    shared.graphicState = c.graphicState;
    shared.tabularState = c.tabularState;
    shared.segTime[3][1] = c.tc;
    shared.segTime[7][1] = c.tt;
    // computeTcTotal compares with the stored Tt total, not with the segment times, so the total
    // is put in by hand. computeTtTotal runs later and sums segment 7 itself.
    shared.subareaTt[1] = c.tt;  // Tt as it stood before
    EXPECT_EQ(computeTcTotal(1), c.tcWarnings) << c.tc << " " << c.tt;
    EXPECT_EQ(shared.graphicState, c.graphicAfter) << c.tc;
    EXPECT_EQ(shared.tabularState, c.tabularAfterTc) << c.tc;
    EXPECT_EQ(computeTtTotal(1), c.ttWarnings) << c.tc << " " << c.tt;
    EXPECT_EQ(shared.tabularState, c.tabularState > 0 ? 1 : 0) << "a Tt total always marks TABULAR";
  }
}

TEST_F(TcTtEntry, RainfallChangesRecomputeOrClearBothSheetSegments) {
  typeSheetLine(1, 1);
  typeSheetLine(1, 2);
  EXPECT_NEAR(shared.segTime[1][1], 0.30006, 5e-5);
  EXPECT_NEAR(shared.segTime[2][1], 0.30006, 5e-5);
  EXPECT_FLOAT_EQ(shared.subareaTc[1], 0.6f);
  // Written past the entry functions, so the total does not include it yet. Entering the same
  // rainfall again forces the new sum 0.30 + 0.30 + 0.20 = 0.80.
  shared.segTime[3][1] = 0.2f;  // a shallow segment that stays
  acceptRain2yr(1, "3.5");
  EXPECT_FLOAT_EQ(shared.subareaTc[1], 0.8f);

  // Without rainfall a sheet segment has no time, so both fall to 0 and Tc keeps the shallow 0.2
  // alone.
  acceptRain2yr(1, "");
  EXPECT_EQ(shared.segTime[1][1], 0.0f);
  EXPECT_EQ(shared.segTime[2][1], 0.0f);
  EXPECT_FLOAT_EQ(shared.subareaTc[1], 0.2f);
  EXPECT_EQ(shared.rain2yr[1], "");
  // The texts stay, so the times come back with a rainfall.
  acceptRain2yr(1, "3.5");
  EXPECT_FLOAT_EQ(shared.subareaTc[1], 0.8f);
}

TEST_F(TcTtEntry, ChannelLineKeepsOneWayOfComputingTheVelocity) {
  const int s = 2;
  acceptSegmentField(s, 5, segFieldLength, "1000");
  acceptSegmentField(s, 5, segFieldSlope, ".005");
  acceptSegmentField(s, 5, segFieldCode, ".05");
  acceptSegmentField(s, 5, segFieldArea, "10");
  SegmentEntryResult last = acceptSegmentField(s, 5, segFieldWp, "8");
  // The flag is set although the velocity was empty already, so it does not prove that a text was
  // lost.
  EXPECT_TRUE(last.velocityCleared);
  EXPECT_NEAR(shared.segTime[5][s], 0.113607, 1e-5);
  EXPECT_FLOAT_EQ(shared.subareaTc[s], 0.11f);

  // The velocity takes over from the section data: slope, n, area and perimeter are emptied, the
  // length stays, and 1000 / (3 * 3600) gives 0.0926 h.
  SegmentEntryResult velocity = acceptSegmentField(s, 5, segFieldVelocity, "3");
  EXPECT_TRUE(velocity.channelInputsCleared);
  EXPECT_FALSE(velocity.velocityCleared);
  EXPECT_EQ(shared.segSlope[5][s], "");
  EXPECT_EQ(shared.segCode[5][s], "");
  EXPECT_EQ(shared.chanArea[1][s], "");
  EXPECT_EQ(shared.chanWp[1][s], "");
  EXPECT_EQ(shared.segLength[5][s], "1000");
  EXPECT_NEAR(shared.segTime[5][s], 0.0925926, 1e-6);
  EXPECT_FLOAT_EQ(shared.subareaTc[s], 0.09f);

  // The area takes over from the velocity, but slope, n and perimeter were emptied before. The
  // segment therefore has no time, and the total and its mark go as well.
  SegmentEntryResult area = acceptSegmentField(s, 5, segFieldArea, "10");
  EXPECT_TRUE(area.velocityCleared);
  EXPECT_EQ(shared.chanVelocity[1][s], "");
  EXPECT_EQ(shared.chanArea[1][s], "10");
  EXPECT_EQ(shared.segTime[5][s], 0.0f);
  EXPECT_EQ(shared.subareaTc[s], 0.0f);
  EXPECT_EQ(mark(4 * s - 1), ' ');

  // The Tt screen's channel 9 is slot 3; its total is Tt.
  acceptSegmentField(s, 9, segFieldLength, "1000");
  acceptSegmentField(s, 9, segFieldVelocity, "3");
  EXPECT_EQ(shared.chanVelocity[3][s], "3");
  EXPECT_FLOAT_EQ(shared.subareaTt[s], 0.09f);
  EXPECT_EQ(shared.subareaTc[s], 0.0f);
}

TEST_F(TcTtEntry, AZeroTimeRecomputesTheTotalOnlyWhenItWasAboveZero) {
  // The state 2 serves as a probe: it falls to 1 as soon as the Tc total is computed.
  shared.graphicState = 2;
  // The first inputs of a line give no time yet: the state is left alone.
  acceptSegmentField(1, 3, segFieldLength, "1000");
  EXPECT_EQ(shared.graphicState, 2);
  acceptSegmentField(1, 3, segFieldSlope, ".01");
  EXPECT_EQ(shared.graphicState, 2);
  acceptSegmentField(1, 3, segFieldCode, "U");
  EXPECT_EQ(shared.graphicState, 1);
  EXPECT_FLOAT_EQ(shared.subareaTc[1], 0.17f);
  acceptSegmentField(1, 4, segFieldLength, "1000");
  acceptSegmentField(1, 4, segFieldSlope, ".01");
  acceptSegmentField(1, 4, segFieldCode, "P");
  EXPECT_FLOAT_EQ(shared.subareaTc[1], 0.31f);  // .172 + .137

  shared.graphicState = 2;
  acceptSegmentField(1, 3, segFieldCode, "");  // time drops to 0 with a total above 0
  EXPECT_EQ(shared.graphicState, 1);
  // Segment 4 is left alone with 0.137 h, which rounds to 0.14.
  EXPECT_FLOAT_EQ(shared.subareaTc[1], 0.14f);
}

TEST_F(TcTtEntry, WarningsOfTheCheckComeBeforeThoseOfTheTotal) {
  shared.tabularState = 2;
  // Slope and code go in first, so that the length completes the line and a single call brings
  // both the warning of the check and that of the total. The time is 15 * 0.17216 = 2.58 h.
  acceptSegmentField(1, 3, segFieldSlope, ".01");
  acceptSegmentField(1, 3, segFieldCode, "U");
  SegmentEntryResult result = acceptSegmentField(1, 3, segFieldLength, "15000");
  EXPECT_FALSE(result.refused);
  EXPECT_EQ(
      result.messages,
      (Messages{"1Warning - length value appears long for Shallow Concentrated flow ", tcOverTwo}));
  EXPECT_EQ(shared.segLength[3][1], "15000");
  EXPECT_FLOAT_EQ(shared.subareaTc[1], 2.58f);
}

}  // namespace
