/*
 * Turns a screen buffer into text: one walk over the cells serves the character, foreground and
 * background grids, which differ in the function that maps a cell to a character, while the UTF-8
 * text is built from single rows so that each can be trimmed before conversion.
 */
#include "platform/screen_text.h"

#include "platform/cp437.h"

namespace {

template <typename CellText>
std::string grid(const ScreenBuffer& screen, CellText cellText) {
  std::string text;
  text.reserve(screenRows * (screenColumns + 1));
  for (int r = 0; r < screenRows; ++r) {
    for (int c = 0; c < screenColumns; ++c) text += cellText(screen.cells[r][c]);
    text += '\n';
  }
  return text;
}

}  // namespace

std::string screenRowText(const ScreenBuffer& screen, int row) {
  if (row < 1 || row > screenRows) return "";
  std::string text;
  for (const Cell& cell : screen.cells[row - 1]) text += static_cast<char>(cell.character);
  return text;
}

std::string screenText(const ScreenBuffer& screen) {
  return grid(screen, [](const Cell& cell) { return static_cast<char>(cell.character); });
}

std::string foregroundGrid(const ScreenBuffer& screen) {
  return grid(screen, [](const Cell& cell) { return "0123456789ABCDEF"[cell.attribute & 15]; });
}

std::string backgroundGrid(const ScreenBuffer& screen) {
  return grid(screen, [](const Cell& cell) {
    const int background = (cell.attribute >> 4) & 7;
    // Attribute 0x9E has background 1 and the blink bit, so it gives 'B'; 0x1E gives '1'.
    return static_cast<char>(((cell.attribute & 0x80) ? 'A' : '0') + background);
  });
}

std::string screenTextUtf8(const ScreenBuffer& screen) {
  std::string text;
  for (int row = 1; row <= screenRows; ++row) {
    std::string line = screenRowText(screen, row);
    // For a blank row the search returns npos, and npos + 1 wraps to 0, so the whole line is
    // erased.
    line.erase(line.find_last_not_of(' ') + 1);
    text += cp437ToUtf8(line) + "\n";
  }
  return text;
}
