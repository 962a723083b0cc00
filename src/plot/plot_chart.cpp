/*
 * Turns a chart description into a grid of coloured character cells. The series are first drawn,
 * lowest layer first, into a raster with two points per text row; its cells then become block
 * characters, and axes, labels, legend, title and keys are written over them. Frame is the shared
 * mapping from values to columns and points. The raster is kept after the conversion because
 * labels and legend search it for room, while a shared list of boxes keeps labels off each other.
 * The functions at the end choose round tick steps and format numbers.
 */
#include "plot/plot_chart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

namespace {

constexpr int areaRows = plotBottomRow - plotTopRow + 1;
// Each text row counts twice, as a lower and an upper half, which doubles the vertical resolution
// of the curves.
constexpr int pointRows = 2 * areaRows;
constexpr int titleRow = 1;
constexpr int yTitleRow = 2;
constexpr int xNumbersRow = 23;
constexpr int xTitleRow = 24;
constexpr int keyRow = 25;
constexpr uint8_t verticalLine = 179;
constexpr uint8_t yTick = 180;
constexpr uint8_t corner = 192;
constexpr uint8_t horizontalLine = 196;
constexpr uint8_t xTick = 194;
constexpr uint8_t emphasisMarker = 16;

// What the series left in one cell of the plot area: an ink per half, or a mark.
struct RasterCell {
  std::optional<PlotInk> upper;
  std::optional<PlotInk> lower;
  // A mark and the halves exclude each other: setting one clears the other, and 0 means no mark.
  uint8_t mark = 0;
  PlotInk markInk = PlotInk::text;
  bool used() const { return upper || lower || mark != 0; }
};

// Where values fall on the screen, from the axes and the width the numbers take.
struct Frame {
  const Chart* chart = nullptr;
  int axisColumn = 0;  // the value axis; the plot area starts one column right
  int width = 0;       // columns of the plot area

