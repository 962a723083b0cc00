/*
 * Builds the text of a hydrograph-table file as fixed 128-character records and writes them one
 * after the other. tableRecords lays out the counts, the four lists and one record per hydrograph,
 * using tableFieldText for the list values and put to overwrite columns in place. Nothing
 * separates the records in the file, so each must keep its length.
 */
#include "support/table_file_fixture.h"

#include <cstdio>

int fixtureOrdinate(int index, int t) { return 10 * index + t; }

std::string tableFieldText(float value, int width) {
  char text[32];
  // Drops decimals until the text fits, without a leading zero: in width 4, 0.125 gives .125, and
  // 12.5 goes from 12.500 through 12.50 to 12.5.
  for (int decimals = 3; decimals >= 0; --decimals) {
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
    std::string s = text;
    if (s.rfind("0.", 0) == 0) s.erase(0, 1);
    if (static_cast<int>(s.size()) <= width) return std::string(width - s.size(), ' ') + s;
  }
  return std::string(width, '*');
}

namespace {

// column counts from 1. Replacing as many characters as text has keeps the record's length, as
// long as text ends inside the record.
void put(std::string& record, int column, std::string_view text) {
  record.replace(column - 1, text.size(), text);
}

// Values of five columns each: four for the number and one separator.
std::string listRecord(const std::vector<float>& values, char separator) {
  std::string record(128, ' ');
  for (std::size_t r = 0; r < values.size(); ++r) {
    put(record, 5 * static_cast<int>(r) + 1, tableFieldText(values[r], 4));
    record[5 * r + 4] = separator;
  }
  return record;
}

std::string countText(std::size_t count) {
  char text[8];
  std::snprintf(text, sizeof text, "%2zu", count);
  return text;
}

}  // namespace

std::vector<std::string> tableRecords(const TableContent& table) {
  std::string first(128, ' ');
  put(first, 1, table.name);
  // With the default content the record begins "II  , 4, 3, 6, 3".
  put(first, 6, countText(table.travelTimes.size()));
  put(first, 8, std::string(1, table.separator));
  put(first, 9, countText(table.tcValues.size()));
  put(first, 11, std::string(1, table.separator));
  put(first, 12, countText(table.times.size()));
  put(first, 14, std::string(1, table.separator));
  put(first, 15, countText(table.iaPValues.size()));

  std::vector<std::string> records{first, listRecord(table.travelTimes, table.separator),
                                   listRecord(table.tcValues, table.separator)};
  std::string times(128, ' ');
  // Times stand four columns apart with no separator, unlike the five-column lists.
  for (std::size_t t = 0; t < table.times.size(); ++t)
    put(times, 4 * static_cast<int>(t) + 1, tableFieldText(table.times[t], 4));
  records.push_back(times);
  records.push_back(listRecord(table.iaPValues, table.separator));

  const int count =
      static_cast<int>(table.tcValues.size() * table.iaPValues.size() * table.travelTimes.size());
  // Indexes start at 1. The default table has 3 * 3 * 4 = 36 of these records, and the last one
  // ends with ordinate 366.
  for (int index = 1; index <= count; ++index) {
    std::string record(128, ' ');
    for (std::size_t t = 0; t < table.times.size(); ++t) {
      char text[8];
      std::snprintf(text, sizeof text, "%4d", table.ordinate(index, static_cast<int>(t) + 1));
      put(record, 4 * static_cast<int>(t) + 1, text);
    }
    records.push_back(record);
  }
  return records;
}

void writeTableFile(const TempDrive& drive, std::string_view fileName,
                    const std::vector<std::string>& records) {
  std::string content;
  for (const std::string& record : records) content += record;
  drive.write(fileName, content);
}
