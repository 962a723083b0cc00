/*
 * Checks reading a user rainfall type from TYPE.RF into slot userRainTypeIndex of the unit peak
 * table. The file gives a name, a row count and then rows of Ia/P, C0, C1 and C2;
 * loadUnitPeakTable looks for it along shared.driveList and returns 0 also when there is none.
 * After a refused file the name is blank and the row count 0, and findRainType and
 * unitPeakDischarge then treat the type as absent. Changes to files or to the drive list take
 * effect at the next load.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "hydrology/unit_peak.h"
#include "record/shared_data.h"
#include "support/drive_list.h"
#include "support/temp_drive.h"

namespace {

// Two scratch directories mapped as drives Q: and R:, searched in that order.
class TypeRfFile : public testing::Test {
 protected:
  void SetUp() override {
    shared = SharedProjectData{};
    useDriveList("QR");
  }
  void TearDown() override { shared = SharedProjectData{}; }
  // Run after good and bad files alike, because the four standard types share the table with the
  // user type and must not be disturbed by it.
  void expectStandardTypesIntact() {
    EXPECT_EQ(table.iapRowCount[1], 8);
    EXPECT_EQ(table.iapRowCount[2], 5);
    EXPECT_EQ(table.iapRowCount[3], 6);
    EXPECT_EQ(table.iapRowCount[4], 6);
  }

  TempDrive drives[2]{TempDrive('Q'), TempDrive('R')};
  UnitPeakTable table;
};

TEST_F(TypeRfFile, AbsentEverywhereGivesNoUserTypeSilently) {
  EXPECT_EQ(loadUnitPeakTable(table), 0);
  expectStandardTypesIntact();
  EXPECT_EQ(table.userRainType, "    ");
  EXPECT_EQ(table.iapRowCount[userRainTypeIndex], 0);
  EXPECT_EQ(shared.message, "");
}

TEST_F(TypeRfFile, ReadsNameCountAndRows) {
  drives[0].write("TYPE.RF",
                  "X1,2\r\n0.1,2.5,-0.6,-0.1\r\n0.5,2.2,-0.5,0\r\nanything after the rows\r\n");
  // The count of 2 ends the reading, so the text after the second row is not taken as data.
  EXPECT_EQ(loadUnitPeakTable(table), 0);
  expectStandardTypesIntact();
  EXPECT_EQ(table.userRainType, "X1");
  ASSERT_EQ(table.iapRowCount[userRainTypeIndex], 2);
  const UnitPeakRow& second = table.iapTable[userRainTypeIndex][2];
  EXPECT_FLOAT_EQ(second.iaRatio, 0.5f);
  EXPECT_FLOAT_EQ(second.c0, 2.2f);
  EXPECT_FLOAT_EQ(second.c1, -0.5f);
  EXPECT_FLOAT_EQ(second.c2, 0.0f);
  EXPECT_EQ(findRainType(table, "X1"), userRainTypeIndex);
  // At Tc = 1 h the logarithm of Tc is 0, so C1 and C2 drop out and the first row leaves 10^2.5,
  // about 316.
  EXPECT_FLOAT_EQ(unitPeakDischarge(table, userRainTypeIndex, 1.0f, 0.1f).unitPeak,
                  std::pow(10.0f, 2.5f));
  EXPECT_EQ(shared.message, "");
}

TEST_F(TypeRfFile, FirstDeviceInTheListWins) {
  // Here the row follows the count on the same line: values are read one after another, and a line
  // end separates them just as a comma does.
  drives[1].write("TYPE.RF", "LATE,1,0.3,2,0,0\n");
  EXPECT_EQ(loadUnitPeakTable(table), 0);
  EXPECT_EQ(table.userRainType, "LATE") << "found on the second device";
  drives[0].write("TYPE.RF", "EARLY,1,0.3,2,0,0\n");
  EXPECT_EQ(loadUnitPeakTable(table), 0);
  EXPECT_EQ(table.userRainType, "EARLY");
  // An unmapped device before them is passed over.
  shared.driveList[1] = "M:";
  shared.driveList[2] = "R:";
  EXPECT_EQ(loadUnitPeakTable(table), 0);
  EXPECT_EQ(table.userRainType, "LATE");
}

// The field holds four characters, so a longer name loads but is never chosen;
// what is kept of it is short, however long it was.
TEST_F(TypeRfFile, NameLongerThanFourCharactersLoadsButCannotBeChosen) {
  for (const std::string& name : {std::string("LONGTYPE"), std::string(1 << 20, 'N')}) {
    SCOPED_TRACE(name.size());
    drives[0].write("TYPE.RF", "\"" + name + "\",1\n0.3,2,0,0\n");
    EXPECT_EQ(loadUnitPeakTable(table), 0);
    EXPECT_EQ(shared.message, "");
    // Five characters are kept so that the name still differs from a four-character entry; cut to
    // four, LONGTYPE would be found as LONG.
    EXPECT_EQ(table.userRainType, name.substr(0, 5));
    EXPECT_EQ(table.iapRowCount[userRainTypeIndex], 1);
    EXPECT_EQ(findRainType(table, name.substr(0, 4)), 0);
  }
}

TEST_F(TypeRfFile, BadFilesGiveTheMessageAndNoUserType) {
  const struct {
    const char* what;
    const char* text;
  } cases[] = {
      {"empty file", ""},
      {"no count", "X1\n"},
      {"zero rows", "X1,0\n"},
      {"more than 10 rows", "X1,11\n"},
      {"count not whole", "X1,1.5\n0.3,2,0,0\n"},
      {"count not a number", "X1,two\n0.3,2,0,0\n"},
      {"ends early", "X1,3\n0.1,2,0,0\n0.3,2,0,0\n"},
      {"ends inside a row", "X1,1\n0.1,2,0\n"},
      {"coefficient not a number", "X1,1\n0.1,2,x,0\n"},
      {"rows out of order", "X1,2\n0.5,2,0,0\n0.1,2,0,0\n"},
      {"two rows at one Ia/P", "X1,2\n0.3,2,0,0\n0.3,2,0,0\n"},
      // Coefficients whose unit peak is no finite number.
      {"unit peak beyond the singles", "X1,1\n0.1,40,0,0\n"},
      {"huge coefficients", "X1,2\n0.1,1e30,1e30,1e30\n0.5,2,0,0\n"},
      {"coefficient beyond the singles", "X1,1\n0.1,2,1e39,0\n"},
      {"Ia/P beyond the singles", "X1,2\n-1e39,2,0,0\n1e39,2,0,0\n"},
      {"Ia/P no ratio", "X1,2\n0.1,2,0,0\n7,2,0,0\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    shared.message.clear();
    drives[0].write("TYPE.RF", c.text);
    EXPECT_NE(loadUnitPeakTable(table), 0);
    EXPECT_EQ(shared.message, "");
    EXPECT_EQ(table.userRainType, "    ");
    EXPECT_EQ(table.iapRowCount[userRainTypeIndex], 0);
    EXPECT_EQ(findRainType(table, "X1"), 0);
    // The result must be 0 even where the first rows were valid, as in the file that ends early:
    // rows read before the failure must not become usable.
    EXPECT_EQ(unitPeakDischarge(table, userRainTypeIndex, 1.0f, 0.3f).unitPeak, 0.0f);
    expectStandardTypesIntact();
  }
}

// The table is built anew on each load: a user type read earlier goes when
// the file has gone.
TEST_F(TypeRfFile, ReloadForgetsARemovedFile) {
  drives[0].write("TYPE.RF", "X1,1\n0.3,2,0,0\n");
  EXPECT_EQ(loadUnitPeakTable(table), 0);
  EXPECT_EQ(table.userRainType, "X1");
  std::filesystem::remove(drives[0].path() + "/TYPE.RF");
  // The same table object is loaded again, so X1 would survive if the load merely filled in what
  // it finds.
  EXPECT_EQ(loadUnitPeakTable(table), 0);
  EXPECT_EQ(table.userRainType, "    ");
  EXPECT_EQ(table.iapRowCount[userRainTypeIndex], 0);
}

}  // namespace
