/*
 * Checks how takeOverSubareaValues moves area, CN, Tc and travel time from the subarea arrays of
 * the shared record into those of the tabular method. A mark in computedMarks requests a value;
 * after the call it stays where the value was taken and is blank where it was refused. The fixture
 * resets marks, units and handed-over values, then a test sets marks, calls the function and
 * compares values, marks and the returned message.
 */
#include "tabular/tabular_takeover.h"

#include <gtest/gtest.h>

#include <string>

#include "record/shared_data.h"

namespace {

// Marks of slot k: area, CN, Tc, travel time.
std::string marksOf(int k) {
  // Slots count from 1 and take four characters, so slot 1 is at offset 0 and slot 10 at offset
  // 36.
  return shared.computedMarks.substr(static_cast<std::size_t>(4 * k - 4), 4);
}

// marks must be four characters long; another length would shift the marks of the later slots.
void markSlot(int k, const char* marks) {
  shared.computedMarks.replace(static_cast<std::size_t>(4 * k - 4), 4, marks);
}

class TabularTakeOverTest : public testing::Test {
 protected:
  void SetUp() override {
    shared.computedMarks = std::string(44, ' ');
    shared.areaUnits = 2;
    for (int k = 1; k <= 10; ++k) {
      shared.subareaArea[k] = .1f * k;
      shared.subareaCN[k] = static_cast<int16_t>(60 + k);
      shared.subareaTc[k] = .5f;
      shared.subareaTt[k] = .25f;
    }
  }
};

TEST_F(TabularTakeOverTest, EveryMarkedSlotIsTakenAndNoOther) {
  for (int k = 1; k <= 10; k += 3) markSlot(k, "****");
  EXPECT_EQ(takeOverSubareaValues(), "");
  for (int k = 1; k <= 10; ++k) {
    SCOPED_TRACE(k);
    const bool taken = k % 3 == 1;
    EXPECT_EQ(shared.tabArea[k], taken ? .1f * k : 0);
    EXPECT_EQ(shared.tabCN[k], taken ? 60 + k : 0);
    EXPECT_EQ(shared.tabTc[k], taken ? .5f : 0);
    EXPECT_EQ(shared.tabTt[k], taken ? .25f : 0);
    EXPECT_EQ(marksOf(k), taken ? "****" : "    ");
  }
}

TEST_F(TabularTakeOverTest, AreasComeInSquareMilesOrAreDropped) {
  struct Case {
    int16_t units;
    float handed;
    float taken;
    char mark;
  };
  const Case cases[] = {
      {2, 3.5f, 3.5f, '*'},  // square miles as they are
      {1, 320, .5f, '*'},    // acres
      {3, 50, 0, ' '},       // percent: no area
      {0, 2, 0, ' '},        // no unit
      {2, 10000, 0, ' '},    // too large
      {1, 640 * 9999.f, 9999, '*'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.handed);
    shared.computedMarks = std::string(44, ' ');
    markSlot(10, "*   ");
    // A value already held shows that a refused area is set to 0 and not left at 7.
    shared.tabArea[10] = 7;
    shared.areaUnits = c.units;
    shared.subareaArea[10] = c.handed;
    takeOverSubareaValues();
    EXPECT_EQ(shared.tabArea[10], c.taken);
    EXPECT_EQ(marksOf(10)[0], c.mark);
  }
}

TEST_F(TabularTakeOverTest, TimesOutsideTheMethodAreRefusedWithTheirMessage) {
  struct Case {
    float tc, tt;       // handed over
    float heldTc;       // Tc held before
    const char* marks;  // marks afterwards (both handed over)
    float takenTc, takenTt;
    const char* message;
  };
  // In the third row Tc 2.5 is refused, so Tt 1 is compared with the held Tc .5 and dropped too,
  // and its message replaces the one about Tc.
  const Case cases[] = {
      {2.5f, .25f, 0, "  *", 0, .25f,
       " TcTt-generated Tc value(s) greater than 2, ignored by Tabular "},
      {.5f, 2.5f, 0, " * ", .5f, 0,
       " TcTt-generated Tt value(s) greater than 2, ignored by Tabular "},
      {2.5f, 1, .5f, "   ", .5f, 0,
       " TcTt-generated subarea Tt(s) greater than tc(s), ignored by Tabular "},
      {.5f, .25f, 0, " **", .5f, .25f, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    shared.computedMarks = std::string(44, ' ');
    markSlot(5, "  **");
    shared.tabTc[5] = c.heldTc;
    shared.tabTt[5] = 0;
    shared.subareaTc[5] = c.tc;
    shared.subareaTt[5] = c.tt;
    EXPECT_EQ(takeOverSubareaValues(), c.message);
    EXPECT_EQ(marksOf(5).substr(1), c.marks);
    EXPECT_EQ(shared.tabTc[5], c.takenTc);
    EXPECT_EQ(shared.tabTt[5], c.takenTt);
  }
}

// Tc .5 arrives below a held Tt of .75: Tc ends as 0 without its mark, the held Tt stays, and no
// message is given.
TEST_F(TabularTakeOverTest, TakenTcBelowTheTravelTimeHeldDropsBothTimeMarks) {
  markSlot(2, "  * ");
  shared.tabTt[2] = .75f;
  shared.subareaTc[2] = .5f;
  EXPECT_EQ(takeOverSubareaValues(), "");
  EXPECT_EQ(marksOf(2), "    ");
  EXPECT_EQ(shared.tabTc[2], 0);
  EXPECT_EQ(shared.tabTt[2], .75f);
}

}  // namespace
