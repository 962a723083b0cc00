/*
 * Turns the text of an estimates file into 24-hour depths in inches. readDesignRainfall cuts the
 * text into lines, finds the table heading, settles unit, data type, columns and series, and then
 * walks the rows. Unit and data type must be known before the rows, because each 24-hour value is
 * converted as it is stored. Lines and cells are views into the caller's text, so they hold only
 * as long as it does. A failed check returns its reason at once and leaves rainfall partly filled.
 */
#include "files/precipitation_estimates.h"

#include <charconv>
#include <cmath>

#include "platform/text_case.h"

namespace {

constexpr double millimetresPerInch = 25.4;
constexpr double hoursPerDay = 24;

std::string_view trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// The lines of text without their ends (CR LF, LF or a lone CR).
std::vector<std::string_view> linesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    // CR LF is one line end. Counted as two, it would put an empty line after each row, and the
    // row loop stops at an empty line.
    if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n')
      ++end;
    start = end + 1;
  }
  return lines;
}

// Gives at least one cell, even for an empty line, so front() can be used on the result. A
// trailing comma adds an empty cell: "24-hr:,3.1," gives three.
std::vector<std::string_view> cellsOf(std::string_view line) {
  std::vector<std::string_view> cells;
  size_t start = 0;
  for (;;) {
    const size_t comma = line.find(',', start);
    cells.push_back(trimmed(line.substr(start, comma - start)));
    if (comma == std::string_view::npos) return cells;
    start = comma + 1;
  }
}

// The whole cell must be a number, so "3.1in" fails, though value may already have been changed.
// from_chars accepts "inf" and "nan", hence the test for a finite value.
bool readDecimal(std::string_view text, double& value) {
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

// The recurrence interval of a header column in years: "10" (ARI) or "'1/10" (AEP 1/T).
bool readYears(std::string_view cell, double& years) {
  if (!cell.empty() && cell.front() == '\'') cell.remove_prefix(1);
  const size_t slash = cell.find('/');
  if (slash == std::string_view::npos) return readDecimal(cell, years) && years > 0;
  double numerator = 0, denominator = 0;
  if (!readDecimal(trimmed(cell.substr(0, slash)), numerator) ||
      !readDecimal(trimmed(cell.substr(slash + 1)), denominator) || numerator <= 0 ||
      denominator <= 0)
    return false;
  // "'1/10" has lost its apostrophe by now and gives 10 / 1 = 10 years; "2/25" would give 12.5.
  years = denominator / numerator;
  return true;
}

// The value of the "Key: value" line of key, "" when the file has none.
std::string valueOf(const std::vector<std::string_view>& lines, std::string_view key) {
  // The first line that starts with key wins, in any letter case. A key with nothing after it
  // gives "" as well, so callers treat it like a missing one.
  for (std::string_view line : lines) {
    const std::string upper = upperCased(line);
    if (upper.starts_with(upperCased(key))) return upperCased(trimmed(line.substr(key.size())));
  }
  return "";
}

std::string quotedCell(std::string_view cell) { return "\"" + std::string(cell) + "\""; }

}  // namespace

const char* seriesName(RainfallSeries series) {
  return series == RainfallSeries::partialDuration ? "partial duration" : "annual maximum";
}

