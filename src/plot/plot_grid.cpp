/*
 * Maps a series number to an ink and writes clipped text into grid cells.
 */
#include "plot/plot_grid.h"

PlotInk seriesInk(int k) {
  // The second modulo keeps negatives in range: k = 0 gives index 9.
  const int index = ((k - 1) % plotSeriesInks + plotSeriesInks) % plotSeriesInks;
  return static_cast<PlotInk>(static_cast<int>(PlotInk::series1) + index);
}

void putText(PlotGrid& grid, int row, int column, std::string_view text, PlotInk ink) {
  if (row < 1 || row > plotRows) return;
  for (const char c : text) {
    if (column >= 1 && column <= plotColumns)
      grid.at(row, column) = {static_cast<uint8_t>(c), ink, PlotInk::paper};
    ++column;
  }
}
