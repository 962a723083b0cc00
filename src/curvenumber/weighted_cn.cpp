/*
 * Computes a subarea's total area and area-weighted curve number from its land-use entries and
 * stores both in the shared record. The update also sets the marks of the two values and puts
 * methods that already have data and use the subarea back to state 1. The range check works later
 * on the stored curve numbers and takes marks away again.
 */
#include "curvenumber/weighted_cn.h"

#include <cmath>
#include <vector>

#include "curvenumber/area_units.h"
#include "platform/number_text.h"
#include "record/computed_marks.h"
#include "record/shared_data.h"

namespace {

// Marks 4s-3 (area) and 4s-2 (curve number) of subarea s.
void setMark(int subarea, int item, char mark) { setComputedMark(4 * subarea - 4 + item, mark); }

}  // namespace

SubareaTotal weightedCurveNumber(std::span<const float> areas,
                                 std::span<const int16_t> curveNumbers) {
  float sum = 0;
  float total = 0;
  for (std::size_t k = 0; k < areas.size(); ++k) {
    const float area = areas[k];
    sum += area * static_cast<float>(curveNumbers[k]);
    total += area;
  }
  SubareaTotal result;
  result.area = static_cast<float>(std::floor(static_cast<double>(total) * 1000 + 0.5) / 1000);
  // Divides by the rounded total: areas 10 and 30 with numbers 60 and 80 give 3000 / 40 = 75. A
  // sum below 0.0005 rounds to 0 and keeps curve number 0, which avoids a division by zero.
  if (result.area > 0) result.curveNumber = toInt16(sum / result.area);
  return result;
}

std::string updateSubareaTotal(int subarea) {
  const int count = shared.landUseCount[subarea];
  std::vector<float> areas;
  std::vector<int16_t> curveNumbers;
  for (int k = 1; k <= count; ++k) {
    areas.push_back(static_cast<float>(landUseAreaValue(subarea, k)));
    curveNumbers.push_back(shared.landUseCode[subarea][k][3]);
  }
  const SubareaTotal total = weightedCurveNumber(areas, curveNumbers);
  shared.subareaArea[subarea] = total.area;
  shared.subareaCN[subarea] = total.curveNumber;
  const char mark = total.area > 0 ? '*' : ' ';
  setMark(subarea, 1, shared.areaUnits == 3 ? ' ' : mark);
  setMark(subarea, 2, mark);
  // A state of 0 is left alone. Subarea 1 can reset both the graphic and the tabular state.
  if (shared.graphicState > 0 && subarea == 1) shared.graphicState = 1;
  if (shared.tabularState > 0 && subarea <= 10) shared.tabularState = 1;
  if (shared.storageState > 0 && subarea == 11) shared.storageState = 1;
  // Total, curve number and marks are stored by now, so a refusal returned below does not undo
  // them.
  if (shared.areaUnits != 3 || total.area <= 100) return "";
  // Percentages rounded into four characters may add up to a little over 100 (.133 and
  // 99.9 of a whole subarea): a total within their rounding is a whole subarea.
  double rounding = 0;
  for (int k = 1; k <= count; ++k) rounding += landUseAreaRounding(subarea, k);
  constexpr double singleError = 1e-5;  // of a single-precision total near 100
  // For .133 and 99.9 the total is 100.033; if their roundings add up to 0.05, 99.983 is compared
  // and the total passes.
  if (total.area - rounding <= 100 + singleError) return "";
  return " Total subarea cover description exceeds 100% - please adjust ";
}

std::string outOfRangeNotice(const std::string& callerLabel) {
  std::string notice;
  for (int subarea = 1; subarea <= 11; ++subarea) {
    const int cn = shared.subareaCN[subarea];
    // Zero or less is skipped, so a subarea without a curve number raises no notice.
    if (cn <= 0 || (cn >= 40 && cn <= 98)) continue;
    notice = " CN-generated weighted CN(s) out of range 40-98, ignored by " + callerLabel + " ";
    // The curve number itself stays in the record; only its mark goes.
    setMark(subarea, 2, ' ');
  }
  return notice;
}
