/*
 * Copies marked values from the subarea slots to the tabular ones, slot by slot. A mark is both
 * the request and the outcome: it stays '*' when the value was taken and turns blank when it was
 * refused. Unmarked values are left as they are. Within a slot Tc goes before the travel time,
 * which is checked against it.
 */
#include "tabular/tabular_takeover.h"

#include "record/computed_marks.h"
#include "record/shared_data.h"
#include "record/units.h"
#include "tabular/tabular_fields.h"

namespace {

constexpr float maxArea = 10000;
constexpr float maxTime = 2;

bool marked(int position) { return computedMark(position) == '*'; }

void takeArea(int k) {
  const int mark = 4 * k - 3;
  if (!marked(mark)) return;
  // Stays negative for a unit other than 1 or 2, so that the range test below refuses it; 320
  // acres become 0.5.
  float area = -1;
  if (shared.areaUnits == 2) area = shared.subareaArea[k];
  if (shared.areaUnits == 1) area = shared.subareaArea[k] / acresPerSqMi;
  // Land use in percent carries no area.
  if (area < 0 || area >= maxArea) {
    setComputedMark(mark, ' ');
    shared.tabArea[k] = 0;
    return;
  }
  shared.tabArea[k] = area;
}

void takeTimes(int k, std::string& message) {
  const int tcMark = 4 * k - 1;
  const int ttMark = 4 * k;
  if (marked(tcMark)) {
    if (shared.subareaTc[k] > maxTime) {
      // tabTc keeps its earlier value here, and the travel time below is judged against that.
      setComputedMark(tcMark, ' ');
      message = " TcTt-generated Tc value(s) greater than 2, ignored by Tabular ";
    } else {
      shared.tabTc[k] = shared.subareaTc[k];
    }
  }
  if (marked(ttMark)) {
    if (shared.subareaTt[k] > maxTime) {
      setComputedMark(ttMark, ' ');
      message = " TcTt-generated Tt value(s) greater than 2, ignored by Tabular ";
    } else if (shared.subareaTt[k] > shared.tabTc[k] && shared.tabTc[k] != 0) {
      // A held Tc of 0 counts as none and sets no limit; with a Tc of 0.3 a travel time of 0.5 is
      // refused.
      setComputedMark(ttMark, ' ');
      message = " TcTt-generated subarea Tt(s) greater than tc(s), ignored by Tabular ";
    } else {
      shared.tabTt[k] = shared.subareaTt[k];
    }
  }
  // A taken Tc shorter than the travel time typed for the subarea cannot stand.
  if (marked(tcMark) && !marked(ttMark) && shared.tabTc[k] < shared.tabTt[k]) {
    setComputedMark(tcMark, ' ');
    setComputedMark(ttMark, ' ');
    shared.tabTc[k] = 0;
  }
}

}  // namespace

std::string takeOverSubareaValues() {
  std::string message;
  for (int k = 1; k <= subareaRowCount; ++k) {
    takeArea(k);
    if (marked(4 * k - 2)) shared.tabCN[k] = shared.subareaCN[k];
    takeTimes(k, message);
  }
  return message;
}
