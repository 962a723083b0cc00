#include "files/results_csv.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "platform/blank_trim.h"
#include "platform/cp437.h"
#include "platform/number_text.h"

namespace {

constexpr const char* recordEnd = "\r\n";

// A column of a results table: its header, whether its values were entered (or taken
// over from another procedure) rather than computed, and its field in each row ("" for a
// value that does not apply).
struct CsvColumn {
  std::string name;
  bool given = false;
  std::function<std::string(size_t row)> field;
};

void appendRecord(std::string& csv, const std::vector<std::string>& fields) {
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) csv += ',';
    csv += fields[i];
  }
  csv += recordEnd;
}

// The header, then rows 1..rows of columns, each record ended by the `given` field: the
// names of its given columns that hold a value, separated by semicolons.
std::string csvTable(const std::vector<CsvColumn>& columns, size_t rows) {
  std::vector<std::string> fields;
  for (const CsvColumn& column : columns) fields.push_back(csvField(column.name));
  fields.push_back("given");
  std::string csv;
  appendRecord(csv, fields);
  for (size_t row = 1; row <= rows; ++row) {
    fields.clear();
    std::string given;
    for (const CsvColumn& column : columns) {
      std::string field = column.field(row);
      if (column.given && !field.empty()) given += (given.empty() ? "" : ";") + column.name;
      fields.push_back(csvField(field));
    }
    fields.push_back(csvField(given));
    appendRecord(csv, fields);
  }
  return csv;
}

// A column whose value is the same in every row.
CsvColumn constantColumn(std::string name, bool given, std::string field) {
  return {std::move(name), given, [field = std::move(field)](size_t) { return field; }};
}

std::string text(const std::string& cp437) { return cp437ToUtf8(trimmedBlanks(cp437)); }

std::string blankOrNumber(bool applies, float value) { return applies ? csvNumber(value) : ""; }

// A number kept as the text it was typed in; blank when none was.
std::string enteredNumber(const std::string& typed) {
  return blankOrNumber(!trimmedBlanks(typed).empty(), leadingNumber(typed));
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

// The watershed inputs of the graphical method, the same for every storm.
void appendGraphicInputs(const SharedProjectData& data, std::vector<CsvColumn>& columns) {
  const bool ponds = data.pondMode != 0;
  columns.push_back(constantColumn("rainfall_type", true, text(data.rainTypeName)));
  columns.push_back(constantColumn("drainage_area_ac", true, csvNumber(data.graphicArea)));
  columns.push_back(constantColumn("curve_number", true, std::to_string(data.graphicCN)));
  columns.push_back(constantColumn("tc_h", true, csvNumber(data.graphicTc)));
  // The pond and swamp area is typed as an area or as a percentage; the other follows.
  const bool areaTyped = data.pondMode == 1 || data.pondMode == 2;
  columns.push_back(
      constantColumn("pond_swamp_ac", areaTyped, blankOrNumber(ponds, data.pondAcres)));
  columns.push_back(
      constantColumn("pond_swamp_pct", data.pondMode == 3, blankOrNumber(ponds, data.pondPercent)));
  columns.push_back(constantColumn("pond_factor", false, csvNumber(data.pondFactor)));
}

// A flow to a tenth of a cfs, "-0.0" written as 0.0.
std::string tenthsText(double value) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.1f", std::fabs(value) < 0.05 ? 0.0 : value);
  return digits;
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
  std::vector<size_t> storms;
  for (size_t s = 1; s <= 7; ++s)
    if (!trimmedBlanks(data.stormFrequency[s]).empty() && !trimmedBlanks(data.stormRain[s]).empty())
      storms.push_back(s);
  const auto stormColumn = [&](const char* name, bool given, auto value) {
    return CsvColumn{name, given, [&storms, value](size_t row) { return value(storms[row - 1]); }};
  };
  std::vector<CsvColumn> columns{
      stormColumn("storm", false, [](size_t s) { return std::to_string(s); }),
      stormColumn("frequency_yr", true,
                  [&](size_t s) { return enteredNumber(data.stormFrequency[s]); }),
      stormColumn("rainfall_in", true, [&](size_t s) { return enteredNumber(data.stormRain[s]); }),
      stormColumn("runoff_in", false, [&](size_t s) { return csvNumber(data.stormRunoff[s]); }),
      stormColumn("ia_p", false, [&](size_t s) { return csvNumber(data.stormIaP[s]); }),
      stormColumn("ia_p_used", false, [&](size_t s) { return csvNumber(data.stormIaPUsed[s]); }),
      stormColumn("unit_peak_csm_per_in", false,
                  [&](size_t s) { return csvNumber(data.stormUnitPeak[s]); }),
      stormColumn("peak_cfs", false, [&](size_t s) { return csvNumber(data.stormPeak[s]); }),
  };
  appendGraphicInputs(data, columns);
  return csvTable(columns, storms.size());
}

