#pragma once

#include <string>
#include <string_view>
#include <vector>

// The point precipitation-frequency estimates that the national atlas's data server
// writes as a comma-separated text file: a few "Key: value" lines, then the estimates
// table (one row per duration, one column per recurrence interval), then possibly the
// bounds of the confidence interval as tables of the same shape, which are never read.

/// Largest estimates file read; a real one is about 3 KB.
constexpr long maxEstimatesFileBytes = 1024L * 1024;

enum class RainfallSeries { partialDuration, annualMaximum };

/// The 24-hour row of an estimates file, as 24-hour depths in inches.
struct DesignRainfall {
  RainfallSeries series = RainfallSeries::partialDuration;
  bool millimetres = false;    // the file's values were in millimetres
  bool intensity = false;      // the file's values were intensities per hour
  std::vector<double> years;   // the T of each column: ARI T, or AEP 1/T
  std::vector<double> inches;  // the 24-hour depth of each column, in inches
};

/// Reads the estimates table of text and takes its 24-hr row: millimetres become inches
/// (25.4 mm to the inch), an intensity the 24-hour depth (24 times the hourly rate).
/// "" when done, else the reason: no estimates table (a point outside the coverage), an
/// unknown unit or series, a header column that is not a recurrence interval, a row whose
/// count differs from the header, a cell that is not a positive number, no or two 24-hr rows.
std::string readDesignRainfall(std::string_view text, DesignRainfall& rainfall);

/// "partial duration" or "annual maximum".
const char* seriesName(RainfallSeries series);
