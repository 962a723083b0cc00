#include "hydrology/storage_compute.h"

#include <cmath>

#include "hydrology/composite.h"
#include "platform/blank_trim.h"
#include "platform/number_text.h"
#include "record/shared_data.h"
#include "record/units.h"

namespace {

constexpr double lowestRatio = 0.1;
constexpr double highestRatio = 0.8;
// Qo/Qi comes from decimals typed by the user and held as singles, so a ratio that is
// exactly .1 or .8 as typed lands a few billionths off (0.9 / 9 is 0.0999999974): a
// ratio this close to a limit is on it. The inverse curve's shortfall of a few
// millionths is far larger and still shows.
constexpr double onRatioLimit = 0.0000001;

bool inRange(double x) {
  if (!std::isfinite(x)) return false;
  return x >= lowestRatio - onRatioLimit && x <= highestRatio + onRatioLimit;
}

std::string typeName(const StorageCoefficients& table, int typeIndex) {
  static const char* const names[] = {"", "I", "IA", "II", "III"};
  if (typeIndex >= 1 && typeIndex <= 4) return names[typeIndex];
  return trimmedBlanks(table.userStorageType);
}

}  // namespace

std::string computeStorage(const StorageCoefficients& table) {
  int type = shared.storageTypeIndex;
  // The field refuses such a frequency; a project file can still hold one.
  const float years = leadingNumber(shared.storageFrequency);
  if (!shared.storageFrequency.empty() && !(years >= 1 && years <= 100))
    return " Frequency is outside 1 to 100 year range";
  if (std::isnan(storageRatio(table, type, 0))) return " Rainfall type is not one available";
  if (!(shared.storagePeakInflow > 0)) return " Peak Inflow missing";

  double x = 0;
  if (shared.storageRoutingMode == 1) {
    x = static_cast<double>(shared.storagePeakOutflow) / shared.storagePeakInflow;
    double ratio = storageRatio(table, type, x);
    shared.storageResultInches = static_cast<float>(shared.storageRunoff * ratio);
    shared.storageResultAcreFeet = static_cast<float>(
        static_cast<double>(shared.storageResultInches) * shared.storageArea / 12);
  } else if (shared.storageRoutingMode == 2 || shared.storageRoutingMode == 3) {
    shared.storageResultInches = shared.storageVolumeInches;
    // Without runoff there is no Vs/Vr to solve for.
    if (!(shared.storageRunoff > 0)) return " Runoff Volume is 0 - no peak outflow can be found";
    double r = static_cast<double>(shared.storageResultInches) / shared.storageRunoff;
    std::optional<double> solved = outflowRatio(table, type, r);
    if (!solved) return " Qo/Qi cannot be found on the " + typeName(table, type) + " storage curve";
    x = *solved;
    shared.storageResultOutflow = static_cast<float>(shared.storagePeakInflow * x);
  } else {
    return " Enter Peak Outflow or a Storage Volume before computation ";
  }
  if (!inRange(x)) return " Computed Qo/Qi ratio outside range of .1 to .8";
  // An area or runoff beyond any the screens accept can overflow the volume.
  if (!std::isfinite(shared.storageResultAcreFeet) || !std::isfinite(shared.storageResultInches) ||
      !std::isfinite(shared.storageResultOutflow)) {
    shared.storageResultInches = shared.storageResultAcreFeet = shared.storageResultOutflow = 0;
    return " Drainage area or runoff too large";
  }
  return "";
}

void takeOverTabularRunoff() {
  double areaSqMi = 0;
  double weighted = 0;
  // The subareas of the tabular compute: a row whose name was emptied is none.
  for (int i = 1; i <= namedSubareaCount(); ++i) {
    areaSqMi += shared.tabArea[i];
    weighted += static_cast<double>(shared.tabRunoff[i]) * shared.tabArea[i];
  }
  float acres = static_cast<float>(acresPerSqMi * areaSqMi);
  shared.storageRunoff = acres > 0 ? static_cast<float>(weighted * acresPerSqMi / acres) : 0;

  int peak = shared.hydroPeakIndex[11];
  float inflow = 0;
  if (peak >= 1 && peak <= 32) inflow = shared.hydroFlow[11][static_cast<std::size_t>(peak)];
  shared.storagePeakInflow = inflow > 9999 ? 0 : inflow;
}
