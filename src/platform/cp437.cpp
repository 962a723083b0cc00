/*
 * Translates console character codes to Unicode, UTF-8 and ASCII, and Unicode back to codes. The
 * forward look-ups split a code into three ranges: below 0x20 and from 0x7F up come from tables,
 * and the ASCII codes between stand for themselves. The reverse look-up searches a sorted array
 * built from the same glyph tables, so an edited glyph changes both directions.
 */
#include "platform/cp437.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Unicode for 0x00-0x1F, then 0x7F-0xFF (0x20-0x7E are ASCII).
constexpr char32_t lowGlyphs[32] = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 00
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  // 08
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 10
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  // 18
};

// Indexed by code - 0x7F, so the order of entries matters: code 0xC4 is index 69, which holds
// 0x2500.
constexpr char32_t highGlyphs[129] = {
    0x2302,                                                          // 7F
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // E8
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // F8
};

// ASCII stand-ins for 0x00-0x1F and 0x7F-0xFF, in the order of the tables above.
constexpr char lowAscii[] =
    " oo*****ooomfdd*"   // 00
    "><|!PS_|^v><L-^v";  // 10
constexpr char highAscii[] =
    "^"                  // 7F
    "CueaaaaceeeiiiAA"   // 80
    "EaAooouuyOUcLYPf"   // 90
    "aiounNao?--%%!<>"   // A0
    "###|++++++|+++++"   // B0
    "++++-++++++++=++"   // C0
    "+++++++++++#_||~"   // D0
    "aBGpSsutFTOd8fen"   // E0
    "=+><||/~o..vn2# ";  // F0
static_assert(sizeof lowAscii == 33 && sizeof highAscii == 130);

// Sorted (Unicode, code) pairs for the reverse look-up, built once.
std::array<std::pair<char32_t, uint8_t>, 160> buildReverse() {
  // 31 low codes and 129 high ones fill all 160 places. Code 0 is left out because its glyph is
  // the space, which belongs to code 0x20.
  std::array<std::pair<char32_t, uint8_t>, 160> pairs{};
  size_t n = 0;
  for (int code = 1; code < 32; ++code) pairs[n++] = {lowGlyphs[code], static_cast<uint8_t>(code)};
  for (int code = 0x7F; code <= 0xFF; ++code) {
    pairs[n++] = {highGlyphs[code - 0x7F], static_cast<uint8_t>(code)};
  }
  std::sort(pairs.begin(), pairs.begin() + n);
  return pairs;
}

}  // namespace

char32_t cp437ToUnicode(uint8_t code) {
  if (code < 0x20) return lowGlyphs[code];
  if (code < 0x7F) return code;
  return highGlyphs[code - 0x7F];
}

int unicodeToCp437(char32_t c) {
  if (c >= 0x20 && c < 0x7F) return static_cast<int>(c);
  static const auto reverse = buildReverse();
  // Code 0 is the lowest second member, so the search lands on the pair for c if there is one:
  // 0x00A7 finds code 0x15. A character above the last pair gives end, hence the check before
  // reading it.
  auto it = std::lower_bound(reverse.begin(), reverse.end(), std::pair<char32_t, uint8_t>{c, 0});
  if (it != reverse.end() && it->first == c) return it->second;
  return -1;
}

void appendUtf8(std::string& text, char32_t c) {
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // 0x2502 becomes E2 94 82: the top 4 bits go in the lead byte and two groups of 6 follow.
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (c >> 18));
    text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string cp437ToUtf8(std::string_view cp437) {
  std::string text;
  // Only a lower bound, since glyphs outside ASCII take two or three bytes.
  text.reserve(cp437.size());
  for (char c : cp437) appendUtf8(text, cp437ToUnicode(static_cast<uint8_t>(c)));
  return text;
}

char cp437ToAscii(uint8_t code) {
  if (code < 0x20) return lowAscii[code];
  if (code < 0x7F) return static_cast<char>(code);
  return highAscii[code - 0x7F];
}
