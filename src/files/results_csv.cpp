#include "files/results_csv.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <vector>

#include "platform/blank_trim.h"
#include "platform/cp437.h"
#include "platform/number_text.h"

namespace {

constexpr const char* recordEnd = "\r\n";

void appendRecord(std::string& csv, const std::vector<std::string>& fields) {
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) csv += ',';
    csv += fields[i];
  }
  csv += recordEnd;
}

std::string header(std::initializer_list<const char*> names) {
  std::string csv;
  appendRecord(csv, std::vector<std::string>(names.begin(), names.end()));
  return csv;
}

// The subareas of the tabular method are the named rows from the first on.
int namedSubareas(const SharedProjectData& data) {
  int count = 0;
  while (count < 10 && !data.subareaName[static_cast<size_t>(count + 1)].empty()) ++count;
  return count;
}

std::string routingModeName(int16_t mode) {
  switch (mode) {
    case 1:
      return "peak outflow given";
    case 2:
    case 3:
      return "storage given";
    default:
      return "";
  }
}

// A flow to a tenth of a cfs, "-0.0" written as 0.0.
std::string tenthsText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", std::fabs(value) < 0.05 ? 0.0 : value);
  return text;
}

}  // namespace

std::string csvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string csvNumber(float value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

std::string graphicStormsCsv(const SharedProjectData& data) {
  std::string csv = header({"storm", "frequency_yr", "rainfall_in", "runoff_in", "ia_p",
                            "ia_p_used", "unit_peak_csm_per_in", "peak_cfs"});
  for (size_t s = 1; s <= 7; ++s) {
    if (trimmedBlanks(data.stormFrequency[s]).empty() || trimmedBlanks(data.stormRain[s]).empty())
      continue;
    appendRecord(csv, {std::to_string(s), csvNumber(leadingNumber(data.stormFrequency[s])),
                       csvNumber(leadingNumber(data.stormRain[s])), csvNumber(data.stormRunoff[s]),
                       csvNumber(data.stormIaP[s]), csvNumber(data.stormIaPUsed[s]),
                       csvNumber(data.stormUnitPeak[s]), csvNumber(data.stormPeak[s])});
  }
  return csv;
}

std::string tabularHydrographCsv(const SharedProjectData& data, const ExactOutlet* exact) {
  const int subareas = namedSubareas(data);
  const auto subareaColumn = [&](int k, const char* suffix) {
    return csvField(cp437ToUtf8(trimmedBlanks(data.subareaName[static_cast<size_t>(k)])) + suffix);
  };
  const bool withExact = exact && exact->available;
  std::vector<std::string> names{"time_h"};
  for (int k = 1; k <= subareas; ++k) names.push_back(subareaColumn(k, "_cfs"));
  names.push_back("outlet_cfs");
  if (withExact) {
    for (int k = 1; k <= subareas; ++k) names.push_back(subareaColumn(k, "_exact_cfs"));
    names.push_back("outlet_exact_cfs");
  }
  std::string csv;
  appendRecord(csv, names);
  const int times = std::min<int>(data.hydroTimeCount, 32);
  for (size_t t = 1; t <= static_cast<size_t>(std::max(times, 0)); ++t) {
    std::vector<std::string> row{csvNumber(data.hydroTime[t])};
    for (size_t k = 1; k <= static_cast<size_t>(subareas); ++k)
      row.push_back(std::to_string(data.hydroFlow[k][t]));
    row.push_back(std::to_string(data.hydroFlow[11][t]));
    if (withExact) {
      for (const std::vector<double>& subarea : exact->subareaAtTimes)
        row.push_back(tenthsText(subarea.at(t - 1)));
      row.push_back(tenthsText(exact->outletAtTimes.at(t - 1)));
    }
    appendRecord(csv, row);
  }
  return csv;
}

std::string storageResultCsv(const SharedProjectData& data) {
  std::string csv = header({"rainfall_type", "frequency_yr", "rainfall_24h_in", "curve_number",
                            "drainage_area_ac", "runoff_in", "peak_inflow_cfs", "routing",
                            "peak_outflow_cfs", "storage_in", "storage_ac_ft"});
  const bool outflowGiven = data.storageRoutingMode == 1;
  const float outflow = outflowGiven ? data.storagePeakOutflow : data.storageResultOutflow;
  const float inches = outflowGiven ? data.storageResultInches : data.storageVolumeInches;
  const float acreFeet = outflowGiven ? data.storageResultAcreFeet : data.storageVolumeAcreFeet;
  appendRecord(csv, {csvField(cp437ToUtf8(trimmedBlanks(data.storageTypeName))),
                     csvNumber(leadingNumber(data.storageFrequency)), csvNumber(data.storageRain24),
                     std::to_string(data.storageCN), csvNumber(data.storageArea),
                     csvNumber(data.storageRunoff), csvNumber(data.storagePeakInflow),
                     routingModeName(data.storageRoutingMode), csvNumber(outflow),
                     csvNumber(inches), csvNumber(acreFeet)});
  return csv;
}
