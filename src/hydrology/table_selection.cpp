#include "hydrology/table_selection.h"

#include <cmath>

namespace {

// Travel times within this many hours of a grid value count as that value.
constexpr double travelSlack = 0.005;
// Sums closer than this are the same choice.
constexpr double sameSum = 0.000001;
// Times and ratios are decimals held as singles, so a decimal tie shows as a difference
// of a few hundred-millionths (.25 is halfway between .2 and .3, its single is not).
// Distances this close count as equal: such a midpoint takes the upper grid value, and
// a cross combination or the lower Ia/P column must be closer by more than this.
constexpr double decimalTie = 0.000001;

}  // namespace

TableTimes selectTableTimes(float tc, float timeToOutlet, const TableGrids& grids) {
  const auto& tcGrid = grids.tableTcValues;
  const auto& ttGrid = grids.tableTravelValues;
  const double tcValue = tc;
  const double tValue = timeToOutlet;

  int cUp = 1;
  while (cUp <= grids.tcCount && tcGrid[cUp] < tc) ++cUp;
  int rUp = 1;
  while (rUp <= grids.travelCount && ttGrid[rUp] + travelSlack < tValue) ++rUp;
  TableTimes times;
  if (cUp > grids.tcCount || rUp > grids.travelCount) return times;

  const int cNear =
      cUp > 1 && tcValue < (double{tcGrid[cUp]} + tcGrid[cUp - 1]) / 2 - decimalTie ? cUp - 1 : cUp;
  const int rNear =
      rUp > 1 && tValue < (double{ttGrid[rUp]} + ttGrid[rUp - 1]) / 2 - decimalTie ? rUp - 1 : rUp;
  const int cLow = cUp == 1 || tc == tcGrid[cUp] ? cUp : cUp - 1;
  const int rLow = rUp == 1 || std::fabs(tValue - ttGrid[rUp]) < travelSlack ? rUp : rUp - 1;

  const double target = tcValue + tValue;
  double current = double{tcGrid[cNear]} + ttGrid[rNear];
  const double lowTcUpTravel = double{tcGrid[cLow]} + ttGrid[rUp];
  const double upTcLowTravel = double{tcGrid[cUp]} + ttGrid[rLow];
  int c = cNear;
  int r = rNear;
  if (std::fabs(current - lowTcUpTravel) > sameSum &&
      std::fabs(current - target) > std::fabs(lowTcUpTravel - target) + decimalTie) {
    c = cLow;
    r = rUp;
    current = lowTcUpTravel;
  }
  if (std::fabs(current - upTcLowTravel) > sameSum &&
      std::fabs(current - target) > std::fabs(upTcLowTravel - target) + decimalTie) {
    c = cUp;
    r = rLow;
  }
  times.inGrid = true;
  times.tcIndex = static_cast<int16_t>(c);
  times.travelIndex = static_cast<int16_t>(r);
  times.tcUsed = tcGrid[c];
  times.timeToOutletUsed = ttGrid[r];
  return times;
}

IaPChoice selectIaPIndex(float iaP, const TableGrids& grids, int16_t interpolateAnswer) {
  const auto& grid = grids.tableIaPValues;
  int up = 1;
  while (up <= grids.iaPCount && grid[up] < iaP) ++up;
  IaPChoice choice;
  if (up == 1) {
    choice.index = 1;
  } else if (up > grids.iaPCount) {
    choice.index = grids.iaPCount;
  } else if (interpolateAnswer != 2) {
    choice.interpolate = true;
    choice.index = static_cast<int16_t>(up);
  } else {
    const double above = std::fabs(double{grid[up]} - iaP);
    const double below = std::fabs(double{iaP} - grid[up - 1]);
    choice.index = static_cast<int16_t>(above > below + decimalTie ? up - 1 : up);
  }
  return choice;
}
