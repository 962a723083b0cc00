// Record files: every record number from 0 to one past the end, each compared
// with the bytes of the file.
#include <algorithm>

#include "fuzz_support.h"
#include "fuzz_targets.h"
#include "platform/dos_files.h"
#include "platform/errors.h"

// Writes the input to a fresh drive and reads its records from the last back to the first, so that
// no read simply carries on from the one before it.
void fuzzDosRecords(const uint8_t* data, size_t size) {
  const std::string_view content(reinterpret_cast<const char*>(data), size);
  freshFuzzDrive();
  writeFuzzFile("RECORDS.DAT", content);

  RecordFile file;
  fuzzCheck(openRecords("F:RECORDS.DAT", file) == errNone, "the file does not open");
  // A partial last record counts as a whole one: 0 bytes give 0 records, 128 give 1, 129 give 2.
  fuzzCheck(file.recordCount == static_cast<long>((size + 127) / 128), "wrong record count");
  Record record{};
  fuzzCheck(readRecord(file, 0, record) == errBadRecordNumber, "record 0 is read");
  for (long n = file.recordCount; n >= 1; --n) {
    fuzzCheck(readRecord(file, n, record) == errNone, "a record is not read");
    // Records count from 1, so record 2 starts at byte 128. With 130 bytes, substr leaves 2 to
    // compare there, and the rest must be blanks.
    const size_t first = static_cast<size_t>(n - 1) * 128;
    const std::string_view expected = content.substr(first, 128);
    fuzzCheck(std::equal(expected.begin(), expected.end(), record.begin()), "wrong record bytes");
    fuzzCheck(std::all_of(record.begin() + static_cast<long>(expected.size()), record.end(),
                          [](char c) { return c == ' '; }),
              "a short record is not padded with blanks");
  }
  fuzzCheck(readRecord(file, file.recordCount + 1, record) == errInputPastEnd,
            "a record past the end is read");
  closeRecords(file);
}
