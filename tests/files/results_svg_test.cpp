/*
 * Checks the SVG plots of the composite hydrograph and of storm peaks against frequency at three
 * levels: the texts of the Plot, the elements written into the SVG, and the pixels after
 * rendering. polylines and texts pull drawn elements out of the SVG in document order, which the
 * tests use to tell the curves apart. rendered turns the same SVG into an image, and plotFrame
 * gives the borders of the plot area in the same pixel coordinates. The sample data come from
 * hydrographProject and stormsProject, which individual tests then alter.
 */
#include "files/results_svg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "files/svg_plot.h"
#include "support/png_image.h"
#include "support/temp_drive.h"

namespace {

// One curve as written in the SVG, its colour packed as 0xRRGGBB so that it can be compared with
// the pixels of the rendered image.
struct DrawnLine {
  uint32_t colour = 0;
  std::vector<std::pair<double, double>> points;  // pixels
};

// Takes "black" or a # with six hex digits: "#102030" gives 0x102030. Other colour names are not
// understood.
uint32_t colourValue(const std::string& name) {
  if (name == "black") return 0;
  return static_cast<uint32_t>(std::stoul(name.substr(1), nullptr, 16));
}

std::vector<DrawnLine> polylines(const std::string& svg) {
  std::vector<DrawnLine> lines;
  // The pattern needs stroke as the first attribute and points later in the same tag. A change in
  // how the plot writes its attributes makes curves vanish from the result instead of raising an
  // error.
  const std::regex polyline("<polyline stroke=\"([^\"]+)\"[^>]*points=\"([^\"]*)\"");
  for (std::sregex_iterator it(svg.begin(), svg.end(), polyline), end; it != end; ++it) {
    DrawnLine line{colourValue((*it)[1]), {}};
    // The points are copied into a named string because the regex iterator below refers to the
    // text it walks through and would dangle on a temporary.
    const std::string points = (*it)[2];
    const std::regex pair("([-0-9.]+),([-0-9.]+)");
    for (std::sregex_iterator p(points.begin(), points.end(), pair); p != end; ++p)
      line.points.emplace_back(std::stod((*p)[1]), std::stod((*p)[2]));
    lines.push_back(line);
  }
  return lines;
}

// A text element with the position of its anchor point; y is the baseline. The content stays as
// written in the SVG, with &amp; and the like not decoded.
struct DrawnText {
  double x = 0, y = 0;
  std::string anchor;
  std::string content;
};

std::vector<DrawnText> texts(const std::string& svg) {
  std::vector<DrawnText> found;
  // x and y must come first and in this order, and the element may hold plain text but no nested
  // elements.
  const std::regex element("<text x=\"([-0-9.]+)\" y=\"([-0-9.]+)\"([^>]*)>([^<]*)</text>");
  const std::regex anchor("text-anchor=\"([a-z]+)\"");
  for (std::sregex_iterator it(svg.begin(), svg.end(), element), end; it != end; ++it) {
    // An element without text-anchor counts as "start", which is the default in SVG.
    DrawnText text{std::stod((*it)[1]), std::stod((*it)[2]), "start", (*it)[4]};
    const std::string attributes = (*it)[3];
    std::smatch match;
    if (std::regex_search(attributes, match, anchor)) text.anchor = match[1];
    found.push_back(text);
  }
  return found;
}

// The texts whose content is one of the given ones, in their order in the picture.
std::vector<DrawnText> textsOf(const std::string& svg, const std::vector<std::string>& contents) {
  // A content drawn twice is returned twice, so the tests that assert the count also catch
  // duplicates.
  std::vector<DrawnText> found;
  for (const DrawnText& text : texts(svg))
    if (std::find(contents.begin(), contents.end(), text.content) != contents.end())
      found.push_back(text);
  return found;
}

// Compares two colours channel by channel with a tolerance of 60, wide enough for thin lines and
// letters that smoothing blends with the background. Against black, 0x3c3c3c still matches and
// 0x3d3d3d does not.
bool near(uint32_t a, uint32_t b) {
  for (int shift : {0, 8, 16}) {
    const int ca = static_cast<int>(a >> shift & 255), cb = static_cast<int>(b >> shift & 255);
    if (std::abs(ca - cb) > 60) return false;
  }
  return true;
}

// The narrow counterpart of near, with a tolerance of 12. White matches 0xf3f3f3 but not the
// 0xeeeeee of the minor ticks, so even faint lines count as drawn.
bool exactly(uint32_t a, uint32_t b) {
  for (int shift : {0, 8, 16})
    if (std::abs(static_cast<int>(a >> shift & 255) - static_cast<int>(b >> shift & 255)) > 12)
      return false;
  return true;
}

// True when a pixel within two of (x, y) shows colour.
bool shows(const RgbaImage& image, double x, double y, uint32_t colour) {
  // The search over 5 by 5 pixels absorbs rounding and the smoothing of the line.
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx) {
      const int px = static_cast<int>(std::lround(x)) + dx,
                py = static_cast<int>(std::lround(y)) + dy;
      // The bounds are tested before the pixel is read, so points near the border of the image can
      // be looked up too.
      if (px >= 0 && py >= 0 && px < image.width && py < image.height &&
          near(image.rgb(px, py), colour))
        return true;
    }
  return false;
}

