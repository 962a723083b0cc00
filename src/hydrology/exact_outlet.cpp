/*
 * Builds the exact counterpart of the composite hydrograph from the values held in the project
 * data, without changing them. Each named subarea's flow is added to the outlet at every model
 * step and also sampled at the table times. Subarea values must therefore come from a finished
 * compute.
 */
#include "hydrology/exact_outlet.h"

#include <algorithm>

#include "platform/blank_trim.h"

namespace {

int namedSubareas(const SharedProjectData& data) {
  int count = 0;
  while (count < 10 && !data.subareaName[static_cast<size_t>(count + 1)].empty()) ++count;
  return count;
}

}  // namespace

ExactOutlet exactOutletOf(const SharedProjectData& data, const std::string& userType) {
  ExactOutlet exact;
  const std::string type = trimmedBlanks(data.tabRainType);
  const hydrology::RainfallModel* model = hydrology::bundledRainfallModel(type);
  // A user type that shares its name with a bundled one gets no exact hydrograph, because the
  // bundled rainfall would not be the user's own.
  if (!model || type == trimmedBlanks(userType)) return exact;
  exact.available = true;
  // The clamp also turns a negative count into 0 before it becomes an unsigned size.
  const size_t times = static_cast<size_t>(std::clamp<int>(data.hydroTimeCount, 0, 32));
  exact.outlet.assign(hydrology::modelLength(), 0.0);
  exact.outletAtTimes.assign(times, 0.0);
  for (size_t k = 1; k <= static_cast<size_t>(namedSubareas(data)); ++k) {
    const std::vector<double> flow =
        hydrology::exactSubareaFlow(*model, {data.tabArea[k], data.tabRunoff[k], data.tabTc[k],
                                             data.tabTimeToOutlet[k], data.tabIaP[k]});
    for (size_t i = 0; i < flow.size(); ++i) exact.outlet[i] += flow[i];
    std::vector<double>& atTimes = exact.subareaAtTimes.emplace_back(times, 0.0);
    for (size_t t = 1; t <= times; ++t)
      atTimes[t - 1] = hydrology::flowAtHour(flow, data.hydroTime[t]);
  }
  for (size_t t = 1; t <= times; ++t)
    exact.outletAtTimes[t - 1] = hydrology::flowAtHour(exact.outlet, data.hydroTime[t]);
  // Searched over every model step, so the peak may lie between two table times and exceed all the
  // sampled values.
  exact.peak = hydrology::peakOf(exact.outlet);
  return exact;
}

std::string exactUnavailableText(const std::string& type) {
  return " No exact hydrograph for type " + trimmedBlanks(type) +
         ": only for types I, IA, II, III ";
}
