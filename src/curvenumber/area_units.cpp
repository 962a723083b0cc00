#include "curvenumber/area_units.h"

#include <cmath>
#include <cstdlib>

#include "platform/blank_trim.h"
#include "platform/number_text.h"
#include "platform/text_case.h"
#include "record/shared_data.h"
#include "record/units.h"

namespace {

constexpr double largestEntry = 9999.999;
constexpr double largestTotal = 99999.999;

const char* const unitsTexts[] = {"", "Acres", "Sq miles", "Percent"};

// A signed-number text whose negative exponent is written out: " 1.5625E-05" becomes
// " .0000156", the first digit and the two after the point.
std::string exponentWrittenOut(const std::string& text) {
  const std::size_t e = text.find('E');
  if (e == std::string::npos || e + 1 >= text.size() || text[e + 1] != '-') return text;
  const int exponent = std::atoi(text.c_str() + e + 2);
  std::string digits;
  for (std::size_t i = 0; i < e; ++i)
    if (text[i] >= '0' && text[i] <= '9') digits += text[i];
  digits.resize(3, '0');
  return " ." + std::string(static_cast<std::size_t>(std::max(exponent - 1, 0)), '0') + digits;
}

double textValue(const std::string& text) {
  return std::strtod(trimmedBlanks(text).c_str(), nullptr);
}

void eraseAllLandUse() {
  for (int s = 1; s <= 11; ++s) {
    shared.subareaArea[s] = 0;
    shared.subareaCN[s] = 0;
    for (int k = 1; k <= 15; ++k) {
      shared.landUseArea[s][k].clear();
      shared.landUseExact[s][k] = 0;
      shared.landUseCode[s][k] = {};
    }
    shared.landUseCount[s] = 0;
  }
}

// The sum of the precise areas of subarea's entries.
double exactTotal(int s) {
  double total = 0;
  for (int k = 1; k <= shared.landUseCount[s]; ++k) total += landUseAreaValue(s, k);
  return total;
}

// Converts the entries of subarea by factor; false when it overflowed. The total is that
// of the precise values, so that percentages made from it add up to 100.
bool convertSubarea(int s, double factor) {
  shared.subareaArea[s] = 0;
  double total = 0;
  for (int k = 1; k <= shared.landUseCount[s]; ++k) {
    // Nine decimals are far finer than any area, and spare a whole number the last bit of
    // a product that would show it with a point ("96.0" for 96 / 640 * 640).
    const double v = std::round(landUseAreaValue(s, k) * factor * 1e9) / 1e9;
    if (v > largestEntry) return false;
    shared.landUseArea[s][k] = fourCharacterArea(v);
    shared.landUseExact[s][k] = v;
    total += v;
  }
  shared.subareaArea[s] = static_cast<float>(std::floor(total * 1000 + 0.5) / 1000);
  return shared.subareaArea[s] <= largestTotal;
}

// A subarea that could not be converted starts again empty; its curve number and marks
// go with its land use, so that no caller takes a number without its areas.
void clearSubarea(int s) {
  shared.subareaArea[s] = 0;
  shared.subareaCN[s] = 0;
  shared.landUseCount[s] = 0;
  if (shared.computedMarks.size() >= static_cast<std::size_t>(4 * s)) {
    shared.computedMarks[static_cast<std::size_t>(4 * s - 4)] = ' ';
    shared.computedMarks[static_cast<std::size_t>(4 * s - 3)] = ' ';
  }
}

}  // namespace

double landUseAreaValue(int subarea, int k) {
  const std::string& text = shared.landUseArea[subarea][k];
  const double exact = shared.landUseExact[subarea][k];
  if (exact > 0 && fourCharacterArea(exact) == text) return exact;
  return textValue(text);
}

double landUseAreaRounding(int subarea, int k) {
  const std::string& text = shared.landUseArea[subarea][k];
  const std::size_t point = text.find('.');
  if (text.size() != 4 || point == std::string::npos || point == 3) return 0;
  if (landUseAreaValue(subarea, k) != textValue(text)) return 0;
  return 0.5 / std::pow(10.0, static_cast<double>(3 - point));
}

std::string fourCharacterArea(double v) {
  const std::string t1 = exponentWrittenOut(" " + doubleNumberText(v));
  const std::size_t point = t1.find('.', 1);
  const int d = point != std::string::npos && point <= 3 ? static_cast<int>(point) : 0;
  const double w = d > 0 ? textValue(t1) + 0.5 / std::pow(10.0, 4 - d) : textValue(t1);
  const std::string t2 = exponentWrittenOut(" " + numberText(static_cast<float>(w)));
  return t2.substr(1, 4);
}

AreaUnitsChange convertAreaUnits(char letter,
                                 const std::function<bool(const std::string&)>& confirm) {
  AreaUnitsChange change;
  const char upper = upperCasedLetter(letter);
  const int units = upper == 'A' ? 1 : upper == 'S' ? 2 : upper == 'P' ? 3 : 0;
  if (units == 0) {
    change.refused = true;
    change.message = " Invalid character, enter A, S, or P only ";
    return change;
  }
  const int before = shared.areaUnits;
  if (units == before) return change;
  if (before == 3) {
    const std::string question = " Conversion from % to " + std::string(unitsTexts[units]) +
                                 " zeros land use, (Y) if ok, (N) to abort ";
    if (!confirm(question)) return change;
    eraseAllLandUse();
  }
  shared.areaUnits = static_cast<int16_t>(units);
  shared.areaUnitsText = unitsTexts[units];
  change.changed = true;
  const double factor = units == 1 ? double{acresPerSqMi} : 1 / double{acresPerSqMi};
  for (int s = 1; s <= 11; ++s) {
    if (shared.subareaArea[s] == 0) continue;
    const double whole = exactTotal(s);
    const double subareaFactor =
        units != 3 ? factor
                   : 100 / (whole > 0 ? whole : static_cast<double>(shared.subareaArea[s]));
    if (convertSubarea(s, subareaFactor)) continue;
    clearSubarea(s);
    change.message = " Conversion overflow on subarea # " + numberText(static_cast<float>(s)) +
                     ".  Subarea reinitialized ";
  }
  return change;
}
