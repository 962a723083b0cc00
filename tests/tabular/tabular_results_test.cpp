#include "tabular/tabular_results.h"

#include <gtest/gtest.h>

namespace {

TEST(ResultsWindow, FirstColumnPutsThePeakSixthWithoutPassingTheLastTime) {
  struct Case {
    int peak, timeCount, start;
  };
  const Case cases[] = {
      {30, 32, 23},  // ends at the last time
      {10, 32, 5},   // the peak in the sixth column
      {3, 32, 1},    // never before the first time
      {24, 24, 15},  //
      {12, 24, 7},   //
      {4, 10, 1},    // ten times: always from the first
  };
  for (const Case& c : cases)
    EXPECT_EQ(firstWindowColumn(c.peak, c.timeCount), c.start) << c.peak << " of " << c.timeCount;
}

TEST(ResultsWindow, ArrowsScrollWhileTheWindowStaysWithinTheTimes) {
  int start = firstWindowColumn(12, 24);
  int moves = 0;
  for (int next; (next = scrolledWindow(start, 24, true)) != start; start = next) ++moves;
  EXPECT_EQ(start, 15);  // times 15 to 24
  EXPECT_EQ(moves, 8);
  EXPECT_EQ(scrolledWindow(23, 32, true), 23);
  EXPECT_EQ(scrolledWindow(22, 32, true), 23);
  EXPECT_EQ(scrolledWindow(2, 32, false), 1);
  EXPECT_EQ(scrolledWindow(1, 32, false), 1);
}

}  // namespace
