/*
 * Draws a total too large for three decimals and checks that its neighbours keep their columns.
 */
#include "curvenumber/curve_number_screens.h"

#include <gtest/gtest.h>

#include "support/screen_session.h"

// The totals of the curve-number screens in their cells.

namespace {

TEST(CurveNumberScreens, TotalsOfAHundredThousandAndMoreStayInTheirCells) {
  ScreenSession session("");
  shared.areaUnitsText = "Acres";
  shared.subareaArea[1] = 109989;
  shared.subareaCN[1] = 70;
  drawLandUseTotal(1);
  // The % and the single decimal make nine characters, the width "   20.000" also takes.
  EXPECT_EQ(ScreenSession::row(22, 35, 49), "%109989.0 Acres");
  drawSelectionSummary();
  EXPECT_EQ(ScreenSession::row(13, 50, 74), "%109989.0             70 ");
}

}  // namespace
