#include "hydrology/hydrograph_table.h"

#include <cstdio>
#include <string_view>

#include "platform/device_search.h"
#include "platform/errors.h"
#include "platform/number_text.h"
#include "platform/text_case.h"
#include "record/shared_data.h"

namespace {

constexpr int headerRecords = 5;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The number in columns first..last of a record. Leading blanks are skipped, then an
// optional sign and digits with at most one point; reading stops at the first character
// that cannot continue the number, and a field without digits reads 0. `complete` tells
// whether the field held digits and nothing but blanks after them.
double fieldNumber(const Record& record, int first, int last, bool& complete) {
  int c = first - 1;
  const int end = last;
  while (c < end && record[c] == ' ') ++c;
  bool negative = false;
  if (c < end && (record[c] == '+' || record[c] == '-')) negative = record[c++] == '-';
  // Digits are gathered as a whole number and divided once, so ".125" and "12.5" read exactly.
  double mantissa = 0;
  double divisor = 1;
  bool point = false;
  bool digits = false;
  for (; c < end; ++c) {
    const char ch = record[c];
    if (isDigit(ch)) {
      digits = true;
      mantissa = mantissa * 10 + (ch - '0');
      if (point) divisor *= 10;
    } else if (ch == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  const double value = mantissa / divisor;
  complete = digits;
  for (; c < end; ++c)
    if (record[c] != ' ') complete = false;
  return negative ? -value : value;
}

float fieldFloat(const Record& record, int first, int last) {
  bool complete = false;
  return static_cast<float>(fieldNumber(record, first, last, complete));
}

// A count of record 1 in columns first..first+1; 0 when it is not a whole field of digits
// or lies outside 1..bound, which the caller refuses.
int16_t headerCount(const Record& record, int first, int bound) {
  bool complete = false;
  const double value = fieldNumber(record, first, first + 1, complete);
  if (!complete) return 0;
  const int16_t count = toInt16(value);
  return count >= 1 && count <= bound ? count : 0;
}

struct TableHeader {
  std::string name;
  TableGrids grids;
  int16_t timeCount = 0;
  Array1<float, maxTableTimes> times{};
};

// True when values[1..count] rise strictly.
bool ascending(const float* values, int count) {
  for (int i = 2; i <= count; ++i)
    if (!(values[i] > values[i - 1])) return false;
  return true;
}

// Reads records 1 to 5; refuses counts that are not numbers or exceed the arrays, lists
// that do not rise, and a file shorter than the ordinate records its counts promise.

int readTableHeader(RecordFile& file, TableHeader& header) {
  Record record{};
  if (int status = readRecord(file, 1, record)) return status;
  header.name = tableFileName(record);
  TableGrids& grids = header.grids;
  grids.travelCount = headerCount(record, 6, maxTableTravelTimes);
  grids.tcCount = headerCount(record, 9, maxTableTcValues);
  header.timeCount = headerCount(record, 12, maxTableTimes);
  grids.iaPCount = headerCount(record, 15, maxTableIaPValues);
  if (grids.travelCount == 0 || grids.tcCount == 0 || header.timeCount == 0 || grids.iaPCount == 0)
    return errTableCounts;
  const long needed =
      headerRecords + static_cast<long>(grids.tcCount) * grids.iaPCount * grids.travelCount;
  if (file.recordCount < needed) return errInputPastEnd;
  // A cut last record would read its missing ordinates as blanks, that is as zero flows.
  if (std::fseek(file.handle, 0, SEEK_END) != 0) return errDeviceIo;
  if (std::ftell(file.handle) < (needed - 1) * 128 + 4L * header.timeCount) return errInputPastEnd;

  if (int status = readRecord(file, 2, record)) return status;
  for (int r = 1; r <= grids.travelCount; ++r)
    grids.tableTravelValues[r] = fieldFloat(record, 5 * r - 4, 5 * r - 1);
  if (int status = readRecord(file, 3, record)) return status;
  for (int r = 1; r <= grids.tcCount; ++r)
    grids.tableTcValues[r] = fieldFloat(record, 5 * r - 4, 5 * r - 1);
  if (int status = readRecord(file, 4, record)) return status;
  for (int t = 1; t <= header.timeCount; ++t)
    header.times[t] = fieldFloat(record, 4 * t - 3, 4 * t);
  if (int status = readRecord(file, 5, record)) return status;
  for (int r = 1; r <= grids.iaPCount; ++r)
    grids.tableIaPValues[r] = fieldFloat(record, 5 * r - 4, 5 * r - 1);
  // The grid-point choice assumes ascending lists; any other order would pick the
  // wrong hydrograph without a word.
  if (!ascending(grids.tableTravelValues.data(), grids.travelCount) ||
      !ascending(grids.tableTcValues.data(), grids.tcCount) ||
      !ascending(header.times.data(), header.timeCount) ||
      !ascending(grids.tableIaPValues.data(), grids.iaPCount))
    return errTableOrder;
  return errNone;
}

}  // namespace

int tableRecordIndex(const TableGrids& grids, int tcIndex, int iaPIndex, int travelIndex) {
  return ((tcIndex - 1) * grids.iaPCount + (iaPIndex - 1)) * grids.travelCount + travelIndex;
}

int16_t recordOrdinate(const Record& record, int t) {
  bool complete = false;
  // Four columns hold at most 9999, so the value always fits.
  return toInt16(fieldNumber(record, 4 * t - 3, 4 * t, complete));
}

std::string tableFileName(const Record& firstRecord) {
  const std::string_view text(firstRecord.data(), firstRecord.size());
  const std::size_t comma = text.find(',');
  std::string name =
      upperCased(text.substr(0, comma == std::string_view::npos ? text.size() : comma + 1));
  const std::size_t blank = name.find(' ');
  if (blank != std::string::npos) name.resize(blank);
  return name;
}

void closeHydrographTable(HydrographTable& table) {
  if (table.file.handle != nullptr) closeRecords(table.file);
  table.file.handle = nullptr;
  table.isOpen = false;
  table.openTableType.clear();
}

int readUserDistribution(HydrographTable& table) {
  closeHydrographTable(table);
  table.grids = TableGrids{};
  table.userType = "    ";
  RecordFile file;
  if (!openRecordsOnDevices(configuredDevices(), "DISTRIB.RF", file)) return errNone;
  Record record{};
  const int status = readRecord(file, 1, record);
  if (status == errNone) {
    std::string name = upperCased(std::string_view(record.data(), 4));
    const std::size_t first = name.find_first_not_of(' ');
    // A blank name would match an empty type entry; it offers no user type.
    if (first != std::string::npos)
      table.userType = name.substr(first, name.find_last_not_of(' ') + 1 - first);
  }
  closeRecords(file);
  file.handle = nullptr;
  return status;
}

int openHydrographTable(HydrographTable& table, const std::string& type, int recordIndex) {
  const std::string typeName = upperCased(type);
  if (!table.isOpen || table.openTableType != typeName) {
    closeHydrographTable(table);
    const std::string fileName =
        typeName == table.userType ? std::string("DISTRIB.RF") : "TYPE" + typeName + ".TBL";
    if (!openRecordsOnDevices(configuredDevices(), fileName, table.file)) return errFileNotFound;
    table.isOpen = true;
    table.openTableType = typeName;
    TableHeader header;
    if (int status = readTableHeader(table.file, header)) {
      // A half-read header must not pass for an open table at the next request.
      closeHydrographTable(table);
      return status;
    }
    table.openTableType = header.name;
    table.grids = header.grids;
    shared.hydroTime = header.times;
    shared.hydroTimeCount = header.timeCount;
  }
  if (recordIndex > 0) {
    if (int status = readRecord(table.file, headerRecords + recordIndex, table.recordBuffer))
      return status;
  }
  return errNone;
}

std::string hydrographTableFailure(const std::string& type, int status) {
  if (status == errFileNotFound)
    return " File for distribution type " + upperCased(type) + " not on disk - type ignored ";
  return " Trouble reading hydrograph file, err= " + std::to_string(status);
}
