#pragma once

#include <cstdint>

#include "hydrology/hydrograph_table.h"

// Choice of the grid point of a hydrograph table for one subarea.

/// Tc and travel-time indexes chosen for a subarea, with the grid values they stand for.
struct TableTimes {
  bool inGrid = false;  // false when Tc or the time to outlet lies above its grid
  int16_t tcIndex = 0;
  int16_t travelIndex = 0;
  float tcUsed = 0;            // hours
  float timeToOutletUsed = 0;  // hours
};

/// Grid point for time of concentration tc and time to outlet timeToOutlet (hours): each
/// time at its nearest grid value (a midpoint takes the upper one), replaced by a cross
/// combination of neighbours when that sum is strictly closer to tc + timeToOutlet.
/// Distances within a millionth count as equal, so decimal midpoints such as .25 between
/// .2 and .3 are ties although their singles are not.
/// inGrid is false, indexes 0, when tc exceeds the last Tc value or timeToOutlet the last
/// travel time by more than 0.005 h.
TableTimes selectTableTimes(float tc, float timeToOutlet, const TableGrids& grids);

/// Ia/P column chosen for a subarea.
struct IaPChoice {
  bool interpolate = false;  // read columns index - 1 and index and interpolate
  int16_t index = 0;         // the column read, or the upper of the two
};

/// Ia/P column for ratio iaP: the first column below or the last above the grid; inside
/// the grid interpolation unless interpolateAnswer is 2 ("N"), which takes the nearer of
/// the two neighbours, the upper one on a tie (within a millionth, as above).
IaPChoice selectIaPIndex(float iaP, const TableGrids& grids, int16_t interpolateAnswer);
