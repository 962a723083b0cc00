// VOLUME.RF, the user's storage curve, and both directions of the curve read
// from it (Qo/Qi and Vs/Vr from the first two bytes).
#include <cmath>

#include "fuzz_support.h"
#include "fuzz_targets.h"
#include "hydrology/storage_curve.h"
#include "record/shared_data.h"

void fuzzVolumeRf(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  const double x = static_cast<double>(input.byte()) / 256;
  const double r = static_cast<double>(input.byte()) / 256;
  shared = SharedProjectData{};
  freshFuzzDrive();
  writeFuzzFile("VOLUME.RF", input.rest());
  StorageCoefficients table;
  if (loadStorageCoefficients(table) != 0) {
    fuzzCheck(!table.hasUserType && table.userStorageType == "    ",
              "a refused file left a user type");
    fuzzCheck(shared.message.empty(), "the reader wrote the message line");
    return;
  }
  if (!table.hasUserType) return;
  fuzzCheck(table.userStorageType.size() <= 5, "a long name kept whole");
  fuzzCheck(std::isfinite(storageRatio(table, userStorageTypeIndex, x)),
            "a volume ratio that is no finite number");
  outflowRatio(table, userStorageTypeIndex, r);
}
