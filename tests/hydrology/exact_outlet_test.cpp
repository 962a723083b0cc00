#include "hydrology/exact_outlet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "hydrology/composite.h"
#include "hydrology/hydrograph_table.h"
#include "record/shared_data.h"
#include "support/bundled_data_test.h"
#include "support/worked_examples.h"

namespace {

// The published worked example computed by the table method.
class ExactOutletTest : public BundledDataTest {
 protected:
  void SetUp() override {
    BundledDataTest::SetUp();
    enterTabularWorkedExample();
    ASSERT_EQ(openHydrographTable(table, "II", 0), 0) << shared.message;
    ASSERT_EQ(computeComposite(table).computeError, 0);
  }
};

// The published example at its own Ia/P (.113, .183 and .145 against the column .10 the
// table takes): every subarea and the outlet at the table's times, the outlet the sum of the
// subareas, the exact peak within 3 % of the table's, near its time, 12.5 h, and the
// largest of the exact flows at the table's times at that time.
TEST_F(ExactOutletTest, WorkedExampleBesideTheTable) {
  const ExactOutlet exact = exactOutletOf(shared, table.userType);
  ASSERT_TRUE(exact.available);
  ASSERT_EQ(exact.subareaAtTimes.size(), 3u);
  ASSERT_EQ(exact.outletAtTimes.size(), static_cast<size_t>(shared.hydroTimeCount));
  for (size_t t = 0; t < exact.outletAtTimes.size(); ++t) {
    double sum = 0;
    for (const auto& subarea : exact.subareaAtTimes) sum += subarea[t];
    EXPECT_NEAR(exact.outletAtTimes[t], sum, 1e-9 * sum) << t;
  }
  const int peak = shared.hydroPeakIndex[11];
  const double tablePeak = shared.hydroFlow[11][peak];
  EXPECT_NEAR(exact.peak.flow, tablePeak, 0.03 * tablePeak);
  EXPECT_NEAR(exact.peak.hour, shared.hydroTime[peak], 0.05);
  const auto largest = std::max_element(exact.outletAtTimes.begin(), exact.outletAtTimes.end());
  EXPECT_EQ(largest - exact.outletAtTimes.begin(), peak - 1);
  EXPECT_GE(exact.peak.flow, *largest);
}

// A type without a distribution of ours, and the user's own distribution even under the name
// of one of ours, have no exact hydrograph, and the text says which types do.
TEST_F(ExactOutletTest, OnlyOurDistributionsHaveOne) {
  EXPECT_FALSE(exactOutletOf(shared, "II").available);
  shared.tabRainType = "USER";
  EXPECT_FALSE(exactOutletOf(shared, "    ").available);
  EXPECT_EQ(exactUnavailableText("USER"),
            " No exact hydrograph for type USER: only for types I, IA, II, III ");
}

}  // namespace
