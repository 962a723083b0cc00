// Changes of the land-use area units over typed areas: each byte pair is an entry of
// up to 4 characters of digits and points for a subarea, the first byte the two units.
#include "curvenumber/area_units.h"

#include <string>

#include "curvenumber/weighted_cn.h"
#include "fuzz_support.h"
#include "fuzz_targets.h"
#include "record/shared_data.h"

namespace {

char unitsLetter(int code) { return "ASP"[code % 3]; }

}  // namespace

void fuzzAreaUnits(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  initializeSharedData();
  const uint8_t units = input.byte();
  shared.areaUnits = static_cast<int16_t>(units % 3 + 1);
  shared.areaUnitsText = shared.areaUnits == 1   ? "Acres"
                         : shared.areaUnits == 2 ? "Sq miles"
                                                 : "Percent";
  for (int entry = 0; entry < 40 && !input.rest().empty(); ++entry) {
    const int subarea = input.byte() % 11 + 1;
    std::string text;
    const uint8_t pattern = input.byte();
    for (int k = 0; k < 1 + pattern % 4; ++k) {
      const uint8_t c = input.byte();
      text += c % 11 == 10 ? '.' : static_cast<char>('0' + c % 11);
    }
    if (shared.landUseCount[subarea] >= 15) continue;
    const int k = ++shared.landUseCount[subarea];
    shared.landUseArea[subarea][k] = text;
    shared.landUseCode[subarea][k] = {0, 1, static_cast<int16_t>(19 + k), 70};
  }
  for (int s = 1; s <= 11; ++s) updateSubareaTotal(s);
  const AreaUnitsChange change =
      convertAreaUnits(unitsLetter(units / 3), [](const std::string&) { return true; });
  // Typed areas may add up beyond the limit of a converted total; a change has to keep it.
  if (!change.changed) return;
  for (int s = 1; s <= 11; ++s) {
    fuzzCheck(shared.landUseCount[s] >= 0 && shared.landUseCount[s] <= 15, "a count outside 0..15");
    fuzzCheck(shared.subareaArea[s] >= 0 && shared.subareaArea[s] <= 99999.999f,
              "a total outside 0..99999.999");
    for (int k = 1; k <= shared.landUseCount[s]; ++k)
      fuzzCheck(shared.landUseArea[s][k].size() <= 4, "a converted area wider than its field");
  }
}
