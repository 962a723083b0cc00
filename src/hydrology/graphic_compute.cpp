/*
 * Checks the storm and watershed entries in the shared record before a compute, and formats a
 * storm's results from that record afterwards. The refusal check changes nothing in the record and
 * returns a single message, however many checks fail. The result text shows whatever peak and
 * runoff the record holds at the time.
 */
#include "hydrology/graphic_compute.h"

#include "platform/number_text.h"
#include "record/shared_data.h"

std::string graphicComputeRefusal(const UnitPeakTable& table) {
  int complete = 0;
  bool halfFilled = false;
  bool frequencyOutside = false;
  for (int storm = 1; storm <= 7; ++storm) {
    const bool frequency = !shared.stormFrequency[storm].empty();
    const bool rain = !shared.stormRain[storm].empty();
    if (frequency && rain) ++complete;
    // A storm with both fields empty is simply unused, neither complete nor half filled.
    if (frequency != rain) halfFilled = true;
    // The field refuses such a frequency; a project file can still hold one.
    const float years = leadingNumber(shared.stormFrequency[storm]);
    if (frequency && !(years >= 1 && years <= 100)) frequencyOutside = true;
  }
  std::string refusal;
  // Each later test overwrites the text, so order is priority: one storm with only a frequency
  // fails this test and the next, and reports the incomplete definition.
  if (complete == 0) refusal = " At least one storm must be defined ";
  if (halfFilled) refusal = " Incomplete frequency/amount definition";
  if (frequencyOutside) refusal = " Frequency is outside 1 to 100 year range";
  if (shared.rainTypeName.empty()) {
    refusal = " No rainfall distribution has been entered";
  } else if (findRainType(table, shared.rainTypeName) == 0) {
    // A type kept from a project file whose TYPE.RF is not here has no unit
    // peak curve.
    refusal = " Rainfall type " + shared.rainTypeName + " is not available";
  }
  // Zero stands for not entered in these three fields.
  if (shared.graphicTc == 0) refusal = " Time of Concentration missing";
  if (shared.graphicCN == 0) refusal = " Curve Number missing";
  if (shared.graphicArea == 0) refusal = " Drainage Area Missing";
  return refusal;
}

std::string graphicResultText(int storm) {
  return "|   " + formatPicture("#####", shared.stormPeak[storm]) + "     " +
         formatPicture("####.#", shared.stormRunoff[storm]);
}
