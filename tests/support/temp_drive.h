#pragma once

#include <string>
#include <string_view>

// A scratch directory for a test, mapped as a DOS drive.
//
//   TempDrive drive;                       // E: is a fresh empty directory
//   drive.write("COVER.DAT", "1,2\r\n");  // creates E:COVER.DAT
//   openInput("E:COVER.DAT", file);
//
// The destructor removes the directory with its content and resets the drive
// map (C: working directory, D: bundled data), so mappings never leak between tests.
class TempDrive {
 public:
  /// Makes a new directory under the system's temporary directory and maps letter to it.
  explicit TempDrive(char letter = 'E');
  ~TempDrive();
  TempDrive(const TempDrive&) = delete;
  TempDrive& operator=(const TempDrive&) = delete;

  /// Host directory of the drive (no trailing slash).
  const std::string& path() const { return path_; }
  char letter() const { return letter_; }
  /// Writes content as it is to name (relative, "/" or "\" between directories, which are
  /// created); returns the host path. Fails the test when the file cannot be written.
  std::string write(std::string_view name, std::string_view content) const;
  /// Creates a directory (and its parents) below the drive; returns the host path.
  std::string makeDirectory(std::string_view name) const;
  /// The content of a file below the drive; "" when it cannot be read.
  std::string read(std::string_view name) const;

 private:
  std::string path_;
  char letter_;
};
