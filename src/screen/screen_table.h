#pragma once

#include <span>
#include <vector>

// The screen-description table: every fixed text of every screen, written in
// the item language that paintScreen reads. Entries of each procedure live in
// a file of their own; screenTable() joins them in id order.

struct ScreenEntry {
  int id;            // 48..183, unique
  const char* text;  // CP437 items, each ended by "|"
};

/// Every entry, ordered by id.
const std::vector<ScreenEntry>& screenTable();

// The parts of the table, one per owner.
std::span<const ScreenEntry> shellScreenEntries();        // menu, assistant, key and title pages, overlays, load frame
std::span<const ScreenEntry> curveNumberScreenEntries();  // screens 10-16 and their help
std::span<const ScreenEntry> tcTtScreenEntries();         // screens 20-28
std::span<const ScreenEntry> graphicScreenEntries();      // screens 30-37
std::span<const ScreenEntry> tabularScreenEntries();      // screens 40-48 and 75
std::span<const ScreenEntry> storageScreenEntries();      // screens 50-55
