/*
 * Checks the update of one county's record in a rainfall file held as text, and the short number
 * format it uses. Rainfall estimates are read first and then merged into the old text: an empty
 * text gets a new header, an existing one keeps its own return periods. An empty return value
 * means success; otherwise it is the reason for the refusal.
 */
#include "files/county_rainfall_file.h"

#include <gtest/gtest.h>

#include <string>

#include "support/estimates_files.h"

namespace {

DesignRainfall florida() {
  DesignRainfall rainfall;
  EXPECT_EQ(readDesignRainfall(floridaPartialDurationInches, rainfall), "");
  return rainfall;
}

TEST(CountyRainfallFile, RainfallTextFitsTheFourCharactersOfTheStormFields) {
  // Decimals give way as the number grows, and a value below 1 loses its leading zero. The width
  // is judged after rounding: 9.996 becomes 10.00, which is too long, and is written "10". 10000
  // cannot fit and gives an empty text.
  const struct {
    double inches;
    const char* text;
  } cases[] = {{4.01, "4.01"},  {0.753, ".75"}, {9.994, "9.99"}, {9.996, "10"},    {12.14, "12.1"},
               {12.15, "12.2"}, {99.96, "100"}, {250.4, "250"},  {9999.4, "9999"}, {10000, ""}};
  for (const auto& c : cases) EXPECT_EQ(countyRainfallText(c.inches), c.text) << c.inches;
}

TEST(CountyRainfallFile, NewFileTakesTheSeriesPeriods) {
  CountyRecordUpdate update;
  ASSERT_EQ(updateCountyRecord("", "LEE", florida(), update), "");
  EXPECT_TRUE(update.added);
  EXPECT_EQ(update.text, "7,1,2,5,10,25,50,100\r\n\"LEE\",4.01,4.76,6.09,7.28,9.05,10.5,12.1\r\n");

  // These estimates have no 1-year column, so the new header counts six periods and begins with 2.
  DesignRainfall metric;
  ASSERT_EQ(readDesignRainfall(annualMaximumMillimetres, metric), "");
  ASSERT_EQ(updateCountyRecord("", "MONTGOMERY", metric, update), "");
  EXPECT_EQ(update.text, "6,2,5,10,25,50,100\r\n\"MONTGOMERY\",2.85,3.71,4.37,5.28,6.02,6.77\r\n");
}

TEST(CountyRainfallFile, ExistingFileKeepsEveryOtherByteAndItsPeriods) {
  // The header of the old text picks the columns: "3,2,10,100" takes 4.76, 7.28 and 12.1 from the
  // seven estimates. The written record has a quoted name and takes the line end the file already
  // uses, and an end-of-file mark stays last.
  const struct {
    const char* what;
    std::string before;
    std::string after;
  } cases[] = {
      {"replaced in place, LF ends and spacing of the others kept",
       "3,2,10,100\n\"COLLIER\", 4.5 ,7,  11\n\"LEE\",1,2,3\n HENDRY,4,5,6\n",
       "3,2,10,100\n\"COLLIER\", 4.5 ,7,  11\n\"LEE\",4.76,7.28,12.1\n HENDRY,4,5,6\n"},
      {"a record over two lines, unquoted", "3,2,10,100\r\nLEE,1,\r\n2,3\r\nHENDRY,4,5,6\r\n",
       "3,2,10,100\r\n\"LEE\",4.76,7.28,12.1\r\nHENDRY,4,5,6\r\n"},
      {"only the first of two records of the name", "1,2\r\nLEE,1\r\nLEE,2\r\n",
       "1,2\r\n\"LEE\",4.76\r\nLEE,2\r\n"},
      {"added at the end of a last line without its end", "2,2,100\r\nHENDRY,4,5",
       "2,2,100\r\nHENDRY,4,5\r\n\"LEE\",4.76,12.1\r\n"},
      {"added before the end-of-file mark", "1,25\n\"HENDRY\",9\n\x1a",
       "1,25\n\"HENDRY\",9\n\"LEE\",9.05\n\x1a"},
      {"a mixed-case record is another county", "1,2\r\nLee,1\r\n",
       "1,2\r\nLee,1\r\n\"LEE\",4.76\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CountyRecordUpdate update;
    ASSERT_EQ(updateCountyRecord(c.before, "LEE", florida(), update), "");
    EXPECT_EQ(update.text, c.after);
  }
}

TEST(CountyRainfallFile, FilesThatCannotTakeTheRecordAreRefused) {
  // One bad item refuses the update, even outside the county's own record: in the last case LEE is
  // complete, but HENDRY after it lacks a number.
  const struct {
    const char* what;
    std::string before;
    const char* reason;
  } cases[] = {
      {"periods the estimates lack", "4,2,3,10,15\r\nLEE,1,2,3,4\r\n",
       "keeps the return periods 2, 3, 10, 15 years; the estimates have no column for 3, 15"},
      {"no count", "\"LEE\",1,2\r\n", "first item is not a count of 1 to 7"},
      {"a count beyond 7", "8,1,2,5,10,25,50,100,200\r\n", "first item is not a count"},
      {"a fractional count", "2.5,2,10\r\n", "first item is not a count"},
      {"a period that is no number", "2,2,ten\r\n", "return periods are not all numbers"},
      {"a record cut short", "2,2,10\r\nLEE,1,2\r\nHENDRY,3\r\n",
       "record 2 is not a name and 2 rainfall numbers"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CountyRecordUpdate update;
    const std::string reason = updateCountyRecord(c.before, "LEE", florida(), update);
    EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
  }

  DesignRainfall metric;
  ASSERT_EQ(readDesignRainfall(annualMaximumMillimetres, metric), "");
  // The text looked for ends in a blank after the 1, so a refusal that names 10 or 100 would not
  // match.
  CountyRecordUpdate update;
  // An annual-maximum file has no 1-year storm for a file that keeps one.
  EXPECT_NE(updateCountyRecord("2,1,2\r\n", "LEE", metric, update).find("no column for 1 "),
            std::string::npos);
}

}  // namespace
