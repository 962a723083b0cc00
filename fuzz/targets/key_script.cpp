// Key scripts: a parsed script written back in key notation parses to the same keys.
#include "platform/key_script.h"

#include <algorithm>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "fuzz_targets.h"

void fuzzKeyScript(const uint8_t* data, size_t size) {
  const std::string_view script(reinterpret_cast<const char*>(data), size);
  std::vector<int> keys;
  std::string error;
  if (!parseKeyScript(script, keys, error)) {
    fuzzCheck(error.rfind("line ", 0) == 0, "a fault without its place");
    return;
  }
  fuzzCheck(error.empty(), "an error text on success");
  std::string written;
  for (int key : keys) {
    const std::string notation = keyNotation(key);
    // Control characters without a name have a display-only notation.
    if (notation.rfind("{#", 0) == 0) return;
    written += notation;
  }
  std::vector<int> again;
  fuzzCheck(parseKeyScript(written, again, error), "the notation does not parse");
  fuzzCheck(again == keys, "the notation parses to other keys");
}
