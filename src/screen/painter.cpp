/*
 * Turns a screen number into painted text, driven by two tables. The selection table gives a start
 * entry, an overlay entry and a key-bar kind; joinedScreenText gathers the text from the screen
 * table, parseItems checks it and splits it into items, and paintItem carries them out in order.
 * Colour items act through the console's current colour, so item order matters. paintScreen runs
 * both passes, then draws the key bar and lastly the message held in shared data.
 */
#include "screen/painter.h"

#include <algorithm>
#include <vector>

#include "platform/console.h"
#include "record/shared_data.h"
#include "screen/colour_roles.h"
#include "screen/key_bar.h"
#include "screen/messages.h"
#include "screen/screen_table.h"

namespace {

constexpr int none = emptyScreenEntry;

// Screen number -> start entry, overlay entry, key-bar kind. Grouped by
// procedure in tens; 74 is the load dialog, 98 and 99 the help additions.
constexpr ScreenSelection selections[] = {
    {1, 48, none, 0},    {2, 53, none, 0},   {3, 57, none, 0},   {4, 61, none, 0},
    {5, 65, none, 0},    {6, 69, none, 0},   {7, 50, none, 0},   {10, 73, none, 10},
    {11, 79, 78, 1},     {12, 82, none, 2},  {13, 65, 85, 0},    {14, 105, 88, 0},
    {15, 89, none, 0},   {16, 84, none, 0},  {20, 94, none, 10}, {21, 98, 78, 1},
    {22, 100, none, 3},  {23, 103, none, 3}, {24, 65, none, 0},  {25, 105, none, 0},
    {26, 109, none, 0},  {27, 113, none, 0}, {28, 118, none, 0}, {30, 122, none, 10},
    {31, 126, 78, 5},    {32, 128, none, 5}, {33, 65, 129, 0},   {34, 105, none, 0},
    {35, 130, none, 0},  {36, 134, none, 0}, {37, 136, none, 0}, {40, 140, none, 10},
    {41, 144, 78, 5},    {42, 146, none, 5}, {43, 65, 150, 0},   {44, 105, none, 0},
    {45, 152, none, 0},  {46, 156, none, 0}, {47, 161, none, 0}, {48, 148, none, 0},
    {50, 165, none, 10}, {51, 168, 78, 4},   {52, 65, 170, 0},   {53, 105, none, 0},
    {54, 172, none, 0},  {55, 177, none, 0}, {74, 181, none, 0}, {75, 149, none, 0},
    {98, 86, none, 0},   {99, 87, none, 0},
};

// The five middle kinds come from the bare codes 73, 74, 77, 78 and 99, and run from 88. The end
// code 00 has no kind, because parseItems returns when it meets it.
enum class ItemKind { text, messageColor, keyOnMessage, keyColor, highlightColor, heading, run };

struct Item {
  ItemKind kind = ItemKind::text;
  int row = 0;
  int column = 0;
  int count = 0;     // "88": how many characters
  std::string text;  // text item: the text; "88": the character
};

// Reads item[at] and item[at + 1] without a bounds check, so callers test the item's length first.
int twoDigits(std::string_view item, std::size_t at) {
  const char high = item[at];
  const char low = item[at + 1];
  if (high < '0' || high > '9' || low < '0' || low > '9')
    throw ScreenError("screen item \"" + std::string(item) + "\": expected two digits");
  return (high - '0') * 10 + (low - '0');
}

void checkPlace(std::string_view item, int row, int column) {
  if (row < 1 || row > screenRows || column < 1 || column > screenColumns)
    throw ScreenError("screen item \"" + std::string(item) + "\": row or column off the screen");
}

void checkBare(std::string_view item) {
  if (item.size() != 2)
    throw ScreenError("screen item \"" + std::string(item) + "\": takes no text");
}

// Reads the items of text up to "00" without painting anything, so that a
// faulty text is refused before it leaves half a screen behind.
std::vector<Item> parseItems(std::string_view text) {
  // For example, "0510Name|88120340-|00|" yields the text Name at row 5, column 10, and a run of
  // 40 dashes from row 12, column 3.
  std::vector<Item> items;
  std::size_t start = 0;
  for (;;) {
    // The bar closes an item and has no escape, so neither a text nor a run can contain one. A
    // text that lacks its 00 item ends here with an error once the bars run out.
    const std::size_t bar = text.find('|', start);
    if (bar == std::string_view::npos) throw ScreenError("screen text without \"00|\" end");
    const std::string_view item = text.substr(start, bar - start);
    start = bar + 1;
    if (item.size() < 2) throw ScreenError("screen item \"" + std::string(item) + "\" too short");
    const std::string_view code = item.substr(0, 2);
    Item parsed;
    // Codes share their two digits with the row of a text item. They cannot clash, since these
    // values and 88 lie below the last screen row and rows start at 1, not 00.
    if (code == "73" || code == "74" || code == "77" || code == "78" || code == "99") {
      checkBare(item);
      parsed.kind = code == "73"   ? ItemKind::messageColor
                    : code == "74" ? ItemKind::keyOnMessage
                    : code == "77" ? ItemKind::keyColor
                    : code == "78" ? ItemKind::highlightColor
                                   : ItemKind::heading;
    } else if (code == "88") {
      if (item.size() != 9)
        throw ScreenError("screen item \"" + std::string(item) + "\": expected 88RRCCNNc");
      parsed.kind = ItemKind::run;
      parsed.row = twoDigits(item, 2);
      parsed.column = twoDigits(item, 4);
      parsed.count = twoDigits(item, 6);
      parsed.text = std::string(1, item[8]);
      checkPlace(item, parsed.row, parsed.column);
    } else if (code == "00") {
      checkBare(item);
      return items;
    } else {
      // Four characters are enough: a place with an empty text is accepted and prints nothing.
      if (item.size() < 4) throw ScreenError("screen item \"" + std::string(item) + "\" too short");
      parsed.row = twoDigits(item, 0);
      parsed.column = twoDigits(item, 2);
      parsed.text = std::string(item.substr(4));
      checkPlace(item, parsed.row, parsed.column);
    }
    items.push_back(std::move(parsed));
  }
}

// twice / 2 rounded to the nearest whole number, halves to the even neighbour
// (twice >= 0).
int halfToEven(int twice) {
  // A half with an even lower neighbour stays down, otherwise it goes up: 5 gives 2, while 7 gives
  // 4.
  const int down = twice / 2;
  if (twice % 2 == 0 || down % 2 == 0) return down;
  return down + 1;
}

void paintHeading() {
  consoleClear();
  std::string heading = "QW-40 ";
  // A method number outside the title table leaves just the fixed prefix as heading.
  if (shared.currentMethod >= 1 &&
      shared.currentMethod < static_cast<int>(shared.methodTitle.size()))
    heading += shared.methodTitle[shared.currentMethod];
  const int length = static_cast<int>(heading.size());
  // Half of the free width becomes the start column: on 80 columns a heading of 25 characters
  // leaves 55, and 27.5 rounds to 28. The outer max keeps the column at 1 or more for a heading as
  // wide as the screen.
  const int column = std::max(1, halfToEven(std::max(0, screenColumns - length)));
  consoleLocate(1, column);
  consolePrint(heading);
  // column + length is the first cell after the heading; blanks fill from there through column 68,
  // right up to the version text at 69.
  if (column + length <= 68) consolePrint(std::string(68 - (column + length) + 1, ' '));
  consoleLocate(1, 69);
  consolePrint(shared.versionText);
}

// A colour item prints nothing itself; it sets the colour for the items after it until another
// colour item or the end of the pass.
void paintItem(const Item& item) {
  switch (item.kind) {
    case ItemKind::messageColor:
      setColour(ColourRole::message);
      break;
    case ItemKind::keyOnMessage:
      setColour(ColourRole::keyOnMessage);
      break;
    case ItemKind::keyColor:
      setColour(ColourRole::key);
      break;
    case ItemKind::highlightColor:
      setColour(ColourRole::highlight);
      break;
    case ItemKind::heading:
      paintHeading();
      break;
    case ItemKind::run:
      consoleLocate(item.row, item.column);
      consolePrint(std::string(item.count, item.text[0]));
      break;
    case ItemKind::text:
      consoleLocate(item.row, item.column);
      consolePrint(item.text);
      break;
  }
}

}  // namespace

