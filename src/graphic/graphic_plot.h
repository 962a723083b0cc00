#pragma once

#include <string>
#include <vector>

#include "plot/plot_chart.h"

// The plot of a graphical compute: the peak discharge of every computed storm
// against its return period, on a logarithmic frequency axis whose ticks are
// the storms' own frequencies.

/// Storms of the shared record with a frequency above 0 and a rainfall (computed, a peak of
/// 0 included).
int plottedStormCount();

/// The chart of those storms, each point labelled with its peak (cfs).
Chart frequencyChart();

/// The lines of the plot's help page.
std::vector<std::string> frequencyPlotHelp();
