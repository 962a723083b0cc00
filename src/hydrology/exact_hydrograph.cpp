/*
 * Evaluates the hydrograph model at a subarea's own values instead of at grid points of the
 * tables. The rainfall through a bundled model becomes a runoff fraction, then a subarea
 * hydrograph, then a routed flow scaled to cfs. The results are plain vectors with one value per
 * model step, which the helpers sum, read at an hour or search for the peak.
 */
#include "hydrology/exact_hydrograph.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace hydrology {

namespace {

std::map<std::string, RainfallModel> bundledModels() {
  const Distributions distributions = parseDistributions(bundledDistributionText);
  const UnitHydrograph unit = parseUnitHydrograph(bundledUnitHydrographText);
  std::map<std::string, RainfallModel> models;
  for (const auto& [name, tenthHour] : distributions)
    models[name] = RainfallModel{fineRainfall(tenthHour), unit, Routing{}};
  return models;
}

}  // namespace

const RainfallModel* bundledRainfallModel(std::string_view type) {
  // Built on the first call and kept until the program ends, so the pointers handed out stay valid
  // and callers must not delete them.
  static const std::map<std::string, RainfallModel> models = bundledModels();
  const auto found = models.find(std::string(type));
  return found == models.end() ? nullptr : &found->second;
}

std::vector<double> exactSubareaFlow(const RainfallModel& model, const ExactSubarea& subarea) {
  const std::size_t length = modelLength();
  // The tests below are written as negations so that a NaN in the area, runoff or Ia/P also ends
  // in zeros.
  const double scale = subarea.area * subarea.runoff;
  // The runoff equation gives nothing once Ia reaches the whole rain.
  if (!(scale > 0) || !(subarea.iaP < 1)) return std::vector<double>(length, 0.0);
  // A negative Ia/P is treated as 0. Scaling comes last: an area of 2 with a runoff of 1.5
  // multiplies every step by 3.
  std::vector<double> flow = routeToOutlet(
      hydrology::subareaHydrograph(runoffFraction(model.rain, std::max(subarea.iaP, 0.0)),
                                   subarea.tc, model.unit, model.routing, length),
      subarea.travelTime, model.routing);
  for (double& q : flow) q *= scale;
  return flow;
}

std::vector<double> exactCompositeFlow(const RainfallModel& model,
                                       const std::vector<ExactSubarea>& subareas) {
  std::vector<double> composite(modelLength(), 0.0);
  for (const ExactSubarea& subarea : subareas) {
    const std::vector<double> flow = exactSubareaFlow(model, subarea);
    for (std::size_t i = 0; i < composite.size(); ++i) composite[i] += flow[i];
  }
  return composite;
}

double flowAtHour(const std::vector<double>& flow, double hour) {
  if (flow.empty() || !(hour > 0)) return 0;
  double at = hour / step;
  // A time on a step reads that step itself, also when it comes as a single (a table time
  // of 30 h is off by a few ten-thousandths of a step).
  if (std::fabs(at - std::round(at)) < 1e-3) at = std::round(at);
  const auto lower = static_cast<std::size_t>(std::floor(at));
  // Interpolation needs the step after this one, so the last step and anything beyond it give the
  // final value.
  if (lower + 1 >= flow.size()) return flow.back();
  // At position 12.25 the share is 0.25, so flows of 80 and 100 on steps 12 and 13 give 85.
  const double share = at - static_cast<double>(lower);
  return flow[lower] + share * (flow[lower + 1] - flow[lower]);
}

ExactPeak peakOf(const std::vector<double>& flow) {
  if (flow.empty()) return {};
  const auto peak = std::max_element(flow.begin(), flow.end());
  return {*peak, static_cast<double>(peak - flow.begin()) * step};
}

}  // namespace hydrology
