#include "platform/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

// A decimal number as digits and the place of the point: value = 0.digits x 10^point.
// digits has no trailing zeros; zero is the empty digit string.
struct Decimal {
  bool negative = false;
  std::string digits;
  int point = 0;
};

// The decimal form of value with `significant` digits, rounded to nearest by the
// standard conversion (locale-independent, so a comma locale cannot creep in).
Decimal decimalOf(double value, int significant) {
  Decimal d;
  if (value == 0 || !std::isfinite(value)) return d;
  d.negative = value < 0;
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                              std::chars_format::scientific, significant - 1);
  std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
  size_t e = text.find('e');
  for (size_t i = 0; i < e; ++i) {
    if (text[i] != '.') d.digits += text[i];
  }
  int exponent = 0;
  std::string_view expText = text.substr(e + 1);
  if (expText.front() == '+') expText.remove_prefix(1);
  std::from_chars(expText.data(), expText.data() + expText.size(), exponent);
  d.point = exponent + 1;
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// Rounds half away from zero so that `decimals` digits follow the point.
void roundDecimals(Decimal& d, int decimals) {
  int keep = d.point + decimals;
  if (keep >= static_cast<int>(d.digits.size())) return;
  if (keep < 0) {
    d.digits.clear();
    return;
  }
  bool up = d.digits[static_cast<size_t>(keep)] >= '5';
  d.digits.resize(static_cast<size_t>(keep));
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') {
      d.digits[static_cast<size_t>(i)] = '0';
      --i;
    }
    if (i >= 0) {
      ++d.digits[static_cast<size_t>(i)];
    } else {
      d.digits.insert(d.digits.begin(), '1');
      ++d.point;
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

// Digits before the point ("" when the whole part is 0).
std::string wholePart(const Decimal& d) {
  if (d.point <= 0) return "";
  std::string whole = d.digits.substr(0, std::min(d.digits.size(), static_cast<size_t>(d.point)));
  whole.append(static_cast<size_t>(d.point) - whole.size(), '0');
  return whole;
}

// Exactly `decimals` digits after the point.
std::string fractionPart(const Decimal& d, int decimals) {
  std::string fraction;
  for (int i = 0; i < decimals; ++i) {
    int index = d.point + i;
    bool inside = index >= 0 && index < static_cast<int>(d.digits.size());
    fraction += inside ? d.digits[static_cast<size_t>(index)] : '0';
  }
  return fraction;
}

// Plain number text with at most `significant` digits; the fixed form is used while
// it needs no more than that many digits before or after the point.
std::string plainText(double value, int significant) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Inf" : "Inf";
  Decimal d = decimalOf(value, significant);
  if (d.digits.empty()) return "0";
  std::string text = d.negative ? "-" : "";
  int count = static_cast<int>(d.digits.size());
  int afterPoint = std::max(0, count - d.point);
  if (d.point <= significant && afterPoint <= significant) {
    if (d.point <= 0) {
      text += "." + std::string(static_cast<size_t>(-d.point), '0') + d.digits;
    } else if (d.point >= count) {
      text += wholePart(d);
    } else {
      text += d.digits.substr(0, static_cast<size_t>(d.point)) + "." +
              d.digits.substr(static_cast<size_t>(d.point));
    }
    return text;
  }
  int exponent = d.point - 1;
  text += d.digits.substr(0, 1);
  if (count > 1) text += "." + d.digits.substr(1);
  text += exponent < 0 ? "E-" : "E+";
  int magnitude = std::abs(exponent);
  if (magnitude < 10) text += '0';
  text += std::to_string(magnitude);
  return text;
}

// One numeric field of a picture: `whole` digit positions before the point and
// `decimals` after it (a point is shown when hasPoint).
std::string numericField(double value, int whole, bool hasPoint, int decimals) {
  // Stored values are singles: their 7-digit decimal form is what gets rounded, so
  // 1.005 shows as 1.01 and not as the 1.00 of its binary value.
  if (!std::isfinite(value)) return "%" + plainText(value, 7);  // never a made-up digit
  Decimal d = decimalOf(value, 7);
  roundDecimals(d, hasPoint ? decimals : 0);
  bool negative = d.negative && !d.digits.empty();  // no "-0.00"
  std::string sign = negative ? "-" : "";
  std::string digits = wholePart(d);
  std::string fraction = hasPoint ? "." + fractionPart(d, decimals) : "";
  int width = whole + (hasPoint ? 1 + decimals : 0);
  if (digits.empty() && (!hasPoint || static_cast<int>(sign.size()) < whole)) digits = "0";
  std::string body = sign + digits + fraction;
  if (static_cast<int>(body.size()) > width) return "%" + body;
  return std::string(static_cast<size_t>(width) - body.size(), ' ') + body;
}

