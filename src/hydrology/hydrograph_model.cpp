#include "hydrology/hydrograph_model.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace hydrology {

namespace {

constexpr int tenthsPerDay = 240;
constexpr int stepsPerTenth = 20;  // 0.1 h / step
constexpr int stepsPerDay = tenthsPerDay * stepsPerTenth;

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what); }

// Where x = t/Tp falls on the unit hydrograph: the index of its first point above x, 0
// outside the points.
std::size_t unitSegment(const UnitHydrograph& unit, double x) {
  if (x <= unit.time.front() || x >= unit.time.back()) return 0;
  return static_cast<std::size_t>(std::upper_bound(unit.time.begin(), unit.time.end(), x) -
                                  unit.time.begin());
}

// Rate q/qp of the dimensionless unit hydrograph at t/Tp = x, linear between its points
// and 0 outside them.
double unitRate(const UnitHydrograph& unit, double x) {
  const std::size_t i = unitSegment(unit, x);
  if (i == 0) return 0;
  const double share = (x - unit.time[i - 1]) / (unit.time[i] - unit.time[i - 1]);
  return unit.rate[i - 1] + share * (unit.rate[i] - unit.rate[i - 1]);
}

// Where x falls in a fit of rows with ascending keys: the rows below and above it and the
// share of the way between them; beyond the first or last row, that row alone.
struct FitReading {
  std::size_t lower;
  std::size_t upper;
  double share;
};

template <typename Row>
FitReading readFit(const std::vector<Row>& rows, double x, double Row::*key, const char* what) {
  if (rows.empty()) fail(std::string("the ") + what + " fit has no rows");
  std::size_t r = 0;
  while (r < rows.size() && rows[r].*key < x) ++r;
  if (r == 0) return {0, 0, 0.0};
  if (r == rows.size()) return {r - 1, r - 1, 0.0};
  return {r - 1, r, (x - rows[r - 1].*key) / (rows[r].*key - rows[r - 1].*key)};
}

}  // namespace

std::size_t stepOf(double hour) { return static_cast<std::size_t>(std::llround(hour / step)); }

std::size_t modelLength() { return stepOf(lastHour) + 1; }

std::vector<double> runoffFraction(const std::vector<double>& rain, double iaP) {
  auto runoff = [iaP](double p) { return p > iaP ? (p - iaP) * (p - iaP) / (p + 4 * iaP) : 0.0; };
  const double total = runoff(rain.back());
  if (!(total > 0)) fail("no runoff at this Ia/P");
  std::vector<double> result;
  result.reserve(rain.size());
  for (double p : rain) result.push_back(runoff(p) / total);
  return result;
}

std::vector<double> fineRainfall(const std::vector<double>& tenthHour) {
  if (tenthHour.size() != tenthsPerDay + 1) fail("distribution does not run from 0 to 24 h");
  // Slopes of the 0.1 h intervals (fraction per interval) and the slope at each point:
  // the harmonic mean of the neighbouring interval slopes, zero where the curve
  // is flat on either side, so that the cubic between two points never falls.
  std::vector<double> interval(tenthsPerDay);
  for (std::size_t k = 0; k < interval.size(); ++k) interval[k] = tenthHour[k + 1] - tenthHour[k];
  std::vector<double> slope(tenthsPerDay + 1, 0.0);
  for (std::size_t k = 1; k < tenthsPerDay; ++k)
    if (interval[k - 1] > 0 && interval[k] > 0)
      slope[k] = 2 * interval[k - 1] * interval[k] / (interval[k - 1] + interval[k]);
  // End points: the one-sided three-point slope, kept between 0 and three interval slopes.
  auto endSlope = [](double near, double far) {
    const double s = (3 * near - far) / 2;
    if (s <= 0) return 0.0;
    return std::min(s, 3 * near);
  };
  slope.front() = endSlope(interval.front(), interval[1]);
  slope.back() = endSlope(interval.back(), interval[interval.size() - 2]);

  std::vector<double> fine(stepsPerDay + 1);
  for (int i = 0; i <= stepsPerDay; ++i) {
    const auto tenth = static_cast<std::size_t>(std::min(i / stepsPerTenth, tenthsPerDay - 1));
    const double u =
        static_cast<double>(i - static_cast<int>(tenth) * stepsPerTenth) / stepsPerTenth;
    // Hermite cubic written from the lower value, so that a flat interval stays exactly flat.
    const double rise = u * u * (3 - 2 * u);
    const double fromLower = u * (1 - u) * (1 - u);
    const double fromUpper = u * u * (u - 1);
    fine[static_cast<std::size_t>(i)] = tenthHour[tenth] + rise * interval[tenth] +
                                        fromLower * slope[tenth] + fromUpper * slope[tenth + 1];
  }
  return fine;
}

