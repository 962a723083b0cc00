/*
 * Checks the conversions between numbers and text. Plain output drops the zero before the point
 * and turns to an exponent when the digits no longer fit; pictures such as "##.##" give fixed
 * fields with literal text around them. The other tests cover the two rounding rules and the
 * reading of typed numbers, where halves, overflow, NaN and malformed text need a defined result.
 */
#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

// The value is a float, so each literal is rounded to single precision before it is converted.
struct TextCase {
  float value;
  const char* text;
};

TEST(NumberText, PlainTextOfSingles) {
  // Two limits decide between plain text and exponent. A whole part may have 7 digits: 9999999 is
  // plain, 10000000 is not. A small value must end within 7 decimals: .000012 needs six, while
  // 0.00000015 would need eight and becomes 1.5E-07.
  const TextCase cases[] = {
      {0.0f, "0"},
      {-0.0f, "0"},
      {0.5f, ".5"},
      {-0.5f, "-.5"},
      {-0.25f, "-.25"},
      {0.1f, ".1"},  // 7 digits of the single, not of its binary value
      {2.45f, "2.45"},
      {0.75f, ".75"},
      {100.0f, "100"},
      {10.25f, "10.25"},
      {250.0f, "250"},
      {1.0f / 64.0f, ".015625"},
      {1.0f / 3.0f, ".3333333"},
      {2.0f / 3.0f, ".6666667"},
      {41.89333f, "41.89333"},
      {1234567.0f, "1234567"},
      {9999999.0f, "9999999"},
      {10000000.0f, "1E+07"},
      {12345678.0f, "1.234568E+07"},
      {-25000000.0f, "-2.5E+07"},
      {0.0012f, ".0012"},
      {0.000012f, ".000012"},
      {0.0000001f, ".0000001"},  // seven digits after the point still fit
      {0.00000015f, "1.5E-07"},
      {0.00001234567f, "1.234567E-05"},
      {1e-8f, "1E-08"},
      {3e38f, "3E+38"},
      {9.9999996f, "10"},  // rounding to 7 digits carries into a new digit
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(numberText(c.value), c.text) << c.value;
  }
}

TEST(NumberText, DoubleTextHasSixteenDigits) {
  struct Case {
    double value;
    const char* text;
  };
  // The whole part may now have 16 digits, so 1234567890123456 stays plain and 1e16, with 17, gets
  // an exponent. Exponents have at least two digits and grow to three when needed.
  const Case cases[] = {
      {100.0 / 640.0, ".15625"},
      {1.23 * 640, "787.2"},  // 787.19999999999993 in binary
      {0.1, ".1"},
      {1.0 / 3.0, ".3333333333333333"},
      {-2.5, "-2.5"},
      {1e16, "1E+16"},
      {1234567890123456.0, "1234567890123456"},
      {1.2e-5, ".000012"},
      {1.25e-17, "1.25E-17"},
      {1e100, "1E+100"},
  };
  for (const Case& c : cases) EXPECT_EQ(doubleNumberText(c.value), c.text) << c.value;
}

TEST(NumberText, PrintedNumberHasSignPositionAndTrailingBlank) {
  // The first place belongs to the sign, a blank unless the number is negative; the blank at the
  // end is added in either case.
  EXPECT_EQ(printedNumber(31.0f), " 31 ");
  EXPECT_EQ(printedNumber(0.0f), " 0 ");
  EXPECT_EQ(printedNumber(-0.5f), "-.5 ");
  EXPECT_EQ(printedNumber(3.0f), " 3 ");
  EXPECT_EQ(printedNumber(1e-8f), " 1E-08 ");
}

// Shared by the two picture tests. The value is a double, so the cases written with an f suffix
// are singles widened on the way in.
struct PictureCase {
  const char* picture;
  double value;
  const char* text;
};