  // A value the axis cannot place (an empty range, a logarithm of 0) falls on its start.
  double fraction(const PlotAxis& axis, double value) const {
    // On a logarithmic axis equal ratios take equal distances: from 1 to 100, the value 10 gives
    // 0.5.
    const double t = axis.logarithmic ? std::log(value / axis.lo) / std::log(axis.hi / axis.lo)
                                      : (value - axis.lo) / (axis.hi - axis.lo);
    return std::isfinite(t) ? t : 0;
  }
  int column(double x) const {
    // With width - 1 steps, lo falls on the first column of the plot area and hi on
    // plotRightColumn. The result is not clamped, so callers clip it or test it with inside().
    return axisColumn + 1 + static_cast<int>(std::lround(fraction(chart->x, x) * (width - 1)));
  }
  double xAt(int column) const {
    // The inverse of column(): it gives the value at the middle of a column, so it may differ from
    // a data point that was rounded into the same column.
    const double t = static_cast<double>(column - axisColumn - 1) / (width - 1);
    const PlotAxis& axis = chart->x;
    if (axis.logarithmic) return axis.lo * std::pow(axis.hi / axis.lo, t);
    return axis.lo + t * (axis.hi - axis.lo);
  }
  // Point row 0 (the lower half of the bottom row) to pointRows - 1.
  int point(double y) const {
    // Unlike columns, points are clamped: a value beyond the axis is drawn at the top or bottom
    // edge.
    const long p = std::lround(fraction(chart->y, y) * (pointRows - 1));
    return static_cast<int>(std::clamp<long>(p, 0, pointRows - 1));
  }
  // Points 0 and 1 share plotBottomRow, 2 and 3 the row above; the even one of each pair is the
  // lower half.
  static int rowOf(int point) { return plotBottomRow - point / 2; }
  bool inside(int column) const { return column > axisColumn && column <= plotRightColumn; }
};

using Raster = std::array<std::array<RasterCell, plotColumns + 1>, plotRows + 1>;

// A label given for the tick wins. Otherwise the gap between the first two ticks sets the
// decimals: a gap of 5 gives none, 0.5 one, 0.02 two, and gaps below 0.01 three. A lone tick
// counts as a gap of 1.
std::string tickText(const PlotAxis& axis, std::size_t tick) {
  if (tick < axis.tickLabels.size()) return axis.tickLabels[tick];
  const double step = axis.ticks.size() > 1 ? std::fabs(axis.ticks[1] - axis.ticks[0]) : 1;
  return plotNumber(axis.ticks[tick], step >= 1 ? 0 : step >= 0.1 ? 1 : step >= 0.01 ? 2 : 3);
}

Frame frameOf(const Chart& chart) {
  Frame frame;
  frame.chart = &chart;
  int widest = 1;
  for (std::size_t t = 0; t < chart.y.ticks.size(); ++t)
    widest = std::max(widest, static_cast<int>(tickText(chart.y, t).size()));
  // Numbers end two columns left of the axis, with a blank between: a widest number of 3
  // characters puts the axis in column 5 and the text in columns 1 to 3.
  frame.axisColumn = widest + 2;
  frame.width = plotRightColumn - frame.axisColumn;
  return frame;
}

// The series' y at x by straight lines between its points (in the axis's own scale).
std::optional<double> valueAt(const Frame& frame, const PlotSeries& series, double x) {
  const auto& points = series.points;
  // The points must be in ascending order of x. A series of one point has no segment and so yields
  // no value.
  for (std::size_t i = 1; i < points.size(); ++i) {
    const auto& [x0, y0] = points[i - 1];
    const auto& [x1, y1] = points[i];
    if (x < x0 || x > x1) continue;
    // Two points at the same x would make the division below 0/0.
    if (x1 == x0) return y1;
    // Measuring x in axis fractions keeps the interpolation even across the columns. On a
    // logarithmic axis from 1 to 100, between (1, 0) and (100, 8), x = 10 gives t = 0.5 and y = 4.
    const double t = (frame.fraction(frame.chart->x, x) - frame.fraction(frame.chart->x, x0)) /
                     (frame.fraction(frame.chart->x, x1) - frame.fraction(frame.chart->x, x0));
    return y0 + t * (y1 - y0);
  }
  return std::nullopt;
}

void setPoint(Raster& raster, int column, int point, const PlotSeries& series, bool colour) {
  RasterCell& cell =
      raster[static_cast<std::size_t>(Frame::rowOf(point))][static_cast<std::size_t>(column)];
  // Without colour, curves are told apart by their marks, which take the whole cell and remove
  // what earlier series left there.
  if (!colour && series.mark != 0) {
    cell = RasterCell{};
    cell.mark = series.mark;
    cell.markInk = series.ink;
    return;
  }
  // Only the addressed half is replaced, so two curves can share a cell in two inks.
  cell.mark = 0;
  (point % 2 == 1 ? cell.upper : cell.lower) = series.ink;
}

void drawCurve(Raster& raster, const Frame& frame, const PlotSeries& series, bool colour) {
  if (series.points.empty()) return;
  // A curve that runs past the ends of the x axis is clipped to the columns of the plot area.
  const int first = std::max(frame.column(series.points.front().first), frame.axisColumn + 1);
  const int last = std::min(frame.column(series.points.back().first), plotRightColumn);
  std::optional<int> previous;
  std::size_t next = 0;  // the first data point not yet passed
  for (int column = first; column <= last; ++column) {
    // Rounding to columns can put the middle of the first or last column just outside the series,
    // where valueAt would find no segment.
    const double x =
        std::clamp(frame.xAt(column), series.points.front().first, series.points.back().first);
    const std::optional<double> y = valueAt(frame, series, x);
    if (!y) continue;
    const int p = frame.point(*y);
    int low = p;
    int high = p;
    // The points that fall in this column are drawn where they are, so no peak is cut.
    for (; next < series.points.size() && frame.column(series.points[next].first) <= column;
         ++next) {
      const int q = frame.point(series.points[next].second);
      low = std::min(low, q);
      high = std::max(high, q);
    }
    // The column reaches to the point before it, so steep parts stay joined.
    if (previous) {
      // From a previous point 4 to a current 9 the column fills 5 to 9; from 9 down to 4 it fills
      // 4 to 8. The previous point itself is not drawn again, and a level curve adds nothing.
      low = std::min(low, *previous + 1);
      high = std::max(high, *previous - 1);
    }
    for (int q = low; q <= high; ++q) setPoint(raster, column, q, series, colour);
    // The next column joins to the curve's value here, not to the ends of the stretch just drawn.
    previous = p;
  }
}

// Points are placed singly, without interpolation. One outside the columns is dropped, while one
// above or below the axis sits at the edge, and each mark replaces the whole cell.
void drawPoints(Raster& raster, const Frame& frame, const PlotSeries& series) {
  for (const auto& [x, y] : series.points) {
    const int column = frame.column(x);
    if (!frame.inside(column)) continue;
    RasterCell& cell = raster[static_cast<std::size_t>(Frame::rowOf(frame.point(y)))]
                             [static_cast<std::size_t>(column)];
    cell = RasterCell{};
    cell.mark = series.mark != 0 ? series.mark : pointMarker;
    cell.markInk = series.ink;
  }
}

PlotCell cellOf(const RasterCell& raster) {
  if (raster.mark != 0) return {raster.mark, raster.markInk, PlotInk::paper};
  if (raster.upper && raster.lower) {
    if (*raster.upper == *raster.lower) return {fullBlock, *raster.upper, PlotInk::paper};
    // One character shows two inks here: the upper half is the foreground and the lower half the
    // background.
    return {upperHalf, *raster.upper, *raster.lower};
  }
  if (raster.upper) return {upperHalf, *raster.upper, PlotInk::paper};
  if (raster.lower) return {lowerHalf, *raster.lower, PlotInk::paper};
  return {};
}

void drawAxes(PlotGrid& grid, const Frame& frame) {
  const Chart& chart = *frame.chart;
  for (int row = plotTopRow; row <= plotBottomRow; ++row)
    grid.at(row, frame.axisColumn) = {verticalLine, PlotInk::axis, PlotInk::paper};
  grid.at(xAxisRow, frame.axisColumn) = {corner, PlotInk::axis, PlotInk::paper};
  for (int column = frame.axisColumn + 1; column <= plotRightColumn; ++column)
    grid.at(xAxisRow, column) = {horizontalLine, PlotInk::axis, PlotInk::paper};

  for (std::size_t t = 0; t < chart.y.ticks.size(); ++t) {
    const int row = Frame::rowOf(frame.point(chart.y.ticks[t]));
    // The tick at the very start of the axis leaves the plain line on the bottom row; other values
    // that round to that row still get a tick mark.
    if (row != plotBottomRow || chart.y.ticks[t] != chart.y.lo)
      grid.at(row, frame.axisColumn) = {yTick, PlotInk::axis, PlotInk::paper};
    const std::string text = tickText(chart.y, t);
    putText(grid, row, frame.axisColumn - 1 - static_cast<int>(text.size()), text, PlotInk::text);
  }
  int labelEnd = 0;  // the last column a number of the x axis took
  for (std::size_t t = 0; t < chart.x.ticks.size(); ++t) {
    const int column = frame.column(chart.x.ticks[t]);
    if (!frame.inside(column)) continue;
    grid.at(xAxisRow, column) = {xTick, PlotInk::axis, PlotInk::paper};
    const std::string text = tickText(chart.x, t);
    // The number is centred on its tick, so "100" at column 40 takes 39 to 41, but is moved left
    // where it would run past the last column.
    const int start = std::min(column - static_cast<int>(text.size() - 1) / 2,
                               plotColumns + 1 - static_cast<int>(text.size()));
    // A number that would touch the one before it is left out; its tick stays.
    if (start <= labelEnd + 1) continue;
    putText(grid, xNumbersRow, start, text, PlotInk::text);
    // After a number ending in column 20 the next may start in column 22 at the earliest, which
    // leaves a blank between them.
    labelEnd = start + static_cast<int>(text.size()) - 1;
  }
  putText(grid, yTitleRow, 1, chart.y.title, PlotInk::text);
  const int middle = frame.axisColumn + 1 + frame.width / 2;
  putText(grid, xTitleRow, middle - static_cast<int>(chart.x.title.size()) / 2, chart.x.title,
          PlotInk::text);
}

struct Box {
  int row;
  int left;
  int right;
  // Boxes that merely touch count as overlapping, so labels keep a blank between them: columns 5
  // to 8 clash with 9 to 12 but not with 10 to 12.
  bool overlaps(const Box& other) const {
    return row == other.row && left <= other.right + 1 && other.left <= right + 1;
  }
};

bool freeBox(const std::vector<Box>& taken, const Box& box) {
  return std::none_of(taken.begin(), taken.end(), [&](const Box& t) { return t.overlaps(box); });
}

// A label goes to the first place offered that covers no curve and no other label, or to
// the first place without another label when every place covers a curve.
struct Place {
  int row;
  int left;
};

void placeLabel(PlotGrid& grid, const Frame& frame, const Raster& raster, std::vector<Box>& taken,
                const std::vector<Place>& places, const std::string& text) {
  const int length = static_cast<int>(text.size());
  // A text wider than the plot area is left out. This also keeps the lower bound of the clamp
  // below from exceeding its upper bound.
  if (length == 0 || length > plotColumns - frame.axisColumn) return;
  auto boxAt = [&](const Place& place) {
    // Callers may offer places beyond the edges; they are moved inside before being tested, so a
    // moved box is still checked against the taken ones.
    const int left = std::clamp(place.left, frame.axisColumn + 1, plotColumns + 1 - length);
    return Box{std::clamp(place.row, plotTopRow, plotBottomRow), left, left + length - 1};
  };
  auto clear = [&](const Box& box) {
    for (int column = box.left; column <= box.right; ++column)
      if (raster[static_cast<std::size_t>(box.row)][static_cast<std::size_t>(column)].used())
        return false;
    return true;
  };
  std::optional<Box> chosen;
  for (const Place& place : places) {
    const Box box = boxAt(place);
    if (!freeBox(taken, box)) continue;
    if (clear(box)) {
      chosen = box;
      break;
    }
    // Remembered as a fallback only; the search goes on for a place that also covers no curve.
    if (!chosen) chosen = box;
  }
  if (!chosen) return;
  taken.push_back(*chosen);
  putText(grid, chosen->row, chosen->left, text, PlotInk::text);
}

// The series must have points, since the peak is dereferenced unchecked. Of several equal maxima
// the first is marked.
void markPeak(PlotGrid& grid, const Frame& frame, const Raster& raster, std::vector<Box>& taken,
              const PlotSeries& series) {
  const auto peak =
      std::max_element(series.points.begin(), series.points.end(),
                       [](const auto& a, const auto& b) { return a.second < b.second; });
  const int column = frame.column(peak->first);
  if (!frame.inside(column)) return;
  // The marker sits one row above the peak, or on the top row when the peak is already there.
  const int row = std::max(Frame::rowOf(frame.point(peak->second)) - 1, plotTopRow);
  grid.at(row, column) = {peakMarker, PlotInk::marker, PlotInk::paper};
  taken.push_back({row, column, column});
  const int length = static_cast<int>(series.peakLabel.size());
  // The offsets leave one blank beside the marker, as Box::overlaps requires: at column 30 a label
  // of 5 characters goes to columns 24 to 28 or starts at 32.
  const int right = column + 2;
  const int left = column - 1 - length;
  placeLabel(grid, frame, raster, taken,
             {{row, right}, {row, left}, {row - 1, right}, {row - 1, left}, {row + 1, right}},
             series.peakLabel);
}

void labelPoints(PlotGrid& grid, const Frame& frame, const Raster& raster, std::vector<Box>& taken,
                 const PlotSeries& series) {
  // Labels belong to points by index; points without a label, or labels without a point, are
  // passed over.
  for (std::size_t i = 0; i < series.points.size() && i < series.pointLabels.size(); ++i) {
    const auto& [x, y] = series.points[i];
    const int column = frame.column(x);
    if (!frame.inside(column)) continue;
    const std::string& text = series.pointLabels[i];
    const int length = static_cast<int>(text.size());
    const int row = Frame::rowOf(frame.point(y));
    // The point's own cell is reserved even when its label is empty or finds no place, so later
    // labels stay off it.
    taken.push_back({row, column, column});
    // An even length leans right: 4 characters at column 20 take 19 to 22. The places below are
    // tried in order, the nearest rows first.
    const int centred = column - (length - 1) / 2;
    placeLabel(grid, frame, raster, taken,
               {{row - 1, centred},
                {row + 1, centred},
                {row - 1, column + 2},
                {row + 1, column + 2},
                {row, column + 2},
                {row, column - 1 - length},
                {row - 2, centred},
                {row + 2, centred}},
               text);
  }
}

// Follows the choices of drawPoints and setPoint, so the sample looks like the series: a joined
// series shows its mark only without colour.
uint8_t legendSample(const PlotSeries& series, bool colour) {
  if (!series.joined) return series.mark != 0 ? series.mark : pointMarker;
  return !colour && series.mark != 0 ? series.mark : fullBlock;
}

// The legend goes in the upper corner where the curves leave more room.
void drawLegend(PlotGrid& grid, const Frame& frame, const Raster& raster, bool colour) {
  std::vector<const PlotSeries*> entries;
  int longest = 0;
  for (const PlotSeries& series : frame.chart->series) {
    if (series.label.empty()) continue;
    entries.push_back(&series);
    longest = std::max(longest, static_cast<int>(series.label.size()));
  }
  if (entries.empty()) return;
  const int width = longest + 4;  // emphasis, sample, blank, label, blank
  const int lastRow = std::min(plotTopRow + static_cast<int>(entries.size()) - 1, plotBottomRow);
  auto crowding = [&](int left) {
    int used = 0;
    for (int row = plotTopRow; row <= lastRow; ++row)
      for (int column = left; column < left + width; ++column)
        used += raster[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)].used();
    return used;
  };
  const int right = plotColumns - width + 1;
  const int left = frame.axisColumn + 2;
  // An equal count goes to the right corner. Only the raster is counted, not the axes or labels.
  const int start = crowding(left) < crowding(right) ? left : right;
  int row = plotTopRow;
  for (const PlotSeries* series : entries) {
    if (row > lastRow) break;
    // Blanks first clear whatever the curves left behind the entry.
    putText(grid, row, start, std::string(static_cast<std::size_t>(width), ' '), PlotInk::text);
    if (series->emphasised)
      grid.at(row, start) = {emphasisMarker, PlotInk::heading, PlotInk::paper};
    grid.at(row, start + 1) = {legendSample(*series, colour), series->ink, PlotInk::paper};
    putText(grid, row, start + 3, series->label,
            series->emphasised ? PlotInk::heading : PlotInk::text);
    ++row;
  }
}

