// The precipitation-frequency estimates reader and the county record written from it: the
// first line is a county file that already stands (empty: none), the second the county's
// name (none or too long: FUZZ), the rest the estimates file. What is accepted gives one positive
// depth per column, and the county file written from it holds the record that the program's look-up
// then finds by that name in the County field, rainfall text for text.
#include "files/precipitation_estimates.h"

#include <cmath>
#include <string>

#include "files/county_rainfall_file.h"
#include "fuzz_support.h"
#include "fuzz_targets.h"
#include "platform/text_case.h"
#include "record/shared_data.h"

namespace {

// A name as the rainfall command takes it: upper case, without the blanks around it, at
// most the width of the County field, of characters the field holds; "" for none.
std::string countyName(std::string_view line) {
  std::string name;
  for (const char c : line) name += c < ' ' || c > '~' || c == '"' ? ' ' : c;
  const size_t first = name.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  name = name.substr(first, name.find_last_not_of(' ') - first + 1);
  return name.size() > maxCountyNameLength ? "" : upperCased(name);
}

}  // namespace

void fuzzPrecipitationEstimates(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  std::string existing(input.line());
  if (!existing.empty()) existing += "\r\n";
  std::string county = countyName(input.line());
  if (county.empty()) county = "FUZZ";
  DesignRainfall rainfall;
  if (!readDesignRainfall(input.rest(), rainfall).empty()) return;
  fuzzCheck(!rainfall.years.empty() && rainfall.years.size() == rainfall.inches.size(),
            "not one depth per column");
  for (size_t c = 0; c < rainfall.years.size(); ++c)
    fuzzCheck(rainfall.years[c] > 0 && std::isfinite(rainfall.years[c]) && rainfall.inches[c] > 0 &&
                  std::isfinite(rainfall.inches[c]),
              "a column or a depth that is not a positive number");

  CountyRecordUpdate update;
  if (!updateCountyRecord(existing, county, rainfall, update).empty()) return;
  fuzzCheck(update.years.size() == update.inches.size() && update.years.size() <= 7,
            "not one rainfall per return period");
  shared = SharedProjectData{};
  shared.identData[4] = county;
  shared.identData[5] = "ST";
  freshFuzzDrive();
  writeFuzzFile("COUNTY.ST", update.text);
  const bool ended = countyLookUpEndsProgram();
  fuzzCheck(!ended, "the county file written ends the program");
  fuzzCheck(shared.countyFreqCount == static_cast<int>(update.years.size()),
            "the look-up does not find the county written");
  for (size_t k = 1; k <= update.inches.size(); ++k)
    fuzzCheck(shared.stormRain[k] == update.inches[k - 1],
              "the look-up shows another rainfall than the one written");
}