std::string tabularHydrographCsv(const SharedProjectData& data, const ExactOutlet* exact) {
  int subareas = 0;
  while (subareas < 10 && !data.subareaName[static_cast<size_t>(subareas + 1)].empty()) ++subareas;
  const size_t times = static_cast<size_t>(std::clamp<int>(data.hydroTimeCount, 0, 32));
  const auto flowColumn = [&](std::string name, size_t k) {
    return CsvColumn{std::move(name), false,
                     [&data, k](size_t t) { return std::to_string(data.hydroFlow[k][t]); }};
  };
  std::vector<CsvColumn> columns{
      {"time_h", false, [&](size_t t) { return csvNumber(data.hydroTime[t]); }}};
  for (size_t k = 1; k <= static_cast<size_t>(subareas); ++k)
    columns.push_back(flowColumn(text(data.subareaName[k]) + "_cfs", k));
  columns.push_back(flowColumn("outlet_cfs", 11));
  // The exact hydrographs beside the table's, computed from the same inputs.
  if (exact && exact->available) {
    const auto exactColumn = [](std::string name, const std::vector<double>& flows) {
      return CsvColumn{std::move(name), false,
                       [&flows](size_t t) { return tenthsText(flows.at(t - 1)); }};
    };
    for (size_t k = 1; k <= exact->subareaAtTimes.size(); ++k)
      columns.push_back(
          exactColumn(text(data.subareaName[k]) + "_exact_cfs", exact->subareaAtTimes[k - 1]));
    columns.push_back(exactColumn("outlet_exact_cfs", exact->outletAtTimes));
  }

  // The inputs of the run: the storm, then each subarea's own.
  columns.push_back(constantColumn("rainfall_type", true, text(data.tabRainType)));
  columns.push_back(constantColumn("frequency_yr", true, enteredNumber(data.tabFrequency)));
  // Without one rainfall for the whole watershed each subarea has its own.
  columns.push_back(
      constantColumn("rainfall_24h_in", true, blankOrNumber(data.tabRain24 > 0, data.tabRain24)));
  const char* interpolation[] = {"", "Y", "N"};
  columns.push_back(constantColumn("ia_p_interpolated", true,
                                   interpolation[std::clamp<int>(data.tabInterpolate, 0, 2)]));
  for (size_t k = 1; k <= static_cast<size_t>(subareas); ++k) {
    const std::string name = text(data.subareaName[k]);
    columns.push_back(constantColumn(name + "_area_sq_mi", true, csvNumber(data.tabArea[k])));
    columns.push_back(constantColumn(name + "_curve_number", true, std::to_string(data.tabCN[k])));
    columns.push_back(constantColumn(name + "_rainfall_in", true, csvNumber(data.tabRain[k])));
    columns.push_back(constantColumn(name + "_tc_h", true, csvNumber(data.tabTc[k])));
    columns.push_back(constantColumn(name + "_tt_h", true, csvNumber(data.tabTt[k])));
    columns.push_back(constantColumn(name + "_downstream", true, text(data.tabDownstream[k])));
  }
  return csvTable(columns, times);
}

std::string storageResultCsv(const SharedProjectData& data) {
  // Runoff comes from the rainfall and curve number, or is typed; the routing gives the peak
  // outflow and computes the storage, or gives the storage in one unit.
  const bool runoffTyped = data.storageRunoffMode == 2;
  const int16_t routing = data.storageRoutingMode;
  const bool outflowGiven = routing == 1;
  const float outflow = outflowGiven ? data.storagePeakOutflow : data.storageResultOutflow;
  const float inches = outflowGiven ? data.storageResultInches : data.storageVolumeInches;
  const float acreFeet = outflowGiven ? data.storageResultAcreFeet : data.storageVolumeAcreFeet;
  const std::vector<CsvColumn> columns{
      constantColumn("rainfall_type", true, text(data.storageTypeName)),
      constantColumn("frequency_yr", true, enteredNumber(data.storageFrequency)),
      constantColumn("rainfall_24h_in", true, blankOrNumber(!runoffTyped, data.storageRain24)),
      constantColumn("curve_number", true,
                     runoffTyped ? std::string() : std::to_string(data.storageCN)),
      constantColumn("drainage_area_ac", true, csvNumber(data.storageArea)),
      constantColumn("runoff_in", runoffTyped, csvNumber(data.storageRunoff)),
      constantColumn("peak_inflow_cfs", true, csvNumber(data.storagePeakInflow)),
      constantColumn("routing", false, routingModeName(routing)),
      constantColumn("peak_outflow_cfs", outflowGiven, csvNumber(outflow)),
      constantColumn("storage_in", routing == 2, csvNumber(inches)),
      constantColumn("storage_ac_ft", routing == 3, csvNumber(acreFeet)),
  };
  return csvTable(columns, 1);
}