std::vector<double> unitResponse(const std::vector<double>& runoff, double tc,
                                 const UnitHydrograph& unit, std::size_t length) {
  // The runoff of one step is a burst of one step's duration, so the unit hydrograph is the
  // one of that duration: Tp = step / 2 + 0.6 Tc. kernel[m]: response m steps after the
  // start of the burst.
  const double peakTime = step / 2 + 0.6 * tc;
  std::vector<double> kernel;
  std::vector<std::size_t> segment;
  for (std::size_t m = 0;; ++m) {
    const double x = static_cast<double>(m) * step / peakTime;
    if (x >= unit.time.back()) break;
    kernel.push_back(484.0 / peakTime * unitRate(unit, x));
    segment.push_back(unitSegment(unit, x));
  }
  double volume = 0;
  for (double q : kernel) volume += q * step;
  for (double& q : kernel) q *= inchOnSquareMile / volume;

  // The kernel is straight between the points of the unit hydrograph, so its second
  // difference is zero except at the few steps where a point falls between m - 2 and m.
  // The response is then the running sum, taken twice, of the runoff increments driving
  // those kinks: a few dozen terms per step instead of the whole kernel.
  struct Kink {
    std::size_t at;
    double bend;
  };
  const auto count = static_cast<std::ptrdiff_t>(kernel.size());
  const auto value = [&](std::ptrdiff_t m) {
    return m < 0 || m >= count ? 0.0 : kernel[static_cast<std::size_t>(m)];
  };
  const auto piece = [&](std::ptrdiff_t m) {
    return m < 0 || m >= count ? 0 : segment[static_cast<std::size_t>(m)];
  };
  std::vector<Kink> kinks;
  for (std::ptrdiff_t m = 0; m <= count + 1; ++m)
    if (piece(m) != piece(m - 1) || piece(m - 1) != piece(m - 2))
      kinks.push_back({static_cast<std::size_t>(m), value(m) - 2 * value(m - 1) + value(m - 2)});

  std::vector<double> bends(length, 0.0);
  std::size_t lastBurst = 0;
  for (std::size_t i = 0; i + 1 < runoff.size(); ++i) {
    const double increment = runoff[i + 1] - runoff[i];
    if (increment == 0) continue;
    lastBurst = i;
    for (const Kink& kink : kinks)
      if (i + kink.at < length) bends[i + kink.at] += increment * kink.bend;
  }
  // Once the last burst's kernel has passed the flow is zero, not what the rounding of the
  // running sums leaves.
  std::vector<double> flow(length, 0.0);
  const std::size_t end = std::min(length, lastBurst + kernel.size());
  double slope = 0;
  double q = 0;
  for (std::size_t n = 0; n < end; ++n) {
    slope += bends[n];
    q += slope;
    flow[n] = q;
  }
  return flow;
}

std::vector<double> delayAndStore(const std::vector<double>& hydrograph, double delay,
                                  double storage) {
  const std::size_t n = hydrograph.size();
  const double delaySteps = delay / step;
  const auto whole = static_cast<std::size_t>(std::floor(delaySteps));
  const double part = delaySteps - static_cast<double>(whole);
  std::vector<double> delayed(n, 0.0);
  for (std::size_t i = whole; i < n; ++i) {
    const double later = hydrograph[i - whole];
    const double earlier = i > whole ? hydrograph[i - whole - 1] : 0.0;
    delayed[i] = (1 - part) * later + part * earlier;
  }
  if (storage <= 0) return delayed;
  const double inflowWeight = step / (2 * storage + step);
  const double outflowWeight = (2 * storage - step) / (2 * storage + step);
  std::vector<double> stored(n, 0.0);
  if (n > 0) stored[0] = delayed[0];
  for (std::size_t i = 1; i < n; ++i)
    stored[i] = inflowWeight * (delayed[i - 1] + delayed[i]) + outflowWeight * stored[i - 1];
  return stored;
}

// The fitted rows; what they were fitted to and how: tools/tablegen/README.md.
std::vector<SubareaFit> standardSubareaFit() {
  return {{0.1, 0.81, 0.10}, {0.2, 0.29, 0.29},   {0.3, 0.29, 0.25},  {0.4, 0.29, 0.235},
          {0.5, 0.29, 0.19}, {0.75, 0.29, 0.145}, {1.0, 0.26, 0.105}, {1.25, 0.25, 0.075},
          {1.5, 0.28, 0.03}, {2.0, 0.25, 0.0}};
}

std::vector<ReachFit> standardReachFit() { return {{0.1, 0.75}, {0.2, 0.62}}; }

SubareaFit subareaFitAt(const Routing& routing, double tc) {
  const FitReading reading = readFit(routing.subarea, tc, &SubareaFit::tc, "subarea");
  const SubareaFit& lower = routing.subarea[reading.lower];
  const SubareaFit& upper = routing.subarea[reading.upper];
  return {tc, lower.delay + reading.share * (upper.delay - lower.delay),
          lower.storage + reading.share * (upper.storage - lower.storage)};
}

ReachFit reachFitAt(const Routing& routing, double travelTime) {
  const FitReading reading = readFit(routing.reach, travelTime, &ReachFit::travelTime, "reach");
  const ReachFit& lower = routing.reach[reading.lower];
  const ReachFit& upper = routing.reach[reading.upper];
  return {travelTime, lower.storage + reading.share * (upper.storage - lower.storage)};
}

std::vector<double> subareaHydrograph(const std::vector<double>& runoff, double tc,
                                      const UnitHydrograph& unit, const Routing& routing,
                                      std::size_t length) {
  const SubareaFit fit = subareaFitAt(routing, tc);
  return delayAndStore(unitResponse(runoff, tc, unit, length), fit.delay * tc, fit.storage * tc);
}

std::vector<double> routeToOutlet(const std::vector<double>& hydrograph, double travelTime,
                                  const Routing& routing) {
  const ReachFit fit = reachFitAt(routing, travelTime);
  return delayAndStore(hydrograph, (1 - fit.storage) * travelTime, fit.storage * travelTime);
}

}  // namespace hydrology
