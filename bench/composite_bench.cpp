/*
 * Times computeComposite on a ten-subarea project against a full-size hydrograph table that it
 * generates itself. writeFullTable lays the table out in 128-byte records and stores it in a
 * temporary directory, which the benchmark maps as drive T:, the only device listed. The project
 * itself goes into the global shared record, so table, drive and record must all be in place
 * before the timed loop.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "hydrology/composite.h"
#include "platform/dos_files.h"
#include "record/shared_data.h"

namespace {

constexpr int travelCount = 20;
constexpr int tcCount = 20;
constexpr int iaPCount = 5;
constexpr int timeCount = 32;

// Overwrites record from a 1-based column and keeps its length while the text fits: time point 32
// starts at 4 * 32 - 3 = 125 and fills columns 125 to 128.
void put(std::string& record, int column, const char* format, double value) {
  char text[16];
  std::snprintf(text, sizeof text, format, value);
  record.replace(column - 1, std::char_traits<char>::length(text), text);
}

// A table of full size: 20 Tc x 5 Ia/P x 20 travel times, 32 time points.
void writeFullTable(const std::string& path) {
  std::string content(128, ' ');
  content.replace(0, 16, "II  ,20,20,32, 5");
  std::string travel(128, ' '), tc(128, ' '), times(128, ' '), iaP(128, ' ');
  for (int r = 1; r <= travelCount; ++r) put(travel, 5 * r - 4, "%4.2f", (r - 1) * 3.0 / 19);
  for (int r = 1; r <= tcCount; ++r) put(tc, 5 * r - 4, "%4.2f", r * .1);
  for (int t = 1; t <= timeCount; ++t) put(times, 4 * t - 3, "%4.1f", 10 + t * .5);
  for (int r = 1; r <= iaPCount; ++r) put(iaP, 5 * r - 4, "%4.2f", r * .1);
  // The header is record 1 and the four axes are records 2 to 5; the 20 x 5 x 20 = 2000 curves
  // follow, 2005 records in all.
  content += travel + tc + times + iaP;
  for (int index = 1; index <= tcCount * iaPCount * travelCount; ++index) {
    std::string record(128, ' ');
    // The remainder stays below 900, so a flow has at most three digits and neighbouring
    // four-character columns keep a blank between them.
    for (int t = 1; t <= timeCount; ++t) put(record, 4 * t - 3, "%4.0f", (index * 7 + t) % 900);
    content += record;
  }
  std::ofstream(path, std::ios::binary) << content;
}

// Ten subareas in one chain, interpolated in Ia/P: one compute key press.
void BM_ComputeCompositeTenSubareas(benchmark::State& state) {
  std::string directory = (std::filesystem::temp_directory_path() / "qw40-bench-XXXXXX").string();
  if (!::mkdtemp(directory.data())) {
    state.SkipWithError("cannot create a temporary directory");
    return;
  }
  writeFullTable(directory + "/TYPEII.TBL");
  mapDrive('T', directory);
  shared = SharedProjectData{};
  shared.driveList[1] = "T:";
  shared.driveCount = 1;
  shared.computedMarks = std::string(44, ' ');
  shared.tabRainType = "II";
  shared.tabInterpolate = 1;
  HydrographTable hydrographTable;
  const char* const names[] = {"S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8", "S9", "S10"};
  for (int k = 1; k <= 10; ++k) {
    shared.subareaName[k] = names[k - 1];
    shared.tabDownstream[k] = k < 10 ? names[k] : "";
    shared.tabArea[k] = 1.f + k * .1f;
    shared.tabCN[k] = static_cast<int16_t>(65 + k);
    shared.tabTc[k] = .3f + k * .1f;
    shared.tabTt[k] = .2f;
    shared.tabRain[k] = 5.f;
  }
  // One untimed run first, so that the loop cannot end up timing an early error return.
  if (openHydrographTable(hydrographTable, "II", 0) != 0 ||
      computeComposite(hydrographTable).computeError != 0) {
    state.SkipWithError("the generated table does not compute");
  } else {
    for (auto _ : state) {
      CompositeResult result = computeComposite(hydrographTable);
      benchmark::DoNotOptimize(result);
      benchmark::DoNotOptimize(shared.hydroFlow);
    }
  }
  closeHydrographTable(hydrographTable);
  std::filesystem::remove_all(directory);
  resetDrives(defaultDataDirectory());
}
BENCHMARK(BM_ComputeCompositeTenSubareas);

}  // namespace
