/*
 * Maps ASCII letters to upper case by plain arithmetic, without consulting the locale.
 */
#include "platform/text_case.h"

char upperCasedLetter(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string upperCased(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = upperCasedLetter(c);
  return result;
}
