/*
 * Checks the CSV export of runoff results, from single fields and numbers up to the graphical
 * storms, the tabular hydrograph and the storage result. The export tests fill a
 * SharedProjectData, export it, parse the text back with strictRows and look values up by column
 * name with field, so they notice malformed CSV as well as wrong values. The last column, "given",
 * lists by name, with semicolons between, the columns the user entered rather than the program
 * computed. Project arrays are filled from index 1, and row 0 of the parsed rows is the header.
 */
#include "files/results_csv.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "hydrology/runoff.h"
#include "support/strict_csv.h"

namespace {

TEST(ResultsCsv, FieldsAreQuotedOnlyWhenTheyMustBe) {
  // A comma, a quote or a line break forces quotes around the field, and quotes inside it are
  // doubled. Blanks at the ends and an empty text need none and must come through unchanged.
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
  // The Ia/P ratio of 2.25 in on CN 75 as the single-precision runoff equation gives it lies
  // next to the single nearest 8/27: its seven-digit text would read back as that neighbour.
  const float iaRatio = computeRunoff(2.25f, 75).iaRatio;
  // The last two rows are different singles whose texts part only at the end, 0.2962963 and
  // 0.29629627. The shorter text is right for the first and would be wrong for the second, so a
  // fixed number of digits cannot pass both.
  const std::pair<float, const char*> cases[] = {
      {0.f, "0"},
      {.5f, "0.5"},
      {234.96822f, "234.96822"},
      {-1.25f, "-1.25"},
      {1e-7f, "1e-07"},
      {8.f / 27, "0.2962963"},
      {iaRatio, "0.29629627"},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(csvNumber(value), text);
    EXPECT_EQ(std::stof(text), value) << text;
  }
  EXPECT_EQ(std::stof(csvNumber(0.1f + 0.2f)), 0.1f + 0.2f);
}

// The field of column name in row; fails the test when the header has no such column.
std::string field(const CsvRows& rows, size_t row, const std::string& name) {
  // The search takes the first column of that name and needs a header row in rows[0].
  const auto at = std::find(rows[0].begin(), rows[0].end(), name);
  EXPECT_NE(at, rows[0].end()) << name;
  // EXPECT does not leave the function, so this return keeps the lookup below from using the end
  // iterator. A row past the end also gives "?", which then fails the caller's comparison.
  if (at == rows[0].end() || row >= rows.size()) return "?";
  return rows[row][static_cast<size_t>(at - rows[0].begin())];
}

// A parse error is recorded as a failure, but the rows read so far are still returned. Tests that
// index rows directly therefore assert the row count first.
CsvRows strictRows(const std::string& csv) {
  CsvRows rows;
  std::string error;
  EXPECT_TRUE(readStrictCsv(csv, rows, error)) << error;
  return rows;
}

// Storms stand in slots 1, 2 and 4 with slot 3 empty, so a row's storm number can differ from its
// place in the output. The blank after 5.1 stands for typed text that has to be trimmed.
SharedProjectData graphicProject() {
  SharedProjectData data;
  data.rainTypeName = "IA";
  data.graphicArea = 96;
  data.graphicCN = 81;
  data.graphicTc = .75f;
  data.pondFactor = 1;
  data.stormFrequency[1] = "10";
  data.stormRain[1] = "5.1 ";
  data.stormPeak[1] = 317.5f;
  data.stormFrequency[2] = "25";  // no rainfall: left out
  data.stormFrequency[4] = "100";
  data.stormRain[4] = "7.4";
  return data;
}

TEST(ResultsCsv, GraphicRowsAreTheEnteredStormsWithTheirWatershed) {
  const CsvRows rows = strictRows(graphicStormsCsv(graphicProject()));
  // The header and the storms of slots 1 and 4.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0][7], "peak_cfs");
  EXPECT_EQ(rows[0].back(), "given");
  EXPECT_EQ(field(rows, 1, "storm"), "1");
  EXPECT_EQ(field(rows, 1, "rainfall_in"), "5.1");
  EXPECT_EQ(field(rows, 1, "peak_cfs"), "317.5");
  EXPECT_EQ(field(rows, 2, "storm"), "4");
  for (size_t row : {1u, 2u}) {
    EXPECT_EQ(field(rows, row, "rainfall_type"), "IA");
    EXPECT_EQ(field(rows, row, "drainage_area_ac"), "96");
    EXPECT_EQ(field(rows, row, "curve_number"), "81");
    EXPECT_EQ(field(rows, row, "tc_h"), "0.75");
    EXPECT_EQ(field(rows, row, "pond_factor"), "1");
  }
}

TEST(ResultsCsv, PondAndSwampAreasAreBlankWithoutThemAndGivenAsTyped) {
  struct Case {
    // Modes 1 and 2 both name the acres column as given, mode 3 the percent column, and 0 means no
    // pond or swamp area.
    int16_t mode;
    const char* acres;
    const char* percent;
    const char* pondGiven;  // the pond column the given field names
  };
  const Case cases[] = {
      {0, "", "", nullptr},
      {1, "1.92", "2", "pond_swamp_ac"},
      {2, "1.92", "2", "pond_swamp_ac"},
      {3, "1.92", "2", "pond_swamp_pct"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    SharedProjectData data = graphicProject();
    data.pondMode = c.mode;
    // The three sizes describe one area: 2 % of the 96 acres is 1.92 acres, and 1.92 / 640 is .003
    // square miles. Both exported columns are therefore filled whichever one was typed.
    if (c.mode != 0) {
      data.pondAcres = 1.92f;
      data.pondSqMi = .003f;
      data.pondPercent = 2;
      data.pondFactor = .75f;
    }
    const CsvRows rows = strictRows(graphicStormsCsv(data));
    EXPECT_EQ(field(rows, 1, "pond_swamp_ac"), c.acres);
    EXPECT_EQ(field(rows, 1, "pond_swamp_pct"), c.percent);
    EXPECT_EQ(field(rows, 1, "pond_factor"), c.mode == 0 ? "1" : "0.75");
    // The pond factor and the peak are computed, so they are missing from this list in every mode.
    std::string given = "frequency_yr;rainfall_in;rainfall_type;drainage_area_ac;curve_number;tc_h";
    if (c.pondGiven) given = given + ";" + c.pondGiven;
    EXPECT_EQ(field(rows, 1, "given"), given);
  }
}

SharedProjectData tabularProject() {
  SharedProjectData data;
  data.tabRainType = "II";
  data.tabFrequency = "100";
  data.tabRain24 = 5.9f;
  // The value 2 comes out as "N" in the column ia_p_interpolated.
  data.tabInterpolate = 2;
  data.subareaName[1] = "M\x81hle";  // a CP437 letter comes out in UTF-8
  data.subareaName[2] = "Lower, east";
  const float areas[] = {.386f, .927f};
  for (size_t k = 1; k <= 2; ++k) {
    data.tabArea[k] = areas[k - 1];
    data.tabCN[k] = static_cast<int16_t>(60 + k);
    data.tabRain[k] = 5.9f;
    data.tabTc[k] = .5f;
  }
  data.tabTt[1] = .2f;
  data.tabDownstream[1] = "Lower, east";
  data.hydroTimeCount = 3;
  // Flows of 10, 20 and 30 times the time index tell the columns apart by value. Index 11 holds
  // the outlet, here the sum of both subareas.
  for (size_t t = 1; t <= 3; ++t) {
    data.hydroTime[t] = 11.f + .3f * static_cast<float>(t);
    data.hydroFlow[1][t] = static_cast<int16_t>(10 * t);
    data.hydroFlow[2][t] = static_cast<int16_t>(20 * t);
    data.hydroFlow[11][t] = static_cast<int16_t>(30 * t);
  }
  return data;
}

TEST(ResultsCsv, TabularRowsAreTimesWithEverySubareasInputs) {
  SharedProjectData data = tabularProject();
  CsvRows rows = strictRows(tabularHydrographCsv(data));
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0][0], "time_h");
  // The escape \xbc ends at the h because h is no hex digit; a letter from a to f there would be
  // taken into the escape.
  EXPECT_EQ(rows[0][1], "M\xc3\xbchle_cfs");
  // The comma in the name forces quotes in the header, and the parser must return it as one
  // column.
  EXPECT_EQ(rows[0][2], "Lower, east_cfs");
  EXPECT_EQ(rows[0][3], "outlet_cfs");
  for (size_t t = 1; t <= 3; ++t) {
    // The times are sums of singles such as 11 + .3f, so they are compared as numbers read back,
    // not as text.
    EXPECT_EQ(std::stof(rows[t][0]), data.hydroTime[t]);
    EXPECT_EQ(rows[t][1], std::to_string(10 * t));
    EXPECT_EQ(rows[t][3], std::to_string(30 * t));
    EXPECT_EQ(field(rows, t, "rainfall_type"), "II");
    EXPECT_EQ(field(rows, t, "frequency_yr"), "100");
    EXPECT_EQ(field(rows, t, "rainfall_24h_in"), "5.9");
    EXPECT_EQ(field(rows, t, "ia_p_interpolated"), "N");
    EXPECT_EQ(field(rows, t, "M\xc3\xbchle_area_sq_mi"), "0.386");
    EXPECT_EQ(field(rows, t, "M\xc3\xbchle_curve_number"), "61");
    EXPECT_EQ(field(rows, t, "M\xc3\xbchle_tt_h"), "0.2");
    EXPECT_EQ(field(rows, t, "M\xc3\xbchle_downstream"), "Lower, east");
    EXPECT_EQ(field(rows, t, "Lower, east_area_sq_mi"), "0.927");
    EXPECT_EQ(field(rows, t, "Lower, east_downstream"), "");
    EXPECT_EQ(rows[t].back(), rows[1].back());
  }
  // The flows are computed, every input given; the outlet as downstream is no value.
  EXPECT_EQ(field(rows, 1, "given").find("_cfs"), std::string::npos);
  // The semicolons on both sides make this match a whole name instead of part of a longer one. It
  // works while the name is neither first nor last in the list.
  EXPECT_NE(field(rows, 1, "given").find(";M\xc3\xbchle_downstream;"), std::string::npos);
  EXPECT_EQ(field(rows, 1, "given").find("Lower, east_downstream"), std::string::npos);

