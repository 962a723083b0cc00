// Every fuzz target over its checked-in corpus: the seeds and every input a
// fuzzer run found faulty, so a fault once fixed stays fixed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "fuzz_targets.h"
#include "platform/dos_files.h"

namespace {

std::vector<uint8_t> fileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> fileNames(const std::filesystem::path& directory) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(FuzzCorpus, EveryTargetKeepsItsPromisesOnItsCorpus) {
  // Sessions save files where they read the data; the bundled data stay as they are.
  const std::vector<std::string> bundled = fileNames(QW40_SOURCE_DATA_DIR);
  for (const FuzzTarget& target : fuzzTargets()) {
    const std::filesystem::path directory =
        std::filesystem::path(QW40_FUZZ_CORPUS_DIR) / target.name;
    std::vector<std::filesystem::path> inputs;
    if (std::filesystem::is_directory(directory))
      for (const auto& entry : std::filesystem::directory_iterator(directory))
        inputs.push_back(entry.path());
    EXPECT_FALSE(inputs.empty()) << "no corpus for " << target.name;
    for (const std::filesystem::path& input : inputs) {
      const std::vector<uint8_t> bytes = fileBytes(input);
      try {
        target.entry(bytes.data(), bytes.size());
      } catch (const std::exception& fault) {
        ADD_FAILURE() << target.name << " on " << input.filename() << ": " << fault.what();
      }
    }
  }
  resetDrives(defaultDataDirectory());
  EXPECT_EQ(fileNames(QW40_SOURCE_DATA_DIR), bundled);
}

}  // namespace
