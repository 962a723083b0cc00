/*
 * Decides whether the tabular compute may start by testing the typed texts and the record in a
 * fixed order and returning the first reason against it.
 */
#include "tabular/tabular_compute.h"

#include "platform/errors.h"
#include "record/shared_data.h"
#include "tabular/tabular_fields.h"

std::string tabularComputeRefusal(HydrographTable& table, const std::vector<std::string>& texts) {
  const auto text = [&texts](int k, SubareaColumn column) -> const std::string& {
    return texts[static_cast<std::size_t>(subareaField(k, column))];
  };
  int named = 0;
  int lastNamed = 0;
  for (int k = 1; k <= subareaRowCount; ++k) {
    if (text(k, SubareaColumn::name).empty()) continue;
    ++named;
    // Names in rows 1, 2 and 4 give named 3 but lastNamed 4; the two agree only when the named
    // rows run from 1 without a gap.
    lastNamed = k;
    if (text(k, SubareaColumn::area).empty() || text(k, SubareaColumn::curveNumber).empty() ||
        text(k, SubareaColumn::tc).empty() || text(k, SubareaColumn::rain).empty())
      return " Incomplete input for 1 or more subareas";
  }
  if (named == 0) return " At least one subarea must be defined";
  if (shared.tabRainType.empty()) return " No rainfall distribution has been entered";
  // Opening the table is also what loads it for the compute.
  if (openHydrographTable(table, shared.tabRainType, 0) != errNone)
    return " Can't find TYPE" + shared.tabRainType + " rainfall distribution file";
  if (lastNamed != named) return " Gap between subareas not allowed ";
  return "";
}
