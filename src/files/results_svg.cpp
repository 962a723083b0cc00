#include "files/results_svg.h"

#include <algorithm>
#include <cstdio>

#include "files/svg_plot.h"
#include "platform/blank_trim.h"
#include "platform/cp437.h"
#include "platform/number_text.h"

namespace {

std::string utf8(const std::string& cp437) { return cp437ToUtf8(trimmedBlanks(cp437)); }

std::string projectTitle(const SharedProjectData& data, const std::string& what) {
  const std::string project = utf8(data.identData[3]);
  return project.empty() ? what : project + ": " + what;
}

// The exact outlet curve is drawn every 0.02 h from the first table time to the last: fine
// beside the table's 0.1 h and more, and a few hundred points.
constexpr double exactPlotStep = 0.02;

std::string exactPeakText(const hydrology::ExactPeak& peak) {
  char text[64];
  std::snprintf(text, sizeof text, "%.0f cfs at %.2f h", peak.flow, peak.hour);
  return text;
}

}  // namespace

std::string hydrographSvg(const SharedProjectData& data, const ExactOutlet* exact) {
  Plot plot;
  plot.title = projectTitle(data, "Composite hydrograph at the outlet");
  plot.subtitle = "Rainfall type " + utf8(data.tabRainType) + ", " + utf8(data.tabFrequency) +
                  "-yr frequency, 24-h rainfall " + numberText(data.tabRain24) + " in";
  plot.xLabel = "Time (h)";
  plot.yLabel = "Flow (cfs)";
  const size_t times = static_cast<size_t>(std::clamp<int>(data.hydroTimeCount, 0, 32));
  const auto hydrograph = [&](size_t row) {
    std::vector<std::pair<double, double>> points;
    for (size_t t = 1; t <= times; ++t)
      points.emplace_back(data.hydroTime[t], data.hydroFlow[row][t]);
    return points;
  };
  for (size_t k = 1; k <= 10 && !data.subareaName[k].empty(); ++k)
    plot.series.push_back({.label = utf8(data.subareaName[k]), .points = hydrograph(k)});
  plot.series.push_back({.label = "Outlet", .points = hydrograph(11), .emphasised = true});
  if (exact && !exact->available)
    plot.subtitle += " (" + trimmedBlanks(exactUnavailableText(data.tabRainType)) + ")";
  if (exact && exact->available && times > 0) {
    const std::string peak = exactPeakText(exact->peak);
    PlotSeries curve{.label = "Outlet, exact: " + peak, .points = {}, .emphasised = true};
    curve.dashed = true;
    const double first = data.hydroTime[1];
    const double last = data.hydroTime[times];
    for (int i = 0; first + i * exactPlotStep < last - 1e-9; ++i) {
      const double hour = first + i * exactPlotStep;
      curve.points.emplace_back(hour, hydrology::flowAtHour(exact->outlet, hour));
    }
    curve.points.emplace_back(last, hydrology::flowAtHour(exact->outlet, last));
    plot.series.push_back(std::move(curve));
    plot.marks.push_back({exact->peak.hour, exact->peak.flow, "Exact peak " + peak});
  }
  return plotSvg(plot);
}

std::string peaksSvg(const SharedProjectData& data) {
  Plot plot;
  plot.title = projectTitle(data, "Peak discharge by storm frequency");
  plot.subtitle = "Graphical method, rainfall type " + utf8(data.rainTypeName) + ", area " +
                  numberText(data.graphicArea) + " ac, CN " + std::to_string(data.graphicCN) +
                  ", Tc " + numberText(data.graphicTc) + " h";
  plot.xLabel = "Storm frequency (years)";
  plot.yLabel = "Peak discharge (cfs)";
  plot.logX = true;
  PlotSeries peaks{.label = "Peak discharge", .points = {}, .markers = true};
  for (size_t s = 1; s <= 7; ++s) {
    const float frequency = leadingNumber(data.stormFrequency[s]);
    if (frequency <= 0 || trimmedBlanks(data.stormRain[s]).empty()) continue;
    peaks.points.emplace_back(frequency, data.stormPeak[s]);
  }
  std::sort(peaks.points.begin(), peaks.points.end());
  plot.series.push_back(std::move(peaks));
  return plotSvg(plot);
}