std::span<const ScreenSelection> screenSelections() { return selections; }

const ScreenSelection& screenSelection(int screenNumber) {
  const auto rows = screenSelections();
  const auto found = std::find_if(
      rows.begin(), rows.end(), [&](const ScreenSelection& s) { return s.screen == screenNumber; });
  if (found == rows.end()) throw ScreenError("no screen " + std::to_string(screenNumber));
  return *found;
}

// The end test looks at the joined text, so the closing mark may be split over two entries. An
// earlier entry must not happen to end in the same three characters, as the join would stop there.
std::string joinedScreenText(int entryId) {
  const std::vector<ScreenEntry>& table = screenTable();
  auto entry = std::lower_bound(table.begin(), table.end(), entryId,
                                [](const ScreenEntry& e, int id) { return e.id < id; });
  // lower_bound relies on ascending ids and yields the next higher entry when the id is absent,
  // hence the comparison.
  if (entry == table.end() || entry->id != entryId)
    throw ScreenError("no screen entry " + std::to_string(entryId));
  std::string text;
  for (; entry != table.end(); ++entry) {
    text += entry->text;
    if (text.ends_with("00|")) return text;
  }
  throw ScreenError("screen text from entry " + std::to_string(entryId) + " has no \"00|\" end");
}

void paintItems(std::string_view text) {
  // The whole text is parsed before the loop paints its first item, so an error leaves the screen
  // as it was.
  for (const Item& item : parseItems(text)) paintItem(item);
  setNormalColor();
}

