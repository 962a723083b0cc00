/*
 * Parses CSV in one forward pass, with i as the single read position: fields build a record, and a
 * record joins rows once its line end and field count hold. The first broken rule stops the pass
 * and leaves the records before it in rows.
 */
#include "support/strict_csv.h"

bool readStrictCsv(std::string_view text, CsvRows& rows, std::string& error) {
  rows.clear();
  size_t i = 0;
  const auto fail = [&](const std::string& why) {
    error = why + " in record " + std::to_string(rows.size() + 1);
    return false;
  };
  while (i < text.size()) {
    std::vector<std::string> record;
    for (;;) {
      std::string field;
      if (i < text.size() && text[i] == '"') {
        for (++i;; ++i) {
          if (i >= text.size()) return fail("an unclosed quote");
          if (text[i] != '"') {
            // A doubled quote adds one quote and skips its pair, so "a""b" is read as a"b; a
            // single one closes the field.
            field += text[i];
          } else if (i + 1 < text.size() && text[i + 1] == '"') {
            field += '"';
            ++i;
          } else {
            ++i;
            break;
          }
        }
      } else {
        while (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n') {
          if (text[i] == '"') return fail("a quote inside a plain field");
          field += text[i++];
        }
      }
      record.push_back(field);
      if (i < text.size() && text[i] == ',') {
        ++i;
        // Another field must follow a comma, so a line of "a," gives two fields, the second empty.
        continue;
      }
      if (text.substr(i, 2) != "\r\n") return fail("a record not ended by CR LF");
      i += 2;
      break;
    }
    if (!rows.empty() && record.size() != rows.front().size())
      return fail(std::to_string(record.size()) + " fields instead of " +
                  std::to_string(rows.front().size()));
    rows.push_back(std::move(record));
  }
  if (rows.empty()) return fail("no header");
  return true;
}
