// DOS names and patterns as users type them, on a drive holding a few files:
// the first line is the name, the rest a pattern. A name never leads out of its drive.
#include <algorithm>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "fuzz_targets.h"
#include "platform/dos_files.h"
#include "platform/errors.h"

void fuzzDosNames(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  const std::string_view name = input.line();
  const std::string_view pattern = input.rest();
  freshFuzzDrive();
  for (const char* file : {"A.40", "b.40", "COUNTY.RF", "README"}) writeFuzzFile(file, "x");

  std::string root;
  fuzzCheck(resolveDosName("F:\\", root) == errNone, "the drive root does not resolve");
  std::string host;
  const std::string onDrive = "F:" + std::string(name);
  if (resolveDosName(onDrive, host) == errNone)
    fuzzCheck(host == root || host.rfind(root + "/", 0) == 0, "a name outside its drive");
  InputFile file;
  openInput(onDrive, file);
  closeInput(file);

  std::vector<std::string> names;
  const int status = listMatching("F:" + std::string(pattern), names);
  fuzzCheck((status == errNone) == !names.empty(), "a listing that disagrees with its status");
  fuzzCheck(std::is_sorted(names.begin(), names.end()), "a listing out of order");
}
