/*
 * Computes the flood hydrograph at the watershed outlet by scaling a table hydrograph for each
 * named subarea and summing them in one extra row of the shared flow array. Flow paths are traced
 * first to give the times to the outlet, then the inputs of all subareas are checked, and only
 * then are runoff and hydrographs worked out one by one. The first error stops the remaining
 * stages and becomes a message; the peaks are marked only after a full success.
 */
#include "hydrology/composite.h"

#include <cmath>

#include "hydrology/runoff.h"
#include "platform/errors.h"
#include "platform/number_text.h"
#include "record/shared_data.h"

namespace {

constexpr int compositeRow = 11;
constexpr float maxTimeToOutlet = 3.0f;
// Times to the outlet are sums of typed decimals held as singles: .01 + .36 + 2.63 comes
// to a hair above 3. Less than this above the limit is the limit itself.
constexpr float onTimeLimit = 0.00001f;
// Compared as a single, as the flows are held: 32767.49 itself still rounds to 32767.
constexpr float maxFlow = 32767.49f;

void readOrdinates(const HydrographTable& table, Array1<int16_t, 32>& row, int timeCount) {
  for (int t = 1; t <= timeCount; ++t) row[t] = recordOrdinate(table.recordBuffer, t);
}

std::string compositeMessage(int16_t error, const FlowTrace& trace, int k, int tableStatus) {
  switch (error) {
    case compositeRecursion:
      return " Recursion found in downstream flow path";
    case compositeTooFar:
      return " Subarea travel time(s) exceed maximum of 3 hrs";
    case compositeUnknownDownstream:
      return " Downstream area " + trace.missingName + " for subarea " +
             shared.subareaName[trace.failingSubarea] + " not found";
    case compositeFlowTooLarge:
      return " Input generates hydrograph point(s) > 32767 cfs";
    case compositeNoRain:
      return " Subarea " + shared.subareaName[k] + " rainfall must be greater than 0";
    case compositeOutsideTable:
      return " Tc/Tt of subarea " + shared.subareaName[k] + " beyond hydrograph table";
    case compositeTableFailed:
      if (tableStatus == errFileNotFound)
        return " Can't find TYPE" + shared.tabRainType + " rainfall distribution file";
      return " Trouble reading hydrograph file, err= " + std::to_string(tableStatus);
    default:
      return "";
  }
}

// Finds the time index of the highest flow in each of the ten subarea rows and the composite row.
// The comparison is strict, so of several equal peaks the earliest wins, and a row without a flow
// above 0 keeps index 1.
void markPeaks(int timeCount) {
  for (int r = 1; r <= compositeRow; ++r) {
    int16_t peak = 0;
    shared.hydroPeakIndex[r] = 1;
    for (int t = 1; t <= timeCount; ++t) {
      if (shared.hydroFlow[r][t] > peak) {
        peak = shared.hydroFlow[r][t];
        shared.hydroPeakIndex[r] = static_cast<int16_t>(t);
      }
    }
  }
}

}  // namespace

int namedSubareaCount() {
  // The limit is tested before the name, so the name after the tenth is not read. A blank row ends
  // the count even if named rows follow it.
  int count = 0;
  while (count < 10 && !shared.subareaName[count + 1].empty()) ++count;
  return count;
}

int16_t subareaHydrograph(HydrographTable& table, int k, const TableTimes& times,
                          const IaPChoice& choice, int& tableStatus) {
  const TableGrids& grids = table.grids;
  const int timeCount = shared.hydroTimeCount;
  auto& row = shared.hydroFlow[k];
  const int upper = tableRecordIndex(grids, times.tcIndex, choice.index, times.travelIndex);
  if ((tableStatus = openHydrographTable(table, shared.tabRainType, upper)) != errNone)
    return compositeTableFailed;
  // The upper record has to be copied out before the lower one is opened, because both are read
  // through the same record buffer of the table.
  readOrdinates(table, row, timeCount);
  if (choice.interpolate) {
    // The chosen index is the upper neighbour when interpolating, so the lower record and its
    // ratio sit one index below it.
    const int lower = tableRecordIndex(grids, times.tcIndex, choice.index - 1, times.travelIndex);
    if ((tableStatus = openHydrographTable(table, shared.tabRainType, lower)) != errNone)
      return compositeTableFailed;
    Array1<int16_t, 32> low{};
    readOrdinates(table, low, timeCount);
    const double lowRatio = grids.tableIaPValues[choice.index - 1];
    const double highRatio = grids.tableIaPValues[choice.index];
    // The neighbours bracket the ratio strictly (low < Ia/P <= high), so highRatio > lowRatio.
    const double fraction = (shared.tabIaP[k] - lowRatio) / (highRatio - lowRatio);
    // With neighbours at 0.1 and 0.3, a ratio of 0.15 gives a fraction of 0.25; ordinates of 140
    // (low) and 100 (high) then give 140 - 40 * 0.25 = 130. The difference may be negative, which
    // is why it is held as a signed int.
    for (int t = 1; t <= timeCount; ++t) {
      const int difference = row[t] - low[t];
      row[t] = toInt16(low[t] + difference * fraction);
    }
    shared.tabIaPUsed[k] = shared.tabIaP[k];
  } else {
    shared.tabIaPUsed[k] = grids.tableIaPValues[choice.index];
  }

  // An area of 0.5 with a runoff of 3 gives a scale of 1.5, which turns a table ordinate of 200
  // into 300 cfs.
  const double scale = double{shared.tabArea[k]} * shared.tabRunoff[k];
  auto& composite = shared.hydroFlow[compositeRow];
  for (int t = 1; t <= timeCount; ++t) {
    // The composite receives the unrounded x, though its own value was already rounded after each
    // earlier subarea. Both limits are tested before either value is stored, so a refused time
    // leaves its row and composite entries as they were, while earlier times are already changed.
    const float x = static_cast<float>(row[t] * scale);
    const float y = static_cast<float>(composite[t] + double{x});
    // Negative ordinates cannot be flows; the bound keeps them inside 16 bits as well.
    if (std::fabs(x) > maxFlow || std::fabs(y) > maxFlow) return compositeFlowTooLarge;
    row[t] = toInt16(x);
    composite[t] = toInt16(y);
  }
  return 0;
}

