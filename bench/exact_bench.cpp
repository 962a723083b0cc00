#include <benchmark/benchmark.h>

#include <vector>

#include "hydrology/exact_hydrograph.h"

namespace {

// Ten subareas over the whole range of the method: Tc from 0.1 to 2 h, travel times from
// 0 to 3 h, Ia/P from .05 to .45 (the earlier the rain gives runoff, the more steps it
// drives through the unit hydrograph).
std::vector<hydrology::ExactSubarea> tenSubareas() {
  std::vector<hydrology::ExactSubarea> subareas;
  for (int k = 0; k < 10; ++k)
    subareas.push_back({.area = 0.2 + 0.1 * k,
                        .runoff = 2.0 + 0.1 * k,
                        .tc = 0.1 + 0.19 * k,
                        .travelTime = 3.0 * (9 - k) / 9,
                        .iaP = 0.05 + 0.044 * k});
  return subareas;
}

// The exact composite of ten subareas on the fine step: at most 5 ms, so that drawing it
// over the table's hydrograph is instant.
void BM_ExactCompositeOfTenSubareas(benchmark::State& state) {
  const hydrology::RainfallModel* model = hydrology::bundledRainfallModel("II");
  const std::vector<hydrology::ExactSubarea> subareas = tenSubareas();
  for (auto _ : state) benchmark::DoNotOptimize(hydrology::exactCompositeFlow(*model, subareas));
}
BENCHMARK(BM_ExactCompositeOfTenSubareas)->Unit(benchmark::kMillisecond);

}  // namespace
