/*
 * Builds the chart of storage volume over runoff volume against peak outflow over peak inflow for
 * one rainfall type. storageChart samples the curve through storageRatio, then asks
 * computedStorageRatios for the basin in the shared record and adds it as a separate, unjoined
 * point when there is one. The highest value met in either series scales the vertical axis, so
 * that axis is built after both.
 */
#include "storage/storage_plot.h"

#include <algorithm>
#include <cmath>

#include "record/shared_data.h"

namespace {

constexpr double lowestRatio = 0.1;
constexpr double highestRatio = 0.8;
// Both ends count: .7 in steps of .01 is 70 steps, hence 71 points; i = 35 falls on .45.
constexpr int curvePoints = 71;  // one every .01 of Qo/Qi
constexpr double headroom = 1.1;

}  // namespace

// The negated tests also turn away a NaN, and they keep both divisors above zero. In routing mode
// 1 the outflow is an input, otherwise a result of the compute.
std::optional<std::pair<double, double>> computedStorageRatios() {
  if (!(shared.storagePeakInflow > 0) || !(shared.storageRunoff > 0)) return std::nullopt;
  const double outflow =
      shared.storageRoutingMode == 1 ? shared.storagePeakOutflow : shared.storageResultOutflow;
  return std::make_pair(outflow / shared.storagePeakInflow,
                        static_cast<double>(shared.storageResultInches) / shared.storageRunoff);
}

Chart storageChart(const StorageCoefficients& table, int typeIndex) {
  Chart chart;
  chart.title = "STORAGE CURVE OF THE RAINFALL TYPE";
  chart.x.title = "Peak outflow / peak inflow (Qo/Qi)";
  chart.x.lo = lowestRatio;
  chart.x.hi = highestRatio;
  chart.x.ticks = ticksWithin(lowestRatio, highestRatio, 0.1);

  PlotSeries curve;
  curve.label = "Storage curve";
  double top = 0;
  for (int i = 0; i < curvePoints; ++i) {
    const double x = lowestRatio + (highestRatio - lowestRatio) * i / (curvePoints - 1);
    const double y = storageRatio(table, typeIndex, x);
    // A ratio that is not finite is left out, so it cannot stretch the axis through top.
    if (!std::isfinite(y)) continue;
    curve.points.emplace_back(x, y);
    top = std::max(top, y);
  }
  chart.series.push_back(curve);

  if (const auto ratios = computedStorageRatios()) {
    PlotSeries point;
    point.label = "Computed basin";
    point.points = {*ratios};
    point.joined = false;
    point.ink = PlotInk::marker;
    point.layer = 1;
    point.pointLabels = {"Qo/Qi " + plotNumber(ratios->first, 3) + "  Vs/Vr " +
                         plotNumber(ratios->second, 3)};
    // The basin can lie above the curve, so it may raise the top as well.
    top = std::max(top, ratios->second);
    chart.series.push_back(point);
  }
  chart.y = valueAxis("Storage volume / runoff volume (Vs/Vr)", top * headroom, 6);
  chart.keys = {{"Esc", "Return"}, {"F1", "Help"}};
  return chart;
}

std::vector<std::string> storagePlotHelp() {
  return {
      "                >>>>> HELP for the Storage Curve Plot <<<<<",
      "",
      "The plot shows the storage curve of the rainfall type: the ratio of",
      "basin storage to runoff volume (Vs/Vr) against the ratio of peak outflow",
      "to peak inflow (Qo/Qi), over the range of .1 to .8 that the method",
      "allows.  The basin of the last compute is marked on the curve and",
      "labelled with its two ratios.",
      "",
      "<F1>           This help.",
      "<Esc>          Back to the input screen.",
  };
}
