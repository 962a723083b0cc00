#include "screen/plot_view.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/console.h"
#include "record/shared_data.h"
#include "support/test_colours.h"

namespace {

// Every curve of a plot on the configured background: each in a colour of its own, none the
// background's, the main curve's or the markers'.
TEST(PlotView, CurvesGetColoursApartFromEachOtherAndFromTheConfiguredOnes) {
  for (const int background : {0, 1, 3, 4}) {
    SCOPED_TRACE(background);
    useTestColours();
    shared.colorBg = static_cast<int16_t>(background);
    PlotGrid grid;
    grid.at(3, 10) = {fullBlock, PlotInk::primary, PlotInk::paper};
    grid.at(3, 11) = {fullBlock, PlotInk::secondary, PlotInk::paper};
    for (int k = 1; k <= plotSeriesInks; ++k)
      grid.at(4, 10 + k) = {fullBlock, seriesInk(k), PlotInk::paper};
    grid.at(5, 10) = {31, PlotInk::marker, PlotInk::paper};
    paintPlot(grid);
    EXPECT_EQ(consoleAttributeAt(3, 10), textAttribute(testColours::highlightFg, background));
    EXPECT_EQ(consoleAttributeAt(5, 10), textAttribute(testColours::keyFg, background));
    EXPECT_EQ(consoleAttributeAt(1, 1), textAttribute(testColours::normalFg, background));
    std::set<int> colours = {testColours::highlightFg, testColours::keyFg};
    for (int column = 11; column <= 10 + plotSeriesInks; ++column) {
      const int row = column == 11 ? 3 : 4;
      const uint8_t attribute = consoleAttributeAt(row, column);
      EXPECT_EQ(attribute >> 4, background) << column;
      EXPECT_NE(attribute & 7, background) << column;
      EXPECT_TRUE(colours.insert(attribute & 15).second) << column;
    }
  }
}

}  // namespace
