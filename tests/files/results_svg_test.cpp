#include "files/results_svg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "files/svg_plot.h"
#include "support/png_image.h"
#include "support/temp_drive.h"

namespace {

struct DrawnLine {
  uint32_t colour = 0;
  std::vector<std::pair<double, double>> points;  // pixels
};

uint32_t colourValue(const std::string& name) {
  if (name == "black") return 0;
  return static_cast<uint32_t>(std::stoul(name.substr(1), nullptr, 16));
}

std::vector<DrawnLine> polylines(const std::string& svg) {
  std::vector<DrawnLine> lines;
  const std::regex polyline("<polyline stroke=\"([^\"]+)\"[^>]*points=\"([^\"]*)\"");
  for (std::sregex_iterator it(svg.begin(), svg.end(), polyline), end; it != end; ++it) {
    DrawnLine line{colourValue((*it)[1]), {}};
    const std::string points = (*it)[2];
    const std::regex pair("([-0-9.]+),([-0-9.]+)");
    for (std::sregex_iterator p(points.begin(), points.end(), pair); p != end; ++p)
      line.points.emplace_back(std::stod((*p)[1]), std::stod((*p)[2]));
    lines.push_back(line);
  }
  return lines;
}

bool near(uint32_t a, uint32_t b) {
  for (int shift : {0, 8, 16}) {
    const int ca = static_cast<int>(a >> shift & 255), cb = static_cast<int>(b >> shift & 255);
    if (std::abs(ca - cb) > 60) return false;
  }
  return true;
}

bool exactly(uint32_t a, uint32_t b) {
  for (int shift : {0, 8, 16})
    if (std::abs(static_cast<int>(a >> shift & 255) - static_cast<int>(b >> shift & 255)) > 12)
      return false;
  return true;
}

// True when a pixel within two of (x, y) shows colour.
bool shows(const RgbaImage& image, double x, double y, uint32_t colour) {
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx) {
      const int px = static_cast<int>(std::lround(x)) + dx,
                py = static_cast<int>(std::lround(y)) + dy;
      if (px >= 0 && py >= 0 && px < image.width && py < image.height &&
          near(image.rgb(px, py), colour))
        return true;
    }
  return false;
}

RgbaImage rendered(const std::string& svg) {
  TempDrive drive;
  const std::string svgPath = drive.write("plot.svg", svg);
  const std::string pngPath = drive.path() + "/plot.png";
  const std::string command = "rsvg-convert -o '" + pngPath + "' '" + svgPath + "'";
  EXPECT_EQ(std::system(command.c_str()), 0)
      << "rsvg-convert (Debian librsvg2-bin, installed by make) could not render the plot";
  RgbaImage image;
  EXPECT_TRUE(readPng(pngPath, image));
  return image;
}

// Three subareas and the outlet, rising to peaks at different times.
SharedProjectData hydrographProject() {
  SharedProjectData data;
  data.identData[3] = "Elm & Oak <north>";
  data.tabRainType = "II";
  data.tabFrequency = "100";
  data.tabRain24 = 6.5f;
  data.subareaName[1] = "Upper, west";
  data.subareaName[2] = "Lower";
  data.subareaName[3] = "East";
  data.hydroTimeCount = 20;
  for (size_t t = 1; t <= 20; ++t) {
    data.hydroTime[t] = 11.f + .25f * static_cast<float>(t);
    for (size_t k = 1; k <= 3; ++k) {
      const double peakTime = 3.0 + 4.0 * static_cast<double>(k);
      const double gap = static_cast<double>(t) - peakTime;
      data.hydroFlow[k][t] =
          static_cast<int16_t>(std::lround(100.0 * k * std::exp(-gap * gap / 8)));
      data.hydroFlow[11][t] = static_cast<int16_t>(data.hydroFlow[11][t] + data.hydroFlow[k][t]);
    }
  }
  return data;
}

