/*
 * Creates a uniquely named host directory, maps a drive letter to it and gives access to files
 * below it by DOS-style names. The destructor deletes the directory and then resets the whole
 * drive map, not only its own letter.
 */
#include "support/temp_drive.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/dos_files.h"

namespace {

// name must be relative, because joining an absolute path would discard root. SUB\A.DAT becomes
// SUB/A.DAT below it.
std::filesystem::path below(const std::string& root, std::string_view name) {
  std::string relative(name);
  for (char& c : relative)
    if (c == '\\') c = '/';
  return std::filesystem::path(root) / relative;
}

}  // namespace

TempDrive::TempDrive(char letter) : letter_(letter) {
  std::string pattern = (std::filesystem::temp_directory_path() / "qw40-test-XXXXXX").string();
  // mkdtemp writes the generated name over the X's in pattern, so path_ can be taken from it only
  // afterwards.
  if (!::mkdtemp(pattern.data())) ADD_FAILURE() << "cannot create a temporary directory";
  path_ = pattern;
  mapDrive(letter, path_);
}

TempDrive::~TempDrive() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
  resetDrives(defaultDataDirectory());
}

std::string TempDrive::write(std::string_view name, std::string_view content) const {
  const std::filesystem::path file = below(path_, name);
  // A failure here shows up as a file that does not open, which the check after the write reports.
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  std::ofstream out(file, std::ios::binary);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  if (!out) ADD_FAILURE() << "cannot write " << file;
  return file.string();
}

std::string TempDrive::makeDirectory(std::string_view name) const {
  const std::filesystem::path directory = below(path_, name);
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  if (error) ADD_FAILURE() << "cannot create " << directory;
  return directory.string();
}

std::string TempDrive::read(std::string_view name) const {
  std::ifstream in(below(path_, name), std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}
