#pragma once

#include <span>
#include <vector>

// The screen-description table: every fixed text of every screen, written in
// the item language that paintScreen reads. Entries of each procedure live in
// a file of their own; screenTable() joins them in id order.

// The field-table rows of identification fields 1-5 (User, Date, Project, County,
// State), the same in every procedure's field table; each table follows them with its
// own Subtitle row. A macro, so that the tables stay literal texts.
#define IDENT_FIELD_ROWS                                                      \
  "3,6,4,0,0,1,2,1|3,71,8,-1,0,1,3,3|5,9,30,-1,-2,1,3,1|5,51,20,-1,-2,1,2,1|" \
  "5,78,2,-1,-3,1,1,1|"

struct ScreenEntry {
  int id;            // 48..183, unique
  const char* text;  // CP437 items, each ended by "|"
};

/// Every entry, ordered by id.
const std::vector<ScreenEntry>& screenTable();

// The parts of the table, one per owner.
std::span<const ScreenEntry>
shellScreenEntries();  // menu, assistant, key and title pages, overlays, load frame
std::span<const ScreenEntry> curveNumberScreenEntries();  // screens 10-16 and their help
std::span<const ScreenEntry> tcTtScreenEntries();         // screens 20-28
std::span<const ScreenEntry> graphicScreenEntries();      // screens 30-37
std::span<const ScreenEntry> tabularScreenEntries();      // screens 40-48 and 75
std::span<const ScreenEntry> storageScreenEntries();      // screens 50-55
