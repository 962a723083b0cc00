#include "shell/program.h"

namespace {

// The procedures run in the tests as in the program: F9 and F10 hand over.
struct InstalledHandOvers {
  InstalledHandOvers() { installHandOvers(); }
} installedHandOvers;

}  // namespace
