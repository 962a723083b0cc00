#pragma once

#include <string>

#include "record/shared_data.h"

// Plots of a project's results as standalone SVG pictures.

/// The tabular composite hydrograph at the outlet with every named subarea's contribution:
/// flow (cfs) against time (h), one polyline per hydrograph, the outlet last.
std::string hydrographSvg(const SharedProjectData& data);
/// The graphical peak discharge (cfs) of every entered storm against its frequency
/// (years, logarithmic), one polyline with a dot per storm.
std::string peaksSvg(const SharedProjectData& data);
