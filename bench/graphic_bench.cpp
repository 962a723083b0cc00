#include <benchmark/benchmark.h>

#include "hydrology/unit_peak.h"
#include "record/shared_data.h"

namespace {

// Seven storms of the worked example's watershed with ponds: one compute key press.
void BM_ComputeGraphicStorms(benchmark::State& state) {
  UnitPeakTable table;
  parseStandardTypes(builtInUnitPeakText, table);
  shared = SharedProjectData{};
  shared.graphicArea = 640;
  shared.graphicAreaUnits = 1;
  shared.graphicCN = 75;
  shared.graphicTc = 1.5f;
  shared.rainTypeIndex = 3;
  shared.pondMode = 3;
  shared.pondPercent = 3;
  const char* const rains[] = {"2.5", "3.2", "4.0", "4.6", "5.0", "6.1", "7.3"};
  for (int i = 1; i <= 7; ++i) shared.stormRain[i] = rains[i - 1];
  for (auto _ : state) {
    computeGraphicStorms(table);
    benchmark::DoNotOptimize(shared.stormPeak);
  }
}
BENCHMARK(BM_ComputeGraphicStorms);

// Entry into the procedure rebuilds the standard types from their text.
void BM_ParseStandardTypes(benchmark::State& state) {
  for (auto _ : state) {
    UnitPeakTable table;
    benchmark::DoNotOptimize(parseStandardTypes(builtInUnitPeakText, table));
    benchmark::DoNotOptimize(table);
  }
}
BENCHMARK(BM_ParseStandardTypes);

}  // namespace
