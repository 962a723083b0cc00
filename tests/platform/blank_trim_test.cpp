/*
 * Runs one table of texts through both trimming functions, one cutting blanks at both ends and one
 * only at the tail, and shows that inner blanks and tabs stay.
 */
#include "platform/blank_trim.h"

#include <gtest/gtest.h>

namespace {

TEST(BlankTrim, DropsOnlyBlanksAtTheEnds) {
  struct Case {
    std::string_view text;
    std::string_view trimmed;
    std::string_view withoutTrailing;
  };
  const Case cases[] = {
      {"", "", ""},
      {"   ", "", ""},
      {"II", "II", "II"},
      {"  5.0  ", "5.0", "  5.0"},
      {" a b ", "a b", " a b"},
      {"\tX \t", "\tX \t", "\tX \t"},  // tabs are not blanks
      {" x\t ", "x\t", " x\t"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(trimmedBlanks(c.text), c.trimmed) << '"' << c.text << '"';
    // Takes a string, so the view is copied first.
    EXPECT_EQ(trailingBlanksDropped(std::string(c.text)), c.withoutTrailing)
        << '"' << c.text << '"';
  }
}

}  // namespace
