/*
 * Strips blanks by searching inward from the ends of a text.
 */
#include "platform/blank_trim.h"

std::string trimmedBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string trailingBlanksDropped(std::string text) {
  // An all-blank text gives npos, and npos + 1 wraps to 0.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}
