#include "hydrology/runoff.h"

#include <gtest/gtest.h>

namespace {

struct RunoffCase {
  float rain;
  int16_t curveNumber;
  float retention;
  float runoff;
  float iaRatio;
};

TEST(ComputeRunoff, EquationAndItsLimits) {
  const RunoffCase cases[] = {
      // Worked example: S = 3.333, Ia = 0.667, Q = 4.333^2 / 7.667.
      {5.0f, 75, 3.3333333f, 2.4492754f, 0.13333333f},
      // CN 100: no retention, all rain runs off.
      {2.0f, 100, 0.0f, 2.0f, 0.0f},
      // CN 50: S = 10, Ia = 2; P = 1 is below Ia, Ia/P = 2.
      {1.0f, 50, 10.0f, 0.0f, 2.0f},
      // P exactly equal to Ia (CN 80: S = 2.5, Ia = 0.5) gives exactly 0.
      {0.5f, 80, 2.5f, 0.0f, 1.0f},
      // Zero rainfall: retention only, no division.
      {0.0f, 75, 3.3333333f, 0.0f, 0.0f},
      // Curve number 0: nothing defined, nothing divided.
      {5.0f, 0, 0.0f, 0.0f, 0.0f},
  };
  for (const RunoffCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "P " << c.rain << " CN " << c.curveNumber);
    const RunoffResult r = computeRunoff(c.rain, c.curveNumber);
    EXPECT_FLOAT_EQ(r.retention, c.retention);
    EXPECT_FLOAT_EQ(r.runoff, c.runoff);
    EXPECT_FLOAT_EQ(r.iaRatio, c.iaRatio);
  }
}

TEST(ComputeRunoff, EqualityAtIaGivesExactZero) {
  // The comparison is against the same single-precision Ia that the caller
  // would compute, so P = 0.2f * S must give exactly 0, not a tiny residue.
  for (int16_t cn = 40; cn <= 98; ++cn) {
    const float retention = 1000.0f / static_cast<float>(cn) - 10.0f;
    const float ia = 0.2f * retention;
    const RunoffResult r = computeRunoff(ia, cn);
    EXPECT_EQ(r.runoff, 0.0f) << "CN " << cn;
    EXPECT_FLOAT_EQ(r.iaRatio, 1.0f) << "CN " << cn;
  }
}

}  // namespace
