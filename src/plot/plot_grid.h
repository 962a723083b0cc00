#pragma once

#include <cstdint>
#include <string_view>

// A whole screen of plot cells: CP437 characters with the ink they are drawn
// in. The inks say what a cell shows; the screen maps them to colours.

constexpr int plotRows = 25;
constexpr int plotColumns = 80;

enum class PlotInk : uint8_t {
  paper,      // the background
  text,       // numbers and labels
  heading,    // the title and an emphasised legend entry
  key,        // key names on the key line
  axis,       // axis lines and ticks
  marker,     // peak markers and marked points
  primary,    // the main curve (the outlet)
  secondary,  // a second main curve drawn over the first
  series1,    // further series, series1 + k - 1 for series k
};

constexpr int plotSeriesInks = 10;

/// Ink of further series k (1..plotSeriesInks; others wrap round).
PlotInk seriesInk(int k);

/// Half blocks: the upper, the lower and both halves of a cell.
constexpr uint8_t upperHalf = 223;
constexpr uint8_t lowerHalf = 220;
constexpr uint8_t fullBlock = 219;

struct PlotCell {
  uint8_t character = ' ';
  PlotInk ink = PlotInk::text;    // of the character (of the upper half for a half block)
  PlotInk back = PlotInk::paper;  // behind it (the lower half's ink under an upper half)
};

struct PlotGrid {
  PlotCell cells[plotRows][plotColumns];

  /// Cell at row 1..25, column 1..80.
  PlotCell& at(int row, int column) { return cells[row - 1][column - 1]; }
  const PlotCell& at(int row, int column) const { return cells[row - 1][column - 1]; }
};

/// Writes text from row, column in ink; what falls outside the row is dropped.
void putText(PlotGrid& grid, int row, int column, std::string_view text, PlotInk ink);