TEST(SvgPlot, TicksFallOnRoundSteps) {
  struct Case {
    double lo, hi;
    double wantLo, wantHi, step;
  };
  const Case cases[] = {
      {0, 1643, 0, 2000, 500}, {11.25, 26, 10, 26, 2},      {0, 1, 0, 1, .2},
      {0, 7.3, 0, 8, 1},       {0, 48000, 0, 50000, 10000}, {-3, 3, -3, 3, 1},
  };
  for (const Case& c : cases) {
    double lo = c.lo, hi = c.hi;
    const std::vector<double> ticks = linearTicks(lo, hi, 8);
    EXPECT_DOUBLE_EQ(lo, c.wantLo) << c.lo << ".." << c.hi;
    EXPECT_NEAR(hi, c.wantHi, 1e-9) << c.lo << ".." << c.hi;
    ASSERT_GE(ticks.size(), 2u);
    EXPECT_LE(ticks.size(), 9u);
    EXPECT_NEAR(ticks[1] - ticks[0], c.step, 1e-9) << c.lo << ".." << c.hi;
    EXPECT_NEAR(ticks.back(), c.wantHi, 1e-9);
  }
}

TEST(SvgPlot, HydrographHasAPolylinePerHydrographAndEscapedTexts) {
  const std::string svg = hydrographSvg(hydrographProject());
  EXPECT_EQ(polylines(svg).size(), 4u);
  EXPECT_NE(svg.find("Elm &amp; Oak &lt;north&gt;: Composite hydrograph"), std::string::npos);
  EXPECT_NE(svg.find(">Upper, west</text>"), std::string::npos);
  EXPECT_NE(svg.find(">Outlet</text>"), std::string::npos);
  EXPECT_NE(svg.find(">Time (h)</text>"), std::string::npos);
  EXPECT_NE(svg.find(">Flow (cfs)</text>"), std::string::npos);
  EXPECT_EQ(svg.find("<?xml"), 0u);
}

// The exact outlet curve comes last, dashed, over the table's times only (11.25 to 16 h),
// its peak in the legend and marked; without exact hydrographs the subtitle says why.
TEST(SvgPlot, ExactOutletCurveIsDashedAndItsPeakMarked) {
  const SharedProjectData data = hydrographProject();
  ExactOutlet exact;
  exact.available = true;
  exact.outlet.assign(hydrology::modelLength(), 0.0);
  for (size_t i = 0; i < exact.outlet.size(); ++i)
    exact.outlet[i] =
        300.0 * std::exp(-std::pow((static_cast<double>(i) * hydrology::step - 12.5), 2));
  exact.peak = hydrology::peakOf(exact.outlet);
  const std::string svg = hydrographSvg(data, &exact);
  const std::vector<DrawnLine> lines = polylines(svg);
  ASSERT_EQ(lines.size(), 5u);
  const std::vector<DrawnLine> table = polylines(hydrographSvg(data));
  // The same x pixels at the ends as the table's outlet: 11.25 h and 16 h.
  EXPECT_EQ(lines[4].points.front().first, table[3].points.front().first);
  EXPECT_EQ(lines[4].points.back().first, table[3].points.back().first);
  EXPECT_EQ(lines[4].points.size(), static_cast<size_t>(std::lround(4.75 / 0.02)) + 1);
  EXPECT_NE(svg.find("stroke-dasharray=\"8 5\" points="), std::string::npos);
  EXPECT_NE(svg.find(">Outlet, exact: 300 cfs at 12.50 h</text>"), std::string::npos);
  EXPECT_NE(svg.find(">Exact peak 300 cfs at 12.50 h</text>"), std::string::npos);

  const ExactOutlet none;
  const std::string without = hydrographSvg(data, &none);
  EXPECT_EQ(polylines(without).size(), 4u);
  EXPECT_NE(without.find("(No exact hydrograph for rainfall type II: only types I, IA, II and "
                         "III)</text>"),
            std::string::npos);
}

