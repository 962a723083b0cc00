/*
 * Checks the travel time equations for sheet, shallow concentrated and channel flow, and
 * computeSegmentTime, which feeds them. The equations take their inputs as arguments and return
 * hours, or 0 when an input they need is missing or invalid. computeSegmentTime picks the equation
 * by segment number, reads the texts of that segment and subarea from the shared record, and both
 * stores the time in segTime and returns it. The tests on the shared record use a fixture that
 * replaces it before and after, since texts would otherwise carry over.
 */
#include "tctt/segment_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "record/shared_data.h"

namespace {

// Expected times worked out from the equations (hours), to the last digit of a
// single, so that a constant off in its sixth digit shows.
constexpr double sheetF100 = 0.30007723;    // code F, 100 ft, S .01, P 3.5 in
constexpr double unpaved1000 = 0.17216384;  // 1000 ft at S .01
constexpr double paved1000 = 0.13664652;
constexpr double channel1000 = 0.11360294;  // A 10, Wp 8, S .005, n .05: V = 2.445164 ft/s
constexpr double velocity3 = 0.0925926;     // 1000 ft at 3 ft/s

TEST(SegmentTime, EquationsGiveTheWorkedTimes) {
  // Neighbouring singles near 0.3 are about 3e-8 apart, so with a tolerance of 1e-8 at most one
  // value passes.
  EXPECT_NEAR(sheetFlowTime("F", 100, 0.01f, 3.5f), sheetF100, 1e-8);
  EXPECT_NEAR(sheetFlowTime("f", 100, 0.01f, 3.5f), sheetF100, 1e-8);  // case ignored
  EXPECT_NEAR(shallowFlowTime("U", 1000, 0.01f), unpaved1000, 3e-8);
  EXPECT_NEAR(shallowFlowTime("u", 1000, 0.01f), unpaved1000, 3e-8);
  EXPECT_NEAR(shallowFlowTime("P", 1000, 0.01f), paved1000, 3e-8);
  EXPECT_NEAR(shallowFlowTime("p", 1000, 0.01f), paved1000, 3e-8);
  EXPECT_NEAR(channelFlowTime(1000, 0.005f, 0.05f, 10, 8, 0), channel1000, 1e-8);
  // Turns the hours back into a velocity: 1000 ft / (0.113603 h * 3600) = 2.445 ft/s.
  EXPECT_NEAR(1000 / (channelFlowTime(1000, 0.005f, 0.05f, 10, 8, 0) * 3600.0), 2.445, 5e-4)
      << "velocity, ft/s";
  // Length and velocity are enough; the zero slope, n, area and perimeter do not matter then.
  EXPECT_NEAR(channelFlowTime(1000, 0, 0, 0, 0, 3), velocity3, 1e-6);
  // A typed velocity wins over the section data.
  EXPECT_NEAR(channelFlowTime(1000, 0.005f, 0.05f, 10, 8, 3), velocity3, 1e-6);
}

TEST(SegmentTime, EveryRoughnessOfTheSheetTableIsUsed) {
  // T grows with n^0.8, so each code's time against code A's gives its n.
  const char* codes = "ABCDEFGHIJ";
  // In the order of codes, so the two lists must change together. Code B, for example, takes (0.05
  // / 0.011)^0.8, about 3.36 times as long as A.
  const float n[] = {0.011f, 0.05f, 0.06f, 0.17f, 0.15f, 0.24f, 0.41f, 0.40f, 0.80f, 0.13f};
  // Length, slope and rainfall are the same here as in the loop, so they cancel out of the ratio.
  const float base = sheetFlowTime("A", 50, 0.02f, 3);
  for (int i = 0; i < 10; ++i) {
    const std::string code(1, codes[i]);
    EXPECT_NEAR(sheetFlowTime(code, 50, 0.02f, 3) / base, std::pow(n[i] / 0.011, 0.8), 1e-4)
        << code;
  }
}

TEST(SegmentTime, MissingOrInvalidInputsGiveZero) {
  struct Case {
    const char* what;
    float time;
  };
  // Code U belongs to shallow flow and A to sheet flow, so the other equation gives 0 for them. A
  // negative velocity does not count as a typed one, and the last row has nothing else to compute
  // from.
  const Case cases[] = {
      {"sheet, no code", sheetFlowTime("", 100, 0.01f, 3.5f)},
      {"sheet, code K", sheetFlowTime("K", 100, 0.01f, 3.5f)},
      {"sheet, code U", sheetFlowTime("U", 100, 0.01f, 3.5f)},
      {"sheet, two letters", sheetFlowTime("AB", 100, 0.01f, 3.5f)},
      {"sheet, no rain", sheetFlowTime("F", 100, 0.01f, 0)},
      {"sheet, no length", sheetFlowTime("F", 0, 0.01f, 3.5f)},
      {"sheet, no slope", sheetFlowTime("F", 100, 0, 3.5f)},
      {"sheet, negative slope", sheetFlowTime("F", 100, -0.01f, 3.5f)},
      {"shallow, no code", shallowFlowTime("", 1000, 0.01f)},
      {"shallow, code A", shallowFlowTime("A", 1000, 0.01f)},
      {"shallow, no length", shallowFlowTime("U", 0, 0.01f)},
      {"shallow, no slope", shallowFlowTime("P", 1000, 0)},
      {"channel, no length", channelFlowTime(0, 0.005f, 0.05f, 10, 8, 3)},
      {"channel, no slope", channelFlowTime(1000, 0, 0.05f, 10, 8, 0)},
      {"channel, no n", channelFlowTime(1000, 0.005f, 0, 10, 8, 0)},
      {"channel, no area", channelFlowTime(1000, 0.005f, 0.05f, 0, 8, 0)},
      {"channel, no perimeter", channelFlowTime(1000, 0.005f, 0.05f, 10, 0, 0)},
      {"channel, negative velocity only", channelFlowTime(1000, 0, 0, 0, 0, -3)},
  };
  for (const Case& c : cases) EXPECT_EQ(c.time, 0.0f) << c.what;
}

TEST(SegmentTime, SegmentKindsAndChannelSlots) {
  // Kind 1 is sheet, 2 shallow and 3 channel flow. Indexes 0 and 11 lie just outside the ten
  // segments and must give 0. The channels 5, 6, 9 and 10 use slots 1 to 4.
  const int kinds[] = {0, 1, 1, 2, 2, 3, 3, 2, 2, 3, 3, 0};
  const int slots[] = {0, 0, 0, 0, 0, 1, 2, 0, 0, 3, 4, 0};
  for (int k = 0; k <= 11; ++k) {
    EXPECT_EQ(segmentKind(k), kinds[k]) << k;
    EXPECT_EQ(channelSlot(k), slots[k]) << k;
  }
}

class SharedSegments : public testing::Test {
 protected:
  void SetUp() override { shared = SharedProjectData{}; }
  void TearDown() override { shared = SharedProjectData{}; }
};

TEST_F(SharedSegments, ComputeSegmentTimeReadsTheTextsOfItsSubareaAndSlot) {
  // A subarea other than 1 brings a mixed-up index to light; its neighbour 3 must stay at 0.
  const int s = 4;
  shared.rain2yr[s] = "3.5";
  shared.segLength[2][s] = "100";
  shared.segSlope[2][s] = ".01";
  shared.segCode[2][s] = "F";
  EXPECT_NEAR(computeSegmentTime(s, 2), sheetF100, 5e-5);
  EXPECT_NEAR(shared.segTime[2][s], sheetF100, 5e-5);
  EXPECT_EQ(shared.segTime[2][s - 1], 0.0f);

  shared.segLength[8][s] = "1000";
  shared.segSlope[8][s] = ".01";
  shared.segCode[8][s] = "p";
  EXPECT_NEAR(computeSegmentTime(s, 8), paved1000, 1e-6);

  // Segment 10 is channel slot 4; its n is the segment's code text.
  shared.segLength[10][s] = "1000";
  shared.segSlope[10][s] = ".005";
  shared.segCode[10][s] = ".05";
  shared.chanArea[4][s] = "10";
  shared.chanWp[4][s] = "8";
  EXPECT_NEAR(computeSegmentTime(s, 10), channel1000, 1e-5);
  // Without an area the channel has no time, and the 0 must also replace the time stored before.
  shared.chanArea[4][s].clear();
  EXPECT_EQ(computeSegmentTime(s, 10), 0.0f);
  EXPECT_EQ(shared.segTime[10][s], 0.0f);
  shared.chanVelocity[4][s] = "3";
  EXPECT_NEAR(computeSegmentTime(s, 10), velocity3, 1e-6);

  // Segment 5 is channel slot 1 and does not see slot 4's velocity.
  shared.segLength[5][s] = "1000";
  EXPECT_EQ(computeSegmentTime(s, 5), 0.0f);
  shared.chanVelocity[1][s] = "3.";
  EXPECT_NEAR(computeSegmentTime(s, 5), velocity3, 1e-6);
}

TEST_F(SharedSegments, TextsAreReadAsTheirLeadingNumber) {
  // Reading stops at the first character that does not fit: "3.5.1" is 3.5 and "100ft" is 100. A
  // text with no leading number, like the "x" below, counts as a missing slope and gives no time.
  shared.rain2yr[1] = "3.5.1";
  shared.segLength[1][1] = "100ft";
  shared.segSlope[1][1] = ".01";
  shared.segCode[1][1] = "F";
  EXPECT_NEAR(computeSegmentTime(1, 1), sheetF100, 5e-5);
  shared.segSlope[1][1] = "x";
  EXPECT_EQ(computeSegmentTime(1, 1), 0.0f);
}

}  // namespace