// Renders the SVG with an external program and reads the PNG back. The image is in memory before
// drive goes out of scope, so callers need no file. Failures are recorded without stopping, and
// the callers go on with whatever image was read.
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
  // The first time is the starting candidate; the loop moves the index to the highest outlet flow.
  data.hydroPeakIndex[11] = 1;
  for (size_t t = 1; t <= 20; ++t) {
    data.hydroTime[t] = 11.f + .25f * static_cast<float>(t);
    for (size_t k = 1; k <= 3; ++k) {
      // Subarea k peaks at time index 3 + 4k with a flow of 100k: 100 cfs at 12.75 h, 200 at 13.75
      // h and 300 at 14.75 h. The curves are bells around these times.
      const double peakTime = 3.0 + 4.0 * static_cast<double>(k);
      const double gap = static_cast<double>(t) - peakTime;
      data.hydroFlow[k][t] =
          static_cast<int16_t>(std::lround(100.0 * k * std::exp(-gap * gap / 8)));
      // The outlet is the sum of the rounded subarea flows, added up while k runs, so its peak can
      // be judged only after the inner loop.
      data.hydroFlow[11][t] = static_cast<int16_t>(data.hydroFlow[11][t] + data.hydroFlow[k][t]);
    }
    if (data.hydroFlow[11][t] > data.hydroFlow[11][static_cast<size_t>(data.hydroPeakIndex[11])])
      data.hydroPeakIndex[11] = static_cast<int16_t>(t);
  }
  return data;
}

// Storms of the graphical method as frequency and peak; rainfall entered for each.
SharedProjectData stormsProject(const std::vector<std::pair<const char*, float>>& storms) {
  // The storms fill the slots from 1 on in the order passed, which need not be the order of
  // frequency.
  SharedProjectData data;
  data.rainTypeName = "II";
  data.graphicArea = 640;
  data.graphicAreaUnits = 1;
  data.graphicCN = 75;
  data.graphicTc = .75f;
  data.pondFactor = 1;
  for (size_t s = 1; s <= storms.size(); ++s) {
    data.stormFrequency[s] = storms[s - 1].first;
    data.stormRain[s] = "5";
    data.stormPeak[s] = storms[s - 1].second;
  }
  return data;
}

TEST(SvgPlot, TicksFallOnRoundSteps) {
  // Each expected step is the smallest 1, 2 or 5 times a power of ten that is not below an eighth
  // of the range. For 0 to 1643 an eighth is about 205, so 200 is too small and 500 is taken,
  // which widens the axis to 2000.
  struct Case {
    double lo, hi;
    double wantLo, wantHi, step;
  };
  const Case cases[] = {
      {0, 1643, 0, 2000, 500}, {11.25, 26, 10, 26, 2},      {0, 1, 0, 1, .2},
      {0, 7.3, 0, 8, 1},       {0, 48000, 0, 50000, 10000}, {-3, 3, -3, 3, 1},
  };
  for (const Case& c : cases) {
    // linearTicks widens the limits it is given to whole steps, so it gets copies and the case
    // keeps its input for the messages.
    double lo = c.lo, hi = c.hi;
    const std::vector<double> ticks = linearTicks(lo, hi, 8);
    EXPECT_DOUBLE_EQ(lo, c.wantLo) << c.lo << ".." << c.hi;
    EXPECT_NEAR(hi, c.wantHi, 1e-9) << c.lo << ".." << c.hi;
    ASSERT_GE(ticks.size(), 2u);
    // Eight steps at most make nine ticks, as in 10 to 26 by 2.
    EXPECT_LE(ticks.size(), 9u);
    EXPECT_NEAR(ticks[1] - ticks[0], c.step, 1e-9) << c.lo << ".." << c.hi;
    EXPECT_NEAR(ticks.back(), c.wantHi, 1e-9);
  }
}

