/*
 * Runs computeComposite against a small synthetic hydrograph table and checks what it returns and
 * what it leaves in the global shared record. The fixture resets that record, writes the table to
 * a temporary drive and opens it, and a test then fills the subarea slots and computes. Results
 * come back through shared: one row of flows per subarea, the composite in row 11, and the times,
 * Ia/P values, peak indexes and marks that led to them. With 1 inch of rain on CN 100 and an area
 * of 1, the flows equal the table ordinates, so expected rows can be written as record numbers.
 * Tests that need other ordinates write a table of their own before computing.
 */
#include "hydrology/composite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "hydrology/runoff.h"
#include "record/shared_data.h"
#include "support/drive_list.h"
#include "support/table_file_fixture.h"

namespace {

// The default fixture table: Tc .1 .5 2, travel times 0 .5 1 3, Ia/P .125 .375 .5, six
// times; ordinate t of the hydrograph with record index i is 10 i + t.
constexpr int timeCount = 6;

// All three indexes and the result count from 1, with the travel time varying fastest. Tc .5, the
// first Ia/P column and travel time 0 give ((2 - 1) * 3 + 0) * 4 + 1 = 13, whose ordinates are 131
// to 136. One Ia/P column further is four records on, hence 40 more in each ordinate.
int recordIndex(int tcIndex, int iaPIndex, int travelIndex) {
  return ((tcIndex - 1) * 3 + (iaPIndex - 1)) * 4 + travelIndex;
}

// The defaults describe a subarea at the outlet (no downstream name) whose flows are the unscaled
// table ordinates, so a test spells out only what it varies.
struct SubareaInput {
  const char* name;
  const char* downstream = "";
  float area = 1.f;
  int16_t cn = 100;  // with 1 inch of rain: runoff 1 inch and Ia/P 0
  float tc = .5f;
  float travel = 0.f;
  float rain = 1.f;
};

class CompositeTest : public testing::Test {
 protected:
  HydrographTable hydrographTable;
  void SetUp() override {
    // The record is global and outlives each test, so it is reset before anything else is set; the
    // marks are refilled with blanks after that because the reset replaces them too.
    shared = SharedProjectData{};
    useDriveList("T");
    shared.computedMarks = std::string(44, ' ');
    shared.tabRainType = "II";
    hydrographTable.userType = "    ";
    closeHydrographTable(hydrographTable);
    useTable(TableContent{});
  }
  // Closes the table file while the temporary drive still exists, since members are destroyed only
  // after TearDown.
  void TearDown() override { closeHydrographTable(hydrographTable); }

  // Closing before opening makes the open read the file just written. Called from a test body, a
  // failed assertion here leaves only this helper and the test runs on.
  void useTable(const TableContent& table) {
    writeTableFile(drive, "TYPEII.TBL", tableRecords(table));
    closeHydrographTable(hydrographTable);
    ASSERT_EQ(openHydrographTable(hydrographTable, "II", 0), 0);
  }

  // Fills slots from 1 and touches no slot beyond the list. A shorter list after a longer one in
  // the same test therefore leaves the later subareas named and taking part.
  void setSubareas(const std::vector<SubareaInput>& subareas) {
    int k = 0;
    for (const SubareaInput& s : subareas) {
      ++k;
      shared.subareaName[k] = s.name;
      shared.tabDownstream[k] = s.downstream;
      shared.tabArea[k] = s.area;
      shared.tabCN[k] = s.cn;
      shared.tabTc[k] = s.tc;
      shared.tabTt[k] = s.travel;
      shared.tabRain[k] = s.rain;
    }
  }

  std::vector<int> row(int r) const {
    std::vector<int> flows;
    for (int t = 1; t <= timeCount; ++t) flows.push_back(shared.hydroFlow[r][t]);
    return flows;
  }

