#pragma once

#include <string>
#include <string_view>
#include <vector>

// A CSV reader that holds a text to RFC 4180 to the letter: every record ends
// with CR LF, a field is either plain (no quote, comma, CR or LF) or wholly
// quoted with inner quotes doubled, and every record has as many fields as the
// header.

using CsvRows = std::vector<std::vector<std::string>>;

/// The records of text (header first); false with the reason in error when it breaks a rule.
bool readStrictCsv(std::string_view text, CsvRows& rows, std::string& error);
