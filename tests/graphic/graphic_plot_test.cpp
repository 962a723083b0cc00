#include "graphic/graphic_plot.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "record/shared_data.h"

namespace {

// Every storm of the results rows is a point of the plot, a storm whose rain stays below the
// initial abstraction (0 cfs) too; a storm without rainfall was not computed and is left out.
TEST(GraphicPlot, EveryComputedStormIsAPointZeroPeaksIncluded) {
  const struct {
    const char* frequency;
    const char* rain;
    float peak;
  } storms[] = {{"1", "2.6", 0}, {"100", "6.0", 65}, {"10", "4.3", 13}, {"25", "", 0}};
  for (int i = 0; i < 4; ++i) {
    shared.stormFrequency[i + 1] = storms[i].frequency;
    shared.stormRain[i + 1] = storms[i].rain;
    shared.stormPeak[i + 1] = storms[i].peak;
  }
  EXPECT_EQ(plottedStormCount(), 3);
  const Chart chart = frequencyChart();
  ASSERT_EQ(chart.series.size(), 2u);
  const std::vector<std::pair<double, double>> points = {{1, 0}, {10, 13}, {100, 65}};
  EXPECT_EQ(chart.series[0].points, points);
  EXPECT_EQ(chart.series[0].pointLabels, (std::vector<std::string>{"0", "13", "65"}));
  EXPECT_EQ(chart.x.tickLabels, (std::vector<std::string>{"1", "10", "100"}));
}

}  // namespace
