/*
 * Turns the computed results of a project into two charts: the composite hydrograph at the outlet
 * and the peak discharge by storm frequency. Each builder reads the shared record without changing
 * it and fills a Plot with title, captions, series, marks and notes; the two SVG functions hand
 * that Plot to plotSvg. The storage method's note goes under either chart once that method has a
 * result. Subareas, storms and times are counted from 1, and flow row 11 is the outlet.
 */
#include "files/results_svg.h"

#include <algorithm>
#include <cmath>

#include "platform/blank_trim.h"
#include "platform/cp437.h"
#include "platform/number_text.h"
#include "record/units.h"

namespace {

std::string utf8(const std::string& cp437) { return cp437ToUtf8(trimmedBlanks(cp437)); }

std::string projectTitle(const SharedProjectData& data, const std::string& what) {
  const std::string project = utf8(data.identData[3]);
  return project.empty() ? what : project + ": " + what;
}

// A value rounded to decimals for a caption: "0.83", "17.4", "126".
std::string rounded(double value, int decimals) { return svgNumber(roundTo(value, decimals)); }

// A flow as the screens show it, in whole cfs; a small one keeps a decimal.
std::string flowText(double cfs) { return rounded(cfs, std::abs(cfs) < 10 ? 1 : 0); }

// The detention basin's result, when the storage method was computed.
void appendStorageNote(const SharedProjectData& data, Plot& plot) {
  if (data.storageState < 2) return;
  const bool outflowGiven = data.storageRoutingMode == 1;
  const std::string storage = rounded(data.storageResultInches, 2) + " in (" +
                              rounded(data.storageResultAcreFeet, 1) + " ac-ft)";
  // A given outflow is shown without the rounding of flowText, which a computed one goes through:
  // 126.4 becomes 126 and 8.34 becomes 8.3.
  const std::string outflow =
      outflowGiven ? svgNumber(data.storagePeakOutflow) : flowText(data.storageResultOutflow);
  // Two lines: as one the note runs out of the picture.
  plot.notes.push_back("Detention basin, type " + utf8(data.storageTypeName) + " " +
                       utf8(data.storageFrequency) + "-yr storm: peak inflow " +
                       svgNumber(data.storagePeakInflow) + " cfs;");
  plot.notes.push_back(outflowGiven
                           ? "for a peak outflow of " + outflow + " cfs, storage " + storage
                           : "for a storage of " + storage + ", peak outflow " + outflow + " cfs");
}

// The 24-hour rainfall of the watershed, or the range of the subareas' own.
std::string tabularRainfall(const SharedProjectData& data, size_t subareas) {
  if (data.tabRain24 > 0) return "24-h rainfall " + svgNumber(data.tabRain24) + " in";
  // Starting from the infinities, the first subarea sets both ends. With no subareas, or with the
  // same rainfall in each, least is not below most and the caption names no range.
  float least = INFINITY, most = -INFINITY;
  for (size_t k = 1; k <= subareas; ++k) {
    least = std::min(least, data.tabRain[k]);
    most = std::max(most, data.tabRain[k]);
  }
  if (!(least < most)) return "24-h rainfall varies by subarea";
  return "24-h rainfall varies by subarea, " + svgNumber(least) + " to " + svgNumber(most) + " in";
}

// The exact outlet curve is drawn every 0.02 h from the first table time to the last: fine
// beside the table's 0.1 h and more, and a few hundred points.
constexpr double exactPlotStep = 0.02;

// The exact outlet hydrograph over the table's times, dashed, its peak marked under the
// point (the table's peak label is above it), or a caption line saying why there is none.
void appendExactOutlet(const SharedProjectData& data, const ExactOutlet& exact, Plot& plot) {
  if (!exact.available) {
    plot.caption.push_back(trimmedBlanks(exactUnavailableText(data.tabRainType)));
    return;
  }
  const size_t times = static_cast<size_t>(std::clamp<int>(data.hydroTimeCount, 0, 32));
  // Needs at least one table time, since with none the last time would be read from index 0;
  // hydrographPlot calls this only when times is above zero.
  const double first = data.hydroTime[1];
  const double last = data.hydroTime[times];
  const std::string peak = "Exact peak " + flowText(exact.peak.flow) + " cfs at " +
                           svgNumber(roundTo(exact.peak.hour, 2)) + " h";
  PlotSeries curve{.label = "Outlet, exact", .points = {}, .emphasised = true};
  curve.dashed = true;
  // Each hour is computed from i, so rounding errors do not add up over the steps. The margin
  // keeps a step that falls on the last time out of the loop, because that point is added after
  // it: from 11.0 to 11.1 the loop gives 11.00 to 11.08, and 11.1 follows once.
  for (int i = 0; first + i * exactPlotStep < last - 1e-9; ++i) {
    const double hour = first + i * exactPlotStep;
    curve.points.emplace_back(hour, hydrology::flowAtHour(exact.outlet, hour));
  }
  curve.points.emplace_back(last, hydrology::flowAtHour(exact.outlet, last));
  plot.series.push_back(std::move(curve));
  plot.marks.push_back({exact.peak.hour, exact.peak.flow, peak, true});
}

}  // namespace

