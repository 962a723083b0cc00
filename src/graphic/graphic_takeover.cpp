#include "graphic/graphic_takeover.h"

#include "graphic/graphic_fields.h"
#include "record/shared_data.h"
#include "record/units.h"

namespace {

constexpr int areaMark = 1;
constexpr int cnMark = 2;
constexpr int tcMark = 3;

}  // namespace

TakeOverOutcome takeOverCurveNumberValues() {
  TakeOverOutcome outcome;
  const float areaBefore = shared.graphicArea;
  const bool areaTaken = graphicMark(areaMark) == '*';
  if (areaTaken) {
    if (shared.areaUnits == 1) {
      shared.graphicArea = shared.subareaArea[1];
      shared.graphicAreaUnits = 1;
    } else if (shared.areaUnits == 2) {
      shared.graphicArea = shared.subareaArea[1] * acresPerSqMi;
      shared.graphicAreaUnits = 2;
    } else {
      // Land use given as percentages carries no area.
      shared.graphicArea = 0;
      shared.graphicAreaUnits = 0;
      setGraphicMark(areaMark, ' ');
    }
  }
  if (graphicMark(cnMark) == '*') shared.graphicCN = shared.subareaCN[1];
  if (areaTaken && graphicMark(areaMark) == '*') {
    const float inUnits =
        shared.graphicAreaUnits == 2 ? shared.graphicArea / acresPerSqMi : shared.graphicArea;
    if (inUnits >= 10000) {
      setGraphicMark(areaMark, ' ');
      shared.graphicArea = 0;
      outcome.message = " Acreage returned from RCN to large, value ignored ";
    }
  }
  // A pond area or percentage typed for the old area must not be read against
  // the new one. Without an area (refused, or land use in percent) there is
  // nothing to measure them against: they stay for the next area typed.
  if (areaTaken && shared.graphicArea != 0 && shared.graphicArea != areaBefore)
    outcome.pondWarning = alignPondsWithArea();
  return outcome;
}

std::string takeOverTcValue() {
  if (graphicMark(tcMark) != '*') return "";
  if (shared.subareaTc[1] > 10) {
    setGraphicMark(tcMark, ' ');
    return " TcTt-generated Tc value is greater than 10, ignored by Graphic ";
  }
  shared.graphicTc = shared.subareaTc[1];
  return "";
}
