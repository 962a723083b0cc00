#pragma once

#include <deque>
#include <string>

// Turns the bytes a terminal sends into the program's key codes (platform/keys.h)
// where the terminal library has not already done so: Esc and Alt+digit, escape
// sequences a terminal description lacks, UTF-8 characters and control bytes.
// Time is passed in, so a lone Esc is decided without anyone sleeping.

/// How long a lone Esc waits for the rest of a sequence, in milliseconds.
constexpr long escapeWaitMs = 25;

struct KeyDecoder {
  std::string pending;      // bytes of an unfinished sequence or character
  long pendingSinceMs = 0;  // when its first byte came
  bool utf8 = true;         // false: bytes 128-255 are Latin-1 characters
  std::deque<int> keys;     // decoded keys not yet taken
};

/// Feeds one byte (0..255) that came at nowMs.
void feedByte(KeyDecoder& decoder, int byte, long nowMs);
/// Feeds a key the terminal library decoded itself; any unfinished sequence is settled first.
void feedKey(KeyDecoder& decoder, int key);
/// Tells the decoder that nothing came up to nowMs: a lone Esc older than escapeWaitMs
/// becomes the Esc key, an unfinished character is dropped.
void feedSilence(KeyDecoder& decoder, long nowMs);
/// Milliseconds the caller should wait for more bytes before feedSilence (-1: no wait pending).
long pendingWaitMs(const KeyDecoder& decoder, long nowMs);
/// The next decoded key, keyNone when there is none.
int takeKey(KeyDecoder& decoder);
