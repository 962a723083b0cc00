/*
 * Sets times in shared, draws them with drawSegmentTimes and reads the rows back, where an
 * overlong value would spill into the next row's first columns.
 */
#include "tctt/tctt_screens.h"

#include <gtest/gtest.h>

#include "support/screen_session.h"

// The times of the Tc and Tt screens in their cells.

namespace {

TEST(TcTtScreens, TimesOfAHundredHoursAndMoreStayInTheirCells) {
  ScreenSession session("");
  shared.segTime[1][1] = 172.162f;
  shared.segTime[2][1] = 0.5f;
  shared.segTime[3][1] = 1234567;
  shared.subareaTc[1] = 1234567.0f;
  drawSegmentTimes(tcPage, 1);
  // 172.162 keeps one decimal behind a % mark, filling the same six columns, 74 to 79.
  EXPECT_EQ(ScreenSession::row(9, 70), "    %172.2 ");
  EXPECT_EQ(ScreenSession::row(10, 1, 10), std::string(10, ' '));
  EXPECT_EQ(ScreenSession::row(10, 70), "     0.500 ");
  EXPECT_EQ(ScreenSession::row(11, 70), "    %%%%%% ");
  EXPECT_EQ(ScreenSession::row(12, 1, 10), std::string(10, ' '));
  // This cell is five wide, so 1234567 leaves five % signs, not six.
  EXPECT_EQ(ScreenSession::row(15, 70), "    %%%%%  ");
  EXPECT_EQ(ScreenSession::row(16, 1, 10), std::string(10, ' '));
}

}  // namespace
