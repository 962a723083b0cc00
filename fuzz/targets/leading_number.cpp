// The leading number of a typed text, and the number text of the result read back.
#include <cmath>
#include <string>

#include "fuzz_support.h"
#include "fuzz_targets.h"
#include "platform/number_text.h"

void fuzzLeadingNumber(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const float value = leadingNumber(text);
  fuzzCheck(std::isfinite(value), "a number that is not finite");
  const std::string shown = numberText(value);
  const float again = leadingNumber(shown);
  // Seven significant digits hold a single to within a few units of its last place.
  fuzzCheck(std::fabs(again - value) <= 1e-6f * std::fabs(value) + 1e-38f,
            "the number text reads back as another number");
}
