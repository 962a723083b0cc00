/*
 * Searches the county pairs in order for an exact frequency; pair 2 is elements 3 and 4.
 */
#include "record/county_rainfall.h"

#include "record/shared_data.h"

std::optional<float> countyRainfall(float years) {
  for (int pair = 1; pair <= shared.countyFreqCount && pair <= 7; ++pair)
    if (shared.countyRain[2 * pair - 1] == years) return shared.countyRain[2 * pair];
  return std::nullopt;
}
