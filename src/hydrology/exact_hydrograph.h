#pragma once

#include <string_view>
#include <vector>

#include "hydrology/hydrograph_model.h"

// The exact hydrograph: the hydrograph model behind the tables evaluated at a subarea's own
// Tc, travel time and Ia/P instead of the nearest grid point, scaled by its area and runoff.
// Flows are cfs at every model step from 0 to lastHour.

namespace hydrology {

/// What the model needs of one rainfall type: the rainfall at every step to 24 h, the unit
/// hydrograph and the fits.
struct RainfallModel {
  std::vector<double> rain;
  UnitHydrograph unit;
  Routing routing;
};

/// The model of a rainfall type with a distribution of ours ("I", "IA", "II", "III"), built
/// once from the bundled tables; nullptr for any other type, such as a user's own.
const RainfallModel* bundledRainfallModel(std::string_view type);

/// One subarea as the exact hydrograph sees it.
struct ExactSubarea {
  double area = 0;        // square miles
  double runoff = 0;      // inches
  double tc = 0;          // hours
  double travelTime = 0;  // hours from the subarea to the outlet
  double iaP = 0;         // Ia/P of its rain
};

/// The subarea's hydrograph at the outlet, cfs at every step (modelLength values). No runoff
/// (runoff or area 0, or Ia/P of 1 or more) gives zeros.
std::vector<double> exactSubareaFlow(const RainfallModel& model, const ExactSubarea& subarea);

/// The sum of the subareas' hydrographs at the outlet, at every step.
std::vector<double> exactCompositeFlow(const RainfallModel& model,
                                       const std::vector<ExactSubarea>& subareas);

/// A hydrograph at every step read at hour: linear between steps (a time within a
/// thousandth of a step of one reads that step), 0 before 0 h, the last value past lastHour.
double flowAtHour(const std::vector<double>& flow, double hour);

/// The peak of a hydrograph at every step: its flow and the hour of its first step.
struct ExactPeak {
  double flow = 0;
  double hour = 0;
};
ExactPeak peakOf(const std::vector<double>& flow);

}  // namespace hydrology
