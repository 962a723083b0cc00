// The county rainfall look-up: the first line is the county asked for, the second
// the state, the next byte picks the file written (even: COUNTY.RF, the fallback;
// odd: COUNTY.ST), the rest is the file. A bad frequency count ends the program:
// an expected outcome.
#include <string>

#include "fuzz_support.h"
#include "fuzz_targets.h"
#include "record/shared_data.h"

void fuzzCountyRainfall(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  shared = SharedProjectData{};
  shared.identData[4] = std::string(input.line());
  shared.identData[5] = std::string(input.line());
  const bool ownState = input.byte() % 2 != 0;
  freshFuzzDrive();
  writeFuzzFile(ownState ? "COUNTY.ST" : "COUNTY.RF", input.rest());
  const bool ended = countyLookUpEndsProgram();
  if (ended) return;
  const int count = shared.countyFreqCount;
  fuzzCheck(count >= 0 && count <= 7, "a frequency count outside 0..7");
  for (int k = 1; k <= 7; ++k) {
    fuzzCheck(shared.stormFrequency[k].size() <= 4 && shared.stormRain[k].size() <= 4,
              "a storm text longer than four characters");
    if (k > count)
      fuzzCheck(shared.stormRain[k].empty(), "a storm left from a county with more periods");
  }
}
