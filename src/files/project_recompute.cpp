/*
 * Computes the graphical, tabular and storage results again from the data in shared, in that
 * order, passing over a procedure whose state is 0. Each step returns "" and sets its state to 2
 * when it succeeds; a refusal returns the reason and stops the steps after it. Graphical must run
 * before storage, because it sets a storage state above 0 to 1.
 */
#include "files/project_recompute.h"

#include "hydrology/composite.h"
#include "hydrology/graphic_compute.h"
#include "hydrology/hydrograph_table.h"
#include "hydrology/storage_compute.h"
#include "hydrology/storage_curve.h"
#include "hydrology/unit_peak.h"
#include "platform/blank_trim.h"
#include "record/shared_data.h"

namespace {

std::string refused(const char* method, const std::string& reason) {
  return std::string(method) + " compute refused: " + trimmedBlanks(reason);
}

std::string recomputeGraphic() {
  UnitPeakTable table;
  loadUnitPeakTable(table);
  const std::string refusal = graphicComputeRefusal(table);
  if (!refusal.empty()) return refused("graphical", refusal);
  // Looked up by name in the table just loaded, so an index stored earlier is not relied on.
  shared.rainTypeIndex = findRainType(table, shared.rainTypeName);
  if (!computeGraphicStorms(table)) return refused("graphical", graphicOverflowRefusal);
  shared.graphicState = 2;
  // State 0 stays 0, so a storage procedure not in use is not started.
  if (shared.storageState > 0) shared.storageState = 1;
  return "";
}

std::string recomputeTabular() {
  if (namedSubareaCount() == 0) return refused("tabular", "At least one subarea must be defined");
  if (shared.tabRainType.empty())
    return refused("tabular", "No rainfall distribution has been entered");
  HydrographTable table;
  readUserDistribution(table);
  const CompositeResult result = computeComposite(table);
  // Closed before the result is tested, so a refusal releases the table too.
  closeHydrographTable(table);
  if (result.computeError != 0) return refused("tabular", result.message);
  shared.tabularState = 2;
  return "";
}

std::string recomputeStorage() {
  StorageCoefficients table;
  loadStorageCoefficients(table);
  if (shared.storageRoutingMode == 0)
    return refused("storage", "Enter Peak Outflow or a Storage Volume before computation");
  const std::string refusal = computeStorage(table);
  if (!refusal.empty()) return refused("storage", refusal);
  shared.storageState = 2;
  return "";
}

}  // namespace

// A refusal does not undo the steps before it: their results and states stay in shared.
std::string recomputeProject() {
  std::string reason;
  if (shared.graphicState > 0) reason = recomputeGraphic();
  if (reason.empty() && shared.tabularState > 0) reason = recomputeTabular();
  if (reason.empty() && shared.storageState > 0) reason = recomputeStorage();
  return reason;
}
