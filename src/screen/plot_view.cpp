#include "screen/plot_view.h"

#include <span>

#include "platform/console.h"
#include "platform/keys.h"
#include "record/shared_data.h"
#include "screen/colour_roles.h"
#include "screen/messages.h"

namespace {

static_assert(plotRows == screenRows && plotColumns == screenColumns);

constexpr int helpFirstRow = 3;

// Bright colours for the series after the main curve; the order keeps neighbours apart.
constexpr int seriesColours[] = {11, 10, 13, 9, 14, 3, 2, 5, 6, 4, 8, 12, 1};
constexpr int secondaryColours[] = {12, 13};

// The first of colours that stands out from the background, the main curve, the markers
// and `taken`, after skipping `index` of them.
int distinctColour(std::span<const int> colours, int index, int taken) {
  for (const int colour : colours) {
    if ((colour & 7) == (shared.colorBg & 7) || colour == shared.colorHighlightFg ||
        colour == shared.colorKeyFg || colour == taken)
      continue;
    if (index-- == 0) return colour;
  }
  return shared.colorNormalFg;
}

int colourOf(PlotInk ink) {
  switch (ink) {
    case PlotInk::paper:
      return shared.colorBg;
    case PlotInk::text:
    case PlotInk::axis:
      return shared.colorNormalFg;
    case PlotInk::heading:
    case PlotInk::primary:
      return shared.colorHighlightFg;
    case PlotInk::key:
    case PlotInk::marker:
      return shared.colorKeyFg;
    case PlotInk::secondary:
      return distinctColour(secondaryColours, 0, -1);
    default:
      break;
  }
  return distinctColour(seriesColours, static_cast<int>(ink) - static_cast<int>(PlotInk::series1),
                        distinctColour(secondaryColours, 0, -1));
}

void showHelpPage(const std::vector<std::string>& help) {
  setNormalColor();
  consoleClear();
  int row = helpFirstRow;
  for (const std::string& line : help) consolePrintAt(row++, 1, line);
  consolePrintAt(25, 2, "Esc-exit help");
  setColour(ColourRole::key);
  consolePrintAt(25, 2, "Esc");
  setNormalColor();
  while (pollKey() != keyEsc) beep();
}

uint8_t plotAttribute(PlotInk ink, PlotInk back) {
  return textAttribute(colourOf(ink), colourOf(back));
}

bool isBlock(uint8_t character) {
  return character == upperHalf || character == lowerHalf || character == fullBlock;
}

// A monochrome terminal shows the main curves' colour reversed, which turns a block into a
// blank and a half block into the other half: there the curves are drawn plain, and a cell
// holding the points of two curves as a full block.
PlotCell monochromeCell(PlotCell cell) {
  if (cell.ink == PlotInk::primary || cell.ink == PlotInk::secondary) cell.ink = PlotInk::text;
  if (!isBlock(cell.character)) return cell;
  if (cell.character == upperHalf && cell.back != PlotInk::paper) cell.character = fullBlock;
  cell.ink = PlotInk::text;
  cell.back = PlotInk::paper;
  return cell;
}

}  // namespace

void paintPlot(const PlotGrid& grid) {
  ScreenBuffer& screen = consoleBuffer();
  const bool colour = consoleInColour();
  for (int row = 1; row <= plotRows; ++row)
    for (int column = 1; column <= plotColumns; ++column) {
      const PlotCell cell = colour ? grid.at(row, column) : monochromeCell(grid.at(row, column));
      screen.cells[row - 1][column - 1] = {cell.character, plotAttribute(cell.ink, cell.back)};
    }
  setNormalColor();
}

void showPlot(int views, const std::function<PlotGrid(int view, bool colour)>& draw,
              const std::vector<std::string>& help) {
  int view = 0;
  for (;;) {
    paintPlot(draw(view, consoleInColour()));
    const int key = pollKey();
    if (key == keyEsc) break;
    if (key == keyF1) {
      showHelpPage(help);
    } else if ((key == keyPgDn || key == keyRight || key == keyDown) && views > 1) {
      view = (view + 1) % views;
    } else if ((key == keyPgUp || key == keyLeft || key == keyUp) && views > 1) {
      view = (view + views - 1) % views;
    } else {
      beep();
    }
  }
  shared.message.assign(1, '2');
}
