/*
 * Checks how a hydrograph table file is found, validated, kept open and read, and how the user's
 * own distribution file is recognised. The tests write fixed-column files to two scratch drives,
 * call openHydrographTable with a type and a hydrograph number, and look at the results. Number 0
 * reads the header alone; a higher number also puts that hydrograph into recordBuffer, where
 * recordOrdinate picks single values. Grids and open state live in the HydrographTable, while the
 * time points go to the global shared data, so both must be reset between tests. Errors come back
 * as a status, which hydrographTableFailure turns into text.
 */
#include "hydrology/hydrograph_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/errors.h"
#include "record/shared_data.h"
#include "support/drive_list.h"
#include "support/table_file_fixture.h"

namespace {

// The error number follows directly, as in "err= 62".
const std::string trouble = " Trouble reading hydrograph file, err= ";

// Two scratch drives T: and U: searched in that order; the table and the message start empty.
class HydrographTableTest : public testing::Test {
 protected:
  HydrographTable hydrographTable;
  void SetUp() override {
    shared = SharedProjectData{};
    useDriveList("TU");
    // Four blanks stand for no user distribution, so type names lead to the TYPE files.
    hydrographTable.userType = "    ";
    closeHydrographTable(hydrographTable);
    hydrographTable.grids = TableGrids{};
  }
  // Runs before the members are destroyed, so the file is closed while its scratch drive still
  // exists.
  void TearDown() override { closeHydrographTable(hydrographTable); }

  // Pads the text with blanks to the full record length and cuts off anything longer.
  Record recordOf(std::string_view text) {
    Record record;
    record.fill(' ');
    text.copy(record.data(), std::min(text.size(), record.size()));
    return record;
  }

