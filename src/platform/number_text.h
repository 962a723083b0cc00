#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Number text of the system: how numbers become text on screens, in files and
// in reports, the two rounding rules, and how typed texts become numbers.

/// Plain text of a single: at most 7 significant digits, no zero before the
/// point (".5", "-.25"), no trailing zeros, exponent form only when the fixed form
/// would need more than 7 digits before or after the point ("1E+07", "1.5E-07",
/// but ".0000001"); 0 is "0".
std::string numberText(float value);
/// The same rules for a double with at most 16 significant digits (".15625", "787.2").
std::string doubleNumberText(double value);
/// The text of a stored number in an entry field: numberText, "" for 0, cut to width.
std::string fieldNumberText(float value, int width);
/// A number text with a negative exponent written out as a plain fraction, keeping at
/// most maxDigits of its digits ("1.2E-05" -> ".000012"); other texts unchanged.
std::string fractionWithoutExponent(const std::string& text,
                                    std::size_t maxDigits = std::string::npos);
/// numberText with a sign position in front (a blank for values >= 0) and a blank behind.
std::string printedNumber(float value);
/// value in a numeric picture of "#" digit positions and an optional ".":
/// rounded half away from zero to the picture's decimals and right-aligned; a value too
/// wide is shown whole behind a "%" (NaN or infinity as "%NaN", "%Inf"). Other characters
/// of the picture are copied.
std::string formatPicture(std::string_view picture, double value);
/// formatPicture kept within the picture's width, for a cell of a screen: a value too
/// wide loses decimals, rounded, as far as it must ("##.###" 172.162 -> "%172.2"); one
/// that fits with none is all "%".
std::string fittedPicture(std::string_view picture, double value);
/// One item for formatPictureText: a number for a "#" field or a text for an "&".
using PictureItem = std::variant<double, std::string>;
/// The picture with its fields filled in order: "#"/"." fields as formatPicture, each
/// "&" by a text item; other characters are copied. Output stops at the first field
/// without an item; more items than fields start the picture again.
std::string formatPictureText(std::string_view picture, const std::vector<PictureItem>& items);
/// Stores a real into a 16-bit integer: nearest whole number, halves to the even
/// neighbour; values beyond the range give -32768 or 32767, NaN gives 0.
int16_t toInt16(double value);
/// Explicit rounding to decimals: floor(value * 10^decimals + 0.5) / 10^decimals.
double roundTo(double value, int decimals);
/// The leading decimal number of a text: leading blanks skipped, then an optional sign,
/// digits with at most one point and an optional exponent ("1E-05"); the rest is
/// ignored ("10." -> 10, ".5" -> 0.5, "1.2.3" -> 1.2, "12ft" -> 12); 0 for an empty
/// text or one that does not start with a number.
float leadingNumber(std::string_view text);
