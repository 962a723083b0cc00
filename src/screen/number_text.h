#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Number text of the system: how numbers become text on screens, in files and
// in reports, the two rounding rules, and how typed texts become numbers.

/// Plain text of a single: at most 7 significant digits, no zero before the
/// point (".5", "-.25"), no trailing zeros, exponent form only when needed ("1.23E-05").
std::string numberText(float value);
/// numberText with a sign position in front (a blank for values >= 0) and a blank behind.
std::string printedNumber(float value);
/// value in a numeric picture of "#" digit positions and an optional ".":
/// rounded to the picture's decimals and right-aligned; a value too wide is
/// shown whole behind a "%".
std::string formatPicture(std::string_view picture, double value);
/// Stores a real into a 16-bit integer: nearest whole number, halves to the even neighbour.
int16_t toInt16(double value);
/// Explicit rounding to decimals: floor(value * 10^decimals + 0.5) / 10^decimals.
double roundTo(double value, int decimals);
/// The leading decimal number of a text ("10." -> 10, ".5" -> 0.5, "1.2.3" -> 1.2);
/// 0 for an empty text or one that does not start with a number.
float leadingNumber(std::string_view text);
