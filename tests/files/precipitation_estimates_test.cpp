/*
 * Builds small estimates files as strings, passes them to readDesignRainfall and checks both of
 * its results: the returned text, which is empty on success and otherwise gives the reason, and
 * the DesignRainfall it fills. The first two tests read ready-made samples from the support
 * header; the others put a table together through estimates() from shared unit, key and column
 * texts. Each read gets a DesignRainfall of its own, so no result carries over to the next case.
 */
#include "files/precipitation_estimates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/estimates_files.h"

namespace {

// The estimates table of a small file: a header and its rows, under the usual key lines.
std::string estimates(const std::string& firstLine, const std::string& keys,
                      const std::string& table) {
  // A line end is added after the table, so a caller's last row needs none. The date line then
  // follows the rows, where the reader must not take it for another one.
  return firstLine + "\nNOAA Atlas 14 Volume 9 Version 2\n" + keys +
         "\n\nPRECIPITATION FREQUENCY ESTIMATES\n" + table + "\nDate/time (GMT):  now\n";
}

const std::string depthInches = "Point precipitation frequency estimates (inches)";
const std::string partial = "Data type: Precipitation depth\nTime series type: Partial duration";
// Ends with a line end so that a row can be appended directly. The row lengths in the refusal
// cases are counted against its two columns, 2 and 10 years.
const std::string twoColumns = "by duration for ARI (years):, 2,10\n";

TEST(PrecipitationEstimates, RealPartialDurationFileGivesItsTwentyFourHourRow) {
  DesignRainfall rainfall;
  ASSERT_EQ(readDesignRainfall(floridaPartialDurationInches, rainfall), "");
  EXPECT_EQ(rainfall.series, RainfallSeries::partialDuration);
  EXPECT_FALSE(rainfall.millimetres);
  EXPECT_FALSE(rainfall.intensity);
  const std::vector<double> years = {1, 2, 5, 10, 25, 50, 100, 200, 500, 1000};
  const std::vector<double> inches = {4.01, 4.76, 6.09, 7.28, 9.05, 10.5, 12.1, 13.7, 16.1, 18.0};
  EXPECT_EQ(rainfall.years, years);
  // A result of another length has to stop the test here, since the loop below indexes it by the
  // expected length.
  ASSERT_EQ(rainfall.inches.size(), inches.size());
  for (size_t c = 0; c < inches.size(); ++c) EXPECT_DOUBLE_EQ(rainfall.inches[c], inches[c]);
}

TEST(PrecipitationEstimates, AnnualMaximumInMillimetresTakesTheEstimatesNotTheBounds) {
  DesignRainfall rainfall;
  ASSERT_EQ(readDesignRainfall(annualMaximumMillimetres, rainfall), "");
  EXPECT_EQ(rainfall.series, RainfallSeries::annualMaximum);
  EXPECT_TRUE(rainfall.millimetres);
  const std::vector<double> years = {2, 5, 10, 25, 50, 100, 200, 500, 1000};
  EXPECT_EQ(rainfall.years, years);
  ASSERT_EQ(rainfall.inches.size(), years.size());
  // 72.4 mm / 25.4 is about 2.850 inches, while the lower bound would give about 2.598. The depth
  // is held in inches even though millimetres is true for this file.
  EXPECT_NEAR(rainfall.inches[0], 72.4 / 25.4, 1e-12);  // not the lower bound, 66.0 mm
  // Index 5 is the 100-year column, because this series starts at 2 years; 172 mm is about 6.772
  // inches.
  EXPECT_NEAR(rainfall.inches[5], 172 / 25.4, 1e-12);
}

TEST(PrecipitationEstimates, IntensityIsTwentyFourTimesTheHourlyRate) {
  const std::string keys = "Data type: Precipitation intensity\nTime series type: Partial duration";
  const struct {
    const char* firstLine;
    // Turns an hourly rate into a 24-hour depth in inches: 0.2 inches/hour gives 4.8, and 0.2
    // millimeters/hour gives 0.2 * 24 / 25.4, about 0.189.
    double factor;
  } cases[] = {
      {"Point precipitation frequency estimates (inches/hour)", 24},
      {"Point precipitation frequency estimates (millimeters/hour)", 24 / 25.4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.firstLine);
    DesignRainfall rainfall;
    ASSERT_EQ(
        readDesignRainfall(estimates(c.firstLine, keys, twoColumns + "24-hr:, 0.2,0.25"), rainfall),
        "");
    EXPECT_TRUE(rainfall.intensity);
    ASSERT_EQ(rainfall.inches.size(), 2u);
    EXPECT_NEAR(rainfall.inches[0], 0.2 * c.factor, 1e-12);
    EXPECT_NEAR(rainfall.inches[1], 0.25 * c.factor, 1e-12);
  }
}

TEST(PrecipitationEstimates, FilesThatCannotGiveTheDesignRainfallAreRefused) {
  // In the short-row case the 24-hr row is good and the 12-hr row is at fault, so rows that do not
  // supply the result are checked too. The empty-cell case ends in a comma, which makes a second,
  // empty value: the count of 2 passes and the number check refuses it.
  const struct {
    const char* what;
    std::string text;
    const char* reason;
  } cases[] = {
      {"outside the coverage", "Point precipitation frequency estimates (inches)\nNo data\n",
       "no precipitation frequency estimates table"},
      {"no unit",
       estimates("Point precipitation frequency estimates", partial, twoColumns + "24-hr:, 3,5"),
       "names no unit"},
      {"unknown data type",
       estimates(depthInches, "Data type: Precipitation volume", twoColumns + "24-hr:, 3,5"),
       "unknown data type"},
      {"unknown series",
       estimates(depthInches, "Time series type: Seasonal", twoColumns + "24-hr:, 3,5"),
       "unknown time series type"},
      {"no header", estimates(depthInches, partial, "24-hr:, 3,5"), "no header row"},
      {"header column", estimates(depthInches, partial, "by duration for ARI (years):, 2,ten\n"),
       "header column \"ten\""},
      {"short row", estimates(depthInches, partial, twoColumns + "12-hr:, 2\n24-hr:, 3,5"),
       "the 12-hr row has 1 values for 2 columns"},
      {"long row", estimates(depthInches, partial, twoColumns + "24-hr:, 3,5,7"),
       "the 24-hr row has 3 values for 2 columns"},
      {"not a number", estimates(depthInches, partial, twoColumns + "24-hr:, 3,5in"),
       "the 24-hr row holds \"5in\", not a number"},
      {"empty cell", estimates(depthInches, partial, twoColumns + "24-hr:, 3,"),
       "the 24-hr row holds \"\", not a number"},
      {"zero depth", estimates(depthInches, partial, twoColumns + "24-hr:, 0,5"), "not above 0"},
      {"two rows", estimates(depthInches, partial, twoColumns + "24-hr:, 3,5\n24-hr:, 3,5"),
       "two 24-hr rows"},
      {"no row", estimates(depthInches, partial, twoColumns + "12-hr:, 3,5"), "no 24-hr row"},
      // The bounds that follow the estimates never stand in for a missing 24-hr row.
      {"only in the bounds",
       estimates(depthInches, partial,
                 twoColumns + "12-hr:, 3,5\n\nUPPER LIMIT OF 90% CONFIDENCE INTERVAL\n" +
                     twoColumns + "24-hr:, 4,6"),
       "no 24-hr row"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DesignRainfall rainfall;
    // Part of the reason is enough to match, so the wording around it may change; a mismatch
    // prints the whole text.
    const std::string reason = readDesignRainfall(c.text, rainfall);
    EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
  }
}

}  // namespace
