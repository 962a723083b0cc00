/*
 * Turns number texts kept in the screen-description table into rows that are looked up by field
 * number. readFieldTable collects the run of texts that starts at one entry, and parseFieldTable
 * joins their integers into a single list and cuts it into rows of eight, so a row may begin in
 * one text and end in the next. The parser reports bad input by returning false, and the reader
 * turns that into an exception.
 */
#include "screen/field_table.h"

#include <charconv>
#include <stdexcept>

#include "screen/screen_table.h"

// Element 0 is a placeholder, so a fresh table counts 0 fields.
int fieldCount(const FieldTable& table) { return static_cast<int>(table.fields.size()) - 1; }

bool isParkField(const FieldTable& table, int field) {
  return field >= 1 && field <= fieldCount(table) && table.fields[field].type == fieldPark;
}

bool parseFieldTable(const std::vector<std::string_view>& texts, int fieldCount,
                     FieldTable& table) {
  std::vector<int> numbers;
  const std::size_t wanted = static_cast<std::size_t>(fieldCount) * 8;
  for (std::string_view text : texts) {
    std::size_t at = 0;
    // Stops at the wanted count: for 2 fields, a 17th item is never looked at, even if malformed.
    while (at < text.size() && numbers.size() < wanted) {
      const std::size_t end = text.find_first_of(", |\r\n", at);
      const std::string_view item = text.substr(at, end == std::string_view::npos ? end : end - at);
      at = end == std::string_view::npos ? text.size() : end + 1;
      // Neighbouring separators, as in "5, 7", leave an empty item between them; it adds no
      // number.
      if (item.empty()) continue;
      int value = 0;
      const auto [last, error] = std::from_chars(item.data(), item.data() + item.size(), value);
      // from_chars stops quietly at the first odd character, so "12x" is caught only by comparing
      // last with the item's end.
      if (error != std::errc{} || last != item.data() + item.size()) {
        table = FieldTable{};
        return false;
      }
      numbers.push_back(value);
    }
  }
  table = FieldTable{};
  if (numbers.size() < wanted) return false;
  for (std::size_t i = 0; i < wanted; i += 8) {
    table.fields.push_back(FieldRow{numbers[i], numbers[i + 1], numbers[i + 2], numbers[i + 3],
                                    numbers[i + 4], numbers[i + 5], numbers[i + 6],
                                    numbers[i + 7]});
  }
  return true;
}

namespace {

// Field rows hold only integers and separators; a screen text after them ends the table.
bool onlyNumbers(std::string_view text) {
  return text.find_first_not_of("0123456789-, |\r\n") == std::string_view::npos;
}

}  // namespace

FieldTable readFieldTable(int firstEntry, int fieldCount) {
  std::vector<std::string_view> texts;
  bool started = false;
  for (const ScreenEntry& entry : screenTable()) {
    if (entry.id == firstEntry) started = true;
    if (!started) continue;
    // The starting entry is taken unchecked; a non-numeric text there fails in the parser.
    if (!texts.empty() && !onlyNumbers(entry.text)) break;
    texts.emplace_back(entry.text);
  }
  if (!started) throw std::logic_error("no field table at entry " + std::to_string(firstEntry));
  FieldTable table;
  if (!parseFieldTable(texts, fieldCount, table))
    throw std::logic_error("malformed field table at entry " + std::to_string(firstEntry));
  return table;
}
