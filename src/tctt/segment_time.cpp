/*
 * Turns the texts of a flow segment into hours. computeSegmentTime picks the formula by segment
 * number, reads the inputs from the shared record and stores the result there; the three formula
 * functions use only their arguments and constants. Inputs that cannot give a time yield 0 rather
 * than an error, and that 0 is stored too, replacing an earlier time. Powers are taken in double
 * precision and the result goes back to single.
 */
#include "tctt/segment_time.h"

#include <cmath>
#include <string>

#include "platform/number_text.h"
#include "platform/text_case.h"
#include "record/shared_data.h"

namespace {

// The constants are singles, so their widened values (0.8 is 0.800000011920929)
// enter the double-precision powers exactly as the tables were made with them.
constexpr float sheetCoefficient = 0.007f;
constexpr float sheetLengthExponent = 0.8f;
constexpr float sheetSlopeExponent = 0.4f;
constexpr float sheetRainExponent = 0.5f;
constexpr float unpavedFactor = 58084.203125f;  // 16.1345 ft/s x 3600 s/h
constexpr float pavedFactor = 73181.515625f;    // 20.3282 ft/s x 3600 s/h
constexpr float manningConstant = 1.49f;
constexpr float radiusExponent = 2.0f / 3.0f;
constexpr float secondsPerHour = 3600.0f;

// 1-based position of a one-character code in list, 0 when it is not there.
int codePosition(std::string_view code, std::string_view list) {
  if (code.size() != 1) return 0;
  std::size_t at = list.find(code.front());
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

double widened(float value) { return static_cast<double>(value); }

// Inputs are lengths, slopes and roughnesses: a value that is not above 0 (a typed
// minus sign included) cannot give a time, and a negative one would give NaN.
bool missing(float value) { return !(value > 0); }

}  // namespace

// Entry 0 only fills the unused index, so code A at 1 reads 0.011 and J at 10 reads 0.13; the
// letters in sheetFlowTime must keep this order.
const Array1<float, 10> sheetFlowN = {0.0f,  0.011f, 0.05f, 0.06f, 0.17f, 0.15f,
                                      0.24f, 0.41f,  0.40f, 0.80f, 0.13f};

int segmentKind(int k) {
  if (k == 1 || k == 2) return 1;
  if (k == 3 || k == 4 || k == 7 || k == 8) return 2;
  if (k == 5 || k == 6 || k == 9 || k == 10) return 3;
  return 0;
}

int channelSlot(int k) {
  // Segments 5, 6, 9 and 10 become slots 1, 2, 3 and 4.
  if (k == 5 || k == 6) return k - 4;
  if (k == 9 || k == 10) return k - 6;
  return 0;
}

float sheetFlowTime(std::string_view code, float length, float slope, float rain2yr) {
  int i = codePosition(upperCased(code), "ABCDEFGHIJ");
  if (i == 0 || missing(rain2yr) || missing(length) || missing(slope)) return 0;
  // Code A, 100 ft, slope 0.01 and 4 in of rain: nl is 1.1 and the time about 0.024 hours.
  float nl = sheetFlowN[static_cast<std::size_t>(i)] * length;
  double t = std::pow(widened(nl), widened(sheetLengthExponent)) /
             (std::pow(widened(slope), widened(sheetSlopeExponent)) *
              std::pow(widened(rain2yr), widened(sheetRainExponent))) *
             widened(sheetCoefficient);
  return static_cast<float>(t);
}

float shallowFlowTime(std::string_view code, float length, float slope) {
  int i = codePosition(code, "UuPp");
  if (i == 0 || missing(length) || missing(slope)) return 0;
  // Positions 1 and 2 are U and u, 3 and 4 P and p; 1000 ft at slope 0.01 take about 0.172 hours
  // unpaved.
  float factor = i <= 2 ? unpavedFactor : pavedFactor;
  double t = widened(length) / (std::sqrt(widened(slope)) * widened(factor));
  return static_cast<float>(t);
}

float channelFlowTime(float length, float slope, float manningN, float area, float wettedPerimeter,
                      float velocity) {
  if (missing(length)) return 0;
  double v = velocity;
  // Slope, n, area and Wp are needed only without a velocity, so a line with a typed velocity may
  // leave them empty. Area 20, Wp 20, slope 0.01 and n 0.05 give 2.98 ft/s.
  if (!(velocity > 0)) {
    if (missing(slope) || missing(manningN) || missing(area) || missing(wettedPerimeter)) return 0;
    v = std::pow(widened(area) / widened(wettedPerimeter), widened(radiusExponent)) *
        std::sqrt(widened(slope)) / widened(manningN) * widened(manningConstant);
  }
  return static_cast<float>(widened(length) / (v * widened(secondsPerHour)));
}

float computeSegmentTime(int s, int k) {
  // The record is indexed by segment first and subarea second, the reverse of the parameter order.
  const std::string& lengthText = shared.segLength[k][s];
  const std::string& slopeText = shared.segSlope[k][s];
  const std::string& codeText = shared.segCode[k][s];
  float length = leadingNumber(lengthText);
  float slope = leadingNumber(slopeText);
  float time = 0;
  switch (segmentKind(k)) {
    case 1:
      time = sheetFlowTime(codeText, length, slope, leadingNumber(shared.rain2yr[s]));
      break;
    case 2:
      time = shallowFlowTime(codeText, length, slope);
      break;
    case 3: {
      int c = channelSlot(k);
      time = channelFlowTime(
          length, slope, leadingNumber(codeText), leadingNumber(shared.chanArea[c][s]),
          leadingNumber(shared.chanWp[c][s]), leadingNumber(shared.chanVelocity[c][s]));
      break;
    }
    default:
      return 0;
  }
  shared.segTime[k][s] = time;
  return time;
}