TEST(SvgPlot, NumbersHaveAZeroBeforeThePoint) {
  // The single .1f is slightly more than 0.1 as a double, so this case also requires that the
  // surplus digits are dropped.
  const std::pair<double, const char*> cases[] = {
      {.75, "0.75"}, {12.5, "12.5"}, {2000, "2000"}, {.1f, "0.1"}, {1995, "1995"}, {-.25, "-0.25"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(svgNumber(value), text);
}

TEST(SvgPlot, HydrographHasAPolylinePerHydrographAndEscapedTexts) {
  const std::string svg = hydrographSvg(hydrographProject());
  EXPECT_EQ(polylines(svg).size(), 4u);
  EXPECT_NE(svg.find("Elm &amp; Oak &lt;north&gt;: Composite hydrograph"), std::string::npos);
  EXPECT_NE(svg.find(">Upper, west</text>"), std::string::npos);
  EXPECT_NE(svg.find(">Outlet</text>"), std::string::npos);
  EXPECT_NE(svg.find(">Time (h)</text>"), std::string::npos);
  EXPECT_NE(svg.find(">Flow (cfs)</text>"), std::string::npos);
  // An XML declaration is valid only at the very start of the document, hence position 0.
  EXPECT_EQ(svg.find("<?xml"), 0u);
}

// The exact outlet curve comes last, dashed, over the table's times only (11.25 to 16 h),
// in the legend, its peak marked and labelled; without exact hydrographs a caption line
// says why.
TEST(SvgPlot, ExactOutletCurveIsDashedAndItsPeakMarked) {
  const SharedProjectData data = hydrographProject();
  ExactOutlet exact;
  exact.available = true;
  // The exact curve covers the whole model time, far more points than the plot may show; cutting
  // it to the table's times is what the test looks at. It is a bell of 300 cfs around 12.5 h.
  exact.outlet.assign(hydrology::modelLength(), 0.0);
  for (size_t i = 0; i < exact.outlet.size(); ++i)
    exact.outlet[i] =
        300.0 * std::exp(-std::pow((static_cast<double>(i) * hydrology::step - 12.5), 2));
  // The peak is taken from the finished curve and so has to be computed after the loop.
  exact.peak = hydrology::peakOf(exact.outlet);
  const std::string svg = hydrographSvg(data, &exact);
  const std::vector<DrawnLine> lines = polylines(svg);
  ASSERT_EQ(lines.size(), 5u);
  // The same plot without the exact curve serves as the measure for the x pixels. Its outlet is
  // index 3, after the three subareas.
  const std::vector<DrawnLine> table = polylines(hydrographSvg(data));
  // The same x pixels at the ends as the table's outlet: 11.25 h and 16 h.
  EXPECT_EQ(lines[4].points.front().first, table[3].points.front().first);
  EXPECT_EQ(lines[4].points.back().first, table[3].points.back().first);
  // 4.75 h in steps of 0.02 h are 237.5 steps, rounded to 238, so 239 points. That matches the 238
  // model times from 11.26 to 16 h and one more point at 11.25 h, which lies between two model
  // times.
  EXPECT_EQ(lines[4].points.size(), static_cast<size_t>(std::lround(4.75 / 0.02)) + 1);
  EXPECT_NE(svg.find("stroke-dasharray=\"8 5\" points="), std::string::npos);
  EXPECT_NE(svg.find(">Outlet, exact</text>"), std::string::npos);
  EXPECT_NE(svg.find(">Exact peak 300 cfs at 12.5 h</text>"), std::string::npos);

  // An ExactOutlet left at its defaults adds no curve but a caption line, unlike the call without
  // this argument.
  const ExactOutlet none;
  const std::string without = hydrographSvg(data, &none);
  EXPECT_EQ(polylines(without).size(), 4u);
  EXPECT_NE(without.find(">No exact hydrograph for type II: only for types I, IA, II, III</text>"),
            std::string::npos);
}

TEST(SvgPlot, RenderedCurvesLieInThePlotAreaToScale) {
  const SharedProjectData data = hydrographProject();
  const PlotFrame frame = plotFrame(hydrographPlot(data));
  const std::string svg = hydrographSvg(data);
  const std::vector<DrawnLine> lines = polylines(svg);
  ASSERT_EQ(lines.size(), 4u);
  const RgbaImage image = rendered(svg);
  // Equal sizes mean that one SVG unit is one pixel, which the pixel lookups below rely on.
  ASSERT_EQ(image.width, frame.width);
  ASSERT_EQ(image.height, frame.height);

  // The hydroFlow index of each polyline in drawing order; 11 is the outlet.
  const size_t rows[] = {1, 2, 3, 11};
  for (size_t i = 0; i < lines.size(); ++i) {
    const DrawnLine& line = lines[i];
    ASSERT_EQ(line.points.size(), 20u);
    // Flow scales from the x axis at 0 cfs: pixel heights keep the ratio of the flows.
    size_t top = 0;
    // top counts from 0 like the points, while the flows start at index 1, hence the + 1.
    for (size_t t = 0; t < 20; ++t)
      if (data.hydroFlow[rows[i]][t + 1] > data.hydroFlow[rows[i]][top + 1]) top = t;
    // In SVG y grows downwards, so the height of a point is its distance from the bottom of the
    // frame.
    const double peakHeight = frame.bottom - line.points[top].second;
    for (size_t t = 0; t < 20; ++t) {
      const auto [x, y] = line.points[t];
      EXPECT_GE(x, frame.left);
      EXPECT_LE(x, frame.right);
      EXPECT_GE(y, frame.top);
      EXPECT_LE(y, frame.bottom);
      // The cast avoids integer division, which would turn the ratios below the peak into 0.
      const double flowRatio =
          static_cast<double>(data.hydroFlow[rows[i]][t + 1]) / data.hydroFlow[rows[i]][top + 1];
      EXPECT_NEAR((frame.bottom - y) / peakHeight, flowRatio, .01);
    }
    // The picture shows the curve's colour at its peak, where nothing else is drawn near;
    // the outlet's peak holds the ring of its mark, so its colour is looked for a point before.
    const size_t shown = rows[i] == 11 ? top - 1 : top;
    EXPECT_TRUE(shows(image, line.points[shown].first, line.points[shown].second, line.colour))
        << "series " << i;
  }

  // The subarea colours (apart from their legend keys on the right) lie inside the plot area.
  for (size_t i = 0; i < 3; ++i) {
    // The outlet is left out because its black is also the colour of the texts.
    int inside = 0, outside = 0;
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < frame.right + 10; ++x) {
        if (!exactly(image.rgb(x, y), lines[i].colour)) continue;
        const bool inPlot =
            x >= frame.left && x <= frame.right && y >= frame.top && y <= frame.bottom;
        ++(inPlot ? inside : outside);
      }
    // Without this lower limit the check for pixels outside would also pass if the colour were
    // found nowhere.
    EXPECT_GT(inside, 20) << "series " << i;
    EXPECT_EQ(outside, 0) << "series " << i;
  }
}

TEST(SvgPlot, PeaksAgainstFrequencyOnALogarithmicAxis) {
  SharedProjectData data;
  // Entered out of order on purpose: the curve has to join them as 2, 10, 25 and 100 years.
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
  // From the 10-year to the 100-year point is one decade on the axis. Measured in it, 2 to 10
  // years must span log10(10 / 2), about 0.70, and 10 to 25 years log10(25 / 10), about 0.40.
  const double decade = (points[3].first - points[1].first);
  EXPECT_NEAR((points[1].first - points[0].first) / decade, std::log10(5.0), 1e-3);
  EXPECT_NEAR((points[2].first - points[1].first) / decade, std::log10(2.5), 1e-3);
  EXPECT_NE(svg.find(">Storm frequency (years)</text>"), std::string::npos);
  EXPECT_NE(svg.find(">Peak discharge (cfs)</text>"), std::string::npos);

  const RgbaImage image = rendered(svg);
  for (const auto& [x, y] : points) EXPECT_TRUE(shows(image, x, y, lines[0].colour));

  // A lone storm between the usual return periods is numbered at its own frequency.
  data.stormFrequency[2] = "30";
  // Blank rainfalls take slots 1, 3 and 4 out, leaving slot 2, whose frequency has just become 30
  // years.
  data.stormRain[1] = data.stormRain[3] = data.stormRain[4] = "";
  const std::string lone = peaksSvg(data);
  EXPECT_NE(lone.find(">30</text>"), std::string::npos);
}

TEST(SvgPlot, OutletPeakIsMarkedWithItsFlowAndTime) {
  struct Case {
    size_t peak;  // time index of the outlet peak
    std::string label;
    const char* anchor;  // right of the ring, or left of it near the right edge
  };
  // Time index 4 is 11 + 4 * .25 = 12 h, with room for the label on the right. Index 20 is the
  // last time, 16 h, at the edge of the plot.
  const Case cases[] = {{4, "Peak 1995 cfs at 12 h", "start"},
                        {20, "Peak 1995 cfs at 16 h", "end"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    SharedProjectData data = hydrographProject();
    for (size_t t = 1; t <= 20; ++t)
      data.hydroFlow[11][t] = static_cast<int16_t>(t == c.peak ? 1995 : 100 + t);
    // The loop overwrites the outlet flows, so the stored peak index has to be set to match.
    data.hydroPeakIndex[11] = static_cast<int16_t>(c.peak);
    const Plot plot = hydrographPlot(data);
    const std::string svg = plotSvg(plot);
    // The outlet is the last polyline here, and its points count from 0 while the peak index
    // counts from 1.
    const auto [x, y] = polylines(svg).back().points[c.peak - 1];
    const std::vector<DrawnText> marks = textsOf(svg, {c.label});
    ASSERT_EQ(marks.size(), 1u);
    const DrawnText& mark = marks[0];
    EXPECT_EQ(mark.anchor, c.anchor);
    EXPECT_NEAR(mark.x, x, 12);
    EXPECT_NEAR(mark.y, y, 16);
    // mark.y is the baseline; 12 pixels for the height of the letters must still fit below the top
    // of the frame.
    EXPECT_GE(mark.y - 12, plotFrame(plot).top);

    // A white ring on the black outlet curve, the label in black beside it.
    const RgbaImage image = rendered(svg);
    const int px = static_cast<int>(std::lround(x)), py = static_cast<int>(std::lround(y));
    EXPECT_TRUE(exactly(image.rgb(px, py), 0xffffff));
    // Looks 4 to 6 pixels to one side of the centre for the black of the ring. The peak towers
    // over its neighbours, so the curve itself has dropped away from this row there.
    const auto ringAt = [&](int side) {
      for (int d = 4; d <= 6; ++d)
        if (exactly(image.rgb(px + side * d, py), 0)) return true;
      return false;
    };
    EXPECT_TRUE(ringAt(1));
    EXPECT_TRUE(ringAt(-1));
    // A label anchored at its end extends to the left of mark.x, so the strip of 150 pixels starts
    // that far before it.
    const int from = static_cast<int>(mark.anchor == "start" ? mark.x : mark.x - 150);
    int ink = 0;
    for (int dy = -10; dy <= 2; ++dy)
      for (int dx = 0; dx < 150; ++dx)
        ink += near(image.rgb(from + dx, static_cast<int>(mark.y) + dy), 0);
    // The number of dark pixels shows that letters were really rendered, not merely written into
    // the SVG.
    EXPECT_GT(ink, 100);
  }
}

TEST(SvgPlot, HighestPointLeavesHeadroom) {
  // A peak on a round number would otherwise be the top of the axis.
  SharedProjectData hydrograph = hydrographProject();
  // 2000 is itself a round step, so an axis that stopped at the next step would put the peak on
  // its upper edge.
  hydrograph.hydroFlow[11][static_cast<size_t>(hydrograph.hydroPeakIndex[11])] = 2000;
  const std::pair<std::string, PlotFrame> plots[] = {
      {hydrographSvg(hydrograph), plotFrame(hydrographPlot(hydrograph))},
      {peaksSvg(stormsProject({{"2", 100}, {"100", 500}})),
       plotFrame(peaksPlot(stormsProject({{"2", 100}, {"100", 500}})))},
  };
  for (const auto& [svg, frame] : plots) {
    // The highest point has the smallest y, so the search starts at the bottom and takes minima.
    // At least a twentieth of the plot's height must stay free above it.
    double highest = frame.bottom;
    for (const DrawnLine& line : polylines(svg))
      for (const auto& point : line.points) highest = std::min(highest, point.second);
    EXPECT_GE(highest - frame.top, .05 * (frame.bottom - frame.top));
  }
}

TEST(SvgPlot, FrequencyAxisIsNumberedAtTheStormsFrequencies) {
  // 10, 11 and 12.5 years lie close together on the logarithmic axis and force the numbers onto a
  // second line. The 100-year storm comes first to show that ticks and dots are ordered by
  // frequency.
  const SharedProjectData data = stormsProject(
      {{"100", 1662}, {"2", 364}, {"3", 468}, {"10", 908}, {"11", 930}, {"12.5", 971}});
  const Plot plot = peaksPlot(data);
  const PlotFrame frame = plotFrame(plot);
  const std::string svg = plotSvg(plot);
  const std::vector<std::pair<double, double>> dots = polylines(svg)[0].points;
  ASSERT_EQ(dots.size(), 6u);
  const std::vector<DrawnText> ticks = textsOf(svg, {"2", "3", "10", "11", "12.5", "100"});
  ASSERT_EQ(ticks.size(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_NEAR(ticks[i].x, dots[i].first, .1) << ticks[i].content;
    EXPECT_GT(ticks[i].y, frame.bottom) << ticks[i].content;
  }
  // Numbers too close for one line take a second one; none runs into another.
  std::set<double> lines;
  for (size_t i = 0; i < ticks.size(); ++i) {
    lines.insert(ticks[i].y);
    for (size_t j = 0; j < i; ++j) {
      if (ticks[i].y != ticks[j].y) continue;
      // Half the widths of both numbers at 7.2 pixels a character, since they are centred on their
      // ticks: "10" and "11" need more than 3.6 * 4 = 14.4 pixels between their centres.
      const double room =
          3.6 * static_cast<double>(ticks[i].content.size() + ticks[j].content.size());
      EXPECT_GT(std::abs(ticks[i].x - ticks[j].x), room)
          << ticks[i].content << " and " << ticks[j].content;
    }
  }
  EXPECT_EQ(lines.size(), 2u);
  // Unnumbered ticks mark the whole years in between: 4 to 9, 20 to 90.
  const std::regex minor("stroke=\"#eeeeee\"");
  EXPECT_EQ(
      std::distance(std::sregex_iterator(svg.begin(), svg.end(), minor), std::sregex_iterator()),
      14);
}

TEST(SvgPlot, StormPointsCarryTheirPeaks) {
  const SharedProjectData data =
      stormsProject({{"2", 364.3f}, {"10", 908}, {"11", 915}, {"25", 1166.6f}, {"50", 4.25f}});
  const std::string svg = peaksSvg(data);
  const std::vector<std::pair<double, double>> dots = polylines(svg)[0].points;
  // Large peaks are rounded to whole numbers, 1166.6 to 1167, and the small one keeps a decimal.
  // 4.25 is an exact tie in binary and has to go up to 4.3; rounding half to even would give 4.2.
  const std::vector<DrawnText> labels = textsOf(svg, {"364", "908", "915", "1167", "4.3"});
  ASSERT_EQ(labels.size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(labels[i].anchor, "middle");
    EXPECT_NEAR(labels[i].x, dots[i].first, .1) << labels[i].content;
    EXPECT_NEAR(labels[i].y, dots[i].second, 22) << labels[i].content;
  }
  // Two storms close together: one label above its dot, the other below.
  EXPECT_LT(labels[1].y, dots[1].second);
  // The 10-year and 11-year dots are only log10(1.1), about 0.04 of a decade, apart, so labels on
  // the same side would overlap.
  EXPECT_GT(labels[2].y, dots[2].second);
}

TEST(SvgPlot, OnlySeveralSeriesHaveALegendBesideThePlot) {
  struct Case {
    std::string svg;
    PlotFrame frame;
    bool legend;
  };
  const SharedProjectData storms = stormsProject({{"2", 100}, {"100", 500}});
  const Case cases[] = {
      {hydrographSvg(hydrographProject()), plotFrame(hydrographPlot(hydrographProject())), true},
      {peaksSvg(storms), plotFrame(peaksPlot(storms)), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.legend);
    EXPECT_EQ(c.frame.right, c.legend ? 590 : 760);
    // A single series must not be named in a legend. The closing tag in the pattern keeps the axis
    // label "Peak discharge (cfs)" from matching.
    EXPECT_EQ(c.svg.find(">Peak discharge</text>"), std::string::npos);
    const RgbaImage image = rendered(c.svg);
    int ink = 0;
    // Counts what is drawn to the right of the plot. The 4 pixels of distance leave out the
    // frame's own edge, and stopping at the bottom leaves out the axis numbers.
    for (int y = c.frame.top; y <= c.frame.bottom; ++y)
      for (int x = c.frame.right + 4; x < image.width; ++x)
        ink += !exactly(image.rgb(x, y), 0xffffff);
    EXPECT_EQ(ink > 0, c.legend) << ink;
  }
}

TEST(SvgPlot, CaptionsNameTheInputs) {
  SharedProjectData graphic = stormsProject({{"10", 100}});
  EXPECT_EQ(
      peaksPlot(graphic).caption,
      (std::vector<std::string>{"Graphical method, rainfall type II, area 640 ac, CN 75, Tc 0.75 h",
                                "No pond and swamp adjustment"}));
  graphic.graphicAreaUnits = 2;
  // The area stays in acres whatever the unit: 960 / 640 gives the 1.5 sq mi of the caption.
  graphic.graphicArea = 960;
  graphic.pondMode = 3;
  graphic.pondPercent = 1.5f;
  graphic.pondFactor = .87f;
  EXPECT_EQ(peaksPlot(graphic).caption,
            (std::vector<std::string>{
                "Graphical method, rainfall type II, area 1.5 sq mi, CN 75, Tc 0.75 h",
                "Pond and swamp areas 1.5 % of the drainage area: peaks multiplied by 0.87"}));

  SharedProjectData tabular = hydrographProject();
  EXPECT_EQ(hydrographPlot(tabular).caption,
            std::vector<std::string>{"Rainfall type II, 100-yr frequency, 24-h rainfall 6.5 in"});
  // Without a common rainfall the caption gives the range over the subareas. The slots beyond the
  // third hold no rainfall and must not pull the minimum down to 0.
  tabular.tabRain24 = 0;
  tabular.tabRain[1] = tabular.tabRain[3] = 6.5f;
  tabular.tabRain[2] = 5.9f;
  EXPECT_EQ(hydrographPlot(tabular).caption,
            std::vector<std::string>{"Rainfall type II, 100-yr frequency, 24-h rainfall varies "
                                     "by subarea, 5.9 to 6.5 in"});
}

TEST(SvgPlot, NotesSayWhereTheTableStartsAndGiveTheStorageResult) {
  SharedProjectData data = hydrographProject();
  data.storageTypeName = "II";
  data.storageFrequency = "25";
  data.storagePeakInflow = 600;
  data.storagePeakOutflow = 240;
  data.storageRoutingMode = 1;
  data.storageResultInches = 1.2516817f;
  data.storageResultAcreFeet = 26.076702f;
  data.storageResultOutflow = 123.4f;
  const std::string tableStart =
      "The hydrograph table starts at 11.25 h: the curves begin at "
      "its first time.";
  const std::string basin = "Detention basin, type II 25-yr storm: peak inflow 600 cfs;";
  const std::string outflowGiven = "for a peak outflow of 240 cfs, storage 1.25 in (26.1 ac-ft)";
  data.storageState = 1;  // not computed: no result to give
  EXPECT_EQ(hydrographPlot(data).notes, std::vector<std::string>{tableStart});
  data.storageState = 2;
  EXPECT_EQ(hydrographPlot(data).notes,
            (std::vector<std::string>{tableStart, basin, outflowGiven}));
  // With the storage given, the note takes its outflow from the computed 123.4 instead of the
  // entered 240, and the two values change places in the sentence.
  data.storageRoutingMode = 2;
  const std::string storageGiven = "for a storage of 1.25 in (26.1 ac-ft), peak outflow 123 cfs";
  // This plot has no time axis, so the note about the start of the table is missing.
  EXPECT_EQ(peaksPlot(data).notes, (std::vector<std::string>{basin, storageGiven}));

  // The notes are drawn below the axis label, inside the picture.
  const Plot plot = hydrographPlot(data);
  const PlotFrame frame = plotFrame(plot);
  const std::vector<DrawnText> drawn = textsOf(plotSvg(plot), {tableStart, basin, storageGiven});
  ASSERT_EQ(drawn.size(), 3u);
  const RgbaImage image = rendered(plotSvg(plot));
  for (const DrawnText& note : drawn) {
    EXPECT_GT(note.y, frame.bottom + 52 + 10);
    int ink = 0;
    // One pixel row 4 above the baseline cuts through the letters; more than 50 dark pixels in it
    // show that the note was rendered.
    for (int x = 0; x < image.width; ++x)
      ink += near(image.rgb(x, static_cast<int>(note.y) - 4), 0);
    EXPECT_GT(ink, 50) << note.content;
  }
  // A white row just above the lower edge shows that the picture is tall enough for its notes.
  for (int x = 0; x < image.width; ++x)
    EXPECT_TRUE(exactly(image.rgb(x, image.height - 2), 0xffffff));
}

// The storage result of a detention basin with a seven-digit inflow fits in the picture.
TEST(SvgPlot, StorageNotesFitInsideThePicture) {
  SharedProjectData data = hydrographProject();
  data.storageState = 2;
  data.storageTypeName = "II";
  data.storageFrequency = "100";
  data.storagePeakInflow = 894.40735f;
  data.storagePeakOutflow = 400;
  data.storageResultInches = .9799163f;
  data.storageResultAcreFeet = 52.2622f;
  data.storageResultOutflow = 4321.5f;
  for (const int16_t routing : {1, 2}) {
    SCOPED_TRACE(routing);
    data.storageRoutingMode = routing;
    const Plot plot = hydrographPlot(data);
    ASSERT_EQ(plot.notes.size(), 3u);
    const std::string svg = plotSvg(plot);
    const PlotFrame frame = plotFrame(plot);
    // Long notes may be broken over several text elements. Joined with blanks they must give the
    // three notes again, so no word is lost at a break.
    std::string joined;
    double lastY = 0;
    for (const DrawnText& text : texts(svg)) {
      if (text.y <= frame.bottom + 60) continue;  // the axes, their numbers and label
      // The text elements must run downwards with more than 10 pixels between baselines, so that
      // the lines do not overlap.
      EXPECT_GT(text.y, lastY + 10) << text.content;
      lastY = text.y;
      joined += (joined.empty() ? "" : " ") + text.content;
    }
    EXPECT_EQ(joined, plot.notes[0] + " " + plot.notes[1] + " " + plot.notes[2]);
    const RgbaImage image = rendered(svg);
    // Ink in the last four columns would mean that a line reaches the right edge and may be cut
    // off.
    int ink = 0;
    for (int y = 0; y < image.height; ++y)
      for (int x = image.width - 4; x < image.width; ++x)
        ink += !exactly(image.rgb(x, y), 0xffffff);
    EXPECT_EQ(ink, 0);
    for (int x = 0; x < image.width; ++x)
      EXPECT_TRUE(exactly(image.rgb(x, image.height - 2), 0xffffff)) << x;
  }
}

}  // namespace
