#pragma once

#include <string>
#include <vector>

#include "hydrology/hydrograph_model.h"
#include "hydrology/model_tables.h"
#include "tablegen/tablegen.h"

// The search that finds the generator's fit from its targets: the graphical method's unit
// peaks at travel time 0, peaks that do not rise or come earlier with the travel time, and
// the published worked example. See README.md, "The fit".

namespace tablegen {

/// The steps the search tries: delays and storages as fractions of Tc, reach shares of the
/// travel time, each from its lowest to its highest value at its step.
struct SearchRange {
  double lowest;
  double highest;
  double step;
  std::vector<double> values() const;
};

struct FitSearchGrid {
  SearchRange delay{0.0, 1.0, 0.01};
  SearchRange storage{0.0, 0.4, 0.005};
  SearchRange reachShare{0.0, 1.0, 0.01};
};

/// The delay the search starts from and returns to where it can: the worked example's.
constexpr double exampleDelay = 0.29;

/// The subarea row found at tc and how far its eight table peaks at travel time 0 (four
/// types, Ia/P .10 and .30) lie from the graphical unit peaks: the largest |peak/unit - 1|.
struct SubareaFitFound {
  hydrology::SubareaFit row;
  double largestDifference;
};

/// The subarea row of one Tc. The storage of a delay is the one that brings the eight table
/// peaks closest to the unit peaks (smallest largest difference, the least storage among
/// equals). The delay is the example's where that leaves every peak within 5 %; the delay
/// nearest to it (below first at equal distance) whose closest storages include one that
/// keeps every table peak at every Ia/P column from rising or coming earlier with the
/// travel time (under routing's reach fit); and where no peak comes within 5 % at the
/// example's delay, the closest pair over all delays that keeps them so, the delay nearest
/// the example's among equals. Throws std::runtime_error when no pair qualifies.
SubareaFitFound searchSubareaFit(double tc, const hydrology::Distributions& distributions,
                                 const hydrology::UnitHydrograph& unit,
                                 const hydrology::Routing& routing, const FitSearchGrid& grid);

/// One subarea pair and reach share at Tc 0.5 h that meets the worked example's conditions.
struct ExampleFitFound {
  double delay;
  double storage;
  double reachShare;
  double compositeDifference;     // largest |composite / published - 1| over the published times
  double upstreamPeakDifference;  // |0.2 h peak / published - 1|
  double unitPeakDifference;      // largest of the eight Tc 0.5 h peaks against the unit peaks
};

/// Every (delay, storage, reach share at 0.2 h) of grid that meets the worked example's
/// conditions: the composite of the three subareas (published areas and runoffs, table
/// ordinates of Tc 0.5 h at Ia/P .10, travel times 0 and 0.2 h) peaks at 12.5 h with every
/// published flow within 1.8 %, the 0.2 h hydrograph peaks within 1.3 % of the published
/// 473 csm/in, and the eight peaks at Tc 0.5 h lie within 2.8 % of the unit peaks.
std::vector<ExampleFitFound> searchExampleFit(const hydrology::Distributions& distributions,
                                              const hydrology::UnitHydrograph& unit,
                                              const FitSearchGrid& grid);

/// The whole search over the standard grid as text: the subarea row of every Tc of the
/// standard grids but the example's beside the committed row, then the example's
/// candidates. Takes some twenty seconds.
std::string fitSearchReport(const hydrology::Distributions& distributions,
                            const hydrology::UnitHydrograph& unit);

}  // namespace tablegen
