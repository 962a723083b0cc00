#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "files/precipitation_estimates.h"

// Writing a county's record into a county rainfall file ("COUNTY." + state): a count of
// return periods, the periods in years, then one record per county, its name and its
// 24-hour rainfall in inches per period.

/// Longest county name: the County field of the identification block.
constexpr size_t maxCountyNameLength = 20;

struct CountyRecordUpdate {
  std::string text;                 // the whole new file
  std::vector<double> years;        // the file's return periods
  std::vector<std::string> inches;  // the rainfall texts written, one per period
  bool added = false;               // a new record at the end (else one replaced in place)
};

/// The rainfall text written for a depth in inches: rounded to what the look-up's
/// four-character storm texts show whole ("4.01", "12.1", ".75"); "" for a depth of 10,000
/// inches or more.
std::string countyRainfallText(double inches);

/// The county file `existing` (empty: a new file) with the record of county (upper case)
/// set from rainfall. A new file gets the periods 1, 2, 5, 10, 25, 50, 100 of a
/// partial-duration series or 2 ... 100 of an annual-maximum one; an existing file keeps
/// its own, and every one must be a column of rainfall. The first record of that name is
/// replaced in place, every other byte kept; a new county is added at the end. "" when
/// done, else the reason (a file that is not a county rainfall file, a period the
/// estimates lack, naming them).
std::string updateCountyRecord(std::string_view existing, const std::string& county,
                               const DesignRainfall& rainfall, CountyRecordUpdate& update);
