#pragma once

#include <string>

// Take-over of the values that the curve-number and Tc/Tt procedures leave for
// subarea slot 1: the drainage area, the curve number and the time of
// concentration, each marked '*' in `computedMarks` when supplied and usable.

/// What a take-over reports.
struct TakeOverOutcome {
  std::string message;       // the refusal to show ("" none)
  bool pondWarning = false;  // the taken area gives a pond percentage above 5
};

/// Takes area and CN of slot 1 when marked: the area by `areaUnits` (1 acres, 2
/// square miles held as acres, 3 percent: no area, mark cleared), refused at
/// 10000 or more in its unit (" Acreage returned from RCN to large, value
/// ignored ", area 0, mark cleared). The pond entries follow a taken area that
/// differs from the one held (alignPondsWithArea); with no area they are kept.
TakeOverOutcome takeOverCurveNumberValues();

/// Takes the Tc of slot 1 when marked; above 10 hours it is refused with
/// " TcTt-generated Tc value is greater than 10, ignored by Graphic " and the
/// mark cleared. Returns the refusal or "".
std::string takeOverTcValue();