  // A rainfall of its own for a subarea leaves the watershed without one.
  data.tabRain[2] = 6.4f;
  // Zero stands for no common rainfall, and it must come out as a blank field, not as "0".
  data.tabRain24 = 0;
  rows = strictRows(tabularHydrographCsv(data));
  EXPECT_EQ(field(rows, 1, "rainfall_24h_in"), "");
  EXPECT_EQ(field(rows, 1, "Lower, east_rainfall_in"), "6.4");
  EXPECT_EQ(field(rows, 1, "given").find("rainfall_24h_in"), std::string::npos);

  // No time points: the header alone.
  data.hydroTimeCount = 0;
  rows = strictRows(tabularHydrographCsv(data));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].back(), "given");
}

TEST(ResultsCsv, StorageRowSaysWhichValuesWereGiven) {
  // The two modes vary independently. Runoff mode 1 shows rainfall and curve number and lists them
  // as given; mode 2 blanks both and lists runoff_in instead. The routing mode decides whether
  // outflow or storage was entered, and so which project field feeds those columns.
  struct Case {
    int16_t runoffMode;  // 1 from rainfall and curve number, 2 typed
    int16_t routing;     // 1 peak outflow given, 2 storage in inches, 3 in acre-feet
    const char* rain;
    const char* cn;
    const char* outflow;
    const char* inches;
    const char* acreFeet;
    const char* given;
  };
  const Case cases[] = {
      {1, 1, "5.9", "75", "7", "0.5", "10.5",
       "rainfall_type;frequency_yr;rainfall_24h_in;curve_number;drainage_area_ac;peak_inflow_"
       "cfs;peak_outflow_cfs"},
      {2, 1, "", "", "7", "0.5", "10.5",
       "rainfall_type;frequency_yr;drainage_area_ac;runoff_in;peak_inflow_cfs;peak_outflow_cfs"},
      {1, 2, "5.9", "75", "42", "1.5", "31.25",
       "rainfall_type;frequency_yr;rainfall_24h_in;curve_number;drainage_area_ac;peak_inflow_"
       "cfs;storage_in"},
      {2, 3, "", "", "42", "1.5", "31.25",
       "rainfall_type;frequency_yr;drainage_area_ac;runoff_in;peak_inflow_cfs;storage_ac_ft"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given);
    // Entered and computed values are filled in together and differ, so a column taken from the
    // wrong field shows. With routing 1 the outflow is the entered 7 and the storage the computed
    // .5 in; with 2 or 3 the storage is the entered 1.5 in and the outflow the computed 42.
    SharedProjectData data;
    data.storageTypeName = "II";
    data.storageFrequency = "25";
    data.storageArea = 250;
    data.storageRain24 = 5.9f;
    data.storageCN = 75;
    data.storageRunoff = 2.6f;
    data.storageRunoffMode = c.runoffMode;
    data.storagePeakInflow = 100;
    data.storageRoutingMode = c.routing;
    data.storagePeakOutflow = 7;  // used only when the outflow was given
    data.storageResultInches = .5f;
    data.storageResultAcreFeet = 10.5f;
    data.storageVolumeInches = 1.5f;
    data.storageVolumeAcreFeet = 31.25f;
    data.storageResultOutflow = 42;
    const CsvRows rows = strictRows(storageResultCsv(data));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(field(rows, 1, "rainfall_24h_in"), c.rain);
    EXPECT_EQ(field(rows, 1, "curve_number"), c.cn);
    EXPECT_EQ(field(rows, 1, "runoff_in"), "2.6");
    EXPECT_EQ(field(rows, 1, "routing"), c.routing == 1 ? "peak outflow given" : "storage given");
    EXPECT_EQ(field(rows, 1, "peak_outflow_cfs"), c.outflow);
    EXPECT_EQ(field(rows, 1, "storage_in"), c.inches);
    EXPECT_EQ(field(rows, 1, "storage_ac_ft"), c.acreFeet);
    EXPECT_EQ(field(rows, 1, "given"), c.given);
  }
}

}  // namespace
