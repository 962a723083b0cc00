// Hydrograph-table files. The first byte picks the file: even, TYPEII.TBL asked
// for as type "ii"; odd, DISTRIB.RF read as the user's type and then opened as
// its table. The next byte is an ordinate record to read. Once a header is
// accepted, every ordinate record its counts promise must be readable.
#include "hydrology/hydrograph_table.h"

#include <string>

#include "fuzz_support.h"
#include "fuzz_targets.h"
#include "platform/errors.h"
#include "record/shared_data.h"

void fuzzHydrographTable(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  const bool userFile = input.byte() % 2 != 0;
  const int recordIndex = input.byte();
  shared = SharedProjectData{};
  HydrographTable hydrographTable;
  freshFuzzDrive();
  writeFuzzFile(userFile ? "DISTRIB.RF" : "TYPEII.TBL", input.rest());

  readUserDistribution(hydrographTable);
  std::string type = "ii";
  if (userFile) {
    if (hydrographTable.userType == "    ") return;
    type = hydrographTable.userType;
  }
  // A refused header must leave the times of the table before it alone.
  constexpr int16_t earlierTimeCount = 7;
  shared.hydroTimeCount = earlierTimeCount;
  const int status = openHydrographTable(hydrographTable, type, 0);
  if (status != errNone) {
    fuzzCheck(!hydrographTable.isOpen, "a refused header left a table open");
    fuzzCheck(shared.hydroTimeCount == earlierTimeCount, "a refused header changed the times");
    fuzzCheck(shared.message.empty(), "the reader wrote the message line");
    return;
  }
  const TableGrids& grids = hydrographTable.grids;
  fuzzCheck(grids.travelCount >= 1 && grids.travelCount <= maxTableTravelTimes &&
                grids.tcCount >= 1 && grids.tcCount <= maxTableTcValues && grids.iaPCount >= 1 &&
                grids.iaPCount <= maxTableIaPValues && shared.hydroTimeCount >= 1 &&
                shared.hydroTimeCount <= maxTableTimes,
            "counts outside their bounds");
  // The header may rename the open table; requests go by that name from now on.
  const std::string openType = hydrographTable.openTableType;
  const int last = tableRecordIndex(grids, grids.tcCount, grids.iaPCount, grids.travelCount);
  fuzzCheck(openHydrographTable(hydrographTable, openType, last) == errNone,
            "a promised record is missing");
  for (int t = 1; t <= shared.hydroTimeCount; ++t) recordOrdinate(hydrographTable.recordBuffer, t);
  openHydrographTable(hydrographTable, openType, recordIndex);
  closeHydrographTable(hydrographTable);
}
