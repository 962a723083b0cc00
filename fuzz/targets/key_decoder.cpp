// Terminal bytes into keys. The first byte chooses UTF-8 (even) or Latin-1; then
// pairs of a delay and a byte: the delay's low six bits are milliseconds since the
// byte before, its top bit a pause (feedSilence) before the byte. A long pause at
// the end settles whatever is pending.
#include "platform/key_decoder.h"

#include "fuzz_support.h"
#include "fuzz_targets.h"
#include "platform/keys.h"

void fuzzKeyDecoder(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  KeyDecoder decoder;
  decoder.utf8 = input.byte() % 2 == 0;
  long now = 0;
  size_t keys = 0;
  auto takeAll = [&] {
    for (int key = takeKey(decoder); key != keyNone; key = takeKey(decoder)) {
      fuzzCheck((key >= keyDel && key <= 255) || key == keyUnknown,
                "a key code outside the keyboard's");
      ++keys;
    }
  };
  while (!input.rest().empty()) {
    const uint8_t delay = input.byte();
    const uint8_t byte = input.byte();
    now += delay & 0x3F;
    if (delay & 0x80) feedSilence(decoder, now);
    fuzzCheck(pendingWaitMs(decoder, now) <= escapeWaitMs, "a wait longer than the Esc delay");
    feedByte(decoder, byte, now);
    takeAll();
  }
  feedSilence(decoder, now + 1000);
  fuzzCheck(decoder.pending.empty() && pendingWaitMs(decoder, now + 1000) == -1,
            "bytes still pending after a long pause");
  takeAll();
  // A byte gives at most one key; a given-up sequence is one key too.
  fuzzCheck(keys <= size, "more keys than bytes");
}
