// libFuzzer entry of one target, chosen by name when the fuzzer is built
// (QW40_FUZZ_TARGET); the targets themselves are plain functions.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fuzz_targets.h"

namespace {

const FuzzTarget& chosenTarget() {
  static const FuzzTarget* chosen = [] {
    for (const FuzzTarget& target : fuzzTargets())
      if (std::strcmp(target.name, QW40_FUZZ_TARGET) == 0) return &target;
    std::fprintf(stderr, "no fuzz target %s\n", QW40_FUZZ_TARGET);
    std::abort();
  }();
  return *chosen;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  chosenTarget().entry(data, size);  // a FuzzFailure escapes and aborts the run
  return 0;
}