Plot hydrographPlot(const SharedProjectData& data, const ExactOutlet* exact) {
  // Counting stops at the first empty name, so a subarea named after a gap is not drawn.
  size_t subareas = 0;
  while (subareas < 10 && !data.subareaName[subareas + 1].empty()) ++subareas;
  Plot plot;
  plot.title = projectTitle(data, "Composite hydrograph at the outlet");
  plot.caption.push_back("Rainfall type " + utf8(data.tabRainType) + ", " +
                         utf8(data.tabFrequency) + "-yr frequency, " +
                         tabularRainfall(data, subareas));
  plot.xLabel = "Time (h)";
  plot.yLabel = "Flow (cfs)";
  const size_t times = static_cast<size_t>(std::clamp<int>(data.hydroTimeCount, 0, 32));
  const auto hydrograph = [&](size_t row) {
    std::vector<std::pair<double, double>> points;
    for (size_t t = 1; t <= times; ++t)
      points.emplace_back(data.hydroTime[t], data.hydroFlow[row][t]);
    return points;
  };
  for (size_t k = 1; k <= subareas; ++k)
    plot.series.push_back({.label = utf8(data.subareaName[k]), .points = hydrograph(k)});
  plot.series.push_back({.label = "Outlet", .points = hydrograph(11), .emphasised = true});
  if (times > 0) {
    const auto& outlet = plot.series.back().points;
    // The stored index counts from 1 and the points from 0, so index 5 is begin() + 4. Zero, an
    // index past the last time, or a negative one, which turns into a huge unsigned value, falls
    // back to the first highest flow.
    const size_t peakIndex = static_cast<size_t>(data.hydroPeakIndex[11]);
    const auto peak = peakIndex >= 1 && peakIndex <= times
                          ? outlet.begin() + static_cast<long>(peakIndex - 1)
                          : std::max_element(outlet.begin(), outlet.end(),
                                             [](auto a, auto b) { return a.second < b.second; });
    // The mark must be made before the exact curve is added: that appends to plot.series, which
    // may move its elements and leave the outlet reference dangling.
    plot.marks.push_back(
        PlotMark{peak->first, peak->second,
                 "Peak " + flowText(peak->second) + " cfs at " + svgNumber(peak->first) + " h"});
    if (exact) appendExactOutlet(data, *exact, plot);
    plot.notes.push_back("The hydrograph table starts at " + svgNumber(data.hydroTime[1]) +
                         " h: the curves begin at its first time.");
  }
  appendStorageNote(data, plot);
  return plot;
}

Plot peaksPlot(const SharedProjectData& data) {
  Plot plot;
  plot.title = projectTitle(data, "Peak discharge by storm frequency");
  // The area is held in acres and divided only for display, so 1280 acres read as 2 sq mi.
  const std::string area = data.graphicAreaUnits == 2
                               ? svgNumber(data.graphicArea / acresPerSqMi) + " sq mi"
                               : svgNumber(data.graphicArea) + " ac";
  plot.caption.push_back("Graphical method, rainfall type " + utf8(data.rainTypeName) + ", area " +
                         area + ", CN " + std::to_string(data.graphicCN) + ", Tc " +
                         svgNumber(data.graphicTc) + " h");
  plot.caption.push_back(data.pondMode == 0
                             ? "No pond and swamp adjustment"
                             : "Pond and swamp areas " + svgNumber(data.pondPercent) +
                                   " % of the drainage area: peaks multiplied by " +
                                   svgNumber(data.pondFactor));
  plot.xLabel = "Storm frequency (years)";
  plot.yLabel = "Peak discharge (cfs)";
  plot.logX = true;
  PlotSeries peaks{.label = "Peak discharge", .points = {}, .markers = true};
  for (size_t s = 1; s <= 7; ++s) {
    const float frequency = leadingNumber(data.stormFrequency[s]);
    // The horizontal axis is logarithmic and has no place for zero or less. A storm without a
    // rainfall entry is passed over too, whatever peak is stored for it.
    if (frequency <= 0 || trimmedBlanks(data.stormRain[s]).empty()) continue;
    peaks.points.emplace_back(frequency, data.stormPeak[s]);
  }
  // Storms may be entered in any order. Sorting comes before the ticks and labels are built, so
  // that each label keeps the same index as its point.
  std::sort(peaks.points.begin(), peaks.points.end());
  for (const auto& [frequency, peak] : peaks.points) {
    plot.xTicks.push_back(frequency);
    peaks.pointLabels.push_back(flowText(peak));
  }
  plot.series.push_back(std::move(peaks));
  appendStorageNote(data, plot);
  return plot;
}

// A null exact leaves the chart with the table's curves alone; one that is present but not
// available adds a caption line instead of a curve, provided the table has times.
std::string hydrographSvg(const SharedProjectData& data, const ExactOutlet* exact) {
  return plotSvg(hydrographPlot(data, exact));
}

std::string peaksSvg(const SharedProjectData& data) { return plotSvg(peaksPlot(data)); }
