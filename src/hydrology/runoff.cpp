#include "hydrology/runoff.h"

RunoffResult computeRunoff(float rain, int16_t curveNumber) {
  RunoffResult result;
  if (curveNumber <= 0) return result;
  // Every step is a float operation in the order of the equation, so that the
  // three procedures that share it agree to the last bit.
  const float retention = 1000.0f / static_cast<float>(curveNumber) - 10.0f;
  result.retention = retention;
  if (rain <= 0) return result;
  const float initialAbstraction = 0.2f * retention;
  if (rain > initialAbstraction) {
    const float excess = rain - 0.2f * retention;
    result.runoff = excess * excess / (rain + 0.8f * retention);
  }
  result.iaRatio = 0.2f * retention / rain;
  return result;
}
