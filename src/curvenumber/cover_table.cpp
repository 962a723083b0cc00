/*
 * Reads the cover file into the shared record and cuts the stored texts apart again for display.
 * Reading joins description, end marker and condition into one fixed-width text and four curve
 * numbers into eight characters; the lookup functions rely on exactly these positions, so both
 * sides must change together.
 */
#include "curvenumber/cover_table.h"

#include "platform/blank_trim.h"
#include "platform/device_search.h"
#include "record/shared_data.h"

namespace {

constexpr std::size_t coverWidth = 80;
constexpr std::size_t conditionColumn = 40;  // 0-based column 41

// A curve-number text kept at exactly two characters, so that the four join by position.
std::string twoCharacters(std::string text) {
  text.resize(2, ' ');
  return text;
}

// The record's own number is read only to step over it; its place in the table is its position in
// the file.
bool readCoverRecord(InputFile& file, int record) {
  float number = 0;
  std::string description, condition;
  std::string cn[4];
  if (readNumber(file, number) != 0) return false;
  if (readItem(file, description) != 0 || readItem(file, condition) != 0) return false;
  for (std::string& text : cn)
    if (readItem(file, text) != 0) return false;
  shared.coverCN[record] =
      twoCharacters(cn[0]) + twoCharacters(cn[1]) + twoCharacters(cn[2]) + twoCharacters(cn[3]);
  std::string text = description + coverEndMarker;
  text.resize(coverWidth, ' ');
  // Overwrites in place from column 41, at most 40 characters, so the text stays 80 long.
  text.replace(conditionColumn, std::min(condition.size(), coverWidth - conditionColumn), condition,
               0, coverWidth - conditionColumn);
  shared.coverText[record] = text;
  return true;
}

}  // namespace

bool coverTableLoaded() { return shared.coverText[2].find(coverEndMarker) != std::string::npos; }

bool readCoverRecords(InputFile& file) {
  for (int record = 1; record <= coverRecordCount; ++record) {
    shared.coverText[record] = std::string(coverWidth, ' ');
    if (!readCoverRecord(file, record)) return false;
  }
  return true;
}

CoverRead readCoverTable() {
  InputFile file;
  if (!openInputOnDevices(configuredDevices(), "COVER.DAT", file)) return CoverRead::missing;
  const bool complete = readCoverRecords(file);
  closeInput(file);
  return complete ? CoverRead::loaded : CoverRead::unreadable;
}

std::string coverLineText(int record) {
  const std::string& text = shared.coverText[record];
  const std::size_t marker = text.find(coverEndMarker);
  // At most 40 characters of the description stand before the condition text.
  const std::size_t shown = marker == std::string::npos || marker == 0
                                ? conditionColumn
                                : std::min(marker, conditionColumn);
  const std::string condition =
      text.size() > conditionColumn ? text.substr(conditionColumn) : std::string();
  // With the marker at offset 12, 12 characters of description are followed directly by the
  // condition text, not by blanks up to column 41.
  return text.substr(0, shown) + trailingBlanksDropped(condition);
}

bool coverHasCurveNumbers(int record) {
  const std::string& cn = shared.coverCN[record];
  return cn.size() == 8 && cn.compare(0, 2, "  ") != 0;
}

// Soil group 3 starts at offset 4. substr throws when the offset lies beyond the text, so ask
// coverHasCurveNumbers first.
std::string coverCurveNumber(int record, int soilGroup) {
  return shared.coverCN[record].substr(static_cast<std::size_t>(2 * soilGroup - 2), 2);
}
