#include <charconv>
#include <cmath>
#include <string>

#include "hydrology/unit_peak.h"
#include "platform/device_search.h"
#include "platform/dos_files.h"
#include "platform/errors.h"
#include "record/shared_data.h"

namespace {

constexpr std::string_view typeFileName = "TYPE.RF";

// Next comma- or line-separated number of text from position at; false when
// there is none or it is not a plain number.
bool nextNumber(std::string_view text, std::size_t& at, float& value) {
  while (at < text.size() && (text[at] == ' ' || text[at] == '\r' || text[at] == '\n')) ++at;
  if (at >= text.size()) return false;
  std::size_t end = text.find_first_of(",\r\n", at);
  if (end == std::string_view::npos) end = text.size();
  const std::string_view item = text.substr(at, end - at);
  at = end < text.size() ? end + 1 : end;
  const auto [ptr, ec] = std::from_chars(item.data(), item.data() + item.size(), value);
  return ec == std::errc() && ptr == item.data() + item.size();
}

// A row count must be a whole number from 1 to 10.
bool validRowCount(float count) {
  return count >= 1 && count <= unitPeakMaxRows && std::floor(count) == count;
}

bool strictlyIncreasing(const UnitPeakTable& table, int typeIndex) {
  for (int k = 2; k <= table.iapRowCount[typeIndex]; ++k) {
    if (!(table.iapTable[typeIndex][k].iaRatio > table.iapTable[typeIndex][k - 1].iaRatio))
      return false;
  }
  return true;
}

// A row the unit peak can be worked out from: Ia/P a ratio from 0 to 1, and
// coefficients whose polynomial in log10 Tc (-1 to 1 for Tc 0.1 to 10 h) stays
// below 30, so that the unit peak and the peak discharge are finite singles.
bool saneRow(const UnitPeakRow& row) {
  constexpr float largestLogarithm = 30;
  for (float value : {row.iaRatio, row.c0, row.c1, row.c2})
    if (!std::isfinite(value)) return false;
  return row.iaRatio >= 0 && row.iaRatio <= 1 &&
         std::fabs(row.c0) + std::fabs(row.c1) + std::fabs(row.c2) <= largestLogarithm;
}

// Reads the user type from an open TYPE.RF into type 5; 0 or an error number.
int readUserType(InputFile& file, UnitPeakTable& table) {
  std::string name;
  int error = readItem(file, name);
  if (error != 0) return error;
  float count = 0;
  error = readNumber(file, count);
  if (error != 0) return error;
  if (!validRowCount(count)) return errTypeMismatch;
  const int n = static_cast<int>(count);
  for (int k = 1; k <= n; ++k) {
    UnitPeakRow& row = table.iapTable[userRainTypeIndex][k];
    for (float* field : {&row.iaRatio, &row.c0, &row.c1, &row.c2}) {
      error = readNumber(file, *field);
      if (error != 0) return error;
    }
    if (!saneRow(row)) return errTypeMismatch;
  }
  table.iapRowCount[userRainTypeIndex] = static_cast<int16_t>(n);
  // The row search needs strictly increasing Ia/P; a file that breaks it would
  // give wrong peaks silently, so it is refused like an unreadable one.
  if (!strictlyIncreasing(table, userRainTypeIndex)) return errTypeMismatch;
  // The type field holds four characters, so a longer name can never be chosen;
  // five of its characters keep it so without holding a name of any size.
  table.userRainType = name.substr(0, 5);
  return 0;
}

}  // namespace

int parseStandardTypes(std::string_view text, UnitPeakTable& table) {
  std::size_t at = 0;
  for (int t = 1; t <= 4; ++t) {
    float count = 0;
    if (!nextNumber(text, at, count) || !validRowCount(count)) return 1;
    const int n = static_cast<int>(count);
    for (int k = 1; k <= n; ++k) {
      UnitPeakRow& row = table.iapTable[t][k];
      for (float* field : {&row.iaRatio, &row.c0, &row.c1, &row.c2}) {
        if (!nextNumber(text, at, *field)) return 1;
      }
    }
    table.iapRowCount[t] = static_cast<int16_t>(n);
    if (!strictlyIncreasing(table, t)) return 1;
  }
  return 0;
}

int loadUnitPeakTable(UnitPeakTable& table) {
  table = UnitPeakTable{};
  parseStandardTypes(builtInUnitPeakText, table);

  InputFile file;
  if (!openInputOnDevices(configuredDevices(), std::string(typeFileName), file)) return 0;

  const int error = readUserType(file, table);
  closeInput(file);
  if (error != 0) {
    table.iapTable[userRainTypeIndex] = {};
    table.iapRowCount[userRainTypeIndex] = 0;
    table.userRainType = "    ";
  }
  return error;
}
