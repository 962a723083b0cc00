#include "files/results_csv.h"

#include <gtest/gtest.h>

#include "support/strict_csv.h"

namespace {

TEST(ResultsCsv, FieldsAreQuotedOnlyWhenTheyMustBe) {
  const std::pair<const char*, const char*> cases[] = {
      {"plain", "plain"},
      {"", ""},
      {"a,b", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"two\r\nlines", "\"two\r\nlines\""},
      {" blanks ", " blanks "},
  };
  for (const auto& [text, field] : cases) EXPECT_EQ(csvField(text), field) << text;
}

TEST(ResultsCsv, NumbersKeepEveryDigitOfTheSingle) {
  const std::pair<float, const char*> cases[] = {
      {0.f, "0"}, {.5f, "0.5"}, {234.96822f, "234.96822"}, {-1.25f, "-1.25"}, {1e-7f, "1e-07"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(csvNumber(value), text);
  EXPECT_EQ(std::stof(csvNumber(0.1f + 0.2f)), 0.1f + 0.2f);
}

TEST(ResultsCsv, TablesAreStrictWithOnlyEnteredRows) {
  SharedProjectData data;
  data.stormFrequency[1] = "10";
  data.stormRain[1] = "5.1 ";
  data.stormPeak[1] = 317.5f;
  data.stormFrequency[2] = "25";  // no rainfall: left out
  data.stormFrequency[4] = "100";
  data.stormRain[4] = "7.4";
  CsvRows rows;
  std::string error;
  ASSERT_TRUE(readStrictCsv(graphicStormsCsv(data), rows, error)) << error;
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1][0], "1");
  EXPECT_EQ(rows[1][2], "5.1");
  EXPECT_EQ(rows[1][7], "317.5");
  EXPECT_EQ(rows[2][0], "4");

  // No time points: the header alone. A subarea name with a CP437 letter comes out in UTF-8.
  data.subareaName[1] = "M\x81hle";
  ASSERT_TRUE(readStrictCsv(tabularHydrographCsv(data), rows, error)) << error;
  EXPECT_EQ(rows, (CsvRows{{"time_h", "M\xc3\xbchle_cfs", "outlet_cfs"}}));

  data.storageRoutingMode = 2;
  data.storageVolumeInches = 1.5f;
  data.storageVolumeAcreFeet = 31.25f;
  data.storageResultOutflow = 42;
  data.storagePeakOutflow = 7;  // not used when the storage was given
  ASSERT_TRUE(readStrictCsv(storageResultCsv(data), rows, error)) << error;
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0][8], "peak_outflow_cfs");
  EXPECT_EQ(rows[1][7], "storage given");
  EXPECT_EQ(rows[1][8], "42");
  EXPECT_EQ(rows[1][9], "1.5");
  EXPECT_EQ(rows[1][10], "31.25");
}

}  // namespace
