/*
 * Holds hand-written tables of the ids, screens and field groups expected of the five methods and
 * compares them with the entries the methods supply. The first tests read the entry text with a
 * parser of their own and paint it into a grid in memory; field tables are first expanded as the
 * procedures do it and then laid over the labels in that grid. The last tests send the same
 * entries through paintScreen and readFieldTable. The tables depend on each other: an id added to
 * owners() must also belong to one screen in screens() or be the entry of a method table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/screen_text.h"
#include "screen/field_table.h"
#include "screen/painter.h"
#include "screen/screen_table.h"
#include "support/screen_session.h"

// Checks the entries of the five method procedures: every screen is well-formed
// item text that ends in its own range and stays on the 80 x 25 screen, and every
// field table parses, fits its screens and keeps the cursor on the screen.

namespace {

using EntryList = std::span<const ScreenEntry>;

// One method's entry function with the ids it has to supply. Ids between the ranges, such as 78 or
// 129, must not turn up in its entries, since the sets are compared for equality.
struct Owner {
  const char* name;
  EntryList (*entries)();
  std::vector<std::pair<int, int>> ranges;  // inclusive id ranges owned
};

const std::vector<Owner>& owners() {
  static const std::vector<Owner> list = {
      {"curve number", curveNumberScreenEntries, {{73, 77}, {79, 84}, {89, 93}, {105, 108}}},
      {"Tc/Tt", tcTtScreenEntries, {{94, 104}, {109, 121}}},
      {"graphic", graphicScreenEntries, {{122, 128}, {130, 139}}},
      {"tabular", tabularScreenEntries, {{140, 149}, {151, 164}}},
      {"storage", storageScreenEntries, {{165, 169}, {171, 179}}},
  };
  return list;
}

// The kind decides what PagesKeepTheirShape asks of a screen: a frame must not start with the
// clear item while the others must, a help page needs its heading, and an intro leaves row 22
// free.
enum class Kind { intro, input, frame, help, result };

// A screen is the joined text of the consecutive entries firstEntry to lastEntry, both included.
struct Screen {
  int number;
  int firstEntry;
  int lastEntry;  // the entry that ends the screen with "00|"
  Kind kind;
  int lastRow = 23;  // rows 24 and 25 belong to the message line and key bar
};

// Within a method the rows follow the entry ids, not the screen numbers, so 15 stands before 14.
// Only screen 48 may use rows 24 and 25.
const std::vector<Screen>& screens() {
  static const std::vector<Screen> list = {
      {10, 73, 77, Kind::intro},   {11, 79, 80, Kind::input},        {12, 82, 83, Kind::frame},
      {16, 84, 84, Kind::frame},   {15, 89, 93, Kind::help},         {14, 105, 108, Kind::help},
      {20, 94, 97, Kind::intro},   {21, 98, 98, Kind::input},        {22, 100, 102, Kind::input},
      {23, 103, 104, Kind::input}, {26, 109, 112, Kind::help},       {27, 113, 117, Kind::help},
      {28, 118, 121, Kind::help},  {30, 122, 125, Kind::intro},      {31, 126, 126, Kind::input},
      {32, 128, 128, Kind::input}, {35, 130, 133, Kind::help},       {36, 134, 135, Kind::help},
      {37, 136, 139, Kind::help},  {40, 140, 143, Kind::intro},      {41, 144, 145, Kind::input},
      {42, 146, 147, Kind::input}, {48, 148, 148, Kind::result, 25}, {75, 149, 149, Kind::result},
      {45, 152, 155, Kind::help},  {46, 156, 160, Kind::help},       {47, 161, 164, Kind::help},
      {50, 165, 167, Kind::intro}, {51, 168, 169, Kind::input},      {54, 172, 176, Kind::help},
      {55, 177, 179, Kind::help},
  };
  return list;
}

// A screen's fields: table rows first..last, ending with a park field unless the
// group is a template the procedure completes.
struct FieldGroup {
  int screen;
  int first;
  int last;
  bool endsWithPark = true;
};

// The row count is that of the entry text, while the groups number the fields of the expanded
// table from 1. The tabular entry holds 19 rows, yet its last group ends at field 82: 18 rows, 9
// copies of 7 fields and the park field.
struct MethodTable {
  const char* name;
  int entry;
  int rows;  // rows held in the text
  int subtitleLength;
  std::vector<FieldGroup> groups;  // over the table as the procedure builds it
};

// The names also choose the expansion in methodFields, so a renamed "tabular" or "curve number"
// would be checked unexpanded.
const std::vector<MethodTable>& methodTables() {
  static const std::vector<MethodTable> list = {
      {"curve number", 81, 22, 65, {{11, 1, 18}, {12, 19, 82, false}}},
      {"Tc/Tt", 99, 62, 65, {{21, 1, 17}, {22, 18, 43}, {23, 44, 62}}},
      {"graphic", 127, 30, 65, {{31, 1, 14}, {32, 15, 30}}},
      {"tabular", 151, 19, 70, {{41, 1, 11}, {42, 12, 82}}},
      {"storage", 171, 18, 65, {{51, 1, 18}}},
  };
  return list;
}

// The identification labels of the common overlay (entry 78), painted over
// every method's first input screen.
const std::set<int> withIdentOverlay = {11, 21, 31, 41, 51};
// Entry 78 belongs to none of the five methods and so is not found by allEntries(). Its labels are
// repeated here and have to follow a change to that entry.
const char* const identOverlay =
    "0301User|0323>>>>> Identification Data <<<<<|0366Date|0501Project|0543County|"
    "0572State|0701Subtitle|00|";

// If an id occurs twice the later text replaces the earlier one; EveryOwnedIdIsUsedOnceInOrder is
// the test that reports such a pair.
std::map<int, const char*> allEntries() {
  std::map<int, const char*> byId;
  for (const Owner& owner : owners())
    for (const ScreenEntry& entry : owner.entries()) byId[entry.id] = entry.text;
  return byId;
}

// Text after the last bar is dropped, and two bars in a row give an empty item.
std::vector<std::string> items(const std::string& text) {
  std::vector<std::string> list;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t bar = text.find('|', at);
    if (bar == std::string::npos) break;
    list.push_back(text.substr(at, bar - at));
    at = bar + 1;
  }
  return list;
}

// The length is tested first, so a short item gives false instead of a read past its end. The
// casts are needed because isdigit is undefined for negative char values, which characters above
// 127 may have.
bool twoDigits(const std::string& s, std::size_t at) {
  return s.size() >= at + 2 && std::isdigit(static_cast<unsigned char>(s[at])) &&
         std::isdigit(static_cast<unsigned char>(s[at + 1]));
}

// at() throws for an id that is not there, so a gap in a screen fails the test instead of
// shortening the text unseen.
std::string screenText(const Screen& screen) {
  const auto byId = allEntries();
  std::string text;
  for (int id = screen.firstEntry; id <= screen.lastEntry; ++id) text += byId.at(id);
  return text;
}

using Grid = std::array<std::string, 26>;  // rows 1..25, 80 columns each

// Index 0 of rows and columns stays unused, so that screen positions, which count from 1, index
// the grid directly. '\0' marks a cell no item has written, as distinct from a painted blank.
Grid emptyGrid() {
  Grid grid;
  grid.fill(std::string(81, '\0'));
  return grid;
}

// Paints the items into grid the way the painter places them, reporting every
// item that leaves the screen or writes a different character over an earlier one.
void paintItems(const std::string& text, int lastRow, Grid& grid, const std::string& where) {
  // Stays true up to the end of the first item. A clear-screen item further on would wipe the
  // texts painted before it.
  bool first = true;
  for (const std::string& item : items(text)) {
    SCOPED_TRACE(where + " item \"" + item + "\"");
    const std::string code = item.substr(0, 2);
    if (code == "73" || code == "74" || code == "77" || code == "78") {
      EXPECT_EQ(item.size(), 2u);
    } else if (code == "99") {
      EXPECT_TRUE(first) << "the clear-screen item must come first";
      EXPECT_EQ(item.size(), 2u);
    } else if (code == "00") {
      EXPECT_EQ(item.size(), 2u);
      break;
    } else {
      const bool repeat = code == "88";
      // The position starts after the code in a repeat item and at once in a text item.
      // "88050178-" is row 5, column 1 and 78 dashes.
      const std::size_t at = repeat ? 2 : 0;  // 88RRCCNNc or RRCCtext
      // A failed ASSERT leaves only this function: the remaining items stay unpainted, but the
      // caller goes on to its next screen. Passing it also guarantees the four characters that the
      // stoi and substr calls below rely on.
      ASSERT_TRUE(twoDigits(item, at) && twoDigits(item, at + 2)) << "bad position";
      const int row = std::stoi(item.substr(at, 2));
      const int column = std::stoi(item.substr(at + 2, 2));
      std::string shown = item.substr(4);
      if (repeat) {
        ASSERT_TRUE(twoDigits(item, 6));
        ASSERT_EQ(item.size(), 9u) << "a repeat item carries one character";
        shown = std::string(std::stoi(item.substr(6, 2)), item[8]);
      }
      EXPECT_GE(row, 1);
      EXPECT_LE(row, lastRow);
      EXPECT_GE(column, 1);
      EXPECT_FALSE(shown.empty());
      EXPECT_LE(column + static_cast<int>(shown.size()) - 1, 80) << "runs past column 80";
      // The EXPECTs above report a bad position but do not stop, so positions outside the grid are
      // skipped here before they are used as an index.
      if (row < 1 || row > 25 || column < 1) continue;
      for (std::size_t i = 0; i < shown.size() && column + i <= 80; ++i) {
        char& cell = grid[row][column + i];
        // A blank on either side is no conflict, and neither is the same character drawn twice, as
        // where two ruled lines meet.
        if (cell != '\0' && cell != ' ' && shown[i] != ' ') {
          EXPECT_EQ(cell, shown[i]) << "overwrites row " << row << " column " << column + i;
        }
        // A blank is stored only in an untouched cell. It does not erase an earlier character, so
        // the grid still shows the labels when fields are compared with it.
        if (shown[i] != ' ' || cell == '\0') cell = shown[i];
      }
    }
    first = false;
  }
}

// The members stand in the order of the eight numbers in a row. previous, up, next and down are
// offsets from the field's own number, not field numbers: next 1 in field 5 leads to field 6, and
// 0 stays on the field.
struct Field {
  int row, column, length, previous, up, next, down, type;
};

// Parses rows of eight comma-separated integers, each row ended by "|".
std::vector<Field> parseRows(const std::string& text, std::string& error) {
  std::vector<Field> rows;
  for (const std::string& item : items(text)) {
    std::vector<int> numbers;
    std::stringstream in(item);
    std::string part;
    while (std::getline(in, part, ',')) {
      std::size_t used = 0;
      try {
        numbers.push_back(std::stoi(part, &used));
      } catch (...) {
        used = 0;
      }
      // stoi stops at the first character it cannot use, so "12x" leaves used at 2 of 3 and is
      // refused. The test for an empty part is needed because there used and the size are both 0.
      if (used != part.size() || part.empty()) {
        error = "not an integer: \"" + part + "\" in \"" + item + "\"";
        return {};
      }
    }
    // The first bad row empties the whole result, so callers see either a complete table or an
    // error text.
    if (numbers.size() != 8) {
      error = "row without eight integers: \"" + item + "\"";
      return {};
    }
    rows.push_back({numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5],
                    numbers[6], numbers[7]});
  }
  return rows;
}

// The tabular table as its procedure builds it: rows 1-18, rows 2-10 of the
// subarea block copied one screen row down, the park field last; row 1 has no
// field above, row 10 steps down to the next field, field 12 has no previous.
std::vector<Field> expandTabular(const std::vector<Field>& text) {
  // Needs the 19 rows of the entry; methodFields has compared the row count before it calls this.
  std::vector<Field> table(text.begin(), text.begin() + 18);
  for (int k = 2; k <= 10; ++k)
    for (int c = 0; c < 7; ++c) {
      // Seven places back is the same column one line up. Field 19 is thus a copy of field 12, and
      // field 26 a copy of 19, so adding one row each time moves the lines steadily down. The copy
      // by value also keeps push_back from working on an element it may move.
      Field field = table[table.size() - 7];
      ++field.row;
      table.push_back(field);
    }
  // The park field is row 19 of the text and becomes field 82, after the ten lines of fields 12 to
  // 81.
  table.push_back(text[18]);
  // Field f is at index f - 1. The template's own offset would lead from the first line into
  // fields of another screen.
  for (int f = 12; f <= 18; ++f) table[f - 1].up = 0;
  for (int f = 75; f <= 81; ++f) table[f - 1].down = 1;
  table[11].previous = 0;
  return table;
}

// The curve-number table as its procedure builds it: the soil-group template
// (fields 19-22) copied to all 64 entry fields of a page; field 19 has no
// previous field, the first cover line no field above, and the last line steps
// down to the park slot that follows it (field 83 on a full page).
std::vector<Field> expandCurveNumber(const std::vector<Field>& text) {
  std::vector<Field> table(text);
  // Four fields make a line, so the remainder picks the template column: field 23 copies field 19,
  // field 26 copies field 22. The row is copied unchanged, which is why the later checks of shared
  // cells leave this group out.
  for (int f = 23; f <= 82; ++f) table.push_back(text[18 + (f - 19) % 4]);
  table[18].previous = 0;
  for (int f = 19; f <= 22; ++f) table[f - 1].up = 0;
  // The last line is fields 79 to 82. From 82 this offset leads to 83, one past the table, which
  // the group's endsWithPark = false allows.
  for (int f = 79; f <= 82; ++f) table[f - 1].down = 1;
  return table;
}

// Returns the table as the procedure uses it, or an empty one with error filled. error must be
// empty on entry, since callers judge success by it and a parse error is kept in preference to the
// row-count text.
std::vector<Field> methodFields(const MethodTable& method, std::string& error) {
  const auto byId = allEntries();
  const auto found = byId.find(method.entry);
  if (found == byId.end()) {
    error = "no entry";
    return {};
  }
  std::vector<Field> rows = parseRows(found->second, error);
  if (static_cast<int>(rows.size()) != method.rows) {
    if (error.empty()) error = "wrong number of rows: " + std::to_string(rows.size());
    return {};
  }
  if (std::string(method.name) == "tabular") return expandTabular(rows);
  if (std::string(method.name) == "curve number") return expandCurveNumber(rows);
  return rows;
}

// Two sets work here: got is compared with the ranges of one owner, while seen collects the ids of
// all five, so that an id supplied by two methods is found as well.
TEST(MethodScreenEntries, EveryOwnedIdIsUsedOnceInOrder) {
  std::set<int> seen;
  for (const Owner& owner : owners()) {
    SCOPED_TRACE(owner.name);
    std::set<int> expected;
    for (auto [low, high] : owner.ranges)
      for (int id = low; id <= high; ++id) expected.insert(id);
    std::set<int> got;
    int previous = 0;
    for (const ScreenEntry& entry : owner.entries()) {
      EXPECT_GT(entry.id, previous) << "ids must increase";
      previous = entry.id;
      EXPECT_TRUE(got.insert(entry.id).second) << "duplicate id " << entry.id;
      EXPECT_TRUE(seen.insert(entry.id).second) << "id " << entry.id << " of two owners";
    }
    EXPECT_EQ(got, expected);
  }
  // Each id is either part of a screen or holds a field table.
  std::set<int> covered;
  for (const Screen& screen : screens())
    for (int id = screen.firstEntry; id <= screen.lastEntry; ++id)
      EXPECT_TRUE(covered.insert(id).second) << "id " << id << " in two screens";
  for (const MethodTable& method : methodTables())
    EXPECT_TRUE(covered.insert(method.entry).second) << "field table in a screen: " << method.entry;
  // Equality works both ways: an entry that no screen or field table uses fails, and so does a
  // listed id that no method supplies.
  EXPECT_EQ(covered, seen);
}

TEST(MethodScreenEntries, EveryEntryIsItemsEndedByBar) {
  for (const auto& [id, text] : allEntries()) {
    const std::string s = text;
    EXPECT_FALSE(s.empty()) << id;
    EXPECT_EQ(s.back(), '|') << "entry " << id;
    EXPECT_EQ(s.find("||"), std::string::npos) << "empty item in entry " << id;
    // Codes 26 and 27 are the arrow glyphs of the character set.
    for (unsigned char c : s)
      EXPECT_TRUE((c >= 32 && c != 127) || c == 26 || c == 27) << "control code in entry " << id;
  }
}

// Looks for the end without using lastEntry: ids are joined until the text ends in "00|". A screen
// that lost its end item runs on into the next entry and gives a different id, and one that meets
// a gap in the ids gives 0.
TEST(MethodScreenEntries, EveryScreenEndsInItsOwnLastEntry) {
  const auto byId = allEntries();
  for (const Screen& screen : screens()) {
    SCOPED_TRACE("screen " + std::to_string(screen.number));
    std::string text;
    int end = 0;
    for (int id = screen.firstEntry; byId.count(id) != 0; ++id) {
      text += byId.at(id);
      if (text.size() >= 3 && text.compare(text.size() - 3, 3, "00|") == 0) {
        end = id;
        break;
      }
    }
    EXPECT_EQ(end, screen.lastEntry);
    const auto list = items(text);
    ASSERT_FALSE(list.empty());
    // The loop above also stops at a text item that merely ends in "00"; comparing the whole last
    // item tells the two apart.
    EXPECT_EQ(list.back(), "00");
    for (std::size_t i = 0; i + 1 < list.size(); ++i) EXPECT_NE(list[i], "00") << "early end";
  }
}

TEST(MethodScreenEntries, TextItemsStayOnTheScreen) {
  for (const Screen& screen : screens()) {
    Grid grid = emptyGrid();
    paintItems(screenText(screen), screen.lastRow, grid, "screen " + std::to_string(screen.number));
  }
}

TEST(MethodScreenEntries, PagesKeepTheirShape) {
  for (const Screen& screen : screens()) {
    SCOPED_TRACE("screen " + std::to_string(screen.number));
    const std::string text = screenText(screen);
    const auto list = items(text);
    const bool clears = list.front() == "99";
    // A frame is drawn on top of what the screen already shows, so a clear item in it would wipe
    // that.
    EXPECT_EQ(clears, screen.kind != Kind::frame);
    if (screen.kind == Kind::help) {
      // The heading on row 2 or 3, the first text of the page.
      ASSERT_GE(list.size(), 2u);
      const std::string& heading = list[1];
      EXPECT_TRUE(heading.compare(0, 2, "02") == 0 || heading.compare(0, 2, "03") == 0);
      // The heading starts after the four position digits and is 15 characters long, the closing
      // mark 6. The size test below then asks for at least one character of title between them.
      EXPECT_EQ(heading.compare(4, 15, ">>>>> HELP for "), 0) << heading;
      EXPECT_EQ(heading.compare(heading.size() - 6, 6, " <<<<<"), 0) << heading;
      EXPECT_GT(heading.size(), 4u + 15 + 6);
    }
    if (screen.kind == Kind::intro) {
      // Row 22 carries the key line that the painter writes.
      for (const std::string& item : list)
        EXPECT_NE(item.compare(0, 2, "22"), 0) << "intro text on row 22: " << item;
    }
  }
}

TEST(MethodFieldTables, ParseAndOpenWithTheIdentificationBlock) {
  // Each row is row, column, length, previous, up, next, down and type. Field 2 has down 3 and so
  // leads to field 5; field 3 has up -2 and leads back to field 1.
  const std::vector<std::array<int, 8>> ident = {
      {3, 6, 4, 0, 0, 1, 2, 1},     {3, 71, 8, -1, 0, 1, 3, 3},  {5, 9, 30, -1, -2, 1, 3, 1},
      {5, 51, 20, -1, -2, 1, 2, 1}, {5, 78, 2, -1, -3, 1, 1, 1}, {7, 10, 65, -1, -3, 1, 1, 1}};
  for (const MethodTable& method : methodTables()) {
    SCOPED_TRACE(method.name);
    std::string error;
    const std::vector<Field> fields = methodFields(method, error);
    ASSERT_TRUE(error.empty()) << error;
    for (std::size_t i = 0; i < ident.size(); ++i) {
      std::array<int, 8> expected = ident[i];
      // The subtitle is the one field whose length differs between methods: 70 for tabular, 65 for
      // the others.
      if (i == 5) expected[2] = method.subtitleLength;
      const Field& f = fields[i];
      EXPECT_EQ(
          (std::array<int, 8>{f.row, f.column, f.length, f.previous, f.up, f.next, f.down, f.type}),
          expected)
          << "identification field " << i + 1;
    }
  }
}

TEST(MethodFieldTables, FieldsFitTheirScreensAndOffsetsStayOnThem) {
  const auto byNumber = [] {
    std::map<int, Screen> map;
    for (const Screen& screen : screens()) map[screen.number] = screen;
    return map;
  }();
  for (const MethodTable& method : methodTables()) {
    std::string error;
    const std::vector<Field> fields = methodFields(method, error);
    ASSERT_TRUE(error.empty()) << method.name << ": " << error;
    const int count = static_cast<int>(fields.size());
    // If the table grew without a change to the groups, the new fields would belong to no screen
    // and go unchecked; this line reports it.
    EXPECT_EQ(method.groups.back().last, count) << method.name;
    for (const FieldGroup& group : method.groups) {
      SCOPED_TRACE(std::string(method.name) + " screen " + std::to_string(group.screen));
      Grid grid = emptyGrid();
      // Row 25 is allowed here because TextItemsStayOnTheScreen already holds each screen to its
      // own last row. The grid is wanted only for the labels.
      paintItems(screenText(byNumber.at(group.screen)), 25, grid, "labels");
      if (withIdentOverlay.count(group.screen) != 0) paintItems(identOverlay, 25, grid, "overlay");
      int parks = 0;
      for (int n = group.first; n <= group.last; ++n) {
        SCOPED_TRACE("field " + std::to_string(n));
        const Field& f = fields[n - 1];
        EXPECT_GE(f.row, 1);
        EXPECT_LE(f.row, 23);
        EXPECT_GE(f.column, 1);
        EXPECT_GE(f.length, 1);
        // The field and the blank the editor shows after it.
        EXPECT_LE(f.column + f.length, 80);
        EXPECT_GE(f.type, 1);
        EXPECT_LE(f.type, 6);
        // The park field has to be the last of its group, so two of them on one screen, or one in
        // the middle, fail here.
        if (f.type == 4) {
          ++parks;
          EXPECT_EQ(n, group.last) << "the park field closes the screen";
          EXPECT_EQ(f.length, 1);
        }
        // Runs one cell past the field, since the editor's blank would cut off a label that starts
        // right behind it.
        for (int c = f.column; c <= std::min(f.column + f.length, 80); ++c) {
          const char cell = grid[f.row][c];
          EXPECT_TRUE(cell == '\0' || cell == ' ') << "label under the field at column " << c;
        }
        // The offsets are added to the field's number. A target outside the group would put the
        // cursor in a field of another screen, which is not being shown.
        for (int offset : {f.previous, f.up, f.next, f.down}) {
          const int target = n + offset;
          if (group.endsWithPark) {
            EXPECT_GE(target, group.first) << "offset " << offset << " leaves the screen";
            EXPECT_LE(target, group.last) << "offset " << offset << " leaves the screen";
          } else {
            // A page whose park slot the procedure places after its last field.
            EXPECT_GE(target, group.first) << "offset " << offset << " leaves the page";
            EXPECT_LE(target, group.last + 1) << "offset " << offset << " leaves the page";
          }
        }
      }
      EXPECT_EQ(parks, group.endsWithPark ? 1 : 0);
    }
    // No two fields of a screen share a cell (a page template takes its rows
    // from the page).
    for (const FieldGroup& group : method.groups)
      for (int a = group.first; a <= group.last && group.endsWithPark; ++a)
        for (int b = a + 1; b <= group.last; ++b) {
          const Field& x = fields[a - 1];
          const Field& y = fields[b - 1];
          if (x.row != y.row) continue;
          // The blank behind a field counts as part of it. A field at column 10 with length 4
          // takes 10 to 13 and the blank at 14, so its neighbour may start at 15 but not at 14.
          EXPECT_TRUE(x.column + x.length < y.column || y.column + y.length < x.column)
              << method.name << " fields " << a << " and " << b << " overlap or touch";
        }
  }
}

// Through the painter and the field-table reader of the engine.

TEST(MethodScreens, EveryScreenPaintsWithItsFieldCellsBlank) {
  ScreenSession session("");
  // The title stands at index 2, the value given to currentMethod below.
  shared.methodTitle = {"", "", "RUNOFF CURVE NUMBER COMPUTATION", "", "", "", ""};
  shared.versionText = "Version 2.00";
  shared.currentMethod = 2;
  shared.returnLabel = "Menu";
  // Holds the fields of the groups that end with a park field. The curve-number page is left out,
  // because its template rows are not the rows its fields get on the page.
  std::map<int, std::vector<Field>> fieldsOfScreen;
  for (const MethodTable& method : methodTables()) {
    std::string error;
    const std::vector<Field> fields = methodFields(method, error);
    ASSERT_TRUE(error.empty()) << error;
    for (const FieldGroup& group : method.groups)
      if (group.endsWithPark)
        fieldsOfScreen[group.screen].assign(fields.begin() + group.first - 1,
                                            fields.begin() + group.last);
  }
  for (const Screen& screen : screens()) {
    SCOPED_TRACE("screen " + std::to_string(screen.number));
    // Frame screens do not clear, so without this call the text of the previous screen could lie
    // in the field cells.
    consoleClear();
    shared.message = "2";
    ASSERT_NO_THROW(paintScreen(screen.number));
    // Indexing the map gives an empty list for screens without fields, such as help pages; for
    // them the test is that painting does not throw.
    for (const Field& f : fieldsOfScreen[screen.number]) {
      const std::string cells = ScreenSession::row(f.row, f.column, f.column + f.length - 1);
      EXPECT_EQ(cells, std::string(f.length, ' ')) << "field at " << f.row << "," << f.column;
    }
  }
  // A help page shows its heading on row 2.
  consoleClear();
  paintScreen(27);
  EXPECT_NE(ScreenSession::row(2).find(">>>>> HELP for Sheet and Shallow Concentrated Flow <<<<<"),
            std::string::npos);
}

// F1 on a field opens the help page of its group; that page must explain every
// field of the group under the field's own label, at the head of a line.
TEST(MethodScreens, HelpPagesExplainEveryFieldOfTheirGroup) {
  ScreenSession session("");
  shared.methodTitle = {"", "", "", "", "", "", ""};
  shared.versionText = "Version 2.00";
  const std::vector<std::string> ident = {"USER", "DATE", "PROJECT", "COUNTY", "STATE", "SUBTITLE"};
  // Takes both lists by value, so the shared identification labels stay as they are for the other
  // pages.
  const auto with = [](std::vector<std::string> labels, std::vector<std::string> more) {
    labels.insert(labels.end(), more.begin(), more.end());
    return labels;
  };
  // The labels are matched as the start of a line, so a shortened one such as "TIME OF" is enough.
  // The blank in "n " keeps that label from matching some word that begins with n.
  const std::map<int, std::vector<std::string>> labelsOfPage = {
      {14, with(ident, {"AREA UNITS", "SUBAREA NAME"})},
      {15, {"AREA", "F9 IMPERV", "F10 SOILS"}},
      {25, ident},
      {26, {"SUBAREA NAME"}},
      {27, {"2-YR RAIN", "SHEET FLOW", "SHALLOW CONCENTRATED FLOW", "LENGTH", "SLOPE", "CODE"}},
      {28, {"LENGTH", "SLOPE", "n ", "AREA", "WP", "VELOCITY"}},
      {34, ident},
      {35, {"DRAINAGE AREA", "CURVE NUMBER", "TIME OF"}},
      {36, {"POND AND SWAMP"}},
      {37, {"RAINFALL-TYPE", "FREQUENCY", "24-HR RAIN"}},
      {44, ident},
      {45, {"RAINFALL-TYPE", "FREQUENCY", "24-HOUR RAIN", "INTERPOLATE"}},
      {46, {"SUBAREA NAME", "DRAINAGE AREA", "RUNOFF CURVE", "TIME OF CON-"}},
      {47, {"TRAVEL TIME", "DOWNSTREAM", "24-HOUR RAIN"}},
      {53, ident},
      {54, {"DRAINAGE AREA", "RAINFALL-TYPE", "FREQUENCY", "24-HOUR", "CURVE NUMBER"}},
      {55, {"RUNOFF", "PEAK INFLOW", "PEAK OUTFLOW", "STORAGE VOLUME"}},
  };
  for (const auto& [page, labels] : labelsOfPage) {
    SCOPED_TRACE("page " + std::to_string(page));
    consoleClear();
    shared.message = "2";
    paintScreen(page);
    for (const std::string& label : labels) {
      bool found = false;
      for (int row = 3; row <= 23 && !found; ++row) {
        const std::string line = ScreenSession::row(row);
        const std::size_t at = line.find_first_not_of(' ');
        // at counts from 0, so the label must begin in column 2, 3 or 4 and be the first text of
        // its line; a mention inside a sentence does not count. On a blank line at is npos, which
        // fails the upper limit.
        found = at >= 1 && at <= 3 && line.compare(at, label.size(), label) == 0;
      }
      EXPECT_TRUE(found) << "no line explains " << label;
    }
  }
}

TEST(MethodFieldTables, TheEngineReadsEachTableFromItsEntry) {
  for (const MethodTable& method : methodTables()) {
    SCOPED_TRACE(method.name);
    FieldTable table;
    // Asks for the rows the text holds, not the expanded count: the copies for tabular and curve
    // number are not in the entry.
    ASSERT_NO_THROW(table = readFieldTable(method.entry, method.rows));
    ASSERT_EQ(fieldCount(table), method.rows);
    std::string error;
    const std::vector<Field> rows = parseRows(allEntries().at(method.entry), error);
    const Field& last = rows.back();
    // The engine's fields count from 1, so this index is the last row. If reading had slipped by a
    // number anywhere before, the eight values here would not agree with those of the parser
    // above.
    const FieldRow& read = table.fields[method.rows];
    EXPECT_EQ((std::array<int, 8>{read.row, read.column, read.length, read.previous, read.up,
                                  read.next, read.down, read.type}),
              (std::array<int, 8>{last.row, last.column, last.length, last.previous, last.up,
                                  last.next, last.down, last.type}));
  }
}

}  // namespace
