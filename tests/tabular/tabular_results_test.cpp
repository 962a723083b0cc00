#include "tabular/tabular_results.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/number_text.h"
#include "record/shared_data.h"
#include "support/screen_session.h"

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

// The subarea rows stand in groups of two, three, three and two above the
// composite on row 22; each row holds its own subarea's name and flows.
TEST(ResultsScreen, EverySubareaStandsOnItsRow) {
  ScreenSession session("");
  shared.hydroTimeCount = 12;
  for (int t = 1; t <= 12; ++t) shared.hydroTime[t] = static_cast<float>(t);
  auto flows = [](int k) {
    std::string text;
    for (int t = 1; t <= windowColumns; ++t)
      text += "  " + formatPicture("#####", shared.hydroFlow[k][t]);
    return text;
  };
  for (int k = 1; k <= 11; ++k) {
    if (k <= 10) shared.subareaName[k] = "AREA" + std::to_string(k);
    for (int t = 1; t <= 12; ++t) shared.hydroFlow[k][t] = static_cast<int16_t>(1000 * k + 7 * t);
  }
  drawResultsScreen(1);
  const int rows[] = {8, 9, 11, 12, 13, 15, 16, 17, 19, 20, 22};
  for (int k = 1; k <= 11; ++k) {
    SCOPED_TRACE(k);
    const std::string row = ScreenSession::row(rows[k - 1]);
    if (k <= 10) {
      EXPECT_EQ(row.substr(1, shared.subareaName[k].size()), shared.subareaName[k]);
    }
    EXPECT_NE(row.find(flows(k)), std::string::npos) << row;
  }
  // The rows between the groups hold no subarea.
  for (int gap : {10, 14, 18, 21})
    EXPECT_EQ(ScreenSession::row(gap).find("AREA"), std::string::npos) << gap;
}

}  // namespace
