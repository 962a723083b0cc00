/*
 * Checks two lookups that work on the global shared record: the rainfall for a storm frequency and
 * the one-character computed marks. Each test sets shared to a fresh state first and resets it at
 * the end, since the record outlives the test.
 */
#include <gtest/gtest.h>

#include <optional>

#include "record/computed_marks.h"
#include "record/county_rainfall.h"
#include "record/shared_data.h"

namespace {

// The county's pairs: frequency k years with k + 0.5 inches, pairs 1..7.
void fillCountyPairs(int16_t found) {
  shared = SharedProjectData{};
  for (int pair = 1; pair <= 7; ++pair) {
    // Pair 3 fills elements 5 and 6 with 3 and 3.5. All seven pairs are filled whatever the count
    // says, so a lookup that ignored the count would be caught.
    shared.countyRain[2 * pair - 1] = static_cast<float>(pair);
    shared.countyRain[2 * pair] = static_cast<float>(pair) + 0.5f;
  }
  shared.countyFreqCount = found;
}

TEST(CountyRainfall, FindsOnlyPairsOfTheCounty) {
  struct Case {
    const char* name;
    int16_t found;
    float years;
    std::optional<float> rain;
  } cases[] = {
      {"first pair", 7, 1, 1.5f},
      {"seventh pair", 7, 7, 7.5f},
      {"no pair of that frequency", 7, 8, std::nullopt},
      {"a pair past the found count", 3, 4, std::nullopt},
      {"nothing found", 0, 1, std::nullopt},
      {"a count past 7 reads no further", 9, 7, 7.5f},
  };
  for (const Case& c : cases) {
    fillCountyPairs(c.found);
    EXPECT_EQ(countyRainfall(c.years), c.rain) << c.name;
  }
  shared = SharedProjectData{};
}

TEST(ComputedMarks, ShortTextReadsBlankAndWidensOnWrite) {
  shared = SharedProjectData{};
  shared.computedMarks = "*";
  EXPECT_EQ(computedMark(1), '*');
  EXPECT_EQ(computedMark(computedMarkCount), ' ');
  setComputedMark(computedMarkCount, '*');
  // Marks count from 1, so writing mark 44 to a text of one character needs 42 blanks between the
  // two stars.
  EXPECT_EQ(shared.computedMarks, "*" + std::string(42, ' ') + "*");
  setComputedMark(1, ' ');
  EXPECT_EQ(shared.computedMarks.size(), 44u);
  EXPECT_EQ(computedMark(1), ' ');
  shared = SharedProjectData{};
}

}  // namespace
