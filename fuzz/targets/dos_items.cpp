// Sequential reading of a file: the first byte picks how many operations make up
// a round (1..8), the next bytes which ones; the rest is the file. Rounds repeat
// until the file is read.
#include <algorithm>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "fuzz_targets.h"
#include "platform/dos_files.h"
#include "platform/errors.h"

void fuzzDosItems(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  std::vector<int> round(input.byte() % 8 + 1);
  for (int& operation : round) operation = input.byte() % 4;
  // A round of atEnd calls alone would never get to the end.
  if (std::all_of(round.begin(), round.end(), [](int operation) { return operation == 3; }))
    round.push_back(0);
  const std::string_view content = input.rest();
  freshFuzzDrive();
  writeFuzzFile("ITEMS.DAT", content);

  InputFile file;
  fuzzCheck(openInput("F:ITEMS.DAT", file) == errNone, "the file does not open");
  // Every read that succeeds consumes at least one character, so a reader that
  // returns more items than the file has characters has stopped moving.
  size_t reads = 0;
  bool ended = false;
  while (!ended) {
    for (int operation : round) {
      std::string text;
      float value = 0;
      int status = errNone;
      if (operation == 3) {
        const bool end = atEnd(file);
        // Nothing but blanks and line ends follows: no item can be read.
        if (end) fuzzCheck(readItem(file, text) == errInputPastEnd, "an item after atEnd");
        continue;
      }
      if (operation == 0) status = readItem(file, text);
      if (operation == 1) status = readNumber(file, value);
      if (operation == 2) status = readLine(file, text);
      if (status == errInputPastEnd) {
        ended = true;
        break;
      }
      const bool refused = status == errTypeMismatch || status == errOverflow;
      fuzzCheck(status == errNone || (operation == 1 && refused), "an unexpected read error");
      if (refused) fuzzCheck(value == 0, "a refused number is not 0");
      fuzzCheck(++reads <= content.size(), "the reader does not advance");
    }
  }
  fuzzCheck(atEnd(file), "not at the end after errInputPastEnd");
  closeInput(file);
}