  TempDrive first{'T'};
  TempDrive second{'U'};
};

TEST_F(HydrographTableTest, HeaderFillsGridsTimesAndCountsFromTheirColumns) {
  TableContent table;
  table.separator = '7';  // a separator read as a digit would change every value
  writeTableFile(first, "TYPEII.TBL", tableRecords(table));
  ASSERT_EQ(openHydrographTable(hydrographTable, "ii", 0), 0);
  const TableGrids& grids = hydrographTable.grids;
  EXPECT_TRUE(hydrographTable.isOpen);
  EXPECT_EQ(hydrographTable.openTableType, "II");
  ASSERT_EQ(grids.travelCount, 4);
  ASSERT_EQ(grids.tcCount, 3);
  ASSERT_EQ(grids.iaPCount, 3);
  ASSERT_EQ(shared.hydroTimeCount, 6);
  // The grids count from 1 and the fixture's vectors from 0, hence the r - 1.
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(grids.tableTravelValues[r], table.travelTimes[r - 1]);
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(grids.tableTcValues[r], table.tcValues[r - 1]);
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(grids.tableIaPValues[r], table.iaPValues[r - 1]);
  for (int t = 1; t <= 6; ++t) EXPECT_EQ(shared.hydroTime[t], table.times[t - 1]);
  EXPECT_EQ(shared.message, "");
}

TEST_F(HydrographTableTest, RecordIndexExampleReadsRecord66) {
  // nTc 10, nIaP 3, nTt 12: Tc index 2, Ia/P index 3, travel index 1 is record 5 + 61.
  TableContent table;
  table.tcValues = {.1f, .2f, .3f, .4f, .5f, .75f, 1.f, 1.25f, 1.5f, 2.f};
  table.iaPValues = {.1f, .3f, .5f};
  table.travelTimes = {0.f, .1f, .2f, .3f, .4f, .5f, .75f, 1.f, 1.5f, 2.f, 2.5f, 3.f};
  writeTableFile(first, "TYPEII.TBL", tableRecords(table));
  ASSERT_EQ(openHydrographTable(hydrographTable, "II", 0), 0);
  // Travel time varies fastest, then Ia/P, then Tc: (2 - 1) * 3 * 12 + (3 - 1) * 12 + 1 = 61. The
  // last hydrograph is 10 * 3 * 12 = 360.
  EXPECT_EQ(tableRecordIndex(hydrographTable.grids, 2, 3, 1), 61);
  ASSERT_EQ(openHydrographTable(hydrographTable, "II", 61), 0);
  for (int t = 1; t <= 6; ++t)
    EXPECT_EQ(recordOrdinate(hydrographTable.recordBuffer, t), fixtureOrdinate(61, t));
  // The last hydrograph is the last record of the file.
  ASSERT_EQ(openHydrographTable(hydrographTable, "II", 360), 0);
  EXPECT_EQ(recordOrdinate(hydrographTable.recordBuffer, 6), fixtureOrdinate(360, 6));
}

TEST_F(HydrographTableTest, TimeCountDecidesHowManyColumnsOfRecordFourAreRead) {
  for (int count : {24, 32}) {
    SCOPED_TRACE(count);
    TableContent table;
    table.times.clear();
    for (int t = 1; t <= count; ++t) table.times.push_back(10.f + t * .5f);
    std::vector<std::string> records = tableRecords(table);
    // Each time takes four columns, so 24 times end at column 96. The nines behind them would show
    // up as extra times if the count were ignored.
    if (count == 24) records[3].replace(96, 32, std::string(32, '9'));  // columns 97-128
    writeTableFile(first, "TYPEII.TBL", records);
    // Cleared so that a value in hydroTime[25] can only come from the file just read, not from an
    // earlier pass.
    shared.hydroTime = {};
    closeHydrographTable(hydrographTable);
    ASSERT_EQ(openHydrographTable(hydrographTable, "II", 1), 0);
    EXPECT_EQ(shared.hydroTimeCount, count);
    EXPECT_EQ(shared.hydroTime[count], 10.f + count * .5f);
    if (count == 24) {
      EXPECT_EQ(shared.hydroTime[25], 0.f);
    }
    EXPECT_EQ(recordOrdinate(hydrographTable.recordBuffer, count), fixtureOrdinate(1, count));
  }
}

// An open table is reused when the name in its first record equals the type asked for. "II  ,"
// yields "II" and matches; "II," keeps its comma, so the file is opened anew.
TEST_F(HydrographTableTest, PaddedNameKeepsTheFileOpenAndAnUnpaddedOneReopensIt) {
  struct Case {
    const char* name;
    bool reused;
  };
  for (const Case& c : {Case{"II  ,", true}, Case{"II,", false}}) {
    SCOPED_TRACE(c.name);
    TableContent table;
    table.name = c.name;
    writeTableFile(first, "TYPEII.TBL", tableRecords(table));
    closeHydrographTable(hydrographTable);
    ASSERT_EQ(openHydrographTable(hydrographTable, "II", 0), 0);
    std::filesystem::remove(first.path() + "/TYPEII.TBL");
    // The later call must be judged without any text left from the first open.
    shared.message.clear();
    // An open file survives its removal, so only a reopen can fail here.
    const int status = openHydrographTable(hydrographTable, "II", 5);
    if (c.reused) {
      EXPECT_EQ(status, 0);
      EXPECT_EQ(recordOrdinate(hydrographTable.recordBuffer, 1), fixtureOrdinate(5, 1));
    } else {
      EXPECT_NE(status, 0);
      EXPECT_EQ(hydrographTableFailure("II", status),
                " File for distribution type II not on disk - type ignored ");
    }
  }
}

TEST_F(HydrographTableTest, FirstDeviceHoldingTheFileWins) {
  TableContent table;
  table.times = {1.f, 2.f};
  writeTableFile(second, "TYPEII.TBL", tableRecords(table));
  ASSERT_EQ(openHydrographTable(hydrographTable, "II", 0), 0);  // T: has no copy: U: is used
  EXPECT_EQ(shared.hydroTime[2], 2.f);
  table.times = {5.f, 6.f};
  writeTableFile(first, "TYPEII.TBL", tableRecords(table));
  // Forces a new search of the drives; a table still open from U: could otherwise be reused and
  // the copy on T: never seen.
  closeHydrographTable(hydrographTable);
  ASSERT_EQ(openHydrographTable(hydrographTable, "II", 0), 0);
  EXPECT_EQ(shared.hydroTime[2], 6.f);
}

// The old table is closed even though the new one cannot be opened, so a caller cannot go on
// reading type II by mistake. The status alone reports the failure: shared.message stays empty,
// and the text shows the type in capitals.
TEST_F(HydrographTableTest, MissingFileClosesTheOpenTableAndNamesTheType) {
  writeTableFile(first, "TYPEII.TBL", tableRecords(TableContent{}));
  ASSERT_EQ(openHydrographTable(hydrographTable, "II", 0), 0);
  const int status = openHydrographTable(hydrographTable, "iii", 0);
  EXPECT_EQ(status, errFileNotFound);
  EXPECT_EQ(hydrographTableFailure("iii", status),
            " File for distribution type III not on disk - type ignored ");
  EXPECT_EQ(shared.message, "");
  EXPECT_FALSE(hydrographTable.isOpen);
}

TEST_F(HydrographTableTest, MalformedFilesAreRefusedWithTheTroubleMessage) {
  struct Case {
    const char* what;
    std::function<void(std::vector<std::string>&)> spoil;
    int error;
  };
  // Overwrites two characters of the first record from a 1-based column. The counts of travel
  // times, Tc values, time points and Ia/P values start at columns 6, 9, 12 and 15.
  const auto setField = [](int column, const char* text) {
    return [=](std::vector<std::string>& records) { records[0].replace(column - 1, 2, text); };
  };
  // The count limits are probed just above their top: 33 time points fail here while 32 are read
  // in the test of record four. The short files fail although only the header is asked for, so
  // opening also checks that the last hydrograph is complete: six ordinates need 24 columns, and
  // the cut leaves 20.
  const Case cases[] = {
      {"21 travel times", setField(6, "21"), errTableCounts},
      {"21 Tc values", setField(9, "21"), errTableCounts},
      {"33 time points", setField(12, "33"), errTableCounts},
      {"6 Ia/P values", setField(15, " 6"), errTableCounts},
      {"no time points", setField(12, " 0"), errTableCounts},
      {"blank Tc count", setField(9, "  "), errTableCounts},
      {"letter as a count", setField(6, " x"), errTableCounts},
      {"count with a letter behind", setField(15, "3x"), errTableCounts},
      {"last hydrograph missing", [](std::vector<std::string>& records) { records.pop_back(); },
       errInputPastEnd},
      {"last hydrograph cut inside its ordinates",
       [](std::vector<std::string>& records) { records.back().resize(20); }, errInputPastEnd},
      {"header only", [](std::vector<std::string>& records) { records.resize(5); },
       errInputPastEnd},
      {"empty file", [](std::vector<std::string>& records) { records.clear(); }, errInputPastEnd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> records = tableRecords(TableContent{});
    c.spoil(records);
    writeTableFile(first, "TYPEII.TBL", records);
    closeHydrographTable(hydrographTable);
    shared.hydroTime = {};
    // Marker values that a refused file must leave alone, which shows that the times are not
    // stored before the whole file has passed.
    shared.hydroTime[1] = 99.f;
    shared.hydroTimeCount = 1;
    for (int attempt = 1; attempt <= 2; ++attempt) {  // a refused header is never reused
      const int status = openHydrographTable(hydrographTable, "II", 0);
      EXPECT_EQ(status, c.error);
      EXPECT_EQ(hydrographTableFailure("II", status), trouble + std::to_string(c.error));
      EXPECT_FALSE(hydrographTable.isOpen);
    }
    EXPECT_EQ(shared.hydroTimeCount, 1);
    EXPECT_EQ(shared.hydroTime[1], 99.f);
  }
}

TEST_F(HydrographTableTest, ListsOutOfOrderAreRefused) {
  struct Case {
    const char* what;
    std::function<void(TableContent&)> spoil;
  };
  // Values must rise strictly: a repeated Ia/P of 0.375 is refused like a step backwards. The
  // counts are right in each case, so it is the order check that fails.
  const Case cases[] = {
      {"Tc values",
       [](TableContent& t) {
         t.tcValues = {0.5f, 0.1f, 2.0f};
       }},
      {"travel times",
       [](TableContent& t) {
         t.travelTimes = {0.0f, 1.0f, 0.5f, 3.0f};
       }},
      {"repeated Ia/P",
       [](TableContent& t) {
         t.iaPValues = {0.125f, 0.375f, 0.375f};
       }},
      {"times", [](TableContent& t) { t.times = {11.0f, 12.0f, 12.5f, 12.0f, 14.0f, 20.0f}; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TableContent table;
    c.spoil(table);
    writeTableFile(first, "TYPEII.TBL", tableRecords(table));
    closeHydrographTable(hydrographTable);
    const int status = openHydrographTable(hydrographTable, "II", 0);
    EXPECT_EQ(status, errTableOrder);
    EXPECT_EQ(hydrographTableFailure("II", status), trouble + std::to_string(errTableOrder));
    EXPECT_FALSE(hydrographTable.isOpen);
  }
}

// Asking for a hydrograph beyond the end is an error of that request, not of the table: 4 * 3 * 3
// = 36 exist, 37 fails, and 36 can still be read afterwards without a new header check.
TEST_F(HydrographTableTest, FailedOrdinateReadKeepsTheTableOpen) {
  writeTableFile(first, "TYPEII.TBL", tableRecords(TableContent{}));
  ASSERT_EQ(openHydrographTable(hydrographTable, "II", 0), 0);
  const int status = openHydrographTable(hydrographTable, "II", 37);
  EXPECT_EQ(status, errInputPastEnd);  // 36 hydrographs in the file
  EXPECT_EQ(hydrographTableFailure("II", status), trouble + "62");
  EXPECT_TRUE(hydrographTable.isOpen);
  EXPECT_EQ(openHydrographTable(hydrographTable, "II", 36), 0);
  EXPECT_EQ(recordOrdinate(hydrographTable.recordBuffer, 1), fixtureOrdinate(36, 1));
}

TEST_F(HydrographTableTest, CountWrittenWithAPointIsItsWholeNumber) {
  // A count of "2." is 2; the fixture's remaining records then exceed what is needed.
  std::vector<std::string> records = tableRecords(TableContent{});
  records[0].replace(14, 2, "2.");
  writeTableFile(first, "TYPEII.TBL", records);
  ASSERT_EQ(openHydrographTable(hydrographTable, "II", 0), 0);
  // Two Ia/P values need 4 * 3 * 2 = 24 hydrographs; the 36 in the file are more than enough, and
  // a longer file is accepted.
  EXPECT_EQ(hydrographTable.grids.iaPCount, 2);
}

// Reading stops at the first character that cannot continue the number, so "7x 9" gives 7 and
// "ab12" gives 0. Halves go to the even neighbour: 12.5 to 12, 13.5 to 14.
TEST(RecordOrdinate, ReadsFourColumnsAsTheLeadingNumberRoundedHalfToEven) {
  struct Case {
    const char* field;
    int16_t value;
  };
  const Case cases[] = {
      {"  12", 12}, {"12.5", 12},   {"13.5", 14}, {"    ", 0}, {"7x 9", 7},
      {"-3  ", -3}, {"9999", 9999}, {" .6 ", 1},  {"1.2.", 1}, {"ab12", 0},
  };
  for (const Case& c : cases) {
    Record record;
    record.fill('8');  // the neighbouring fields must not be read
    // Ordinate t starts at offset 4 * (t - 1), so the second one fills offsets 4 to 7.
    std::string_view(c.field).copy(record.data() + 4, 4);
    EXPECT_EQ(recordOrdinate(record, 2), c.value) << '"' << c.field << '"';
  }
}

// Whichever comes first ends the name: a comma, which is kept, or a blank, which is not. So "ii,4"
// gives "II," but "II  , 4" gives "II", and a leading blank gives an empty name. Letters are
// turned into capitals.
TEST_F(HydrographTableTest, NameIsTextUpToTheFirstCommaOrBeforeItsFirstBlank) {
  struct Case {
    const char* record;
    const char* name;
  };
  const Case cases[] = {
      {"II  , 4, 3, 6, 3", "II"}, {"ii,4", "II,"}, {"USER, 4", "USER,"}, {"A B,", "A"},
      {"IA   4, 3", "IA"},        {" II,", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(tableFileName(recordOf(c.record)), c.name) << c.record;
}

TEST_F(HydrographTableTest, UserDistributionNameIsItsFirstFourCharactersTrimmed) {
  struct Case {
    const char* content;
    const char* userType;
    const char* message;
  };
  // The first four characters of " ab , 4" are " ab ", which trims to "AB". Four blanks stay as
  // they are, the same value as no user distribution, and an empty file gives that value together
  // with an error status.
  const Case cases[] = {
      {"user, 4, 3, 6, 3", "USER", ""},
      {" ab , 4", "AB", ""},
      {"    , 4", "    ", ""},
      {"", "    ", " Error reading DISTRIB.RF file - data ignored "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    first.write("DISTRIB.RF", c.content);
    const int status = readUserDistribution(hydrographTable);
    EXPECT_EQ(hydrographTable.userType, c.userType);
    EXPECT_EQ(status == errNone ? "" : distributionFileReadError, std::string(c.message));
    EXPECT_EQ(shared.message, "");
  }
  std::filesystem::remove(first.path() + "/DISTRIB.RF");
  // A name left from an earlier read must not outlive its file, so a missing DISTRIB.RF resets the
  // type to blanks.
  hydrographTable.userType = "XX";
  readUserDistribution(hydrographTable);
  EXPECT_EQ(hydrographTable.userType, "    ");
}

TEST_F(HydrographTableTest, UserTypeSelectsDistribRfOverATypeFileOfTheSameName) {
  TableContent user;
  // The trailing blank ends the name before the separator, so it is read as "USER" without a
  // comma.
  user.name = "USER ";
  user.times = {1.f, 2.f};
  // The user's file lies on the drive searched last and the rival on the first, so drive order
  // alone would pick the wrong one. The first time point tells them apart: 1 from DISTRIB.RF, 7
  // from TYPEUSER.TBL.
  writeTableFile(second, "DISTRIB.RF", tableRecords(user));
  TableContent other;
  other.times = {7.f, 8.f};
  writeTableFile(first, "TYPEUSER.TBL", tableRecords(other));
  readUserDistribution(hydrographTable);
  ASSERT_EQ(hydrographTable.userType, "USER");
  ASSERT_EQ(openHydrographTable(hydrographTable, "user", 0), 0);
  EXPECT_EQ(shared.hydroTime[1], 1.f);
  EXPECT_EQ(hydrographTable.openTableType, "USER");
}

}  // namespace
