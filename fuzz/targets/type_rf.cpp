// TYPE.RF, the user's unit peak coefficients, and the unit peak read from them
// (Tc and Ia/P from the first two bytes).
#include <cmath>

#include "fuzz_support.h"
#include "fuzz_targets.h"
#include "hydrology/unit_peak.h"
#include "record/shared_data.h"

// Loads the file into the table, checks what either outcome must leave there, and computes a peak
// only from a table that has rows for the user's type.
void fuzzTypeRf(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  // Tc runs from 0.1 to 10.3 and so is never 0; Ia/P runs from 0 to just under 1.
  const float tc = 0.1f + static_cast<float>(input.byte()) / 25;
  const float iaRatio = static_cast<float>(input.byte()) / 256;
  shared = SharedProjectData{};
  freshFuzzDrive();
  writeFuzzFile("TYPE.RF", input.rest());
  UnitPeakTable table;
  const int status = loadUnitPeakTable(table);
  // Taken before the status is looked at, since the bounds hold for a refused file too.
  const int rows = table.iapRowCount[userRainTypeIndex];
  fuzzCheck(rows >= 0 && rows <= unitPeakMaxRows, "a row count outside 0..10");
  if (status != 0) {
    fuzzCheck(rows == 0 && table.userRainType == "    ", "a refused file left a user type");
    fuzzCheck(shared.message.empty(), "the reader wrote the message line");
    return;
  }
  // Equal neighbours fail as well; with fewer than two rows there is nothing to compare.
  for (int k = 2; k <= rows; ++k)
    fuzzCheck(table.iapTable[userRainTypeIndex][k].iaRatio >
                  table.iapTable[userRainTypeIndex][k - 1].iaRatio,
              "rows not in increasing Ia/P");
  fuzzCheck(table.userRainType.size() <= 5, "a long name kept whole");
  if (rows == 0) return;
  const float unitPeak = unitPeakDischarge(table, userRainTypeIndex, tc, iaRatio).unitPeak;
  fuzzCheck(std::isfinite(unitPeak), "a unit peak that is no finite number");
}
