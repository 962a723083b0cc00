#pragma once

#include <string>
#include <string_view>

// Blanks around field and message texts. Only ' ' counts as a blank; tabs and
// other characters stay.

/// text without its leading and trailing blanks; "" when it holds nothing else.
std::string trimmedBlanks(std::string_view text);
/// text without its trailing blanks.
std::string trailingBlanksDropped(std::string text);