CompositeResult computeComposite(HydrographTable& table) {
  CompositeResult result;
  const int count = namedSubareaCount();
  shared.tabularMarks = std::string(10, ' ');
  // Opened ahead of the loops below, which work with the time count and the table's grids. A
  // failure here skips them all, so the flows of the last compute stay in place.
  int tableStatus = openHydrographTable(table, shared.tabRainType, 0);
  int failing = 0;
  if (tableStatus != errNone) result.computeError = compositeTableFailed;

  const int timeCount = shared.hydroTimeCount;
  if (result.computeError == 0) {
    // subareaHydrograph adds to this row, so without the reset a second compute would pile its
    // flows on top of the first.
    for (int t = 1; t <= timeCount; ++t) shared.hydroFlow[compositeRow][t] = 0;
    result.trace = traceFlowPaths(count, shared.subareaName, shared.tabDownstream, shared.tabTt,
                                  shared.computedMarks);
    for (int k = 1; k <= count; ++k) {
      // A subarea whose path does not reach the outlet keeps its earlier time and gets no mark.
      // The marks string counts from 0 and the subareas from 1, hence k - 1 below.
      if (!result.trace.reachesOutlet[k]) continue;
      shared.tabTimeToOutlet[k] = result.trace.timeToOutlet[k];
      if (result.trace.fromTcTt[k]) shared.tabularMarks[k - 1] = '*';
    }
    result.computeError = result.trace.error;
  }
  for (int k = 1; k <= count && result.computeError == 0; ++k)
    if (shared.tabTimeToOutlet[k] > maxTimeToOutlet + onTimeLimit)
      result.computeError = compositeTooFar;

  // Checked for every subarea before any hydrograph changes, as the errors above are.
  Array1<TableTimes, 10> times{};
  for (int k = 1; k <= count && result.computeError == 0; ++k) {
    times[k] = selectTableTimes(shared.tabTc[k], shared.tabTimeToOutlet[k], table.grids);
    // Set before the checks, and the loop ends at the first error, so the message names the
    // subarea that was refused. The errors of the last loop name no subarea and do not need it.
    failing = k;
    // Without rain Ia/P has no value, and a hydrograph of zeros would pass for a result.
    if (!(shared.tabRain[k] > 0))
      result.computeError = compositeNoRain;
    else if (!times[k].inGrid)
      result.computeError = compositeOutsideTable;
  }

  for (int k = 1; k <= count && result.computeError == 0; ++k) {
    const float rain = shared.tabRain[k];
    const RunoffResult runoff = computeRunoff(rain, shared.tabCN[k]);
    shared.tabRunoff[k] = runoff.runoff;
    shared.tabTcUsed[k] = times[k].tcUsed;
    shared.tabTimeToOutletUsed[k] = times[k].timeToOutletUsed;
    // This is 0.2 times retention over rain: a retention of 2.5 with a rain of 5 gives 0.1. The
    // division relies on the loop above having refused rain of 0 or less.
    shared.tabIaP[k] = static_cast<float>(double{runoff.retention} / rain * 0.2);
    const IaPChoice choice = selectIaPIndex(shared.tabIaP[k], table.grids, shared.tabInterpolate);
    result.computeError = subareaHydrograph(table, k, times[k], choice, tableStatus);
  }

  if (result.computeError == 0)
    markPeaks(timeCount);
  else
    result.message = compositeMessage(result.computeError, result.trace, failing, tableStatus);
  if (shared.storageState > 0) shared.storageState = 1;
  return result;
}
