// The configuration file. A refused file, shown with its message, is an expected outcome.
#include "shell/config_file.h"

#include <memory>
#include <string>

#include "fuzz_support.h"
#include "fuzz_targets.h"
#include "platform/backend.h"
#include "platform/headless_backend.h"
#include "record/shared_data.h"
#include "screen/colour_roles.h"

// Feeds the bytes to readConfiguration as a file on the scratch drive, then checks the device list
// it leaves in the shared record.
void fuzzConfigFile(const uint8_t* data, size_t size) {
  shared = SharedProjectData{};
  freshFuzzDrive();
  writeFuzzFile("FUZZ.CFG", std::string_view(reinterpret_cast<const char*>(data), size));
  // The error display below needs a screen, so a headless one without keys stands in until the
  // result is known.
  setBackend(std::make_unique<HeadlessBackend>(std::vector<int>{}));
  setCommandTail("F:FUZZ.CFG");
  const ConfigurationError error = readConfiguration();
  const bool ended = error.kind != ConfigurationError::none;
  if (ended) showConfigurationError(error);
  // Tail and backend are global, so both are put back before the early return, or the next run
  // would inherit them.
  setCommandTail("");
  setBackend(nullptr);
  if (ended) return;
  fuzzCheck(shared.driveCount >= 0 && shared.driveCount <= 6, "a device count outside 0..6");
  for (int k = 1; k <= shared.driveCount; ++k) {
    const std::string& device = shared.driveList[k];
    fuzzCheck(device.size() == 2 && device[0] >= 'A' && device[0] <= 'Z' && device[1] == ':',
              "a device that is not a letter");
  }
  // The screens take their colours from what was read.
  setColour(ColourRole::normal);
  // Nothing is checked after these calls; a bad colour shows only if one of them throws or
  // crashes.
  setColour(ColourRole::highlight);
  setColour(ColourRole::key);
  setColour(ColourRole::message);
  setColour(ColourRole::blinkingNormal);
}
