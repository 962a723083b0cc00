#include "platform/text_case.h"

#include <gtest/gtest.h>

namespace {

TEST(TextCase, UpperCasesOnlyAsciiLetters) {
  struct Case {
    std::string_view text;
    std::string_view upper;
  };
  const Case cases[] = {
      {"", ""},
      {"abc", "ABC"},
      {"MiXeD 12,z", "MIXED 12,Z"},
      {"az AZ", "AZ AZ"},
      {"`{@[", "`{@["},  // the neighbours of the letter ranges stay
      {std::string_view("a\0b", 3), std::string_view("A\0B", 3)},
      {"\x82\x81\xe9\xff", "\x82\x81\xe9\xff"},  // CP437 letters above 127 keep their codes
  };
  for (const Case& c : cases) {
    EXPECT_EQ(upperCased(c.text), c.upper) << c.text;
    for (std::size_t i = 0; i < c.text.size(); ++i)
      EXPECT_EQ(upperCasedLetter(c.text[i]), c.upper[i]) << c.text << " at " << i;
  }
}

}  // namespace