std::string readDesignRainfall(std::string_view text, DesignRainfall& rainfall) {
  // Clears what an earlier reading left, since the columns and depths are appended below.
  rainfall = DesignRainfall{};
  const std::vector<std::string_view> lines = linesOf(text);
  size_t heading = 0;
  while (heading < lines.size() &&
         upperCased(trimmed(lines[heading])) != "PRECIPITATION FREQUENCY ESTIMATES")
    ++heading;
  if (heading == lines.size())
    return "no precipitation frequency estimates table (a point outside the atlas's coverage?)";

  // The heading was found, so there is at least one line. Millimetres are tested first and win if
  // the line names both units.
  const std::string first = upperCased(lines.front());
  if (first.find("MILLIMETER") != std::string::npos || first.find("(MM") != std::string::npos)
    rainfall.millimetres = true;
  else if (first.find("INCH") == std::string::npos)
    return "the first line names no unit (inches or millimeters)";
  const std::string dataType = valueOf(lines, "Data type:");
  // The data type line decides when it has a value; otherwise a first line with "/h", as in
  // "inches/hour", marks an intensity, and without it the values are depths.
  rainfall.intensity = dataType.find("INTENSITY") != std::string::npos ||
                       (dataType.empty() && first.find("/H") != std::string::npos);
  if (!rainfall.intensity && !dataType.empty() && dataType.find("DEPTH") == std::string::npos)
    return "unknown data type \"" + dataType + "\" (a depth or an intensity is read)";

  size_t header = heading + 1;
  while (header < lines.size() && trimmed(lines[header]).empty()) ++header;
  if (header == lines.size()) return "the estimates table has no header row";
  const std::vector<std::string_view> columns = cellsOf(lines[header]);
  const std::string label = upperCased(columns.front());
  if (!label.starts_with("BY DURATION") || columns.size() < 2)
    return "the estimates table has no header row";
  // Used only as the fallback for the series when the file does not name one.
  const bool byProbability = label.find("AEP") != std::string::npos;
  // Cell 0 is the row label, so column c goes to years[c - 1]; the 24-hour row is stored in the
  // same order, which keeps years and inches parallel.
  for (size_t c = 1; c < columns.size(); ++c) {
    double years = 0;
    if (!readYears(columns[c], years))
      return "header column " + quotedCell(columns[c]) + " is not a recurrence interval";
    rainfall.years.push_back(years);
  }

  const std::string seriesText = valueOf(lines, "Time series type:");
  if (seriesText.find("PARTIAL") != std::string::npos)
    rainfall.series = RainfallSeries::partialDuration;
  else if (seriesText.find("ANNUAL") != std::string::npos)
    rainfall.series = RainfallSeries::annualMaximum;
  else if (seriesText.empty())
    rainfall.series =
        byProbability ? RainfallSeries::annualMaximum : RainfallSeries::partialDuration;
  else
    return "unknown time series type \"" + seriesText + "\"";

  // Rows follow up to the first line that is not one: a blank line or the heading of a
  // confidence-interval table, whose rows are never taken.
  bool found = false;
  // Rows of other durations are checked for count and numbers too, so a damaged one refuses the
  // file although its values are not kept.
  for (size_t row = header + 1; row < lines.size(); ++row) {
    const std::vector<std::string_view> cells = cellsOf(lines[row]);
    if (cells.size() < 2 || !cells.front().ends_with(':')) break;
    const std::string name(cells.front().substr(0, cells.front().size() - 1));
    if (cells.size() != columns.size())
      return "the " + name + " row has " + std::to_string(cells.size() - 1) + " values for " +
             std::to_string(columns.size() - 1) + " columns";
    std::vector<double> values;
    for (size_t c = 1; c < cells.size(); ++c) {
      double value = 0;
      if (!readDecimal(cells[c], value))
        return "the " + name + " row holds " + quotedCell(cells[c]) + ", not a number";
      values.push_back(value);
    }
    if (upperCased(name) != "24-HR") continue;
    if (found) return "the estimates table has two 24-hr rows";
    found = true;
    for (double value : values) {
      if (value <= 0) return "the 24-hr row holds a depth that is not above 0";
      // Both conversions can apply: 5.08 mm per hour times 24 is 121.92 mm, and divided by 25.4
      // that is 4.8 inches.
      if (rainfall.intensity) value *= hoursPerDay;
      if (rainfall.millimetres) value /= millimetresPerInch;
      rainfall.inches.push_back(value);
    }
  }
  if (!found) return "the estimates table has no 24-hr row";
  return "";
}
