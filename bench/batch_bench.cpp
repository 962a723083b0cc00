#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "files/project_file.h"
#include "platform/command_line.h"
#include "platform/dos_files.h"
#include "record/shared_data.h"
#include "shell/batch_run.h"

namespace {

// Project i: graphical with storage, tabular with up to ten subareas, or curve numbers and
// times only, with areas, curve numbers, times and rainfall varied over i.
void fillVariedProject(int i) {
  initializeSharedData();
  shared.identData[3] = "Project " + std::to_string(i);
  const float spread = static_cast<float>(i % 17) / 17;
  if (i % 3 == 0) {
    shared.graphicState = 1;
    shared.graphicArea = 50 + 400 * spread;
    shared.graphicCN = static_cast<int16_t>(60 + i % 35);
    shared.graphicTc = .2f + 2 * spread;
    shared.rainTypeName = i % 2 ? "II" : "III";
    for (size_t s = 1; s <= 7; ++s) {
      shared.stormFrequency[s] = std::to_string(s * 10);
      shared.stormRain[s] = std::to_string(2 + static_cast<int>(s) + i % 3);
    }
    shared.storageState = 1;
    shared.storageTypeIndex = 3;
    shared.storageTypeName = "II";
    shared.storageRunoff = 1 + 2 * spread;
    shared.storagePeakInflow = 200 + 300 * spread;
    shared.storagePeakOutflow = shared.storagePeakInflow * .3f;
    shared.storageRoutingMode = 1;
    shared.storageArea = shared.graphicArea;
  } else if (i % 3 == 1) {
    shared.tabularState = 1;
    shared.tabRainType = "II";
    shared.tabInterpolate = 1;
    const int subareas = 1 + i % 10;
    for (int k = 1; k <= subareas; ++k) {
      const size_t slot = static_cast<size_t>(k);
      shared.subareaName[slot] = "S" + std::to_string(k);
      shared.tabDownstream[slot] = k < subareas ? "S" + std::to_string(k + 1) : "";
      shared.tabArea[slot] = .1f + spread;
      shared.tabCN[slot] = static_cast<int16_t>(65 + (i + k) % 30);
      shared.tabTc[slot] = .1f + .1f * static_cast<float>(k % 8);
      shared.tabTt[slot] = k < subareas ? .2f : 0;
      shared.tabRain[slot] = 4 + 3 * spread;
    }
  } else {
    shared.subareaName[1] = "North";
    shared.subareaArea[1] = 20 + 100 * spread;
    shared.subareaCN[1] = static_cast<int16_t>(55 + i % 40);
    shared.subareaTc[1] = .3f + spread;
    shared.segLength[1][1] = std::to_string(100 + i % 200);
    shared.segSlope[1][1] = ".01";
    shared.segCode[1][1] = "F";
    shared.segTime[1][1] = shared.subareaTc[1];
  }
}

// Reports count project files into a directory, one document each: the call
// `cd DIR && qw40 report -o out *.40` without starting the process. Every project
// looks for its optional data files in the working directory, among all the
// projects, so the time per project stays flat only if a directory is not
// listed again for each of them.
void BM_BatchReportProjects(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::string directory = (std::filesystem::temp_directory_path() / "qw40-bench-XXXXXX").string();
  if (!::mkdtemp(directory.data())) {
    state.SkipWithError("cannot create a temporary directory");
    return;
  }
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(directory);
  CommandLine line;
  line.batch = BatchCommand::report;
  line.outputPath = "out";
  std::filesystem::create_directory(line.outputPath);
  for (int i = 0; i < count; ++i) {
    fillVariedProject(i);
    const std::string name = "P" + std::to_string(i) + ".40";
    OutputFile file;
    if (openOutput(name, file) != 0 || writeProject(file, shared) != 0 || closeOutput(file) != 0) {
      state.SkipWithError("cannot write the project files");
      break;
    }
    line.projects.push_back(name);
  }
  for (auto _ : state) {
    // As the program runs a batch command.
    const KeptListings listings;
    if (runBatch(line) != 0) {
      state.SkipWithError("a project could not be reported");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * count);
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(directory);
}
BENCHMARK(BM_BatchReportProjects)
    ->Arg(1)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
