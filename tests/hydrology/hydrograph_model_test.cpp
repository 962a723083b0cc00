#include "hydrology/hydrograph_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "hydrology/model_tables.h"

namespace {

using namespace hydrology;

// The tables as the program carries them, built in from the generator's files.
const Distributions& distributions() {
  static const Distributions d = parseDistributions(bundledDistributionText);
  return d;
}

const UnitHydrograph& unitHydrograph() {
  static const UnitHydrograph u = parseUnitHydrograph(bundledUnitHydrographText);
  return u;
}

double volume(const std::vector<double>& flow) {
  return std::accumulate(flow.begin(), flow.end(), 0.0) * step;
}

double centroid(const std::vector<double>& flow) {
  double moment = 0;
  for (std::size_t i = 0; i < flow.size(); ++i) moment += static_cast<double>(i) * step * flow[i];
  return moment / std::accumulate(flow.begin(), flow.end(), 0.0);
}

std::size_t peakStep(const std::vector<double>& flow) {
  return static_cast<std::size_t>(std::max_element(flow.begin(), flow.end()) - flow.begin());
}

// A distribution table of n rows at 0.1 h; row r holds hour, then the values of fill(r).
std::string distributionText(int rows, const std::function<std::string(int)>& fill) {
  std::string text = "# a comment\nhour\tA\tB\n";
  for (int r = 0; r < rows; ++r) {
    char hour[16];
    std::snprintf(hour, sizeof hour, "%.1f", r / 10.0);
    text += std::string(hour) + "\t" + fill(r) + "\n";
  }
  return text;
}

std::string rising(int r) {
  char row[64];
  std::snprintf(row, sizeof row, "%.4f\t%.4f", r / 2.4, r / 2.4);
  return row;
}

TEST(ModelTables, BundledTablesParse) {
  const Distributions& d = distributions();
  ASSERT_EQ(d.size(), 4u);
  for (const char* name : {"I", "IA", "II", "III"}) {
    ASSERT_EQ(d.count(name), 1u) << name;
    const std::vector<double>& column = d.at(name);
    ASSERT_EQ(column.size(), 241u) << name;
    EXPECT_EQ(column.front(), 0.0);
    EXPECT_NEAR(column.back(), 1.0, 1e-12);
  }
  EXPECT_NEAR(d.at("II")[120], 0.663, 1e-12);  // 66.3 % at 12 h
  const UnitHydrograph& u = unitHydrograph();
  EXPECT_EQ(u.time.front(), 0.0);
  EXPECT_EQ(u.time.back(), 5.0);
  EXPECT_EQ(u.rate[10], 1.0);  // the peak at t/Tp = 1
}

TEST(ModelTables, MalformedDistributionTablesAreRefused) {
  struct Case {
    const char* what;
    std::string text;
  };
  const std::vector<Case> cases{
      {"a row short of 24 h", distributionText(240, rising)},
      {"a falling column",
       distributionText(241, [](int r) { return r == 100 ? std::string("40\t40") : rising(r); })},
      {"a column ending below 100",
       distributionText(241, [](int r) { return r == 240 ? std::string("99\t100") : rising(r); })},
      {"a text in a number field",
       distributionText(241, [](int r) { return r == 7 ? std::string("x\t0.3") : rising(r); })},
      {"a missing column",
       distributionText(241, [](int r) { return r == 7 ? std::string("0.3") : rising(r); })},
      {"hours not at 0.1 h steps", "hour\tA\n0\t0\n0.2\t100\n"},
  };
  EXPECT_EQ(parseDistributions(distributionText(241, rising)).size(), 2u);
  for (const Case& c : cases)
    EXPECT_THROW(parseDistributions(c.text), std::runtime_error) << c.what;

  EXPECT_THROW(parseUnitHydrograph("t\tq\n0\t0\n1\t1\n0.5\t0\n"), std::runtime_error);
  EXPECT_THROW(parseUnitHydrograph("t\tq\n0\t0\n"), std::runtime_error);
}

TEST(HydrographModel, RunoffPerInchFollowsTheRunoffEquationFromIaOn) {
  // With Ia/P = .1: Q/P = (p - .1)^2 / (p + .4); at p = .5, .16 / .9; at 1, .81 / 1.4.
  const std::vector<double> q = runoffFraction({0.0, 0.1, 0.5, 1.0}, 0.1);
  EXPECT_EQ(q[0], 0.0);
  EXPECT_EQ(q[1], 0.0);  // no runoff until the rain reaches Ia
  EXPECT_NEAR(q[2], (0.16 / 0.9) / (0.81 / 1.4), 1e-12);
  EXPECT_EQ(q[3], 1.0);
  EXPECT_THROW(runoffFraction({0.0, 0.5}, 0.5), std::runtime_error);  // no runoff at all
}

// The fine reading passes through every tabulated value and never falls; a straight stretch
// stays straight and a flat one flat (no overshoot), while at the burst of type II it bends:
// from 11.9 to 12.0 h the rain slows from 13.7 % to 9.5 % and then 1.9 % per 0.1 h, so the
// reading at 11.95 h lies 1 % of the depth above the straight line.
TEST(HydrographModel, FineRainfallIsMonotoneThroughTheTenthHourValues) {
  const std::vector<double>& tenth = distributions().at("II");
  const std::vector<double> fine = fineRainfall(tenth);
  ASSERT_EQ(fine.size(), stepOf(24.0) + 1);
  for (std::size_t k = 0; k < tenth.size(); ++k) EXPECT_NEAR(fine[k * 20], tenth[k], 1e-12) << k;
  for (std::size_t i = 1; i < fine.size(); ++i) ASSERT_GE(fine[i], fine[i - 1]) << i;
  EXPECT_EQ(fine.back(), 1.0);
  EXPECT_NEAR(fine[stepOf(11.95)], 0.625518, 1e-6);

  std::vector<double> shaped(241);
  for (std::size_t k = 0; k < shaped.size(); ++k)
    shaped[k] = k < 100 ? k / 200.0 : (k < 140 ? 0.5 : 0.5 + (k - 140) / 200.0);
  const std::vector<double> read = fineRainfall(shaped);
  EXPECT_NEAR(read[stepOf(3.05)], 30.5 / 200.0, 1e-12);  // straight
  EXPECT_NEAR(read[stepOf(12.05)], 0.5, 1e-12);          // flat
  EXPECT_NEAR(read[stepOf(10.05)], 0.5, 1e-12);          // flat, next to the straight part
  for (std::size_t i = 1; i < read.size(); ++i) ASSERT_GE(read[i], read[i - 1]) << i;
  EXPECT_THROW(fineRainfall(std::vector<double>(240, 0.0)), std::runtime_error);
}

TEST(HydrographModel, BurstOfRunoffGivesTheUnitHydrographScaledToOneInch) {
  // All runoff in the step after 1 h: the response is the unit hydrograph of one step's
  // duration, peaking Tp = step/2 + 0.6 Tc after the start of the step.
  for (double tc : {0.1, 0.5, 2.0}) {
    SCOPED_TRACE(tc);
    std::vector<double> runoff(stepOf(24.0) + 1, 1.0);
    std::fill(runoff.begin(), runoff.begin() + static_cast<long>(stepOf(1.0)) + 1, 0.0);
    const std::vector<double> flow = unitResponse(runoff, tc, unitHydrograph(), stepOf(20.0));
    EXPECT_NEAR(volume(flow), inchOnSquareMile, 1e-9);
    const double peakTime = step / 2 + 0.6 * tc;
    EXPECT_NEAR(static_cast<double>(peakStep(flow)) * step, 1.0 + peakTime, step);
    EXPECT_NEAR(*std::max_element(flow.begin(), flow.end()), 484 / peakTime, 484 / peakTime * 0.01);
  }
}

// The fits are read linearly between their rows and held at the end rows; an empty fit is
// refused rather than read.
TEST(HydrographModel, FitsAreReadBetweenAndBeyondTheirRows) {
  Routing routing;
  routing.subarea = {{0.2, 0.5, 0.3}, {0.6, 0.1, 0.1}};
  routing.reach = {{0.1, 1.0}, {0.3, 0.6}};
  struct Case {
    double at, delay, storage;
  };
  for (const Case c : {Case{0.1, 0.5, 0.3}, Case{0.2, 0.5, 0.3}, Case{0.3, 0.4, 0.25},
                       Case{0.6, 0.1, 0.1}, Case{2.0, 0.1, 0.1}}) {
    const SubareaFit fit = subareaFitAt(routing, c.at);
    EXPECT_NEAR(fit.delay, c.delay, 1e-12) << c.at;
    EXPECT_NEAR(fit.storage, c.storage, 1e-12) << c.at;
  }
  for (const Case c : {Case{0.0, 0, 1.0}, Case{0.2, 0, 0.8}, Case{0.3, 0, 0.6}, Case{3.0, 0, 0.6}})
    EXPECT_NEAR(reachFitAt(routing, c.at).storage, c.storage, 1e-12) << c.at;
  routing.subarea.clear();
  routing.reach.clear();
  EXPECT_THROW(subareaFitAt(routing, 0.5), std::runtime_error);
  EXPECT_THROW(reachFitAt(routing, 0.5), std::runtime_error);
}

TEST(HydrographModel, DelayAndStorageKeepTheVolumeAndMoveTheCentroid) {
  std::vector<double> flow(stepOf(10.0), 0.0);
  for (std::size_t i = stepOf(1.0); i < stepOf(1.5); ++i) flow[i] = 100.0;
  struct Case {
    double delay, storage;
  };
  for (const Case c : {Case{0.0, 0.0}, Case{0.2, 0.0}, Case{0.0, 0.3}, Case{0.1234, 0.5}}) {
    SCOPED_TRACE(testing::Message() << c.delay << " " << c.storage);
    const std::vector<double> moved = delayAndStore(flow, c.delay, c.storage);
    ASSERT_EQ(moved.size(), flow.size());
    EXPECT_NEAR(volume(moved), volume(flow), 1e-6 * volume(flow));
    EXPECT_NEAR(centroid(moved), centroid(flow) + c.delay + c.storage, 0.5 * step);
    const double peak = *std::max_element(moved.begin(), moved.end());
    if (c.storage > 0)
      EXPECT_LT(peak, 100.0 * (1 - std::exp(-0.5 / c.storage)) * 1.001);
    else
      EXPECT_NEAR(peak, 100.0, 1e-9);
  }
  EXPECT_EQ(delayAndStore(flow, 0.2, 0.0)[stepOf(1.2)], 100.0);  // a whole-step delay is a shift
  EXPECT_EQ(delayAndStore(flow, 0.2, 0.0)[stepOf(1.2) - 1], 0.0);
  EXPECT_EQ(routeToOutlet(flow, 0.0, Routing{}), flow);
}

}  // namespace