  // The offset stands for a step across Ia/P columns, which shifts all ordinates of the fixture
  // table equally.
  static std::vector<int> ordinates(int index, int offset = 0) {
    std::vector<int> flows;
    for (int t = 1; t <= timeCount; ++t) flows.push_back(fixtureOrdinate(index, t) + offset);
    return flows;
  }

  TempDrive drive{'T'};
};

TEST_F(CompositeTest, OneSubareaAtTheOutletIsTheComposite) {
  setSubareas({{"A"}});
  shared.hydroFlow[2][1] = 555;  // rows of unnamed subareas are left alone
  const CompositeResult result = computeComposite(hydrographTable);
  ASSERT_EQ(result.computeError, 0);
  EXPECT_EQ(result.message, "");
  EXPECT_EQ(shared.tabTimeToOutlet[1], 0.f);
  EXPECT_EQ(shared.tabTcUsed[1], .5f);
  EXPECT_EQ(shared.tabTimeToOutletUsed[1], 0.f);
  EXPECT_EQ(shared.tabRunoff[1], 1.f);
  EXPECT_EQ(shared.tabIaP[1], 0.f);
  EXPECT_EQ(shared.tabIaPUsed[1], .125f);
  EXPECT_EQ(row(1), ordinates(recordIndex(2, 1, 1)));
  EXPECT_EQ(row(11), row(1));
  // Fixture ordinates rise with time, so the peak is at the last one.
  EXPECT_EQ(shared.hydroPeakIndex[1], timeCount);
  EXPECT_EQ(shared.hydroPeakIndex[11], timeCount);
  EXPECT_EQ(shared.hydroFlow[2][1], 555);
  EXPECT_EQ(shared.tabularMarks, std::string(10, ' '));
}

// A subarea's time to the outlet is the sum of the travel times of the subareas below it, without
// its own: A gets .5 + .5 = 1 and its .25 is not counted. The lower-case "b" also shows that
// downstream names match regardless of case.
TEST_F(CompositeTest, ChainUsesEachSubareasTimeToOutletAndMarksTcTtTravelTimes) {
  setSubareas({{"A", "b", 1.f, 100, .5f, .25f},
               {"B", "C", 1.f, 100, .5f, .5f},
               {"C", "", 1.f, 100, .5f, .5f}});
  // Each subarea has four marks, so 4 * 2 - 1 is the last of B's. Only A is marked afterwards,
  // because B's travel time lies on A's path but not on B's own.
  shared.computedMarks[4 * 2 - 1] = '*';  // B's travel time came from the TcTt routine
  const CompositeResult result = computeComposite(hydrographTable);
  ASSERT_EQ(result.computeError, 0);
  EXPECT_EQ(shared.tabTimeToOutlet[1], 1.f);
  EXPECT_EQ(shared.tabTimeToOutlet[2], .5f);
  EXPECT_EQ(shared.tabTimeToOutlet[3], 0.f);
  EXPECT_EQ(row(1), ordinates(recordIndex(2, 1, 3)));
  EXPECT_EQ(row(2), ordinates(recordIndex(2, 1, 2)));
  EXPECT_EQ(row(3), ordinates(recordIndex(2, 1, 1)));
  std::vector<int> sum;
  for (int t = 0; t < timeCount; ++t) sum.push_back(row(1)[t] + row(2)[t] + row(3)[t]);
  EXPECT_EQ(row(11), sum);
  EXPECT_EQ(shared.tabularMarks, "*         ");
}

TEST_F(CompositeTest, TimeToOutletOfExactlyThreeHoursIsAccepted) {
  setSubareas({{"A", "B", 1.f, 100, .5f, .5f},
               {"B", "C", 1.f, 100, 1.5f, 1.5f},
               {"C", "", 1.f, 100, 1.5f, 1.5f}});
  ASSERT_EQ(computeComposite(hydrographTable).computeError, 0);
  EXPECT_EQ(shared.tabTimeToOutlet[1], 3.f);
  EXPECT_EQ(shared.tabTimeToOutletUsed[1], 3.f);

  // .01 + .36 + 2.63 hours make 3.00, though their singles add up to a hair above 3.
  setSubareas({{"A", "B", 1.f, 100, .5f, .5f},
               {"B", "C", 1.f, 100, .5f, .01f},
               {"C", "D", 1.f, 100, .5f, .36f},
               {"D", "", 1.f, 100, .5f, 2.63f}});
  ASSERT_EQ(computeComposite(hydrographTable).computeError, 0);
  EXPECT_NEAR(shared.tabTimeToOutlet[1], 3.f, 1e-6);
  // The time used is the table's 3 exactly, even where the summed time is only near it.
  EXPECT_EQ(shared.tabTimeToOutletUsed[1], 3.f);
}

TEST_F(CompositeTest, IaPColumnIsInterpolatedOrTheNearestOne) {
  // Each area is 1 / runoff, so the stored flows are the table ordinates themselves; the
  // Ia/P columns of Tc .5 at the outlet differ by 40 from one column to the next.
  struct Case {
    const char* what;
    int16_t cn;
    float rain;
    int16_t answer;
    float iaPUsed;
    int offset;  // from the ordinates of the first Ia/P column
  };
  // CN 50 gives S = 10 and an initial abstraction of 2, so rain of 8 makes Ia/P .25, halfway from
  // .125 to .375, and 40 / 2 = 20. Rain of 10 makes it .2, which is .075 / .25 = .3 of the way,
  // hence 12. Outside the columns the end column is taken whatever the answer.
  const Case cases[] = {
      {"halfway with Y", 50, 8.f, 1, .25f, 20},
      {"halfway without an answer", 50, 8.f, 0, .25f, 20},
      {"halfway with N takes the upper", 50, 8.f, 2, .375f, 40},
      {"three tenths of the way with Y", 50, 10.f, 1, .2f, 12},
      {"nearer the lower with N", 50, 10.f, 2, .125f, 0},
      {"below the first even with Y", 98, 10.f, 1, .125f, 0},
      // Ia/P = .5 / 3.5, a fourteenth of the way: 40 / 14 = 2.86 is stored as 3, not cut to 2.
      {"interpolated flows are rounded", 80, 3.5f, 1, static_cast<float>(2.5 / 3.5 * .2), 3},
      {"above the last", 50, 3.f, 1, .5f, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const float runoff = computeRunoff(c.rain, c.cn).runoff;
    setSubareas({{"A", "", 1.f / runoff, c.cn, .5f, 0.f, c.rain}});
    shared.tabInterpolate = c.answer;
    ASSERT_EQ(computeComposite(hydrographTable).computeError, 0);
    EXPECT_EQ(shared.tabRunoff[1], runoff);
    EXPECT_EQ(shared.tabIaPUsed[1], c.iaPUsed);
    EXPECT_EQ(row(1), ordinates(recordIndex(2, 1, 1), c.offset));
  }
  // Still the last case: the computed Ia/P of about .667 is kept as it is, and only the value used
  // is held to .5.
  EXPECT_EQ(shared.tabIaP[1], static_cast<float>(10.0 / 3 * .2));  // S / P x 0.2
}

TEST_F(CompositeTest, RainAtTheInitialAbstractionGivesNoFlow) {
  setSubareas({{"A", "", 1.f, 50, .5f, 0.f, 2.f}});  // S = 10, so 0.2 S = P
  ASSERT_EQ(computeComposite(hydrographTable).computeError, 0);
  EXPECT_EQ(shared.tabRunoff[1], 0.f);
  EXPECT_EQ(row(1), std::vector<int>(timeCount, 0));
  EXPECT_EQ(row(11), std::vector<int>(timeCount, 0));
  // All flows are equal at 0, so the peak index falls to the first time.
  EXPECT_EQ(shared.hydroPeakIndex[1], 1);
  EXPECT_EQ(shared.hydroPeakIndex[11], 1);
}

TEST_F(CompositeTest, CompositeIsRoundedAfterEachSubareaIsAdded) {
  TableContent table;
  table.ordinate = [](int, int) { return 1; };
  useTable(table);
  struct Case {
    float first, second;
    int firstFlow, secondFlow, composite;
  };
  // .4 + .4 would round to 1 from the unrounded sum; 1 + .5 rounds 1.5 to 2 where the
  // rounded subarea flows 1 and 0 would give 1.
  for (const Case& c : {Case{.4f, .4f, 0, 0, 0}, Case{1.f, .5f, 1, 0, 2}}) {
    setSubareas({{"A", "", c.first}, {"B", "", c.second}});
    ASSERT_EQ(computeComposite(hydrographTable).computeError, 0);
    EXPECT_EQ(shared.hydroFlow[1][1], c.firstFlow);
    EXPECT_EQ(shared.hydroFlow[2][1], c.secondFlow);
    EXPECT_EQ(shared.hydroFlow[11][1], c.composite);
  }
}

TEST_F(CompositeTest, FlowsUpTo32767Point49AreStoredAndLargerOnesRefused) {
  TableContent table;
  table.ordinate = [](int, int) { return 1; };
  useTable(table);
  setSubareas({{"A", "", 32767.49f}});
  ASSERT_EQ(computeComposite(hydrographTable).computeError, 0);
  EXPECT_EQ(shared.hydroFlow[1][1], 32767);
  EXPECT_EQ(shared.hydroFlow[11][1], 32767);

  struct Case {
    const char* what;
    std::vector<SubareaInput> subareas;
    // With one subarea the 1 is the table's ordinate, which replaced the 32767 of the run before;
    // the scaled flow was never stored. With two, A's 16384 fits and it is the sum of 32768 that
    // is refused.
    int firstFlow;  // subarea 1 at the first time after the refusal
  };
  const Case cases[] = {
      {"one subarea", {{"A", "", std::nextafter(32767.49f, 40000.f)}}, 1},
      {"composite of two", {{"A", "", 16384.f}, {"B", "", 16384.f}}, 16384},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setSubareas(c.subareas);
    // 9 lies outside the six times, so it can survive only if no peak was written.
    shared.hydroPeakIndex[1] = 9;
    const CompositeResult result = computeComposite(hydrographTable);
    EXPECT_EQ(result.computeError, compositeFlowTooLarge);
    EXPECT_EQ(result.message, " Input generates hydrograph point(s) > 32767 cfs");
    EXPECT_EQ(shared.hydroFlow[1][1], c.firstFlow);
    EXPECT_EQ(shared.hydroPeakIndex[1], 9);  // no peaks after a refusal
  }
  EXPECT_EQ(row(11), std::vector<int>(timeCount, 16384));  // the partial sum stays
}

TEST_F(CompositeTest, RefusedInputsLeaveTheHydrographsAndNameTheReason) {
  struct Case {
    const char* what;
    std::vector<SubareaInput> subareas;
    int16_t error;
    const char* message;
    bool keepsTimeOfA;  // A's trace failed, so its old time to outlet stays
  };
  const Case cases[] = {
      {"recursion",
       {{"A", "B"}, {"B", "a"}},
       compositeRecursion,
       " Recursion found in downstream flow path",
       true},
      {"3.01 hours to the outlet",
       {{"A", "B"}, {"B", "C", 1.f, 100, 1.5f, 1.5f}, {"C", "", 1.f, 100, 1.51f, 1.51f}},
       compositeTooFar,
       " Subarea travel time(s) exceed maximum of 3 hrs",
       false},
      {"unknown downstream",
       {{"A", "X"}, {"B"}},
       compositeUnknownDownstream,
       " Downstream area X for subarea A not found",
       true},
      {"rain of 0",
       {{"A"}, {"B", "", 1.f, 80, .5f, 0.f, 0.f}},
       compositeNoRain,
       " Subarea B rainfall must be greater than 0",
       false},
      {"Tc above the table",
       {{"A"}, {"B", "", 1.f, 80, 2.5f}},
       compositeOutsideTable,
       " Tc/Tt of subarea B beyond hydrograph table",
       false},
  };
  // The sentinels tell untouched from rewritten values. A's row keeps 999 even when only B is at
  // fault, so inputs are checked before any flow is stored, while the composite row is already
  // cleared to 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setSubareas(c.subareas);
    shared.tabTimeToOutlet[1] = 7.f;
    for (int t = 1; t <= timeCount; ++t) {
      shared.hydroFlow[1][t] = 999;
      shared.hydroFlow[11][t] = 999;
    }
    shared.hydroPeakIndex[11] = 9;
    const CompositeResult result = computeComposite(hydrographTable);
    EXPECT_EQ(result.computeError, c.error);
    EXPECT_EQ(result.message, c.message);
    EXPECT_EQ(row(1), std::vector<int>(timeCount, 999));
    EXPECT_EQ(row(11), std::vector<int>(timeCount, 0));
    EXPECT_EQ(shared.hydroPeakIndex[11], 9);
    // Compares two truth values, so it also requires the old 7 to be replaced wherever A's path
    // could be traced, as with 1.5 + 1.51 = 3.01 hours.
    EXPECT_EQ(shared.tabTimeToOutlet[1] == 7.f, c.keepsTimeOfA);
  }
}

TEST_F(CompositeTest, TableThatCannotBeReadStopsTheCompute) {
  // An unpadded name makes every request reopen the file and read its header again.
  TableContent table;
  table.name = "II,";
  useTable(table);
  setSubareas({{"A"}});
  std::vector<std::string> records = tableRecords(table);
  // The file is shortened only after useTable has opened it complete, so the failure arises inside
  // the compute.
  records.pop_back();
  writeTableFile(drive, "TYPEII.TBL", records);
  CompositeResult result = computeComposite(hydrographTable);
  EXPECT_EQ(result.computeError, compositeTableFailed);
  EXPECT_EQ(result.message, " Trouble reading hydrograph file, err= 62");

  std::filesystem::remove(drive.path() + "/TYPEII.TBL");
  result = computeComposite(hydrographTable);
  EXPECT_EQ(result.computeError, compositeTableFailed);
  EXPECT_EQ(result.message, " Can't find TYPEII rainfall distribution file");
  // The reason is handed back in the result alone; the shared message stays empty.
  EXPECT_EQ(shared.message, "");
}

TEST_F(CompositeTest, PeakIsTheEarliestOfEqualMaxima) {
  TableContent table;
  // The maximum 7 stands at times 2 and 4, and the composite doubles it to 14 at the same two, so
  // index 2 is expected in all three rows.
  table.ordinate = [](int, int t) { return std::vector<int>{3, 7, 5, 7, 2, 1}[t - 1]; };
  useTable(table);
  setSubareas({{"A"}, {"B"}});
  ASSERT_EQ(computeComposite(hydrographTable).computeError, 0);
  EXPECT_EQ(shared.hydroPeakIndex[1], 2);
  EXPECT_EQ(shared.hydroPeakIndex[2], 2);
  EXPECT_EQ(shared.hydroPeakIndex[11], 2);
}

TEST_F(CompositeTest, EveryComputeMarksStorageDataChangedWhenThereAreAny) {
  for (bool fails : {false, true}) {
    setSubareas({{"A", fails ? "X" : ""}});
    for (int16_t before : {0, 1, 2}) {
      // Set anew on each pass because the compute changes it: 2 becomes 1, 1 stays and 0 stays 0,
      // also when the unknown downstream name X makes the compute fail.
      shared.storageState = before;
      computeComposite(hydrographTable);
      EXPECT_EQ(shared.storageState, before > 0 ? 1 : 0) << fails << before;
    }
  }
}

}  // namespace
