#pragma once

#include <vector>

// Where the cover records stand on the eight land-use pages. The places are
// fixed by record number, so that a land-use entry (page, field) always names
// the same cover record and soil group.

constexpr int landUsePageCount = 8;
constexpr int firstEntryField = 19;
constexpr int lastEntryField = 82;
constexpr int urbanLandUsePage = 3;
constexpr int urbanLandUseFirstField = 27;  // fields 27-30: soil groups A-D
constexpr int urbanLandUseRow = 11;

/// One record on a page.
struct CoverPlace {
  int record;
  int row;
};

/// The records of page 1..8 from row 5 down, in screen order.
std::vector<CoverPlace> coverPagePlaces(int page);

/// A record of a page with the entry fields it gets: records with curve numbers take
/// four fields each (soil groups A-D) in screen order from field 19.
struct CoverLine {
  CoverPlace place;
  int firstField;  // 0: a heading or note line without fields
};

/// The lines of page with their fields, by the curve numbers of the table now loaded; at
/// most 16 lines get fields.
std::vector<CoverLine> coverPageLines(int page);
