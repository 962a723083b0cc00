#pragma once

#include <string>
#include <string_view>

// Small text pieces the report bodies share.

/// count copies of c.
inline std::string repeated(int count, char c) {
  return count > 0 ? std::string(static_cast<size_t>(count), c) : std::string();
}
/// text centred in six characters: INT((6 - length) / 2) blanks on the side named by
/// halfAfter (after the text when true), the rest on the other side.
inline std::string centredInSix(std::string_view text, bool halfAfter) {
  const int length = static_cast<int>(text.size());
  const int half = length < 6 ? (6 - length) / 2 : 0;
  const int rest = length < 6 ? 6 - length - half : 0;
  return halfAfter ? repeated(rest, ' ') + std::string(text) + repeated(half, ' ')
                   : repeated(half, ' ') + std::string(text) + repeated(rest, ' ');
}
/// Character position (1-based) of text as a one-character text, blank when missing.
inline std::string markAt(const std::string& text, int position) {
  return position >= 1 && position <= static_cast<int>(text.size())
             ? text.substr(static_cast<size_t>(position - 1), 1)
             : std::string(" ");
}
