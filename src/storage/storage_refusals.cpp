/*
 * Finds the first input a storage compute still lacks and words it as a message; the peak inflow
 * is looked at once the watershed is complete.
 */
#include "storage/storage_refusals.h"

#include "record/shared_data.h"

namespace {

// The watershed item missing first, "" when all are there.
std::string missingWatershedItem() {
  if (shared.storageArea == 0) return " Drainage Area";
  if (shared.storageTypeName.empty()) return " Rainfall-Type";
  if (shared.storageFrequency.empty()) return " Rainfall Frequency";
  // A given runoff needs neither rainfall nor curve number, so mode 2 returns before those two
  // tests.
  if (shared.storageRunoffMode == 2) return shared.storageRunoff == 0 ? " Runoff Volume" : "";
  if (shared.storageRain24 == 0) return " 24-Hour Rainfall";
  if (shared.storageCN == 0) return " Curve Number";
  return "";
}

}  // namespace

std::string storageMissingInput() {
  std::string missing = missingWatershedItem();
  if (missing.empty() && shared.storagePeakInflow == 0) missing = " Peak Inflow";
  return missing.empty() ? "" : missing + " missing";
}
