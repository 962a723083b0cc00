#pragma once

#include <string>

#include "files/svg_plot.h"
#include "hydrology/exact_outlet.h"
#include "record/shared_data.h"

// Plots of a project's results as standalone SVG pictures.

/// The tabular composite hydrograph at the outlet with every named subarea's contribution:
/// flow (cfs) against time (h), one series per hydrograph, the outlet last with its peak
/// marked; the caption names the storm, the notes say where the table starts and give the
/// storage result when there is one. With exact hydrographs the exact outlet curve follows,
/// dashed, over the table's times at a fine step, its peak in its label and marked; when
/// they are not available a caption line says so.
Plot hydrographPlot(const SharedProjectData& data, const ExactOutlet* exact = nullptr);
/// The graphical peak discharge (cfs) of every entered storm against its frequency
/// (years, logarithmic, numbered at the storms' frequencies), each point labelled with its
/// peak; the caption names the watershed and its pond and swamp adjustment, the notes give
/// the storage result when there is one.
Plot peaksPlot(const SharedProjectData& data);

/// The SVG pictures of those plots.
std::string hydrographSvg(const SharedProjectData& data, const ExactOutlet* exact = nullptr);
std::string peaksSvg(const SharedProjectData& data);
