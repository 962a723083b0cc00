#pragma once

#include <functional>
#include <string>
#include <vector>

#include "plot/plot_grid.h"

// A plot on the whole screen: the painter copies its cells in the configured
// colours, and a small key loop steps through its views and shows its help.

/// Copies grid to the console: the configured colours for text, keys and the main curve,
/// fixed distinct colours for the other curves, none the same as the background; on a
/// monochrome console the blocks of the curves in plain attributes.
void paintPlot(const PlotGrid& grid);

/// Draws view 0 of a plot with `views` views (colour: whether the terminal shows colours)
/// until Esc: PgDn, Right and Down show the next view, PgUp, Left and Up the previous one
/// (round; a plot of one view beeps), F1 the help page of `help` lines until Esc; every
/// other key beeps. Leaves `message` = "2"; the caller repaints its screen.
void showPlot(int views, const std::function<PlotGrid(int view, bool colour)>& draw,
              const std::vector<std::string>& help);
