// Changes of the land-use area units over typed areas: each byte pair is an entry of
// up to 4 characters of digits and points for a subarea (and its curve number), the
// first byte the two units. A change keeps every weighted curve number, and between
// acres and square miles its reverse gives back the areas as typed.
#include "curvenumber/area_units.h"

#include <cstdlib>
#include <string>

#include "curvenumber/weighted_cn.h"
#include "fuzz_support.h"
#include "fuzz_targets.h"
#include "record/shared_data.h"

namespace {

char unitsLetter(int code) { return "ASP"[code % 3]; }

bool yes(const std::string&) { return true; }

}  // namespace

void fuzzAreaUnits(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  initializeSharedData();
  const uint8_t units = input.byte();
  const int typedUnits = units % 3 + 1;
  shared.areaUnits = static_cast<int16_t>(typedUnits);
  shared.areaUnitsText = shared.areaUnits == 1   ? "Acres"
                         : shared.areaUnits == 2 ? "Sq miles"
                                                 : "Percent";
  for (int entry = 0; entry < 40 && !input.rest().empty(); ++entry) {
    const uint8_t subareaByte = input.byte();
    const int subarea = subareaByte % 11 + 1;
    std::string text;
    const uint8_t pattern = input.byte();
    for (int k = 0; k < 1 + pattern % 4; ++k) {
      const uint8_t c = input.byte();
      text += c % 11 == 10 ? '.' : static_cast<char>('0' + c % 11);
    }
    if (shared.landUseCount[subarea] >= 15) continue;
    const int k = ++shared.landUseCount[subarea];
    shared.landUseArea[subarea][k] = text;
    const auto cn = static_cast<int16_t>(40 + subareaByte / 11 % 59);
    shared.landUseCode[subarea][k] = {0, 1, static_cast<int16_t>(19 + k), cn};
  }
  for (int s = 1; s <= 11; ++s) updateSubareaTotal(s);
  const auto typedAreas = shared.landUseArea;
  const auto typedTotals = shared.subareaArea;
  const auto typedCNs = shared.subareaCN;
  const AreaUnitsChange change = convertAreaUnits(unitsLetter(units / 3), yes);
  // Typed areas may add up beyond the limit of a converted total; a change has to keep it.
  if (!change.changed) return;
  for (int s = 1; s <= 11; ++s) {
    fuzzCheck(shared.landUseCount[s] >= 0 && shared.landUseCount[s] <= 15, "a count outside 0..15");
    fuzzCheck(shared.subareaArea[s] >= 0 && shared.subareaArea[s] <= 99999.999f,
              "a total outside 0..99999.999");
    for (int k = 1; k <= shared.landUseCount[s]; ++k)
      fuzzCheck(shared.landUseArea[s][k].size() <= 4, "a converted area wider than its field");
  }
  // Recomputed from the converted areas, a subarea keeps its weighted curve number unless
  // it is too small for a total in the new units.
  const bool fromPercent = typedUnits == 3;
  for (int s = 1; s <= 11; ++s) {
    if (fromPercent || shared.landUseCount[s] == 0) continue;
    fuzzCheck(updateSubareaTotal(s).empty(), "converted areas that add up to over 100%");
    fuzzCheck(shared.subareaArea[s] == 0 || shared.subareaCN[s] == typedCNs[s],
              "a converted subarea with another weighted curve number");
  }
  if (fromPercent || shared.areaUnits == 3 || !change.message.empty()) return;
  const AreaUnitsChange back = convertAreaUnits(unitsLetter(typedUnits - 1), yes);
  fuzzCheck(back.changed && shared.areaUnits == typedUnits, "the reverse change refused");
  if (!back.message.empty()) return;
  for (int s = 1; s <= 11; ++s)
    for (int k = 1; k <= shared.landUseCount[s]; ++k) {
      const std::string& text = typedAreas[s][k];
      const std::string expected =
          typedTotals[s] == 0 ? text : fourCharacterArea(std::strtod(text.c_str(), nullptr));
      fuzzCheck(shared.landUseArea[s][k] == expected,
                "a change and its reverse do not give back the typed area");
    }
}
