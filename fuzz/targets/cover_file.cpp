// COVER.DAT and SOILS.TYP as the curve-number procedure reads them: the first byte
// chooses the file, the rest is its content.
#include <string>

#include "curvenumber/cover_pages.h"
#include "curvenumber/cover_table.h"
#include "curvenumber/soils_window.h"
#include "fuzz_support.h"
#include "fuzz_targets.h"
#include "platform/dos_files.h"
#include "record/shared_data.h"

namespace {

// The file was written just before, so a failed open counts as a broken promise here, not as an
// expected refusal.
void checkCoverTable() {
  InputFile file;
  fuzzCheck(openInput("F:COVER.DAT", file) == 0, "the scratch file did not open");
  readCoverRecords(file);
  for (int record = 1; record <= coverRecordCount; ++record) {
    const std::string& text = shared.coverText[record];
    // A record the file did not fill may stay empty, but a partly filled text must not occur.
    fuzzCheck(text.empty() || text.size() == 80, "a cover text not 80 characters wide");
    const std::string& cn = shared.coverCN[record];
    fuzzCheck(cn.empty() || cn.size() == 8, "curve-number texts not 4 x 2 characters");
    fuzzCheck(coverLineText(record).size() <= 80, "a cover line wider than the screen");
  }
  for (int page = 1; page <= landUsePageCount; ++page) {
    // Numbering starts again on each page. Every line with entries takes four fields, so the next
    // must start exactly four later; a gap, an overlap or a line running past lastEntryField
    // fails. Lines with firstField 0 have no entries and do not advance the count.
    int field = firstEntryField;
    for (const CoverLine& line : coverPageLines(page)) {
      if (line.firstField == 0) continue;
      fuzzCheck(line.firstField == field && field + 3 <= lastEntryField,
                "entry fields out of order or beyond 82");
      field += 4;
    }
  }
}

void checkSoilsFile() {
  InputFile file;
  fuzzCheck(openInput("F:SOILS.TYP", file) == 0, "the scratch file did not open");
  const SoilsFile soils = readSoilsFile(file);
  fuzzCheck(soils.lines.size() <= soilsLineLimit, "more than 100 soil lines");
  for (const std::string& line : soils.lines)
    fuzzCheck(line.size() == soilsSlotWidth, "a soil line not 30 characters wide");
  // Lines read before an error must be discarded, so a caller never sees half a list.
  fuzzCheck(!soils.readFailed || soils.lines.empty(), "a failed read kept lines");
}

}  // namespace

void fuzzCoverFile(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  // The lowest bit decides: an odd first byte tests SOILS.TYP, an even one, or empty input,
  // COVER.DAT.
  const bool soils = (input.byte() & 1) != 0;
  shared = SharedProjectData{};
  freshFuzzDrive();
  writeFuzzFile(soils ? "SOILS.TYP" : "COVER.DAT", input.rest());
  if (soils) {
    checkSoilsFile();
  } else {
    checkCoverTable();
  }
}
