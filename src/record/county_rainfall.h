#pragma once

#include <optional>

// The storm defaults of the county rainfall: `countyRain` holds up to 7
// (frequency, rainfall) pairs, `countyFreqCount` of them found for the county.

/// The 24-hour rainfall (inches) of the county's pair whose frequency is `years`;
/// none when no found pair has that frequency.
std::optional<float> countyRainfall(float years);
