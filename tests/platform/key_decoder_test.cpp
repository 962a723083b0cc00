/*
 * Feeds terminal bytes to a key decoder and checks the key codes that come out. The decoder keeps
 * unfinished sequences and finished keys between calls: bytes go in with a time in milliseconds, a
 * report of silence settles what can no longer be completed, and takeKey hands out finished keys
 * in order. Time is passed in as a number, so the tests never really wait.
 */
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"

namespace {

std::vector<int> takeAll(KeyDecoder& decoder) {
  std::vector<int> keys;
  // keyNone means that no finished key is left; bytes still pending in the decoder stay there.
  for (int key = takeKey(decoder); key != keyNone; key = takeKey(decoder)) keys.push_back(key);
  return keys;
}

// Feeds the bytes as one burst at time 0, then a long silence.
std::vector<int> decodeBurst(const std::string& bytes, bool utf8 = true) {
  KeyDecoder decoder;
  decoder.utf8 = utf8;
  // Where char is signed, a byte such as 0xC3 would arrive as a negative number without the cast.
  for (char c : bytes) feedByte(decoder, static_cast<unsigned char>(c), 0);
  // Without the silence a final Esc or a sequence cut short would stay pending and be missing from
  // the result.
  feedSilence(decoder, 1000);
  return takeAll(decoder);
}

TEST(KeyDecoder, BurstsOfBytesBecomeKeys) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<int> keys;
  };
  // Some texts are split in two because a hex escape takes in every hex digit after it: written in
  // one piece, Esc and "1" would be a single escape. The NUL case gives its length, as the text
  // would otherwise end at the NUL. In the endless sequence, Esc, "[" and 14 of the 20 ones fill
  // the 16 bytes, so 6 ones, "A" and "z" are left as keys.
  const Case cases[] = {
      {"plain letters", "aZ1", {'a', 'Z', '1'}},
      {"enter as CR or LF", "\r\n", {keyEnter, keyEnter}},
      {"backspace as DEL or BS", "\x7f\x08", {keyBackspace, keyBackspace}},
      {"tab", "\t", {keyTab}},
      {"lone esc", "\x1b", {keyEsc}},
      {"two escs", "\x1b\x1b", {keyEsc, keyEsc}},
      {"alt+1 is F1",
       "\x1b"
       "1",
       {keyF1}},
      {"alt+9 is F9",
       "\x1b"
       "9",
       {keyF9}},
      {"alt+0 is F10",
       "\x1b"
       "0",
       {keyF10}},
      // Alt with a key of no use is one unknown key: never an Esc, never the letter.
      {"alt+letter", "\x1bxy", {keyUnknown, 'y'}},
      {"alt+shift+letter", "\x1bX", {keyUnknown}},
      {"alt+enter", "\x1b\r", {keyUnknown}},
      {"alt+backspace", "\x1b\x7f", {keyUnknown}},
      {"alt+e acute", "\x1b\xc3\xa9z", {keyUnknown, 'z'}},
      {"alt+broken character", "\x1b\xc3z", {keyUnknown, 'z'}},
      {"esc then alt+letter", "\x1b\x1bq", {keyEsc, keyUnknown}},
      {"esc then ctrl+c", "\x1b\x03", {keyEsc, 3}},
      {"ss3 F1..F4", "\x1bOP\x1bOQ\x1bOR\x1bOS", {keyF1, keyF2, keyF3, keyF4}},
      {"ss3 cursor keys", "\x1bOA\x1bOD\x1bOH\x1bOF", {keyUp, keyLeft, keyHome, keyEnd}},
      {"keypad enter", "\x1bOM", {keyEnter}},
      {"csi arrows", "\x1b[A\x1b[B\x1b[C\x1b[D", {keyUp, keyDown, keyRight, keyLeft}},
      {"modified arrow acts as plain", "\x1b[1;5C", {keyRight}},
      {"csi home end",
       "\x1b[H\x1b[F\x1b[1~\x1b[4~\x1b[7~\x1b[8~",
       {keyHome, keyEnd, keyHome, keyEnd, keyHome, keyEnd}},
      {"csi edit keys", "\x1b[2~\x1b[3~\x1b[5~\x1b[6~", {keyIns, keyDel, keyPgUp, keyPgDn}},
      {"vt F1..F5",
       "\x1b[11~\x1b[12~\x1b[13~\x1b[14~\x1b[15~",
       {keyF1, keyF2, keyF3, keyF4, keyF5}},
      {"vt F6..F10 skip 16",
       "\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~",
       {keyF6, keyF7, keyF8, keyF9, keyF10}},
      {"F11 and F12 are not keys", "\x1b[23~\x1b[24~x", {'x'}},
      {"a number past the int range is no key", "\x1b[4294967299~\x1b[99999999999~x", {'x'}},
      {"modified F1", "\x1b[1;2P", {keyF1}},
      {"shift+tab", "\x1b[Z", {keyShiftTab}},
      {"linux console F1..F5", "\x1b[[A\x1b[[E", {keyF1, keyF5}},
      {"unknown sequences vanish",
       "\x1b[?1;2c\x1b[99~\x1bOx"
       "a",
       {'a'}},
      {"utf8 in the code page", "\xc3\xa9\xe2\x96\x91\xc2\xb7", {0x82, 176, 250}},
      {"utf8 outside the code page ignored",
       "\xe2\x82\xac"
       "b",
       {'b'}},
      {"broken utf8 keeps the next key",
       "\xc3"
       "a",
       {'a'}},
      {"stray continuation byte ignored",
       "\x80"
       "c",
       {'c'}},
      {"NUL ignored", std::string("\0d", 2), {'d'}},
      {"ctrl+c passes as 3", "\x03", {3}},
      // 16 bytes are kept at most; what follows is typed as it came.
      {"endless sequence dropped",
       "\x1b[" + std::string(20, '1') + "Az",
       {'1', '1', '1', '1', '1', '1', 'A', 'z'}},
  };
  for (const Case& c : cases) EXPECT_EQ(decodeBurst(c.bytes), c.keys) << c.name;
}

