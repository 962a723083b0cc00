#pragma once

#include <string>

#include "hydrology/exact_outlet.h"
#include "record/shared_data.h"

// Plots of a project's results as standalone SVG pictures.

/// The tabular composite hydrograph at the outlet with every named subarea's contribution:
/// flow (cfs) against time (h), one polyline per hydrograph, the outlet last. With exact
/// hydrographs the exact outlet curve follows, dashed, over the table's times at a fine
/// step, labelled and its peak marked; when they are not available the subtitle says so.
std::string hydrographSvg(const SharedProjectData& data, const ExactOutlet* exact = nullptr);
/// The graphical peak discharge (cfs) of every entered storm against its frequency
/// (years, logarithmic), one polyline with a dot per storm.
std::string peaksSvg(const SharedProjectData& data);
