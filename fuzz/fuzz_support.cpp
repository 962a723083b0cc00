/*
 * Gives the fuzz targets their common ground: the table they are looked up in, a reader that takes
 * control bytes off the input, and scratch storage where input bytes become files. The directories
 * are created on first use and reused by later runs in the process, so freshFuzzDrive has to clear
 * the last run's files before writeFuzzFile adds new ones. Setup trouble throws std::runtime_error
 * and a broken promise FuzzFailure, which keeps the two apart.
 */
#include "fuzz_support.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "fuzz_targets.h"
#include "platform/backend.h"
#include "platform/dos_files.h"
#include "platform/headless_backend.h"
#include "record/shared_data.h"
#include "screen/ident_fields.h"

namespace {

// One directory for the whole run: a fuzzer calls a target millions of times.
class ScratchDirectory {
 public:
  // mkdtemp fills in the X's in place; if it fails, path_ stays empty, and that is how users of
  // the class detect the failure.
  ScratchDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qw40-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ScratchDirectory() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

const std::string& scratchPath() {
  static ScratchDirectory directory;
  if (directory.path().empty()) throw std::runtime_error("cannot create a scratch directory");
  return directory.path();
}

// A copy of the bundled data made once per process, where sessions may save what they like.
class DataCopy {
 public:
  DataCopy() {
    if (directory_.path().empty()) return;
    // Takes only the regular files at the top level. If a copy throws, the static in
    // bundledDataCopy stays uninitialized, directory_ is removed, and the next call tries again.
    for (const auto& entry : std::filesystem::directory_iterator(defaultDataDirectory()))
      if (entry.is_regular_file())
        std::filesystem::copy_file(entry.path(), directory_.path() / entry.path().filename());
    ready_ = true;
  }
  const std::string& path() const {
    if (!ready_) throw std::runtime_error("cannot copy the bundled data");
    return directory_.path();
  }

 private:
  ScratchDirectory directory_;
  bool ready_ = false;
};

// libfuzzer_main.cpp finds a target by exact comparison with these names and aborts when none
// matches.
constexpr FuzzTarget targets[] = {
    {"dos_items", fuzzDosItems},
    {"dos_records", fuzzDosRecords},
    {"dos_names", fuzzDosNames},
    {"key_script", fuzzKeyScript},
    {"key_decoder", fuzzKeyDecoder},
    {"command_line", fuzzCommandLine},
    {"config_file", fuzzConfigFile},
    {"county_rainfall", fuzzCountyRainfall},
    {"type_rf", fuzzTypeRf},
    {"volume_rf", fuzzVolumeRf},
    {"hydrograph_table", fuzzHydrographTable},
    {"leading_number", fuzzLeadingNumber},
    {"field_table", fuzzFieldTable},
    {"project_file", fuzzProjectFile},
    {"cover_file", fuzzCoverFile},
    {"area_units", fuzzAreaUnits},
    {"whole_program", fuzzWholeProgram},
    {"tabular_fields", fuzzTabularFields},
    {"precipitation_estimates", fuzzPrecipitationEstimates},
};

}  // namespace

std::span<const FuzzTarget> fuzzTargets() { return targets; }

void fuzzCheck(bool condition, const char* what) {
  if (!condition) throw FuzzFailure(what);
}

uint8_t FuzzInput::byte() {
  if (text_.empty()) return 0;
  const auto value = static_cast<uint8_t>(text_.front());
  text_.remove_prefix(1);
  return value;
}

std::string_view FuzzInput::line() {
  const size_t end = text_.find('\n');
  const std::string_view taken = text_.substr(0, end);
  // Without a line feed everything is taken; npos + 1 would wrap to 0 and remove nothing. "ab\ncd"
  // gives "ab" and leaves "cd".
  text_.remove_prefix(end == std::string_view::npos ? text_.size() : end + 1);
  return taken;
}

const std::string& bundledDataCopy() {
  static DataCopy copy;
  return copy.path();
}

// Call it after resetting the shared record, since a later reset would wipe the device list set
// here.
void freshFuzzDrive() {
  const std::string& path = scratchPath();
  for (const auto& entry : std::filesystem::directory_iterator(path))
    std::filesystem::remove_all(entry.path());
  mapDrive(fuzzDriveLetter, path);
  for (std::string& device : shared.driveList) device.clear();
  shared.driveList[1] = std::string(1, fuzzDriveLetter) + ":";
  shared.driveCount = 1;
}

void writeFuzzFile(std::string_view name, std::string_view content) {
  std::ofstream out(std::filesystem::path(scratchPath()) / name, std::ios::binary);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  if (!out) throw std::runtime_error("cannot write a scratch file");
}

bool countyLookUpEndsProgram() {
  setBackend(std::make_unique<HeadlessBackend>(std::vector<int>{}));
  bool ended = false;
  // Only ProgramExit counts as an expected end; other exceptions, FuzzFailure included, pass on to
  // the caller.
  try {
    lookUpCountyRainfall();
  } catch (const ProgramExit&) {
    ended = true;
  }
  setBackend(nullptr);
  return ended;
}
