#include <algorithm>
#include <cmath>

#include "hydrology/runoff.h"
#include "hydrology/unit_peak.h"
#include "platform/number_text.h"
#include "record/shared_data.h"
#include "record/units.h"

namespace {

// The results a compute replaces, kept to be put back when it fails.
struct StormResults {
  Array1<float, 7> peak, unitPeak, runoff, iaP, iaPUsed;
  float pondFactor, pondPercentUsed;
};

StormResults storedResults() {
  return {shared.stormPeak,    shared.stormUnitPeak, shared.stormRunoff,    shared.stormIaP,
          shared.stormIaPUsed, shared.pondFactor,    shared.pondPercentUsed};
}

void restore(const StormResults& r) {
  shared.stormPeak = r.peak;
  shared.stormUnitPeak = r.unitPeak;
  shared.stormRunoff = r.runoff;
  shared.stormIaP = r.iaP;
  shared.stormIaPUsed = r.iaPUsed;
  shared.pondFactor = r.pondFactor;
  shared.pondPercentUsed = r.pondPercentUsed;
}

bool allFinite(const Array1<float, 7>& values) {
  return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

}  // namespace

bool computeGraphicStorms(const UnitPeakTable& table) {
  const StormResults before = storedResults();
  // The pond factor does not depend on the storm; taken once so that it is
  // current even when no storm has rainfall.
  const PondFactor pond = pondSwampFactor(shared.pondMode, shared.pondPercent);
  shared.pondFactor = pond.factor;
  shared.pondPercentUsed = pond.percentUsed;

  for (int i = 1; i <= 7; ++i) {
    shared.stormPeak[i] = 0;
    shared.stormUnitPeak[i] = 0;
    shared.stormRunoff[i] = 0;
    shared.stormIaP[i] = 0;
    shared.stormIaPUsed[i] = 0;  // a skipped storm keeps no value of an earlier compute
    const float rain = leadingNumber(shared.stormRain[i]);
    if (rain <= 0) continue;

    const RunoffResult runoff = computeRunoff(rain, shared.graphicCN);
    shared.stormRunoff[i] = runoff.runoff;
    shared.stormIaP[i] = runoff.iaRatio;
    const UnitPeakResult peak =
        unitPeakDischarge(table, shared.rainTypeIndex, shared.graphicTc, runoff.iaRatio);
    shared.stormUnitPeak[i] = peak.unitPeak;
    shared.stormIaPUsed[i] = peak.iaRatioUsed;
    // qp = qu Am Q Fp, multiplied in this order in single precision.
    shared.stormPeak[i] = shared.stormUnitPeak[i] * shared.stormRunoff[i] * shared.graphicArea *
                          pond.factor / acresPerSqMi;
  }
  // A drainage area or rainfall beyond any the screens accept can overflow the peaks.
  if (allFinite(shared.stormPeak) && allFinite(shared.stormRunoff) &&
      allFinite(shared.stormUnitPeak) && allFinite(shared.stormIaP))
    return true;
  restore(before);
  return false;
}
