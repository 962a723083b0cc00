/*
 * Turns a fixed list of record blocks per page into rows, then numbers the entry fields down those
 * rows. Places come from the constant list alone, while the fields also depend on the curve
 * numbers in the loaded table, so the table has to be read first.
 */
#include "curvenumber/cover_pages.h"

#include "curvenumber/cover_table.h"

namespace {

// A run of consecutive records on consecutive rows.
struct Block {
  int first;
  int last;
  int row;
};

// page must be 1..8: the index is not checked.
const std::vector<Block>& blocksOf(int page) {
  static const std::vector<Block> pages[landUsePageCount] = {
      {{1, 1, 5}, {2, 5, 7}, {6, 7, 12}, {8, 12, 15}},
      {{1, 1, 5}, {13, 15, 7}, {16, 23, 11}},
      {{1, 1, 5}, {24, 26, 7}, {27, 28, 11}, {29, 29, 17}, {30, 30, 19}},
      {{31, 46, 5}},
      {{31, 31, 5}, {47, 58, 7}},
      {{31, 31, 5}, {59, 64, 7}},
      {{65, 65, 5}, {66, 79, 7}},
      {{80, 95, 5}},
  };
  return pages[page - 1];
}

}  // namespace

std::vector<CoverPlace> coverPagePlaces(int page) {
  std::vector<CoverPlace> places;
  // Page 2's block {16, 23, 11} puts record 18 on row 11 + 18 - 16 = 13.
  for (const Block& block : blocksOf(page))
    for (int record = block.first; record <= block.last; ++record)
      places.push_back({record, block.row + record - block.first});
  return places;
}

std::vector<CoverLine> coverPageLines(int page) {
  std::vector<CoverLine> lines;
  int field = firstEntryField;
  for (const CoverPlace& place : coverPagePlaces(page)) {
    const bool entries = coverHasCurveNumbers(place.record) && field <= lastEntryField;
    lines.push_back({place, entries ? field : 0});
    if (entries) field += 4;
  }
  return lines;
}
