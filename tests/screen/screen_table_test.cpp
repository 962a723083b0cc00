/*
 * Checks the whole screen table as data, without painting it. Entry texts are split at their bars
 * into items, and the first two characters of an item tell a control code from a text with its row
 * and column. The first two tests look at single entries, the last two at the joined text that a
 * screen selection leads to. Item positions are checked by arithmetic alone, so a wrong text is
 * found even on a screen that is seldom opened.
 */
#include "screen/screen_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "screen/painter.h"

namespace {

// Text after the last bar is dropped, so callers check first that an entry ends in one.
// "0301User|00|" gives "0301User" and "00".
std::vector<std::string> itemsOf(std::string_view text) {
  std::vector<std::string> items;
  std::size_t start = 0;
  for (std::size_t bar; (bar = text.find('|', start)) != std::string_view::npos; start = bar + 1)
    items.emplace_back(text.substr(start, bar - start));
  return items;
}

// A field-table row: eight comma-separated integers, held in an entry after a
// screen's end, never painted.
bool isFieldRow(const std::string& item) {
  return item.find(',') != std::string::npos &&
         item.find_first_not_of("0123456789,-") == std::string::npos;
}

// Compares only the first two characters, so a repeat item such as "88050178-" counts as control
// too. Text items begin with their row, which is far below 73, and cannot be mistaken for one.
bool isControl(const std::string& item) {
  for (const char* code : {"73", "74", "77", "78", "99", "88", "00"})
    if (item.starts_with(code)) return true;
  return false;
}

TEST(ScreenTable, IdsAreUniqueAscendingAndInRange) {
  const std::vector<ScreenEntry>& table = screenTable();
  ASSERT_FALSE(table.empty());
  for (std::size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(table[i].id);
    EXPECT_GE(table[i].id, 48);
    EXPECT_LE(table[i].id, 183);
    if (i > 0) {
      EXPECT_LT(table[i - 1].id, table[i].id);
    }
  }
}

TEST(ScreenTable, EveryEntryHoldsWholeItemsThatStayOnTheScreen) {
  for (const ScreenEntry& entry : screenTable()) {
    SCOPED_TRACE(entry.id);
    const std::string_view text = entry.text;
    ASSERT_TRUE(text.ends_with("|"));
    const std::vector<std::string> items = itemsOf(text);
    for (std::size_t i = 0; i < items.size(); ++i) {
      const std::string& item = items[i];
      SCOPED_TRACE(item);
      // An end item only closes an entry; anything after it would never be painted.
      if (item == "00") {
        EXPECT_EQ(i, items.size() - 1);
      }
      if (isFieldRow(item)) continue;
      // A repeat item has its column at offset 4, its count at 6 and the character at 8. Column 5
      // with count 76 ends exactly at 80.
      if (item.starts_with("88") && item.size() == 9) {
        const int column = std::stoi(item.substr(4, 2));
        const int count = std::stoi(item.substr(6, 2));
        EXPECT_LE(column + count - 1, 80);
      } else if (!isControl(item) && item.size() >= 4) {
        // The four position digits are not drawn: an item of 14 characters at column 71 shows 10
        // and ends at 80.
        const int column = std::stoi(item.substr(2, 2));
        // A longer text would wrap onto the start of the next row.
        EXPECT_LE(column + static_cast<int>(item.size()) - 4 - 1, 80);
      }
    }
  }
}

TEST(ScreenTable, EveryScreenEndsWithARealEndItem) {
  // Selections can share entries; the set has each start or overlay entry joined and checked once.
  std::set<int> starts;
  for (const ScreenSelection& s : screenSelections()) {
    starts.insert(s.startEntry);
    starts.insert(s.overlayEntry);
  }
  for (int entry : starts) {
    SCOPED_TRACE(entry);
    std::string text;
    ASSERT_NO_THROW(text = joinedScreenText(entry));
    // A text item ending in "00" would also end the text with "00|" but is no end item.
    EXPECT_EQ(itemsOf(text).back(), "00");
  }
}

TEST(ScreenTable, HelpPagesOpenWithTheirHeading) {
  for (int screen : {14, 15, 25, 26, 27, 28, 34, 35, 36, 37, 44, 45, 46, 47, 53, 54, 55}) {
    SCOPED_TRACE(screen);
    const std::vector<std::string> items =
        itemsOf(joinedScreenText(screenSelection(screen).startEntry));
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.front(), "99");
    bool heading = false;
    for (const std::string& item : items) {
      // Control items have no row to read, and shorter items would make the substr below fail or
      // leave nothing to search.
      if (isControl(item) || item.size() < 4) continue;
      const int row = std::stoi(item.substr(0, 2));
      EXPECT_GE(row, 2);
      EXPECT_LE(row, 23);
      const std::string text = item.substr(4);
      const std::size_t at = text.find(">>>>> HELP for ");
      // The closing mark is searched from the opening one on, so both must stand in the same item
      // and in this order.
      if ((row == 2 || row == 3) && at != std::string::npos &&
          text.find(" <<<<<", at) != std::string::npos)
        heading = true;
    }
    EXPECT_TRUE(heading);
  }
}

}  // namespace
