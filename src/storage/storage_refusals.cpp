#include "storage/storage_refusals.h"

#include "screen/messages.h"
#include "shell/shared_data.h"

namespace {

constexpr int computeDueMessage = 1;
constexpr int noDataMessage = 2;
constexpr int newDataMessage = 3;

std::string computeDue(const char* method) {
  shared.message = method;
  std::string refusal = messageText(computeDueMessage);
  shared.message.clear();
  return refusal;
}

// The watershed item missing first, "" when all are there.
std::string missingWatershedItem() {
  if (shared.storageArea == 0) return " Drainage Area";
  if (shared.storageTypeName.empty()) return " Rainfall-Type";
  if (shared.storageFrequency.empty()) return " Rainfall Frequency";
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

std::string storagePrintRefusal() {
  if (shared.tabularState == 1) return computeDue("TABULAR");
  if (shared.graphicState == 1) return computeDue("GRAPHIC");
  if (shared.storageState == 0) return messageText(noDataMessage);
  if (shared.storageState == 1) return messageText(newDataMessage);
  return "";
}
