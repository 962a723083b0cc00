#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "support/temp_drive.h"

// Hydrograph-table files in the 128-byte record layout, written by the tests.
//
//   TableContent table;                    // 3 Tc x 3 Ia/P x 4 travel times x 6 times
//   writeTableFile(drive, "TYPEII.TBL", tableRecords(table));
//
// Every ordinate is unique by default (fixtureOrdinate), so a wrong record or a wrong
// column shows in the value read.

/// Ordinate of time t in the hydrograph whose tableRecordIndex is index: 10 * index + t.
int fixtureOrdinate(int index, int t);

/// What a table file holds.
struct TableContent {
  std::string name = "II  ,";  // columns 1 to 5 of record 1
  std::vector<float> travelTimes{0.0f, 0.5f, 1.0f, 3.0f};
  std::vector<float> tcValues{0.1f, 0.5f, 2.0f};
  std::vector<float> times{11.0f, 12.0f, 12.5f, 13.0f, 14.0f, 20.0f};
  std::vector<float> iaPValues{0.125f, 0.375f, 0.5f};
  char separator = ',';  // written in the unread columns between values
  std::function<int(int index, int t)> ordinate = fixtureOrdinate;
};

/// The records of the file, 128 characters each: record 1 with the name and the counts,
/// records 2 to 5 with the lists, then the ordinates in tableRecordIndex order.
std::vector<std::string> tableRecords(const TableContent& table);

/// value right-aligned in width characters, with as many decimals as fit (".125", "12.5").
std::string tableFieldText(float value, int width);

/// Writes the records one after the other as fileName on the drive.
void writeTableFile(const TempDrive& drive, std::string_view fileName,
                    const std::vector<std::string>& records);
