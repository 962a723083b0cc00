// Field tables: the first byte is the field count (signed), the rest texts
// separated by NUL bytes.
#include "screen/field_table.h"

#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "fuzz_targets.h"

void fuzzFieldTable(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  // Read as signed, a byte of 0xFF asks for -1 fields; if such a count is accepted, the table must
  // be empty.
  const int count = static_cast<int8_t>(input.byte());
  std::string_view rest = input.rest();
  std::vector<std::string_view> texts;
  while (!rest.empty()) {
    const size_t end = rest.find('\0');
    texts.push_back(rest.substr(0, end));
    // Without a further NUL, end is npos and end + 1 would wrap to 0, so the loop would never
    // finish; the whole rest goes instead.
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  }
  FieldTable table;
  if (!parseFieldTable(texts, count, table)) {
    fuzzCheck(fieldCount(table) == 0, "a refused table is not empty");
    return;
  }
  fuzzCheck(fieldCount(table) == (count > 0 ? count : 0), "a table of another size");
  for (int field = 0; field <= fieldCount(table) + 1; ++field) isParkField(table, field);
}
