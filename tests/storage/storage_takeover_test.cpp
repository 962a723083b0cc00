/*
 * Checks how the storage fields take over area, rainfall type, runoff and curve number that other
 * methods left in the shared record. The tests plant source fields, call takeOverOtherMethod or
 * takeOverCurveNumber, then compare the returned refusal text and the storage fields, with the
 * marks where they matter. An empty return means nothing was refused. The area is expected in
 * acres whatever the unit code says, so 2 square miles read as 1280 with code 2.
 */
#include "storage/storage_takeover.h"

#include <gtest/gtest.h>

#include <string>

#include "storage/storage_fields.h"
#include "storage/storage_record.h"

namespace {

using StorageTakeOver = StorageRecordTest;

TEST_F(StorageTakeOver, GraphicalAreaAndType) {
  shared.graphicState = 1;
  shared.graphicArea = 1280;
  shared.graphicAreaUnits = 2;
  shared.rainTypeName = "IA";
  shared.tabularState = 2;  // never together with graphical data; the graphical ones win
  EXPECT_EQ(takeOverOtherMethod(table), "");
  EXPECT_EQ(shared.storageArea, 1280);
  EXPECT_EQ(shared.storageAreaUnits, 2);
  EXPECT_EQ(shared.storageTypeName, "IA");
  EXPECT_EQ(shared.storageTypeIndex, 2);
  EXPECT_EQ(shared.storageRunoffMode, 0);

  // A graphical user type that VOLUME.RF does not have is refused as if typed.
  shared.storageTypeName = "II";
  shared.rainTypeName = "X1";
  EXPECT_EQ(takeOverOtherMethod(table), " Rainfall type is not one available - entry ignored ");
  EXPECT_EQ(shared.storageTypeName, "II");
}

TEST_F(StorageTakeOver, TabularWatershedAndItsComputedResults) {
  struct Case {
    int16_t state;
    float runoff, inflow;
    int16_t runoffMode;
  };
  // Two subareas of 0.5 and 1.5 sq mi with 2 and 4 inches: 3.5 inches on average. A third
  // row whose name was emptied is no part of the watershed.
  const Case cases[] = {{1, 0, 0, 0}, {2, 3.5f, 850, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    // Both cases run inside one test, so the record is emptied by hand; otherwise values taken
    // over in state 1 would still stand when state 2 is checked.
    SetUp();
    shared.tabularState = c.state;
    shared.tabArea[1] = 0.5f;
    shared.tabArea[2] = 1.5f;
    shared.tabRunoff[1] = 2;
    shared.tabRunoff[2] = 4;
    shared.subareaName[1] = "West";
    shared.subareaName[2] = "East";
    // Were this row counted, the total would be 9 square miles (5760 acres) instead of 2 (1280),
    // and the mean runoff about 7.8 inches.
    shared.tabArea[3] = 7;
    shared.tabRunoff[3] = 9;
    // The peak index picks the ordinate of row 11 that becomes the inflow, so 3 leads to the 850
    // at [11][3].
    shared.hydroPeakIndex[11] = 3;
    shared.hydroFlow[11][3] = 850;
    shared.tabFrequency = "25";
    shared.tabRainType = "III";
    shared.storageRain24 = 5;
    shared.storageCN = 80;
    // Both marks start set, so the blanks expected below show that the call cleared them.
    setStorageMark(storageAreaMark, '*');
    setStorageMark(storageCNMark, '*');
    EXPECT_EQ(takeOverOtherMethod(table), "");
    EXPECT_EQ(shared.storageAreaUnits, 2);
    EXPECT_EQ(shared.storageArea, 1280);
    EXPECT_EQ(shared.storageFrequency, "25");
    EXPECT_EQ(shared.storageTypeIndex, 4);
    EXPECT_EQ(storageMark(storageAreaMark), ' ');
    EXPECT_EQ(storageMark(storageCNMark), ' ');
    EXPECT_FLOAT_EQ(shared.storageRunoff, c.runoff);
    EXPECT_FLOAT_EQ(shared.storagePeakInflow, c.inflow);
    EXPECT_EQ(shared.storageRunoffMode, c.runoffMode);
    // Taking the computed runoff zeroes the curve number; in state 1 the 80 stays, though its mark
    // is cleared.
    EXPECT_EQ(shared.storageCN, c.state == 2 ? 0 : 80);
  }
}

TEST_F(StorageTakeOver, CurveNumberSlot11) {
  struct Case {
    const char* name;
    bool returned;
    int16_t areaUnits;
    float area;
    int16_t cn;
    float storageArea;
    int16_t storageUnits;
    char areaMark, cnMark;
    const char* refusal;
  };
  // The expected area is in acres: 1.5 square miles times 640 gives 960. Curve numbers from 40 to
  // 98 are accepted. Area and number are judged separately, so refusing one still lets the other
  // through.
  const Case cases[] = {
      {"acres", true, 1, 120, 80, 120, 1, '*', '*', ""},
      {"square miles", true, 2, 1.5f, 80, 960, 2, '*', '*', ""},
      {"percent carries no area", true, 3, 100, 80, 50, 1, ' ', '*', ""},
      {"too large", true, 1, 10000, 80, 0, 0, ' ', '*',
       " Acreage returned from RCN to large, value ignored "},
      {"CN out of range", true, 1, 120, 39, 120, 1, '*', ' ', ""},
      {"lowest CN", true, 1, 120, 40, 120, 1, '*', '*', ""},
      {"highest CN", true, 1, 120, 98, 120, 1, '*', '*', ""},
      {"CN above the range", true, 1, 120, 99, 120, 1, '*', ' ', ""},
      // Entered from the menu only the CN is taken.
      {"not returned", false, 1, 120, 80, 50, 1, '*', '*', ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // An earlier area of 50 acres with a volume lets the checks tell a replaced area from one left
    // alone.
    shared.storageArea = 50;
    shared.storageAreaUnits = 1;
    shared.storageRoutingMode = 3;
    shared.storageVolumeAcreFeet = 4;
    shared.areaUnits = c.areaUnits;
    shared.subareaArea[11] = c.area;
    shared.subareaCN[11] = c.cn;
    setStorageMark(storageAreaMark, '*');
    setStorageMark(storageCNMark, '*');
    EXPECT_EQ(takeOverCurveNumber(c.returned), c.refusal);
    EXPECT_FLOAT_EQ(shared.storageArea, c.storageArea);
    EXPECT_EQ(shared.storageAreaUnits, c.storageUnits);
    EXPECT_EQ(storageMark(storageAreaMark), c.areaMark);
    EXPECT_EQ(storageMark(storageCNMark), c.cnMark);
    // The mark shows whether the number was taken: 39 and 99 leave both the number and the runoff
    // mode at 0.
    EXPECT_EQ(shared.storageCN, c.cnMark == '*' ? c.cn : 0);
    EXPECT_EQ(shared.storageRunoffMode, c.cnMark == '*' ? 1 : 0);
    // A volume given for another area is dropped with it.
    const bool areaKept = c.storageArea == 50;
    EXPECT_EQ(shared.storageRoutingMode, areaKept ? 3 : 0);
    EXPECT_EQ(shared.storageVolumeAcreFeet, areaKept ? 4 : 0);
  }
}

}  // namespace
