/*
 * Joins the screen entries of the separate parts into one table in id order, built on the first
 * call of screenTable and shared by later ones.
 */
#include "screen/screen_table.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

std::vector<ScreenEntry> joinParts() {
  std::vector<ScreenEntry> table;
  for (const auto part : {shellScreenEntries(), curveNumberScreenEntries(), tcTtScreenEntries(),
                          graphicScreenEntries(), tabularScreenEntries(), storageScreenEntries()})
    table.insert(table.end(), part.begin(), part.end());
  std::stable_sort(table.begin(), table.end(),
                   [](const ScreenEntry& a, const ScreenEntry& b) { return a.id < b.id; });
  // Two parts claiming one id would make a screen depend on link order.
  const auto twin =
      std::adjacent_find(table.begin(), table.end(),
                         [](const ScreenEntry& a, const ScreenEntry& b) { return a.id == b.id; });
  if (twin != table.end())
    throw std::logic_error("screen entry " + std::to_string(twin->id) + " defined twice");
  return table;
}

}  // namespace

const std::vector<ScreenEntry>& screenTable() {
  // If joinParts throws, the table stays uninitialised and the next call tries again.
  static const std::vector<ScreenEntry> table = joinParts();
  return table;
}
