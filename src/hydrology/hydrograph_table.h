#pragma once

#include <cstdint>
#include <string>

#include "platform/dos_files.h"
#include "platform/one_based.h"

// Hydrograph-table files: one file of 128-byte records per rainfall
// distribution ("TYPE" + type + ".TBL", or DISTRIB.RF for the user's own type).
// Record 1 holds the name and the four counts, records 2 to 5 the travel-time,
// Tc, hydrograph-time and Ia/P lists, and every later record the ordinates of
// one grid point.

constexpr int maxTableTravelTimes = 20;
constexpr int maxTableTcValues = 20;
constexpr int maxTableTimes = 32;
constexpr int maxTableIaPValues = 5;

/// Error number of a header whose counts are not numbers or lie outside their bounds.
constexpr int errTableCounts = 5;
/// Error number of a header whose Tc, travel-time, Ia/P or time list is not ascending.
constexpr int errTableOrder = 8;

/// The grids of an open table: records 2, 3 and 5, each list ascending.
struct TableGrids {
  int16_t travelCount = 0;                                 // nTt
  int16_t tcCount = 0;                                     // nTc
  int16_t iaPCount = 0;                                    // nIaP
  Array1<float, maxTableTravelTimes> tableTravelValues{};  // hours to the outlet
  Array1<float, maxTableTcValues> tableTcValues{};         // hours
  Array1<float, maxTableIaPValues> tableIaPValues{};       // ratios
};

/// What the tabular procedure keeps of the open table file, and the name of the
/// user-supplied distribution (DISTRIB.RF), four blanks when there is none.
struct HydrographTable {
  std::string userType = "    ";
  bool isOpen = false;
  std::string openTableType;  // name from record 1, decides whether a request reuses the file
  TableGrids grids;
  Record recordBuffer{};  // the last ordinate record read
  RecordFile file;
};

/// Record number of the hydrograph for 1-based grid indexes, less the five header records:
/// ((kTc - 1) * nIaP + (kIaP - 1)) * nTt + kTt.
int tableRecordIndex(const TableGrids& grids, int tcIndex, int iaPIndex, int travelIndex);

/// Ordinate t (1..32) of an ordinate record: columns 4t-3 to 4t, rounded to an integer
/// with halves to even; a blank field reads 0.
int16_t recordOrdinate(const Record& record, int t);

/// Name of a table file from its record 1: the text up to and including the first comma,
/// upper-cased, or the part before its first blank when it holds one.
std::string tableFileName(const Record& firstRecord);

/// Closes the open table file of table, if any; no table is open afterwards.
void closeHydrographTable(HydrographTable& table);

/// Empties table and sets its userType from DISTRIB.RF on the first device that holds it
/// (four blanks without one or with a blank name). Returns 0, or the error number of a
/// failed read, for which the caller shows distributionFileReadError.
int readUserDistribution(HydrographTable& table);

/// The message of a DISTRIB.RF that readUserDistribution could not read.
inline constexpr const char* distributionFileReadError =
    " Error reading DISTRIB.RF file - data ignored ";

/// Makes the table of rainfall type `type` (upper-cased here) the open one of table: the
/// file is DISTRIB.RF when the type is table.userType, else "TYPE" + type + ".TBL". Reads its
/// header unless that table is already open, then reads ordinate record 5 + recordIndex into
/// the record buffer when recordIndex > 0. Returns 0, errFileNotFound when no device holds
/// the file, or the error number of the failed read (hydrographTableFailure names it). A
/// header that cannot be read whole leaves no table open and `hydroTime`, `hydroTimeCount`
/// and the grids as they were.
int openHydrographTable(HydrographTable& table, const std::string& type, int recordIndex);

/// The message for openHydrographTable's failure status on type: the type not on disk, or
/// the trouble reading its file.
std::string hydrographTableFailure(const std::string& type, int status);
