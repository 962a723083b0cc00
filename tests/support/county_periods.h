#pragma once

#include <string>

#include "record/shared_data.h"

// A county record with the most return periods a rainfall file holds, seven, so
// that the last pair is looked up as well as the first.
namespace countyPeriods {

constexpr int count = 7;
constexpr const char* years[count] = {"1", "2", "5", "10", "25", "50", "100"};
constexpr float yearValues[count] = {1, 2, 5, 10, 25, 50, 100};

/// The rainfall of period k (1..7): k + 0.5 inches, each period its own.
inline float rain(int k) { return static_cast<float>(k) + 0.5f; }
inline std::string rainText(int k) { return std::to_string(k) + ".5"; }

/// Puts the seven periods into the record as a county look-up leaves them.
inline void fill() {
  shared.countyFreqCount = count;
  for (int k = 1; k <= count; ++k) {
    shared.countyRain[2 * k - 1] = yearValues[k - 1];
    shared.countyRain[2 * k] = rain(k);
  }
}

}  // namespace countyPeriods
