#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// Helpers shared by the fuzz targets.

/// A promise of a reader that the input broke.
struct FuzzFailure : std::logic_error {
  using std::logic_error::logic_error;
};

/// Throws FuzzFailure(what) unless condition holds.
void fuzzCheck(bool condition, const char* what);

/// Fuzz bytes taken from the front: control bytes first, the rest as file content.
class FuzzInput {
 public:
  FuzzInput(const uint8_t* data, size_t size) : text_(reinterpret_cast<const char*>(data), size) {}
  /// Next byte, 0 when none is left.
  uint8_t byte();
  /// Text up to the next line feed (consumed, not returned), or all that is left.
  std::string_view line();
  /// Everything not yet taken.
  std::string_view rest() const { return text_; }

 private:
  std::string_view text_;
};

/// A scratch copy of the bundled data directory, made once per process, for sessions
/// that may write files where they read the data (the bundled tree stays as it is).
const std::string& bundledDataCopy();

/// Drive letter of the scratch drive.
constexpr char fuzzDriveLetter = 'F';

/// Empties the scratch directory (made once per process, removed at exit), maps it as
/// drive F: and makes F: the only device of the shared record's device list.
void freshFuzzDrive();
/// Writes content as file name (no directories) on the scratch drive.
void writeFuzzFile(std::string_view name, std::string_view content);

/// Runs the county rainfall look-up of the identification fields on a headless screen;
/// true when it ended the program (a bad frequency count), an expected outcome.
bool countyLookUpEndsProgram();
