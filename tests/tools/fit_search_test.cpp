#include "tablegen/fit_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace tablegen;

const hydrology::Distributions& distributions() {
  static const hydrology::Distributions d =
      hydrology::parseDistributions(readFile(QW40_TABLEGEN_DIR "/rainfall-distributions.tsv"));
  return d;
}

const hydrology::UnitHydrograph& unitHydrograph() {
  static const hydrology::UnitHydrograph u =
      hydrology::parseUnitHydrograph(readFile(QW40_TABLEGEN_DIR "/unit-hydrograph.tsv"));
  return u;
}

hydrology::SubareaFit committedRow(double tc) {
  for (const hydrology::SubareaFit& row : hydrology::standardSubareaFit())
    if (row.tc == tc) return row;
  ADD_FAILURE() << "no committed row at Tc " << tc;
  return {};
}

// The search finds the committed subarea rows: at Tc 1 h over the whole grid, where the
// example's delay and its neighbours let a peak rise with the travel time and the delay
// moves to 0.26; at Tc 0.1 h over a reduced grid, where no storage brings the peaks within
// 5 % at the example's delay and the closest pair over all delays is taken.
TEST(FitSearch, FindsTheCommittedSubareaRows) {
  struct Case {
    double tc;
    FitSearchGrid grid;
  };
  const Case cases[] = {
      {1.0, FitSearchGrid{}},
      {0.1, FitSearchGrid{{0.70, 0.90, 0.01}, {0.05, 0.15, 0.005}, {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tc);
    const SubareaFitFound found =
        searchSubareaFit(c.tc, distributions(), unitHydrograph(), hydrology::Routing{}, c.grid);
    const hydrology::SubareaFit committed = committedRow(c.tc);
    EXPECT_DOUBLE_EQ(found.row.delay, committed.delay);
    EXPECT_DOUBLE_EQ(found.row.storage, committed.storage);
    EXPECT_LE(found.largestDifference, 0.05);
  }
  // Without a pair that keeps the peaks in order the search says so.
  EXPECT_THROW(searchSubareaFit(1.0, distributions(), unitHydrograph(), hydrology::Routing{},
                                FitSearchGrid{{0.29, 0.31, 0.01}, {0.1, 0.1, 0.005}, {}}),
               std::runtime_error);
}

// Around the committed example pair and reach share the search keeps the triples that meet
// the worked example's conditions, the committed one among them, and drops the others.
TEST(FitSearch, CommittedExampleFitMeetsTheExamplesConditions) {
  const FitSearchGrid grid{{0.28, 0.30, 0.01}, {0.185, 0.195, 0.005}, {0.55, 0.65, 0.01}};
  const std::vector<ExampleFitFound> found =
      searchExampleFit(distributions(), unitHydrograph(), grid);
  const auto committed = std::find_if(found.begin(), found.end(), [](const ExampleFitFound& f) {
    return f.delay == 0.29 && f.storage == 0.19 && f.reachShare == 0.62;
  });
  ASSERT_NE(committed, found.end());
  EXPECT_LE(committed->compositeDifference, 0.018);
  EXPECT_LE(committed->upstreamPeakDifference, 0.013);
  EXPECT_LE(committed->unitPeakDifference, 0.028);
  EXPECT_LT(found.size(), 3u * 3 * 11);
  EXPECT_EQ(std::count_if(found.begin(), found.end(),
                          [](const ExampleFitFound& f) { return f.reachShare == 0.55; }),
            0);
}

}  // namespace