void drawKeys(PlotGrid& grid, const std::vector<PlotKey>& keys) {
  int column = 2;
  for (const PlotKey& key : keys) {
    putText(grid, keyRow, column, key.name, PlotInk::key);
    // One blank follows the name and three follow the explanation: a two-character name in column
    // 2 has its explanation start in column 5.
    column += static_cast<int>(key.name.size()) + 1;
    putText(grid, keyRow, column, key.what, PlotInk::text);
    column += static_cast<int>(key.what.size()) + 3;
  }
}

}  // namespace

PlotGrid drawChart(const Chart& chart, bool colour) {
  PlotGrid grid;
  const Frame frame = frameOf(chart);
  Raster raster{};
  std::vector<const PlotSeries*> drawn;
  for (const PlotSeries& series : chart.series) drawn.push_back(&series);
  // Later series overwrite earlier ones, so higher layers end on top, and the stable sort keeps
  // the chart's order within a layer. Sorting pointers leaves chart.series alone for the labels
  // and the legend.
  std::stable_sort(drawn.begin(), drawn.end(),
                   [](const PlotSeries* a, const PlotSeries* b) { return a->layer < b->layer; });
  for (const PlotSeries* each : drawn) {
    const PlotSeries& series = *each;
    if (series.joined) {
      drawCurve(raster, frame, series, colour);
    } else {
      drawPoints(raster, frame, series);
    }
  }
  for (int row = plotTopRow; row <= plotBottomRow; ++row)
    for (int column = frame.axisColumn + 1; column <= plotRightColumn; ++column)
      grid.at(row, column) =
          cellOf(raster[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
  // Axes come after the plot area, and labels after the axes, because each step overwrites cells
  // already set.
  drawAxes(grid, frame);
  std::vector<Box> taken;
  for (const PlotSeries& series : chart.series) {
    if (!series.peakLabel.empty() && !series.points.empty())
      markPeak(grid, frame, raster, taken, series);
    labelPoints(grid, frame, raster, taken, series);
  }
  drawLegend(grid, frame, raster, colour);
  const int titleStart = (plotColumns - static_cast<int>(chart.title.size())) / 2 + 1;
  putText(grid, titleRow, titleStart, chart.title, PlotInk::heading);
  drawKeys(grid, chart.keys);
  return grid;
}

// Picks the smallest of 1, 2, 5 or 10 times a power of ten that divides the span into at most
// maxTicks intervals. For a span of 70 and 5 intervals the magnitude is 10: a step of 10 gives 7,
// too many, and 20 gives 3.5, so 20 is returned.
double roundStep(double span, int maxTicks) {
  // Written as a negation so that NaN, like zero and negative spans, gets a step of 1.
  if (!(span > 0)) return 1;
  const double magnitude = std::pow(10, std::floor(std::log10(span / maxTicks)));
  for (const double factor : {1.0, 2.0, 5.0})
    if (span / (factor * magnitude) <= maxTicks + 1e-9) return factor * magnitude;
  return 10 * magnitude;
}

// Lists the multiples of step from lo to hi: 3 to 10 by 2 gives 4, 6, 8 and 10. The step must be
// positive. Each tick is a product rather than a running sum, so rounding errors do not build up,
// and the small slack keeps ticks that fall on either end.
std::vector<double> ticksWithin(double lo, double hi, double step) {
  std::vector<double> ticks;
  const double slack = step * 1e-9;
  for (double k = std::ceil(lo / step - 1e-9); k * step <= hi + slack; ++k)
    ticks.push_back(k * step);
  return ticks;
}

PlotAxis valueAxis(std::string title, double top, int maxTicks) {
  PlotAxis axis;
  axis.title = std::move(title);
  const double step = roundStep(top, maxTicks);
  axis.lo = 0;
  // The end is top rounded up to a whole step: a top of 70 with step 20 gives 80. The small
  // subtraction keeps an exact multiple from gaining a step, and the minimum of one step keeps the
  // range from being empty when top is 0.
  axis.hi = std::max(1.0, std::ceil(top / step - 1e-9)) * step;
  axis.ticks = ticksWithin(0, axis.hi, step);
  return axis;
}

std::string plotNumber(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string number = text;
  // Zeros are cut only after a decimal point, so "2.50" becomes "2.5" and "3.00" becomes "3",
  // while "100" keeps its zeros.
  if (number.find('.') != std::string::npos) {
    while (number.back() == '0') number.pop_back();
    if (number.back() == '.') number.pop_back();
  }
  // A small negative value can round to this: -0.04 with one decimal prints "-0.0", which the
  // trimming turns into "-0".
  if (number == "-0") number.erase(0, 1);
  return number;
}