std::string itemAsText(const PictureItem& item) {
  if (const auto* text = std::get_if<std::string>(&item)) return *text;
  return printedNumber(static_cast<float>(std::get<double>(item)));
}

}  // namespace

std::string numberText(float value) { return plainText(value, 7); }

std::string doubleNumberText(double value) { return plainText(value, 16); }

std::string printedNumber(float value) {
  std::string text = numberText(value);
  if (text.front() == '-') return text + " ";
  return " " + text + " ";
}

std::string formatPicture(std::string_view picture, double value) {
  return formatPictureText(picture, {value});
}

std::string fittedPicture(std::string_view picture, double value) {
  std::string narrower(picture);
  for (;;) {
    const std::string text = formatPicture(narrower, value);
    if (text.size() <= picture.size()) return text;
    // The decimals go first, then the point: the whole part is never cut.
    const std::size_t point = narrower.find('.');
    if (point == std::string::npos || (narrower.back() != '#' && narrower.back() != '.'))
      return std::string(picture.size(), '%');
    narrower.pop_back();
  }
}

std::string formatPictureText(std::string_view picture, const std::vector<PictureItem>& items) {
  std::string out;
  size_t next = 0;
  bool anyField = false;
  while (true) {
    size_t i = 0;
    while (i < picture.size()) {
      char c = picture[i];
      bool numberStart = c == '#' || (c == '.' && i + 1 < picture.size() && picture[i + 1] == '#');
      if (!numberStart && c != '&') {
        out += c;
        ++i;
        continue;
      }
      anyField = true;
      if (next >= items.size()) return out;
      const PictureItem& item = items[next++];
      if (c == '&') {
        out += itemAsText(item);
        ++i;
        continue;
      }
      int whole = 0;
      while (i < picture.size() && picture[i] == '#') ++whole, ++i;
      bool hasPoint = i < picture.size() && picture[i] == '.';
      int decimals = 0;
      if (hasPoint) {
        ++i;
        while (i < picture.size() && picture[i] == '#') ++decimals, ++i;
      }
      if (const double* number = std::get_if<double>(&item)) {
        out += numericField(*number, whole, hasPoint, decimals);
      } else {
        out += std::get<std::string>(item);
      }
    }
    if (!anyField || next >= items.size()) return out;
  }
}

int16_t toInt16(double value) {
  if (std::isnan(value)) return 0;
  double whole = std::nearbyint(value);  // the default rounding mode: halves to even
  if (whole <= -32768.0) return -32768;
  if (whole >= 32767.0) return 32767;
  return static_cast<int16_t>(whole);
}

double roundTo(double value, int decimals) {
  double scale = std::pow(10.0, decimals);
  return std::floor(value * scale + 0.5) / scale;
}

float leadingNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  std::string number;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') number += '-';
    ++i;
  }
  size_t digitCount = 0;
  std::string mantissa;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') mantissa += text[i++], ++digitCount;
  if (i < text.size() && text[i] == '.') {
    mantissa += text[i++];
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') mantissa += text[i++], ++digitCount;
  }
  if (digitCount == 0) return 0;
  number += "0" + mantissa;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    size_t j = i + 1;
    std::string exponent = "e";
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
    size_t start = j;
    while (j < text.size() && text[j] >= '0' && text[j] <= '9') exponent += text[j++];
    if (j > start) number += exponent;  // "2E" is just 2
  }
  double value = 0;
  auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  constexpr double largest = std::numeric_limits<float>::max();
  if (result.ec == std::errc::result_out_of_range) {
    // Either far too large or far too small for any real: keep the sign of the text.
    bool tiny = number.find("e-") != std::string::npos;
    if (tiny) return 0;
    return number.front() == '-' ? -static_cast<float>(largest) : static_cast<float>(largest);
  }
  if (value > largest) return static_cast<float>(largest);
  if (value < -largest) return -static_cast<float>(largest);
  return static_cast<float>(value);
}

std::string fieldNumberText(float value, int width) {
  const std::string text = numberText(value);
  if (text == "0") return "";
  return text.substr(0, static_cast<std::size_t>(width));
}

std::string fractionWithoutExponent(const std::string& text, std::size_t maxDigits) {
  const auto exponentAt = text.find("E-");
  if (exponentAt == std::string::npos) return text;
  const int exponent = std::stoi(text.substr(exponentAt + 2));
  std::string digits;
  for (char c : text.substr(0, exponentAt))
    if (c >= '0' && c <= '9' && digits.size() < maxDigits) digits += c;
  return "." + std::string(static_cast<std::size_t>(std::max(exponent - 1, 0)), '0') + digits;
}
