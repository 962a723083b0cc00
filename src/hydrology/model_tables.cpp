/*
 * Turns the text of two tables into numeric columns, throwing std::runtime_error on malformed
 * input. Both parsers split the text with dataLines, take the first remaining line as the header
 * and convert fields through number. Results are built locally and returned after the last check,
 * so a caller gets a whole table or an exception.
 */
#include "hydrology/model_tables.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace hydrology {

namespace {

constexpr int tenthsPerDay = 240;

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what); }

// The data lines of a table: comment lines and blank lines left out, fields split at
// tabs or blanks.
std::vector<std::vector<std::string>> dataLines(std::string_view text) {
  std::vector<std::vector<std::string>> lines;
  std::istringstream in{std::string(text)};
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::vector<std::string> row;
    for (std::string field; fields >> field;) row.push_back(field);
    if (!row.empty()) lines.push_back(row);
  }
  return lines;
}

// std::stod stops at the first character it cannot use, so the used count must equal the field
// length: 1.5x uses 3 of 4 and is refused. A failed conversion leaves 0, which matches no field
// because dataLines yields no empty ones.
double number(const std::string& text) {
  std::size_t used = 0;
  double value = 0;
  try {
    value = std::stod(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used != text.size()) fail("not a number: " + text);
  return value;
}

}  // namespace

Distributions parseDistributions(std::string_view text) {
  const auto lines = dataLines(text);
  if (lines.empty() || lines[0].size() < 2) fail("distribution table without a header");
  const std::vector<std::string>& header = lines[0];
  Distributions result;
  for (std::size_t c = 1; c < header.size(); ++c) result[header[c]] = {};
  // Hours 0 and 24 both have a row, so 241 rows and the header make 240 + 2 = 242 lines.
  if (lines.size() != tenthsPerDay + 2) fail("distribution table does not run from 0 to 24 h");
  for (std::size_t r = 1; r < lines.size(); ++r) {
    const auto& row = lines[r];
    if (row.size() != header.size()) fail("distribution row with a wrong number of columns");
    // In doubles 0.1 * 3 differs slightly from a parsed 0.3, hence the tolerance.
    if (std::fabs(number(row[0]) - 0.1 * static_cast<double>(r - 1)) > 1e-9)
      fail("distribution rows are not at 0.1 h steps");
    for (std::size_t c = 1; c < header.size(); ++c) {
      std::vector<double>& column = result[header[c]];
      const double fraction = number(row[c]) / 100.0;
      if (!column.empty() && fraction < column.back()) fail("distribution " + header[c] + " falls");
      column.push_back(fraction);
    }
  }
  // The line count checked above guarantees each column has a front and back.
  for (const auto& [name, column] : result)
    if (column.front() != 0.0 || std::fabs(column.back() - 1.0) > 1e-9)
      fail("distribution " + name + " does not rise from 0 to 100");
  return result;
}

UnitHydrograph parseUnitHydrograph(std::string_view text) {
  const auto lines = dataLines(text);
  UnitHydrograph unit;
  for (std::size_t r = 1; r < lines.size(); ++r) {
    if (lines[r].size() < 2) fail("unit-hydrograph row with too few columns");
    const double time = number(lines[r][0]);
    // The negated comparison also refuses a NaN time, which std::stod can return.
    if (!unit.time.empty() && !(time > unit.time.back())) fail("unit-hydrograph times do not rise");
    unit.time.push_back(time);
    unit.rate.push_back(number(lines[r][1]));
  }
  if (unit.time.size() < 3 || unit.time.front() != 0.0) fail("unit-hydrograph table too short");
  return unit;
}

}  // namespace hydrology
