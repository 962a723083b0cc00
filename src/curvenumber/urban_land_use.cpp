/*
 * Turns typed impervious, unconnected and pervious values into one composite curve number and
 * stores it with its inputs per subarea and soil group. Land-use entries already made in the
 * matching field get the new number as well. The refusal checks are separate functions, and
 * defineUrbanLandUse does not call them.
 */
#include "curvenumber/urban_land_use.h"

#include <cmath>

#include "curvenumber/cover_pages.h"
#include "platform/number_text.h"
#include "record/shared_data.h"

int urbanCurveNumber(int impervious, int unconnected, int pervious) {
  const float i = static_cast<float>(impervious);
  const float p = static_cast<float>(pervious);
  // With pervious 61, impervious 20 and unconnected 50 the rise of 7.4 is scaled by 0.75 to 5.55,
  // giving 66.55 and so 67. At impervious 30 the unconnected share no longer counts: 61 + 11.1
  // gives 72.
  const float cn = impervious >= 30
                       ? p + i * (98 - p) / 100
                       : p + i * (98 - p) * (1 - 0.005f * static_cast<float>(unconnected)) / 100;
  return static_cast<int>(std::floor(cn + 0.5f));
}

std::string imperviousRefusal(int impervious) {
  return impervious > 100 ? " Impervious % outside range of 0 to 100%" + shared.entryIgnored : "";
}

std::string unconnectedRefusal(int unconnected) {
  return unconnected > 100 ? " Impervious % greater than 100%" + shared.entryIgnored : "";
}

std::string perviousRefusal(int pervious) {
  return pervious < 1 || pervious > 98
             ? " Pervious cn outside range of 1 to 98" + shared.entryIgnored
             : "";
}

std::string defineUrbanLandUse(int subarea, int soilGroup, const std::string& impervious,
                               const std::string& unconnected, const std::string& pervious) {
  const int cn =
      urbanCurveNumber(toInt16(leadingNumber(impervious)), toInt16(leadingNumber(unconnected)),
                       toInt16(leadingNumber(pervious)));
  // Two characters hold any result of inputs within the ranges above, as the composite then lies
  // between 1 and 98.
  const std::string text = numberText(static_cast<float>(cn)).substr(0, 2);
  auto& use = shared.urbanLandUse[subarea][soilGroup];
  use[1] = text;
  use[2] = impervious + "%";
  use[3] = unconnected + "%";
  use[4] = pervious;
  const int field = urbanLandUseFirstField + soilGroup - 1;
  // Entries copy the curve number when they are committed, so a redefinition has to be carried
  // into them. The subarea's weighted total is not recomputed here.
  for (int k = 1; k <= shared.landUseCount[subarea]; ++k) {
    auto& code = shared.landUseCode[subarea][k];
    if (code[1] == urbanLandUsePage && code[2] == field) code[3] = static_cast<int16_t>(cn);
  }
  return text;
}

bool hasUrbanLandUse(int subarea) {
  for (int group = 1; group <= 4; ++group)
    if (const std::string& cn = shared.urbanLandUse[subarea][group][1]; !cn.empty() && cn != "**")
      return true;
  return false;
}
