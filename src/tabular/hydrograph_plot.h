#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "hydrology/exact_outlet.h"
#include "plot/plot_chart.h"

// The plot of a tabular compute: the outlet hydrograph over the whole time
// range of the results table, with the contribution of every subarea; one
// subarea at a time is drawn over the outlet curve.

/// A hydrograph as the plot draws it.
struct HydrographCurve {
  std::string label;                              // in the legend
  std::vector<std::pair<double, double>> points;  // (hours, cfs) in rising time
  PlotInk ink = PlotInk::primary;
  uint8_t mark = 0;         // its character without colour; 0: half blocks
  bool markPeak = false;    // the peak marked and labelled with its flow and time
  bool legendOnly = false;  // no curve: a line of the legend alone, without a sample
  bool beneath = false;     // drawn under the other curves (an outlet curve beside the table's)
};

/// The characters of the subarea curves without colour, subarea k taking the k-th; an
/// outlet curve added beside the table's should take none of them.
constexpr const char* subareaMarks = "+ox*#=%&@~";

struct HydrographPlot {
  std::vector<HydrographCurve> outlet;    // drawn over the subareas, later ones on top
  std::vector<HydrographCurve> subareas;  // in subarea order
};

/// The curves of the results table in the shared record: the outlet (composite) flow,
/// peak marked, then the flow of every named subarea.
HydrographPlot tableHydrographs();

/// exact's outlet hydrograph as a second outlet curve over the table's times (every 0.02 h
/// and at its peak), drawn beneath the table's curves so that the table's, the method of
/// record, stays whole where they meet, its peak in its legend label; when exact is not
/// available a legend line that says there is none for the record's rainfall type.
void addExactOutlet(HydrographPlot& plot, const ExactOutlet& exact);

/// The chart of plot with subarea `selected` (0-based) drawn over the outlet curves and
/// named first in the legend's emphasis.
Chart hydrographChart(const HydrographPlot& plot, int selected);

/// The label of a marked peak: "1995 cfs at 12.5 h".
std::string peakText(double cfs, double hours);

/// The lines of the plot's help page.
std::vector<std::string> hydrographPlotHelp();
