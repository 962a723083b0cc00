#pragma once

#include <cstdint>
#include <string>

#include "hydrology/flow_paths.h"
#include "hydrology/table_selection.h"

// Composite flood hydrograph at the watershed outlet: every subarea's hydrograph read
// from the open table, scaled by area and runoff, and summed.

/// Values of computeError.
constexpr int16_t compositeRecursion = 1;          // a flow path passes a subarea twice
constexpr int16_t compositeTooFar = 2;             // a time to outlet above 3 hours
constexpr int16_t compositeUnknownDownstream = 3;  // a downstream name matches no subarea
constexpr int16_t compositeFlowTooLarge = 4;       // a flow above 32767 cfs
constexpr int16_t compositeNoRain = 5;             // a subarea rainfall of 0 (Ia/P undefined)
constexpr int16_t compositeOutsideTable = 6;       // Tc or time to outlet above the table grid
constexpr int16_t compositeTableFailed = 7;        // the table file could not be read

/// Outcome of one compute.
struct CompositeResult {
  int16_t computeError = 0;
  std::string message;  // reason shown before " - compute aborted "; empty on success
  FlowTrace trace;      // the flow paths, shown after a failed compute
};

/// Number of subarea rows named from row 1 on, up to the first unnamed row.
int namedSubareaCount();

/// Reads subarea k's hydrograph for the chosen grid point from table, open for
/// `tabRainType` (interpolated in Ia/P when choice says so), sets `tabIaPUsed`(k), scales row
/// k of `hydroFlow` by `tabArea`(k) x `tabRunoff`(k) and adds it to the composite row 11,
/// rounding both at every time. Returns 0, compositeFlowTooLarge when a scaled or summed
/// flow exceeds 32767.49 cfs (rows keep what was done so far), or compositeTableFailed with
/// tableStatus set when a record cannot be read.
int16_t subareaHydrograph(HydrographTable& table, int k, const TableTimes& times,
                          const IaPChoice& choice, int& tableStatus);

/// Runs the composite computation over the named subareas on the shared data and the table
/// of `tabRainType` (opened in table when it is not the open one): flow paths,
/// times to outlet, runoff, Ia/P, table grid points, subarea and composite hydrographs and
/// their peaks. A subarea rainfall of 0 or less is refused (compositeNoRain) before any
/// hydrograph is touched. Sets `storageState` to 1 when it was above 0, whatever the outcome.
CompositeResult computeComposite(HydrographTable& table);
