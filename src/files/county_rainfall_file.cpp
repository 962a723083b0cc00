/*
 * Builds the new text of a county rainfall file in memory, with one county's record replaced or
 * added. An existing text is first read through with the item readers, which checks its form and
 * finds the byte range of the county's record. The rainfall columns are then matched to the file's
 * return periods, and the text is put together last, so a refusal leaves update.text empty.
 * Nothing is written to disk here.
 */
#include "files/county_rainfall_file.h"

#include <cmath>
#include <cstdio>

#include "platform/dos_files.h"
#include "platform/errors.h"
#include "platform/number_text.h"

namespace {

constexpr int maxPeriods = 7;
constexpr char endOfFileMark = 26;

// What the program's look-up reads of a county file, with where the record of one county
// stands in the text.
struct CountyFileLayout {
  std::vector<double> years;
  size_t recordStart = 0, recordEnd = 0;  // the bytes of the county's record, when found
  bool found = false;
};

bool isSeparator(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The first byte of the item that a read from position starts: separators skipped.
size_t itemStart(std::string_view text, size_t position) {
  while (position < text.size() && isSeparator(text[position])) ++position;
  return position;
}

// The end of the item that a read ended at position, before the comma or line end it
// consumed and the blanks before that.
size_t itemEnd(std::string_view text, size_t position) {
  // Steps back over one terminator at most, a comma, LF, CR or CR LF pair, and then over blanks.
  // For a record ending "3.1 \r\n" the result is the position just after the 1, so the line end
  // stays outside the record.
  if (position > 0 && text[position - 1] == ',') {
    --position;
  } else if (position > 0 && text[position - 1] == '\n') {
    --position;
    if (position > 0 && text[position - 1] == '\r') --position;
  } else if (position > 0 && text[position - 1] == '\r') {
    --position;
  }
  while (position > 0 && (text[position - 1] == ' ' || text[position - 1] == '\t')) --position;
  return position;
}

// Reads text as the look-up does; "" or the reason it is no county rainfall file.
std::string readLayout(std::string_view text, const std::string& county, CountyFileLayout& layout) {
  InputFile file;
  // Opening the bytes as a stream lets the usual item readers work on them. The cast is harmless
  // because the mode is read-only.
  file.handle = ::fmemopen(const_cast<char*>(text.data()), text.size(), "rb");
  if (!file.handle) return "cannot be read";
  float value = 0;
  const int count = readNumber(file, value) == errNone ? toInt16(value) : 0;
  // A failed read has set count to 0 and is refused here too. Comparing count with value turns
  // away fractions such as 2.5.
  if (count < 1 || count > maxPeriods || static_cast<float>(count) != value)
    return "is no county rainfall file: its first item is not a count of 1 to 7 periods";
  for (int k = 0; k < count; ++k) {
    // Written as !(value > 0) so that a NaN is refused as well.
    if (readNumber(file, value) != errNone || !(value > 0))
      return "is no county rainfall file: its return periods are not all numbers above 0";
    layout.years.push_back(value);
  }
  int record = 0;
  while (!atEnd(file)) {
    ++record;
    // Taken before the name is read, since reading moves the position on; separators are skipped
    // so that blank space ahead of the record is kept.
    const size_t start = itemStart(text, static_cast<size_t>(std::ftell(file.handle)));
    std::string name;
    bool whole = readItem(file, name) == errNone;
    for (int k = 0; k < count && whole; ++k) whole = readNumber(file, value) == errNone;
    if (!whole)
      return "cannot be read: record " + std::to_string(record) + " is not a name and " +
             std::to_string(count) + " rainfall numbers";
    // The first record of the name is the one replaced. The loop still runs to the end, so a
    // broken record further down refuses the file.
    if (name == county && !layout.found) {
      layout.found = true;
      layout.recordStart = start;
      layout.recordEnd = itemEnd(text, static_cast<size_t>(std::ftell(file.handle)));
    }
  }
  return "";
}

std::string joined(const std::vector<std::string>& texts, const char* separator = ",") {
  std::string line;
  for (const std::string& text : texts) line += (line.empty() ? "" : separator) + text;
  return line;
}

std::string yearsText(const std::vector<double>& years, const char* separator = ",") {
  std::vector<std::string> texts;
  for (double y : years) texts.push_back(numberText(static_cast<float>(y)));
  return joined(texts, separator);
}

// The column of rainfall for a period of years, or -1.
int columnOf(const DesignRainfall& rainfall, double years) {
  // The tolerance is relative, 0.01 year at 100 years, because the file's periods pass through
  // single precision.
  for (size_t c = 0; c < rainfall.years.size(); ++c)
    if (std::fabs(rainfall.years[c] - years) <= 1e-4 * years) return static_cast<int>(c);
  return -1;
}

}  // namespace

std::string countyRainfallText(double inches) {
  // The limits sit where rounding would add a digit: 9.994 gives "9.99", but 9.995 at two decimals
  // would become 10.00, so it goes to one decimal. Likewise 99.95 and above is rounded to whole
  // inches.
  const int decimals = inches < 9.995 ? 2 : inches < 99.95 ? 1 : 0;
  const double rounded = roundTo(inches, decimals);
  return rounded < 10000 ? numberText(static_cast<float>(rounded)) : "";
}

std::string updateCountyRecord(std::string_view existing, const std::string& county,
                               const DesignRainfall& rainfall, CountyRecordUpdate& update) {
  update = CountyRecordUpdate{};
  CountyFileLayout layout;
  const bool newFile = existing.empty();
  if (newFile) {
    layout.years = rainfall.series == RainfallSeries::partialDuration
                       ? std::vector<double>{1, 2, 5, 10, 25, 50, 100}
                       : std::vector<double>{2, 5, 10, 25, 50, 100};
  } else if (std::string reason = readLayout(existing, county, layout); !reason.empty()) {
    return reason;
  }

  std::vector<double> missing;
  for (double years : layout.years) {
    const int column = columnOf(rainfall, years);
    if (column < 0) {
      // Collected instead of returned at once, so the reason can name every period that has no
      // column.
      missing.push_back(years);
      continue;
    }
    const std::string text = countyRainfallText(rainfall.inches[static_cast<size_t>(column)]);
    if (text.empty())
      return "the " + numberText(static_cast<float>(years)) +
             "-year rainfall is too large for a county file";
    update.inches.push_back(text);
  }
  if (!missing.empty())
    return std::string(newFile ? "needs" : "keeps") + " the return periods " +
           yearsText(layout.years, ", ") + " years; the estimates have no column for " +
           yearsText(missing, ", ") + " (they have " + yearsText(rainfall.years, ", ") + ")";

  update.years = layout.years;
  const std::string record = "\"" + county + "\"," + joined(update.inches);
  // Follows the file's own line ends: LF if it has line feeds but no CR LF pair, otherwise CR LF,
  // also for a new file or one without a line feed.
  const bool crlf = newFile || existing.find("\r\n") != std::string_view::npos ||
                    existing.find('\n') == std::string_view::npos;
  const char* const lineEnd = crlf ? "\r\n" : "\n";
  if (newFile) {
    // For an annual-maximum series the first line reads 6,2,5,10,25,50,100.
    update.text = std::to_string(layout.years.size()) + "," + yearsText(layout.years) + lineEnd +
                  record + lineEnd;
    update.added = true;
  } else if (layout.found) {
    // The record goes in without a line end, because the bytes kept from recordEnd on still begin
    // with the old one, if there was one.
    update.text = std::string(existing.substr(0, layout.recordStart)) + record +
                  std::string(existing.substr(layout.recordEnd));
  } else {
    // Added where the data end: before a DOS end-of-file mark, on a line of its own.
    const size_t end = std::min(existing.find(endOfFileMark), existing.size());
    std::string data(existing.substr(0, end));
    // A last line without a line end would otherwise run into the new record.
    if (!data.empty() && data.back() != '\n' && data.back() != '\r') data += lineEnd;
    update.text = data + record + lineEnd + std::string(existing.substr(end));
    update.added = true;
  }
  return "";
}
