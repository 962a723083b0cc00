#include "platform/key_decoder.h"

#include <charconv>

#include "platform/cp437.h"
#include "platform/keys.h"

namespace {

constexpr size_t longestSequence = 16;

int functionKey(int n) { return keyF1 - (n - 1); }

// Final letters of CSI (ESC [) and SS3 (ESC O) sequences.
struct FinalKey {
  char final;
  int key;
};
constexpr FinalKey finalKeys[] = {
    {'A', keyUp},  {'B', keyDown}, {'C', keyRight}, {'D', keyLeft}, {'H', keyHome},
    {'F', keyEnd}, {'P', keyF1},   {'Q', keyF2},    {'R', keyF3},   {'S', keyF4},
};

// Numbers of the VT sequences ESC [ n ~.
struct NumberKey {
  int number;
  int key;
};
constexpr NumberKey numberKeys[] = {
    {1, keyHome}, {2, keyIns}, {3, keyDel}, {4, keyEnd}, {5, keyPgUp}, {6, keyPgDn},
    {7, keyHome}, {8, keyEnd}, {11, keyF1}, {12, keyF2}, {13, keyF3},  {14, keyF4},
    {15, keyF5},  {17, keyF6}, {18, keyF7}, {19, keyF8}, {20, keyF9},  {21, keyF10},
};

int finalKey(char final) {
  for (const FinalKey& k : finalKeys) {
    if (k.final == final) return k.key;
  }
  return keyNone;
}

// The key of a CSI sequence: ESC [ parameters final. Modifier parameters
// ("1;5A") are ignored, so Ctrl/Shift+arrow act as the plain arrow.
int csiKey(const std::string& body, char final) {
  if (!body.empty() && (body[0] == '?' || body[0] == '<' || body[0] == '>')) return keyNone;
  if (final == 'Z') return keyShiftTab;
  if (final != '~') return finalKey(final);
  // The leading number of the parameters ("1;5" reads 1); one beyond the int range names no key.
  int number = 0;
  if (std::from_chars(body.data(), body.data() + body.size(), number).ec != std::errc{})
    return keyNone;
  for (const NumberKey& k : numberKeys) {
    if (k.number == number) return k.key;
  }
  return keyNone;
}

// The key of an SS3 sequence: ESC O final.
int ss3Key(char final) { return final == 'M' ? keyEnter : finalKey(final); }

void push(KeyDecoder& decoder, int key) {
  if (key != keyNone) decoder.keys.push_back(key);
}

// A single byte outside any sequence.
int plainByteKey(KeyDecoder& decoder, int byte) {
  if (byte == 0) return keyNone;
  if (byte == 10 || byte == 13) return keyEnter;
  if (byte == 127 || byte == 8) return keyBackspace;
  if (byte < 0x80) return byte;
  if (decoder.utf8) return keyNone;  // a stray continuation or invalid lead byte
  const int code = unicodeToCp437(static_cast<char32_t>(byte));
  return code < 0 ? keyNone : code;
}

int utf8Length(int lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

char32_t decodeUtf8(const std::string& bytes) {
  const int lead = static_cast<unsigned char>(bytes[0]);
  char32_t c = static_cast<char32_t>(lead & (0x7F >> bytes.size()));
  for (size_t i = 1; i < bytes.size(); ++i) {
    c = (c << 6) | (static_cast<unsigned char>(bytes[i]) & 0x3F);
  }
  return c;
}

void startOrEmit(KeyDecoder& decoder, int byte, long nowMs) {
  if (byte == keyEsc || (decoder.utf8 && utf8Length(byte) > 0)) {
    decoder.pending.assign(1, static_cast<char>(byte));
    decoder.pendingSinceMs = nowMs;
    return;
  }
  push(decoder, plainByteKey(decoder, byte));
}

// An unfinished escape sequence given up: a lone Esc is the Esc key, anything
// more (Alt+[, Alt+O, a sequence cut short) one unknown key.
void settleEscape(KeyDecoder& decoder) {
  const bool lone = decoder.pending.size() == 1;
  decoder.pending.clear();
  push(decoder, lone ? keyEsc : keyUnknown);
}

// Esc followed by the lead byte of a UTF-8 character (Alt+é): complete once the
// character's bytes are in.
bool altCharacterComplete(const std::string& pending) {
  return static_cast<int>(pending.size()) - 1 >= utf8Length(static_cast<unsigned char>(pending[1]));
}

void feedEscape(KeyDecoder& decoder, int byte, long nowMs) {
  std::string& p = decoder.pending;
  if (p.size() == 1) {
    if (byte >= '0' && byte <= '9') {  // Alt+1 .. Alt+0 stand for F1 .. F10
      p.clear();
      push(decoder, byte == '0' ? keyF10 : functionKey(byte - '0'));
    } else if (byte == '[' || byte == 'O') {
      p += static_cast<char>(byte);
    } else if (byte == keyEsc) {  // Esc typed twice
      push(decoder, keyEsc);
      decoder.pendingSinceMs = nowMs;
    } else if (byte == 3) {  // Ctrl-C always ends the program: the Esc was a lone one
      p.clear();
      push(decoder, keyEsc);
      push(decoder, 3);
    } else if (decoder.utf8 && utf8Length(byte) > 0) {
      p += static_cast<char>(byte);
    } else {
      // Alt with any other key: one key of no use here, and no Esc.
      p.clear();
      push(decoder, keyUnknown);
    }
    return;
  }
  if (utf8Length(static_cast<unsigned char>(p[1])) > 0) {
    if ((byte & 0xC0) != 0x80) {  // the character broke off: Alt and what came, then this
      p.clear();
      push(decoder, keyUnknown);
      startOrEmit(decoder, byte, nowMs);
      return;
    }
    p += static_cast<char>(byte);
    if (altCharacterComplete(p)) {
      p.clear();
      push(decoder, keyUnknown);
    }
    return;
  }
  if (p[1] == 'O') {
    p.clear();
    push(decoder, ss3Key(static_cast<char>(byte)));
    return;
  }
  // ESC [ [ A..E: the Linux console's F1..F5.
  if (p == "\x1b[[") {
    p.clear();
    if (byte >= 'A' && byte <= 'E') push(decoder, functionKey(byte - 'A' + 1));
    return;
  }
  if (p == "\x1b[" && byte == '[') {
    p += '[';
    return;
  }
  if (byte >= 0x40 && byte <= 0x7E) {
    const std::string body = p.substr(2);
    p.clear();
    push(decoder, csiKey(body, static_cast<char>(byte)));
    return;
  }
  if (byte >= 0x20 && byte < 0x40 && p.size() < longestSequence) {
    p += static_cast<char>(byte);
    return;
  }
  // Not a sequence after all (or an endless one): drop it and start again.
  p.clear();
  startOrEmit(decoder, byte, nowMs);
}

void feedUtf8(KeyDecoder& decoder, int byte, long nowMs) {
  std::string& p = decoder.pending;
  if ((byte & 0xC0) != 0x80) {  // the character broke off
    p.clear();
    startOrEmit(decoder, byte, nowMs);
    return;
  }
  p += static_cast<char>(byte);
  if (static_cast<int>(p.size()) < utf8Length(static_cast<unsigned char>(p[0]))) return;
  const int code = unicodeToCp437(decodeUtf8(p));
  p.clear();
  if (code > 0) push(decoder, code);
}

}  // namespace

void feedByte(KeyDecoder& decoder, int byte, long nowMs) {
  byte &= 0xFF;
  if (decoder.pending.empty()) {
    startOrEmit(decoder, byte, nowMs);
  } else if (decoder.pending[0] == '\x1b') {
    feedEscape(decoder, byte, nowMs);
  } else {
    feedUtf8(decoder, byte, nowMs);
  }
}

void feedKey(KeyDecoder& decoder, int key) {
  if (!decoder.pending.empty()) {
    if (decoder.pending[0] == '\x1b') {
      settleEscape(decoder);
    } else {
      decoder.pending.clear();
    }
  }
  push(decoder, key);
}

void feedSilence(KeyDecoder& decoder, long nowMs) {
  if (decoder.pending.empty() || nowMs - decoder.pendingSinceMs < escapeWaitMs) return;
  if (decoder.pending[0] == '\x1b') {
    settleEscape(decoder);
  } else {
    decoder.pending.clear();
  }
}

long pendingWaitMs(const KeyDecoder& decoder, long nowMs) {
  if (decoder.pending.empty()) return -1;
  const long left = decoder.pendingSinceMs + escapeWaitMs - nowMs;
  return left > 0 ? left : 0;
}

int takeKey(KeyDecoder& decoder) {
  if (decoder.keys.empty()) return keyNone;
  const int key = decoder.keys.front();
  decoder.keys.pop_front();
  return key;
}