TEST(KeyDecoder, Latin1BytesWithoutUtf8) {
  // The single bytes give the same codes as the two-byte UTF-8 forms of these characters in the
  // table above. A character without a code gives no key at all, not keyUnknown.
  EXPECT_EQ(decodeBurst("\xe9\xb7", false), (std::vector<int>{0x82, 250}));
  EXPECT_EQ(decodeBurst("\xa4", false), (std::vector<int>{}));  // currency sign: no code
}

TEST(KeyDecoder, LoneEscWaitsOnlyTheEscapeDelay) {
  KeyDecoder decoder;
  feedByte(decoder, 27, 1000);
  EXPECT_EQ(pendingWaitMs(decoder, 1000), escapeWaitMs);
  // One millisecond before the deadline the Esc may still begin a sequence, so no key is out and
  // the remaining wait is 1.
  feedSilence(decoder, 1000 + escapeWaitMs - 1);
  EXPECT_EQ(takeKey(decoder), keyNone);
  EXPECT_EQ(pendingWaitMs(decoder, 1000 + escapeWaitMs - 1), 1);
  // The deadline itself counts as expired.
  feedSilence(decoder, 1000 + escapeWaitMs);
  EXPECT_EQ(takeKey(decoder), keyEsc);
  // -1 means that nothing is pending, so a caller has no deadline to wait for.
  EXPECT_EQ(pendingWaitMs(decoder, 2000), -1);
  // A digit typed after the Esc was settled is just a digit.
  feedByte(decoder, '1', 2000);
  // The digit is ready without any silence. Had the Esc still been pending, the pair would have
  // been read as keyF1.
  EXPECT_EQ(takeAll(decoder), (std::vector<int>{'1'}));
}

// Alt+[ or Alt+O, or a sequence cut short: one unknown key, not an Esc that
// would leave a procedure and then type the rest.
TEST(KeyDecoder, UnfinishedSequenceGivenUpIsOneUnknownKey) {
  for (const std::string& bytes :
       {std::string("\x1b[2"), std::string("\x1b["), std::string("\x1bO")}) {
    KeyDecoder decoder;
    for (char c : bytes) feedByte(decoder, static_cast<unsigned char>(c), 0);
    // One silence settles the whole sequence, so the "2" after "[" must not come out as a typed
    // digit.
    feedSilence(decoder, 100);
    // The message leaves out the leading Esc byte, which a terminal would take as the start of a
    // control sequence.
    EXPECT_EQ(takeAll(decoder), (std::vector<int>{keyUnknown})) << bytes.substr(1);
  }
}

TEST(KeyDecoder, LibraryKeySettlesWhatIsPending) {
  KeyDecoder decoder;
  feedByte(decoder, 27, 0);
  // A key that arrives already decoded does not wait for the escape delay: the pending Esc is
  // settled first, which keeps the order of typing.
  feedKey(decoder, keyUp);
  EXPECT_EQ(takeAll(decoder), (std::vector<int>{keyEsc, keyUp}));
  feedByte(decoder, 0xE2, 0);  // start of a three-byte character
  // Unlike an Esc, an unfinished character is dropped without a key, and the later silence does
  // not bring it back.
  feedKey(decoder, keyDown);
  feedSilence(decoder, 1000);
  EXPECT_EQ(takeAll(decoder), (std::vector<int>{keyDown}));
}

}  // namespace
