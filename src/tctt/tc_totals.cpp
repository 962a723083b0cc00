/*
 * Sums the stored segment times of one subarea into its Tc or travel time and carries the result
 * further: into the mark that the tabular take-over looks for, into the method states and into
 * warnings. Each function compares its total with the other one as held at that moment, so the
 * segment times must be stored before the call.
 */
#include "tctt/tc_totals.h"

#include <cmath>

#include "record/computed_marks.h"
#include "record/shared_data.h"

namespace {

void setMark(int position, bool computed) { setComputedMark(position, computed ? '*' : ' '); }

}  // namespace

float roundedTotal(const float* times, int count) {
  // Held in single precision throughout, as the times are: a segment time shown as
  // 0.005 (the single 0.00499999989) then gives 0.01, as the user expects from it.
  float sum = 0;
  for (int i = 0; i < count; ++i) sum += times[i];
  // The sum is rounded, not its terms: two times of 0.004 give 0.01, while a single one gives 0
  // and so no mark.
  float scaled = 100.0f * sum + 0.5f;
  return std::floor(scaled) / 100.0f;
}

std::vector<std::string> computeTcTotal(int s) {
  float times[6];
  for (int k = 1; k <= 6; ++k) times[k - 1] = shared.segTime[k][s];
  float tc = roundedTotal(times, 6);
  shared.subareaTc[s] = tc;
  setMark(4 * s - 1, tc > 0);

  std::vector<std::string> warnings;
  if (shared.graphicState > 0) {
    shared.graphicState = 1;
    if (tc > 10)
      warnings.push_back("1Warning!!  A Tc value > ten will not be transferred to GRAPHIC ");
  } else if (shared.tabularState > 0) {
    shared.tabularState = 1;
    if (tc > 2)
      warnings.push_back("1Warning!!  A Tc value > 2 will not be transferred to TABULAR ");
  }
  // A Tc of 0 warns here too when a travel time is held, whereas computeTtTotal stays silent while
  // Tc is 0.
  if (shared.subareaTt[s] > 0 && tc < shared.subareaTt[s]) {
    warnings.push_back("1Warning!!  Subarea Tc is less than subarea Tt ");
  }
  return warnings;
}

std::vector<std::string> computeTtTotal(int s) {
  float times[4];
  for (int k = 7; k <= 10; ++k) times[k - 7] = shared.segTime[k][s];
  float tt = roundedTotal(times, 4);
  shared.subareaTt[s] = tt;
  setMark(4 * s, tt > 0);

  std::vector<std::string> warnings;
  if (shared.tabularState > 0) shared.tabularState = 1;
  if (shared.subareaTc[s] > 0 && tt > shared.subareaTc[s]) {
    warnings.push_back("1Warning!!  Subarea Tt exceeds subarea Tc ");
  }
  return warnings;
}
