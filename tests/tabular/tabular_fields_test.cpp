/*
 * Checks how one field's text on the tabular input screen is validated, normalised and stored, and
 * how the record is turned back into texts. The plain tests look at the field table and its
 * numbering; the fixture tests pass entries to checkTabularField and compare the verdict, the
 * shared record and the texts of other fields that the entry changes. Entries within a test often
 * build on the ones before, so their order matters.
 */
#include "tabular/tabular_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record/shared_data.h"
#include "support/county_periods.h"
#include "support/drive_list.h"
#include "support/table_file_fixture.h"
#include "support/temp_drive.h"

namespace {

using Column = SubareaColumn;

// Member order matters: drive is built before table and destroyed after it, and TearDown closes
// the table while the directory still exists.
class TabularFieldsTest : public testing::Test {
 protected:
  TempDrive drive{'T'};
  HydrographTable table;
  std::vector<std::string> texts = std::vector<std::string>(tabularFieldCount + 1);

  void SetUp() override {
    useDriveList("T");
    shared.entryIgnored = " - entry ignored ";
    // Four marks for each of the ten subareas and four more; starting with all of them blank keeps
    // every index valid.
    shared.computedMarks = std::string(44, ' ');
    writeTableFile(drive, "TYPEII.TBL", tableRecords(TableContent{}));
  }
  void TearDown() override { closeHydrographTable(table); }

