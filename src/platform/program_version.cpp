#include "platform/program_version.h"

// The build names the version once, in the project's CMakeLists.txt.
const char* const programVersion = QW40_VERSION;