void paintScreen(int screenNumber) {
  const ScreenSelection& selection = screenSelection(screenNumber);
  // Both texts are fetched before anything is painted, so a missing entry also throws with the old
  // screen intact.
  const std::string first = joinedScreenText(selection.startEntry);
  const std::string overlay = joinedScreenText(selection.overlayEntry);
  parseItems(overlay);  // refuse a faulty overlay before the first pass paints
  paintItems(first);
  paintItems(overlay);
  if (selection.keyBarKind != 0) drawKeyBar(selection.keyBarKind);
  showMessage(shared.message);
  // showMessage has just emptied the message. "2" begins with neither a blank nor "1", so if no
  // caller sets another text, the next paint merely clears the message line.
  shared.message = "2";
}

void drawBox(int top, int left, int bottom, int right) {
  // Cells between the two corners: left 10 and right 20 give 9. The max keeps the repeat count
  // from going negative when the corners touch or cross.
  const int inner = std::max(0, right - left - 1);
  consoleLocate(top, left);
  consolePrint("\xC9" + std::string(inner, '\xCD') + "\xBB");
  // Only the border cells are written, so whatever stands inside the box remains.
  for (int row = top + 1; row < bottom; ++row) {
    consoleLocate(row, left);
    consolePrint("\xBA");
    consoleLocate(row, right);
    consolePrint("\xBA");
  }
  consoleLocate(bottom, left);
  consolePrint("\xC8" + std::string(inner, '\xCD') + "\xBC");
}

// Coordinates here start at 0, unlike those of drawBox: the inside of drawBox(5, 10, 12, 40) is
// cleared with rows 5 to 10 and columns 10 to 38.
void clearWindow(int top, int left, int bottom, int right, int attribute) {
  // For example, 159 becomes 31, which is background 1 with foreground 15.
  if (attribute >= 128) attribute -= 128;
  consoleBlankRect(top, left, bottom, right, static_cast<uint8_t>(attribute));
}