  // Takes text by value, so a normalised form is lost here. A test that looks at it calls
  // checkTabularField with its own string.
  FieldCheck check(int field, std::string text) {
    return checkTabularField(table, field, text, texts);
  }
  // Checks text and returns the message of a refusal, "" when it was taken.
  std::string refusal(int field, const std::string& text) {
    const FieldCheck result = check(field, text);
    return result.verdict == FieldCheck::refused ? result.message : "";
  }
};

TEST(TabularFieldTable, TenSubareaRowsAreBuiltFromTheFirst) {
  const FieldTable fields = tabularFieldTable();
  ASSERT_EQ(fieldCount(fields), tabularFieldCount);
  for (int k = 1; k <= 10; ++k) {
    SCOPED_TRACE(k);
    for (int c = 0; c < 7; ++c) {
      const FieldRow& row = fields.fields[subareaField(k, static_cast<Column>(c))];
      const FieldRow& first = fields.fields[firstSubareaField + c];
      EXPECT_EQ(row.row, 12 + k);
      EXPECT_EQ(row.column, first.column);
      EXPECT_EQ(row.length, first.length);
      EXPECT_EQ(row.next, 1);
      // Moves are steps in field numbers, and a row has 7 fields: from field 19, -7 leads to 12,
      // the same column one row up. The first row has 0 instead.
      EXPECT_EQ(row.up, k == 1 ? 0 : -7);
      EXPECT_EQ(row.down, k == 10 ? 1 : 7);
      EXPECT_EQ(row.previous, k == 1 && c == 0 ? 0 : -1);
    }
  }
  EXPECT_EQ(fields.fields[subareaField(3, Column::downstream)].column, 52);
  EXPECT_TRUE(isParkField(fields, basicParkField));
  EXPECT_TRUE(isParkField(fields, subareaParkField));
  EXPECT_EQ(fields.fields[subareaParkField].row, 22);
  EXPECT_EQ(fields.fields[rain24Field].column, 59);
}

TEST(TabularFieldTable, SubareaFieldsMapToTheirRowAndColumn) {
  // The number is 12 + 7 * (k - 1) + column, so rain (column 6) of subarea 10 is 12 + 63 + 6 = 81.
  // Going back, 19 - 12 = 7 is the first column of subarea 2.
  EXPECT_EQ(subareaField(1, Column::name), 12);
  EXPECT_EQ(subareaField(10, Column::rain), 81);
  EXPECT_EQ(subareaOf(18), 1);
  EXPECT_EQ(subareaOf(19), 2);
  EXPECT_EQ(columnOf(25), Column::rain);
  EXPECT_EQ(columnOf(26), Column::name);
}

TEST_F(TabularFieldsTest, RefusalsLeaveTheRecordAndShowTheirMessage) {
  struct Case {
    int field;
    const char* text;
    const char* message;
  };
  // Several entries sit just outside a limit, such as 39 and 99 around 40 to 98. The travel time
  // .1 fails because subarea 1 has no Tc yet and .1 exceeds 0, and iv fails because only the type
  // II file was written.
  const Case cases[] = {
      {frequencyField, ".5", " Frequency is outside 1 to 100 year range - entry ignored "},
      {frequencyField, "101", " Frequency is outside 1 to 100 year range - entry ignored "},
      {rain24Field, "26.5", " 24-Hour Rainfall exceeds maximum of 26 inches - entry ignored "},
      {interpolateField, "x", " Interpolation question requires 'Y' or 'N' - entry ignored "},
      {subareaField(1, Column::curveNumber), "39", " Runoff Curve Number not in Range 40 to 98 "},
      {subareaField(1, Column::curveNumber), "99", " Runoff Curve Number not in Range 40 to 98 "},
      {subareaField(1, Column::tc), "2.01",
       " Subarea Time of Conc. must be >0 and <=2 hours - entry ignored "},
      {subareaField(1, Column::tc), "0",
       " Subarea Time of Conc. must be >0 and <=2 hours - entry ignored "},
      {subareaField(1, Column::travelTime), ".1",
       " Travel time must be <= Subarea Time of Conc. - entry ignored "},
      {subareaField(1, Column::rain), "27",
       " 24-Hour Rainfall exceeds maximum of 26 inches - entry ignored "},
      {rainTypeField, "iv", " File for distribution type IV not on disk - type ignored "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    shared.tabRain24 = 0;
    EXPECT_EQ(refusal(c.field, c.text), c.message);
    EXPECT_EQ(shared.tabFrequency, "");
    EXPECT_EQ(shared.tabInterpolate, 0);
    EXPECT_EQ(shared.tabCN[1], 0);
    EXPECT_EQ(shared.tabTc[1], 0);
    EXPECT_EQ(shared.tabTt[1], 0);
    EXPECT_EQ(shared.tabRain[1], 0);
    EXPECT_EQ(shared.tabRainType, "");
    EXPECT_EQ(shared.message, "");
  }
}

TEST_F(TabularFieldsTest, RainfallTypeIsUpperCasedAndLoadsItsTable) {
  // Passed by reference, so the check can replace it with the upper-case form.
  std::string text = "ii";
  EXPECT_EQ(checkTabularField(table, rainTypeField, text, texts).verdict, FieldCheck::accepted);
  EXPECT_EQ(text, "II");
  EXPECT_EQ(shared.tabRainType, "II");
  EXPECT_TRUE(table.isOpen);
  // The six times are those of the default TableContent, which shows that the file itself was
  // read.
  EXPECT_EQ(shared.hydroTimeCount, 6);
  // A type without a table keeps the one before.
  EXPECT_NE(refusal(rainTypeField, "III"), "");
  EXPECT_EQ(shared.tabRainType, "II");
}

TEST_F(TabularFieldsTest, CountyFrequencyFillsTheWatershedAndEverySubareaRain) {
  // The county list holds pairs of period and rain: 10 years with 4.8 in at 1 and 2, 25 years with
  // 5.6 in at 3 and 4. Frequency 25 therefore picks 5.6.
  shared.countyFreqCount = 2;
  shared.countyRain[1] = 10;
  shared.countyRain[2] = 4.8f;
  shared.countyRain[3] = 25;
  shared.countyRain[4] = 5.6f;
  EXPECT_EQ(refusal(frequencyField, "25"), "");
  EXPECT_EQ(shared.tabFrequency, "25");
  EXPECT_EQ(shared.tabRain24, 5.6f);
  EXPECT_EQ(texts[rain24Field], "5.6");
  for (int k = 1; k <= 10; ++k) {
    EXPECT_EQ(shared.tabRain[k], 5.6f) << k;
    EXPECT_EQ(texts[subareaField(k, Column::rain)], "5.6") << k;
  }
  // A frequency the county does not list leaves the rain as it is.
  EXPECT_EQ(refusal(frequencyField, "50"), "");
  EXPECT_EQ(shared.tabRain24, 5.6f);
}

TEST_F(TabularFieldsTest, EveryCountyPeriodUpToTheSeventhGivesItsRainfall) {
  countyPeriods::fill();
  for (int k = 1; k <= countyPeriods::count; ++k) {
    SCOPED_TRACE(k);
    // years is indexed from 0, while rain and rainText take the period's number from 1.
    EXPECT_EQ(refusal(frequencyField, countyPeriods::years[k - 1]), "");
    EXPECT_EQ(shared.tabRain24, countyPeriods::rain(k));
    EXPECT_EQ(texts[rain24Field], countyPeriods::rainText(k));
  }
}

TEST_F(TabularFieldsTest, WatershedRainGoesToEverySubareaAndOneSubareasOwnEmptiesIt) {
  EXPECT_EQ(refusal(rain24Field, "5.6"), "");
  // Set by hand because the check fills the subareas' texts, while the entered field's own text is
  // left to the caller.
  texts[rain24Field] = "5.6";  // kept by the editor
  EXPECT_EQ(shared.tabRain[10], 5.6f);
  EXPECT_EQ(texts[subareaField(10, Column::rain)], "5.6");
  // The same rain again keeps the watershed's.
  EXPECT_EQ(refusal(subareaField(2, Column::rain), "5.6"), "");
  EXPECT_EQ(texts[rain24Field], "5.6");
  EXPECT_EQ(shared.tabRain24, 5.6f);
  // 4.5 differs from the watershed's 5.6, so one rain no longer holds for all subareas: the
  // watershed's value becomes 0 and its text empty, while subarea 1 keeps 5.6.
  EXPECT_EQ(refusal(subareaField(2, Column::rain), "4.5"), "");
  EXPECT_EQ(shared.tabRain[2], 4.5f);
  EXPECT_EQ(shared.tabRain24, 0);
  EXPECT_EQ(texts[rain24Field], "");
  EXPECT_EQ(shared.tabRain[1], 5.6f);
  // An empty watershed rain leaves the subareas' rains.
  EXPECT_EQ(refusal(rain24Field, ""), "");
  EXPECT_EQ(shared.tabRain[1], 5.6f);
}

TEST_F(TabularFieldsTest, InterpolationAnswerInEitherCase) {
  // The record holds 1 for yes, 2 for no and 0 for no answer.
  const std::pair<const char*, int16_t> answers[] = {{"y", 1}, {"N", 2}, {"", 0}};
  for (const auto& [answer, stored] : answers) {
    std::string text = answer;
    checkTabularField(table, interpolateField, text, texts);
    EXPECT_EQ(shared.tabInterpolate, stored) << answer;
  }
  std::string text = "y";
  checkTabularField(table, interpolateField, text, texts);
  EXPECT_EQ(text, "Y");
}

TEST_F(TabularFieldsTest, AreasStayWithinAFactorOfFiveOfEveryOther) {
  const int area2 = subareaField(2, Column::area);
  shared.tabArea[1] = 2;
  // 10.5 / 2 = 5.25 is over the factor, while 10 / 2 and 2 / .4 are 5, which is still allowed.
  // Subareas whose area is 0 count as not entered and take no part.
  EXPECT_EQ(refusal(area2, "10.5"), " Subarea 2 <> Subarea 1 by a factor of 5 - entry ignored ");
  EXPECT_EQ(shared.tabArea[2], 0);
  EXPECT_EQ(refusal(area2, "10"), "");
  EXPECT_EQ(shared.tabArea[2], 10);
  EXPECT_EQ(refusal(area2, ".4"), "");
  // The message names the last subarea that fails.
  shared.tabArea[3] = 1;
  // 20 is too large beside all three: 10 times subarea 1, 50 times subarea 2 and 20 times subarea
  // 3.
  EXPECT_EQ(refusal(subareaField(4, Column::area), "20"),
            " Subarea 4 <> Subarea 3 by a factor of 5 - entry ignored ");
  EXPECT_EQ(refusal(area2, ""), "");
  EXPECT_EQ(shared.tabArea[2], 0);
}

TEST_F(TabularFieldsTest, TcAndTravelTimeHoldEachOther) {
  const int tc = subareaField(1, Column::tc);
  const int travel = subareaField(1, Column::travelTime);
  EXPECT_EQ(refusal(tc, "1"), "");
  EXPECT_EQ(refusal(travel, ".75"), "");
  EXPECT_EQ(shared.tabTt[1], .75f);
  // The travel time is .75 by now, so a Tc of .5 falls below it, while .75 passes because equal
  // values are allowed.
  EXPECT_EQ(refusal(tc, ".5"), " Subarea Time of Conc. must be => Travel Time - entry ignored ");
  EXPECT_EQ(shared.tabTc[1], 1);
  EXPECT_EQ(refusal(tc, ".75"), "");
  EXPECT_EQ(refusal(tc, "2"), "");
  EXPECT_EQ(refusal(travel, "2.01"),
            " Travel time must be <= Subarea Time of Conc. - entry ignored ");
}

TEST_F(TabularFieldsTest, NamesAreUniqueWithoutRegardToCaseAndNoneDrainsIntoItself) {
  EXPECT_EQ(refusal(subareaField(1, Column::name), "North"), "");
  EXPECT_EQ(shared.subareaName[1], "North");
  EXPECT_EQ(refusal(subareaField(3, Column::name), "NORTH"),
            " Subarea name has already been used - entry ignored ");
  EXPECT_EQ(shared.subareaName[3], "");
  // Its own name again is no clash.
  EXPECT_EQ(refusal(subareaField(1, Column::name), "north"), "");
  // The entry before renamed subarea 1 to north, so this text matches its name exactly.
  EXPECT_EQ(refusal(subareaField(1, Column::downstream), "north"),
            " Downstream subarea may not be itself - entry ignored ");
  // Another letter case is another name here; the compute finds the cycle.
  EXPECT_EQ(refusal(subareaField(1, Column::downstream), "North"), "");
  EXPECT_EQ(shared.tabDownstream[1], "North");
  EXPECT_EQ(refusal(subareaField(1, Column::name), ""), "");
  EXPECT_EQ(shared.subareaName[1], "");
  EXPECT_EQ(shared.currentSubarea, 1);
}

TEST_F(TabularFieldsTest, EditingATakenValueRemovesItsMarkOnly) {
  shared.computedMarks = std::string(44, '*');
  const Column columns[] = {Column::area, Column::curveNumber, Column::tc, Column::travelTime};
  shared.tabTc[3] = 1;
  for (int c = 0; c < 4; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(refusal(subareaField(3, columns[c]), c == 1 ? "70" : ".5"), "");
    // The marks of subarea k start at 4 * (k - 1), here 8, in the order area, curve number, Tc,
    // travel time. The mark after the cleared one is still set, so each entry clears just its own.
    EXPECT_EQ(shared.computedMarks[static_cast<std::size_t>(8 + c)], ' ');
    EXPECT_EQ(shared.computedMarks[static_cast<std::size_t>(9 + c)], '*');
  }
  EXPECT_EQ(shared.computedMarks.substr(0, 12), "********    ");
  EXPECT_EQ(shared.computedMarks.substr(12), std::string(32, '*'));
  // A refused value keeps the mark.
  EXPECT_NE(refusal(subareaField(4, Column::curveNumber), "20"), "");
  // Index 13 is 4 * 3 + 1, the curve number of subarea 4.
  EXPECT_EQ(shared.computedMarks[13], '*');
}

TEST_F(TabularFieldsTest, TextsShowTheRecordCutToTheirFields) {
  const FieldTable fields = tabularFieldTable();
  shared.tabRainType = "II";
  shared.tabFrequency = "100";
  shared.tabRain24 = 5.9f;
  shared.tabInterpolate = 2;
  shared.subareaName[2] = "WEST";
  shared.tabDownstream[2] = "EAST";
  shared.tabArea[2] = .3864f;
  shared.tabCN[2] = 75;
  shared.tabTc[2] = .5f;
  shared.tabRain[2] = 5.9f;
  // Stands for text already in the field: answer 2 overwrites it with N, while 0 further down
  // leaves it.
  texts[interpolateField] = "x";
  fillTabularTexts(fields, texts);
  EXPECT_EQ(texts[rainTypeField], "II");
  EXPECT_EQ(texts[frequencyField], "100");
  EXPECT_EQ(texts[rain24Field], "5.9");
  EXPECT_EQ(texts[interpolateField], "N");
  EXPECT_EQ(texts[subareaField(2, Column::name)], "WEST");
  EXPECT_EQ(texts[subareaField(2, Column::area)], ".3864");
  EXPECT_EQ(texts[subareaField(2, Column::curveNumber)], "75");
  EXPECT_EQ(texts[subareaField(2, Column::tc)], ".5");
  // A stored 0 counts as not entered and shows as an empty text, here and for the curve number of
  // subarea 1.
  EXPECT_EQ(texts[subareaField(2, Column::travelTime)], "");
  EXPECT_EQ(texts[subareaField(2, Column::downstream)], "EAST");
  EXPECT_EQ(texts[subareaField(2, Column::rain)], "5.9");
  EXPECT_EQ(texts[subareaField(1, Column::curveNumber)], "");
  // Without an answer the field keeps its text.
  shared.tabInterpolate = 0;
  texts[interpolateField] = "x";
  fillTabularTexts(fields, texts);
  EXPECT_EQ(texts[interpolateField], "x");
}

}  // namespace
