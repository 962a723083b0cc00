#pragma once

#include <string>

#include "hydrology/storage_curve.h"

// Take-over of the storage watershed from the other procedures: from the
// graphical or tabular data when they exist, and from the curve-number
// procedure's slot 11 (markers 41 area and 42 curve number).

/// With graphical data: their area, units and rainfall type (checked as if typed);
/// else with tabular data: the summed subarea areas in square miles, frequency and
/// type, markers 41 and 42 cleared, and once computed their runoff and peak inflow
/// (runoff given, no rainfall or CN). Returns the refusal of the type, or "".
std::string takeOverOtherMethod(const StorageCoefficients& table);

/// Takes the curve-number results of slot 11: the area (after a return from the
/// procedure, `returned`, and with marker 41 set) in `areaUnits` (acres or square
/// miles held as acres; percent gives no area), refused at 10000 or more in its
/// unit; and a marked curve number of 40 to 98 (else marker 42 is cleared), which
/// makes the runoff computed from rainfall and CN. Returns the refusal, or "".
std::string takeOverCurveNumber(bool returned);
