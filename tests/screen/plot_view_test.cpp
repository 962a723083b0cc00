#include "screen/plot_view.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/colour_scheme.h"
#include "platform/console.h"
#include "platform/terminal/cell_style.h"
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

// A monochrome terminal shows the main curves' colour reversed; a block in reverse is a
// blank and a half block the other half. Every block is drawn in plain attributes there, and
// a cell holding the points of two curves in full.
TEST(PlotView, BlocksStayVisibleOnAMonochromeTerminal) {
  useTestColours();
  const ColourScheme scheme{testColours::normalFg,    testColours::background,
                            testColours::highlightFg, testColours::keyFg,
                            testColours::messageFg,   testColours::messageBg};
  PlotGrid grid;
  grid.at(3, 10) = {fullBlock, PlotInk::primary, PlotInk::paper};
  grid.at(3, 11) = {lowerHalf, PlotInk::primary, PlotInk::paper};
  grid.at(3, 12) = {upperHalf, PlotInk::primary, PlotInk::paper};
  grid.at(3, 13) = {upperHalf, PlotInk::primary, seriesInk(1)};
  grid.at(3, 14) = {lowerHalf, seriesInk(2), PlotInk::paper};
  grid.at(3, 15) = {250, PlotInk::primary, PlotInk::paper};  // a dotted main curve
  grid.at(1, 5) = {'O', PlotInk::heading, PlotInk::paper};
  const struct {
    int column;
    uint8_t character;
  } cases[] = {{10, fullBlock}, {11, lowerHalf}, {12, upperHalf},
               {13, fullBlock}, {14, lowerHalf}, {15, 250}};
  setConsoleInColour(false);
  paintPlot(grid);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.column);
    EXPECT_EQ(consoleCharAt(3, c.column), c.character);
    const CellStyle style = cellStyle(consoleAttributeAt(3, c.column), 16, true, &scheme);
    EXPECT_FALSE(style.reverse);
  }
  // Texts keep the look of their role: the title stands out.
  EXPECT_TRUE(cellStyle(consoleAttributeAt(1, 5), 16, true, &scheme).reverse);

  // In colour the cells keep their inks.
  setConsoleInColour(true);
  paintPlot(grid);
  EXPECT_EQ(consoleCharAt(3, 13), upperHalf);
  EXPECT_EQ(consoleAttributeAt(3, 10),
            textAttribute(testColours::highlightFg, testColours::background));
}

}  // namespace
