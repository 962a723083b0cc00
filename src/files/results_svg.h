#pragma once

#include <string>

#include "files/svg_plot.h"
#include "record/shared_data.h"

// Plots of a project's results as standalone SVG pictures.

/// The tabular composite hydrograph at the outlet with every named subarea's contribution:
/// flow (cfs) against time (h), one series per hydrograph, the outlet last with its peak
/// marked; the caption names the storm, the notes say where the table starts and give the
/// storage result when there is one.
Plot hydrographPlot(const SharedProjectData& data);
/// The graphical peak discharge (cfs) of every entered storm against its frequency
/// (years, logarithmic, numbered at the storms' frequencies), each point labelled with its
/// peak; the caption names the watershed and its pond and swamp adjustment, the notes give
/// the storage result when there is one.
Plot peaksPlot(const SharedProjectData& data);

/// The SVG pictures of those plots.
std::string hydrographSvg(const SharedProjectData& data);
std::string peaksSvg(const SharedProjectData& data);
