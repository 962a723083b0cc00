#include "hydrology/unit_peak.h"

#include <cmath>

namespace {

// qu of one row in csm/in; the polynomial and its antilog in double precision.
double rowUnitPeak(const UnitPeakRow& row, double x) {
  return std::pow(10.0, static_cast<double>(row.c0) + static_cast<double>(row.c1) * x +
                            static_cast<double>(row.c2) * x * x);
}

}  // namespace

int16_t findRainType(const UnitPeakTable& table, std::string_view upperName) {
  static constexpr std::string_view standardNames[] = {"I", "IA", "II", "III"};
  for (int16_t k = 0; k < 4; ++k) {
    if (upperName == standardNames[k]) return static_cast<int16_t>(k + 1);
  }
  // A blank or empty user name means no user type; a type without rows could
  // not be read and is not offered.
  if (!upperName.empty() && upperName == table.userRainType &&
      upperName.find_first_not_of(' ') != std::string_view::npos &&
      table.iapRowCount[userRainTypeIndex] > 0) {
    return userRainTypeIndex;
  }
  return 0;
}

UnitPeakResult unitPeakDischarge(const UnitPeakTable& table, int typeIndex, float tc,
                                 float iaRatio) {
  UnitPeakResult result;
  if (typeIndex < 1 || typeIndex > rainTypeCount || !(tc > 0)) return result;
  const int n = table.iapRowCount[typeIndex];
  if (n < 1 || n > unitPeakMaxRows) return result;
  const auto& rows = table.iapTable[typeIndex];

  const double x = std::log(static_cast<double>(tc)) / std::log(10.0);
  if (iaRatio < rows[1].iaRatio) {
    result.unitPeak = static_cast<float>(rowUnitPeak(rows[1], x));
    result.iaRatioUsed = rows[1].iaRatio;
    return result;
  }
  if (iaRatio > rows[n].iaRatio) {
    result.unitPeak = static_cast<float>(rowUnitPeak(rows[n], x));
    result.iaRatioUsed = rows[n].iaRatio;
    return result;
  }
  int k = 1;
  while (k <= n && !(rows[k].iaRatio > iaRatio)) ++k;
  if (k > n) k = n;
  result.iaRatioUsed = iaRatio;
  if (k == 1) {
    // Only a one-row table gets here, with Ia/P on its row: nothing to interpolate.
    result.unitPeak = static_cast<float>(rowUnitPeak(rows[1], x));
    return result;
  }
  // Linear in qu itself, not in its logarithm or the coefficients.
  const double lower = rowUnitPeak(rows[k - 1], x);
  const double upper = rowUnitPeak(rows[k], x);
  const double fraction = (static_cast<double>(iaRatio) - rows[k - 1].iaRatio) /
                          (static_cast<double>(rows[k].iaRatio) - rows[k - 1].iaRatio);
  result.unitPeak = static_cast<float>(lower + (upper - lower) * fraction);
  return result;
}

PondFactor pondSwampFactor(int16_t pondMode, float pondPercent) {
  if (pondMode == 0) return {1.0f, 0.0f};
  // Nearest of the 0.2, 1, 3 and 5 percent rows; the breakpoints lie halfway. The
  // percentage is worked out in singles from typed acres (2.1 of 105 acres gives
  // 1.9999998), so one that falls short of a breakpoint by less than this is on it;
  // the fields hold no value that close.
  constexpr float onBreakpoint = 0.00001f;
  if (pondPercent < 0.6f - onBreakpoint) return {0.97f, 0.2f};
  if (pondPercent < 2.0f - onBreakpoint) return {0.87f, 1.0f};
  if (pondPercent < 4.0f - onBreakpoint) return {0.75f, 3.0f};
  return {0.72f, 5.0f};
}