TEST(NumberText, NumericPicturesRoundAndAlignRight) {
  // A field is as wide as its picture, point included. The value is rounded to the decimals of the
  // picture first and measured afterwards: 9.999 in "#.##" becomes 10.00, five characters for four
  // places, so it is printed in full behind a "%". A minus sign needs a place too, which is why
  // -12345 overflows "#####".
  const PictureCase cases[] = {
      {"##.##", 0.5, " 0.50"},
      {"##.##", 10.2, "10.20"},
      {"##.##", 66.789, "66.79"},
      {"##.##", 0.125, " 0.13"},  // halves go up
      {"##.##", 2.45f, " 2.45"},
      {"#.#", 2.45f, "2.5"},     // the single's 2.45, not its binary 2.4499...
      {"#.##", 1.005f, "1.01"},  // likewise 1.005
      {"##.#", 100.0 * 640 * 0.047f / 640, " 4.7"},
      {"#####", 123.5, "  124"},
      {"#####", 0.4, "    0"},
      {"####.#", 0.0, "   0.0"},
      {"######", 2.0, "     2"},
      {"###.##", 2.5, "  2.50"},
      {"#.###", 0.0015625, "0.002"},
      {".##", 0.5, ".50"},
      {"##.##", -0.5, "-0.50"},
      {"#.##", -0.5, "-.50"},    // the sign takes the place of the zero
      {"#.##", -0.001, "0.00"},  // no "-0.00"
      {"#####", 123456.0, "%123456"},
      {"##.##", 123.456, "%123.46"},
      {"#.##", 9.999, "%10.00"},  // rounding makes it too wide
      {".##", 1.5, "%1.50"},
      {"#####", -12345.0, "%-12345"},
      {"    Runoff: ####.# inches", 1.75, "    Runoff:    1.8 inches"},
      {"##.##", std::numeric_limits<double>::quiet_NaN(), "%NaN"},
      {"#####", std::numeric_limits<double>::infinity(), "%Inf"},
  };
  for (const PictureCase& c : cases) {
    EXPECT_EQ(formatPicture(c.picture, c.value), c.text) << c.picture << " " << c.value;
  }
}

TEST(NumberText, FittedPicturesStayInTheirWidth) {
  // The "%" counts towards the width. "##.###" has six places: "%172.2" fills them with one
  // decimal left. For 999.96 one decimal would round to 1000.0, which is one character too long,
  // so that decimal goes as well and "%1000." remains. When even the whole part does not fit
  // behind the "%", the field is filled with "%".
  const PictureCase cases[] = {
      {"##.###", 12.3456, "12.346"},    // a value that fits is as formatPicture gives it
      {"##.###", 172.162, "%172.2"},    // decimals go, rounded
      {"##.###", 999.96, "%1000."},     // rounding carries into the whole part
      {"##.###", 12345.6, "%12346"},    // no decimals, no point
      {"##.###", 1234567.0, "%%%%%%"},  // nothing fits
      {"#####.###", 109989.0, "%109989.0"}, {"##.##", 172.16, "%172."},
      {"#####", 123456.0, "%%%%%"},
  };
  for (const PictureCase& c : cases) {
    EXPECT_EQ(fittedPicture(c.picture, c.value), c.text) << c.picture << " " << c.value;
  }
}

TEST(NumberText, PicturesWithTextItemsAndSeveralFields) {
  // Items are used up from left to right: a number goes into a group of "#", a string takes the
  // place of an "&" at its own length.
  EXPECT_EQ(formatPictureText("##.## & Hours", {0.5, std::string("*")}), " 0.50 * Hours");
  EXPECT_EQ(formatPictureText("&###.##", {std::string(" "), 41.893}), "  41.89");
  EXPECT_EQ(formatPictureText("&####.##&", {std::string(" "), 0.786, std::string(" ")}),
            "    0.79 ");
  EXPECT_EQ(formatPictureText("##.#  #####", {12.3, 456.0}), "12.3    456");
  EXPECT_EQ(
      formatPictureText("    Detention Basin Storage Volume: ##.## inches or ####.# acre feet",
                        {0.786, 41.9}),
      "    Detention Basin Storage Volume:  0.79 inches or   41.9 acre feet");
  // A literal "%" and "|" are copied; "." without a digit position after it is text.
  EXPECT_EQ(formatPictureText("&   #.#% Ponds Used   |", {std::string("| "), 2.0}),
            "|    2.0% Ponds Used   |");
  EXPECT_EQ(formatPictureText("Total. ##", {7.0}), "Total.  7");
  // Output stops at a field without an item; extra items reuse the picture.
  EXPECT_EQ(formatPictureText("##.## & Hours", {0.5}), " 0.50 ");
  // The second item starts the picture again from its beginning, so its literal text is repeated
  // as well.
  EXPECT_EQ(formatPictureText(" #.## |", {0.1, 0.25}), " 0.10 | 0.25 |");
  // With no field to take the item, the picture is copied once; repeating it until the items run
  // out would never end.
  EXPECT_EQ(formatPictureText("no fields", {1.0}), "no fields");
}

