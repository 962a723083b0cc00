#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// The two public tables the hydrograph model is built on: the 24-hour rainfall distributions
// and the dimensionless unit hydrograph, read from their tab-separated text.

namespace hydrology {

/// Cumulative fractions of the 24-hour depth, one per 0.1 h from 0 to 24 h, by type name.
using Distributions = std::map<std::string, std::vector<double>>;

/// Reads the distribution table: '#' comment lines, a header "hour<TAB>name...", then rows
/// of the hour and the cumulative percent of each type. Throws std::runtime_error on a
/// malformed table (rows not at 0.1 h steps from 0 to 24, a column that falls or does not
/// end at 100).
Distributions parseDistributions(std::string_view text);

/// The dimensionless unit hydrograph: rate q/qp at times t/Tp, t/Tp rising from 0.
struct UnitHydrograph {
  std::vector<double> time;  // t/Tp
  std::vector<double> rate;  // q/qp
};

/// Reads the unit-hydrograph table: '#' comment lines, a header line, rows of t/Tp, q/qp
/// and Qa/Q (the last column is not needed). Throws std::runtime_error when malformed.
UnitHydrograph parseUnitHydrograph(std::string_view text);

/// The text of the two tables as the program carries them (the files the table generator
/// reads, built in).
extern const std::string_view bundledDistributionText;
extern const std::string_view bundledUnitHydrographText;

}  // namespace hydrology