TEST(SvgPlot, RenderedCurvesLieInThePlotAreaToScale) {
  const SharedProjectData data = hydrographProject();
  const std::string svg = hydrographSvg(data);
  const std::vector<DrawnLine> lines = polylines(svg);
  ASSERT_EQ(lines.size(), 4u);
  const RgbaImage image = rendered(svg);
  ASSERT_EQ(image.width, plotWidth);
  ASSERT_EQ(image.height, plotHeight);

  const size_t rows[] = {1, 2, 3, 11};
  for (size_t i = 0; i < lines.size(); ++i) {
    const DrawnLine& line = lines[i];
    ASSERT_EQ(line.points.size(), 20u);
    // Flow scales from the x axis at 0 cfs: pixel heights keep the ratio of the flows.
    size_t top = 0;
    for (size_t t = 0; t < 20; ++t)
      if (data.hydroFlow[rows[i]][t + 1] > data.hydroFlow[rows[i]][top + 1]) top = t;
    const double peakHeight = plotBottom - line.points[top].second;
    for (size_t t = 0; t < 20; ++t) {
      const auto [x, y] = line.points[t];
      EXPECT_GE(x, plotLeft);
      EXPECT_LE(x, plotRight);
      EXPECT_GE(y, plotTop);
      EXPECT_LE(y, plotBottom);
      const double flowRatio =
          static_cast<double>(data.hydroFlow[rows[i]][t + 1]) / data.hydroFlow[rows[i]][top + 1];
      EXPECT_NEAR((plotBottom - y) / peakHeight, flowRatio, .01);
    }
    // The picture shows the curve's colour at its peak, where nothing else is drawn near.
    EXPECT_TRUE(shows(image, line.points[top].first, line.points[top].second, line.colour))
        << "series " << i;
  }

  // The subarea colours (apart from their legend keys on the right) lie inside the plot area.
  for (size_t i = 0; i < 3; ++i) {
    int inside = 0, outside = 0;
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < plotRight + 10; ++x) {
        if (!exactly(image.rgb(x, y), lines[i].colour)) continue;
        const bool inPlot = x >= plotLeft && x <= plotRight && y >= plotTop && y <= plotBottom;
        ++(inPlot ? inside : outside);
      }
    EXPECT_GT(inside, 20) << "series " << i;
    EXPECT_EQ(outside, 0) << "series " << i;
  }
}

TEST(SvgPlot, PeaksAgainstFrequencyOnALogarithmicAxis) {
  SharedProjectData data;
  const char* frequencies[] = {"100", "2", "10", "25"};
  const float peaks[] = {480, 110, 260, 330};
  for (size_t s = 1; s <= 4; ++s) {
    data.stormFrequency[s] = frequencies[s - 1];
    data.stormRain[s] = "5";
    data.stormPeak[s] = peaks[s - 1];
  }
  data.stormFrequency[5] = "50";  // no rainfall: not a storm
  const std::string svg = peaksSvg(data);
  const std::vector<DrawnLine> lines = polylines(svg);
  ASSERT_EQ(lines.size(), 1u);
  const std::vector<std::pair<double, double>>& points = lines[0].points;
  ASSERT_EQ(points.size(), 4u);
  // In order of frequency; 2 to 10 years spans as far as 10 to 50 would, less than 10 to 100.
  for (size_t i = 1; i < 4; ++i) EXPECT_GT(points[i].first, points[i - 1].first);
  const double decade = (points[3].first - points[1].first);
  EXPECT_NEAR((points[1].first - points[0].first) / decade, std::log10(5.0), 1e-3);
  EXPECT_NEAR((points[2].first - points[1].first) / decade, std::log10(2.5), 1e-3);
  EXPECT_NE(svg.find(">Storm frequency (years)</text>"), std::string::npos);
  EXPECT_NE(svg.find(">Peak discharge (cfs)</text>"), std::string::npos);

  const RgbaImage image = rendered(svg);
  for (const auto& [x, y] : points) EXPECT_TRUE(shows(image, x, y, lines[0].colour));

  // A lone storm between the usual return periods is numbered at its own frequency.
  data.stormFrequency[2] = "30";
  data.stormRain[1] = data.stormRain[3] = data.stormRain[4] = "";
  const std::string lone = peaksSvg(data);
  EXPECT_NE(lone.find(">30</text>"), std::string::npos);
}

}  // namespace
