// Key scripts: read from a file a byte at a time they give the keys and the fault of the
// whole text, and a parsed script written back in key notation parses to the same keys.
#include "platform/key_script.h"

#include <algorithm>
#include <istream>
#include <streambuf>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "fuzz_targets.h"

namespace {

// A stream buffer that holds one byte at a time, as a file read in the smallest pieces.
class ByteAtATime : public std::streambuf {
 public:
  explicit ByteAtATime(std::string_view text) : text_(text) {}

 protected:
  int_type underflow() override {
    if (next_ >= text_.size()) return traits_type::eof();
    current_ = text_[next_++];
    setg(&current_, &current_, &current_ + 1);
    return traits_type::to_int_type(current_);
  }

 private:
  std::string_view text_;
  size_t next_ = 0;
  char current_ = 0;
};

}  // namespace

void fuzzKeyScript(const uint8_t* data, size_t size) {
  const std::string_view script(reinterpret_cast<const char*>(data), size);
  std::vector<int> keys;
  std::string error;
  const bool parsed = parseKeyScript(script, keys, error);
  ByteAtATime bytes(script);
  std::istream in(&bytes);
  KeyScriptReader reader(in);
  std::vector<int> streamed;
  for (int key; reader.next(key);) streamed.push_back(key);
  fuzzCheck(streamed == keys && reader.error() == error,
            "read a byte at a time the script gives other keys");
  if (!parsed) {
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