TEST(NumberText, ToInt16RoundsHalvesToEvenAndSaturates) {
  struct Case {
    double value;
    int16_t result;
  };
  // A half goes to the even neighbour, so 75.5 and 76.5 both give 76. Values outside the range
  // stop at -32768 or 32767 and NaN gives 0, where a plain cast to int16_t would be undefined.
  const Case cases[] = {
      {0.5, 0},           {1.5, 2},         {2.5, 2},
      {-0.5, 0},          {-1.5, -2},       {-2.5, -2},
      {2.4999, 2},        {2.5001, 3},      {75.5, 76},
      {76.5, 76},         {32767.0, 32767}, {40000.0, 32767},
      {-32768.0, -32768}, {-1e9, -32768},   {std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(toInt16(c.value), c.result) << c.value;
  }
}

TEST(NumberText, RoundToUsesFloorOfHalfUp) {
  // Scale, add a half, take the floor, scale back: 0.125 gives 12.5 + 0.5 = 13 and so 0.13, while
  // -0.125 gives -12.5 + 0.5 = -12 and so -0.12. A half therefore ends differently than in
  // toInt16: 2.5 becomes 3 here and 2 there.
  EXPECT_DOUBLE_EQ(roundTo(0.125, 2), 0.13);
  EXPECT_DOUBLE_EQ(roundTo(0.124, 2), 0.12);
  EXPECT_DOUBLE_EQ(roundTo(99.9995, 3), 100.0);
  EXPECT_DOUBLE_EQ(roundTo(-0.125, 2), -0.12);  // floor: halves go towards +infinity
  EXPECT_DOUBLE_EQ(roundTo(-2.5, 0), -2.0);
  EXPECT_DOUBLE_EQ(roundTo(2.5, 0), 3.0);
  EXPECT_DOUBLE_EQ(roundTo(1234.5678, 1), 1234.6);
}

TEST(NumberText, LeadingNumberOfTypedTexts) {
  struct Case {
    const char* text;
    float value;
  };
  // The longest start of the text that forms a number counts, after leading blanks, and the rest
  // is ignored: "1.2.3" stops at the second point. An E without digits is not an exponent, so "2E"
  // is 2. Text without digits gives 0, and too large an exponent gives the largest float instead
  // of infinity.
  const Case cases[] = {
      {"", 0.0f},
      {"abc", 0.0f},
      {".", 0.0f},
      {"-", 0.0f},
      {"10.", 10.0f},
      {".5", 0.5f},
      {"1.2.3", 1.2f},
      {"2.45", 2.45f},
      {"  300", 300.0f},
      {"-.5", -0.5f},
      {"+2", 2.0f},
      {"12ft", 12.0f},
      {"1E-05", 1e-5f},
      {"1e-07", 1e-7f},
      {"2E", 2.0f},
      {"2.5E+2x", 250.0f},
      {"1 2", 1.0f},
      {"0100", 100.0f},
      {"1E999", std::numeric_limits<float>::max()},
      {"1E-999", 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(leadingNumber(c.text), c.value) << '"' << c.text << '"';
  }
}

TEST(NumberText, NegativeExponentsWrittenOutAsFractions) {
  struct Case {
    const char* text;
    std::size_t maxDigits;
    const char* fraction;
  };
  // For 1.2E-05 the point moves five places to the left, which puts four zeros before the digits
  // 12. The limit counts the digits after those zeros and cuts without rounding up: with 2, the
  // 125 of 1.25E-03 becomes 12. Text with a positive exponent or none comes back unchanged.
  const Case cases[] = {
      {"1.2E-05", std::string::npos, ".000012"}, {"1.25E-03", 2, ".0012"},
      {"1E-07", std::string::npos, ".0000001"},  {"1.5E+07", std::string::npos, "1.5E+07"},
      {".5", std::string::npos, ".5"},
  };
  for (const Case& c : cases) EXPECT_EQ(fractionWithoutExponent(c.text, c.maxDigits), c.fraction);
}

}  // namespace
