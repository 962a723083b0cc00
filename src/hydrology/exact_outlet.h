#pragma once

#include <string>
#include <vector>

#include "hydrology/exact_hydrograph.h"
#include "record/shared_data.h"

// The exact hydrographs of a computed tabular project: every named subarea at its own Tc,
// time to the outlet and Ia/P, as the last compute left them in the record, beside the
// table method's hydrographs.

struct ExactOutlet {
  bool available = false;  // false: the rainfall type has no distribution of ours
  std::vector<std::vector<double>> subareaAtTimes;  // per named subarea, cfs at hydroTime
  std::vector<double> outletAtTimes;                // cfs at hydroTime
  std::vector<double> outlet;                       // cfs at every model step
  hydrology::ExactPeak peak;                        // of outlet
};

/// The exact hydrographs of data's subareas for its rainfall type; not available for a
/// type without a distribution of ours, nor for the user's own distribution (userType, from
/// DISTRIB.RF) even when it bears the name of one of ours.
ExactOutlet exactOutletOf(const SharedProjectData& data, const std::string& userType);

/// Why a project of rainfall type `type` has no exact hydrograph, for every place that
/// would show one, at most 70 characters as the message line holds (leading and trailing
/// blanks as the message line wants them).
std::string exactUnavailableText(const std::string& type);
