/*
 * Holds the text screen in memory as one shared buffer and writes text into its cells. Locating
 * and colouring only set the cursor and attribute kept there, which later printing reads, so they
 * must come before the text they apply to. Cursor and cell queries count from 1, while the cell
 * array and the rectangle fill count from 0.
 */
#include "platform/console.h"

#include <algorithm>

namespace {
ScreenBuffer theScreen;
bool inColour = true;
}  // namespace

ScreenBuffer& consoleBuffer() { return theScreen; }

uint8_t textAttribute(int foreground, int background) {
  // Foreground 20 on background 1 gives 0x80 | 0x10 | 4 = 0x94: the 16 turns into the blink bit
  // and the mask keeps colour 4.
  const int blink = foreground >= 16 ? 0x80 : 0;
  return static_cast<uint8_t>(blink | ((background & 7) << 4) | (foreground & 15));
}

void consoleLocate(int row, int column) {
  theScreen.cursorRow = std::clamp(row, 1, screenRows);
  theScreen.cursorColumn = std::clamp(column, 1, screenColumns);
}

void consoleColor(int foreground, int background) {
  theScreen.attribute = textAttribute(foreground, background);
}

void consolePrint(std::string_view text) {
  for (char c : text) {
    if (theScreen.cursorRow > screenRows) return;
    Cell& cell = theScreen.cells[theScreen.cursorRow - 1][theScreen.cursorColumn - 1];
    cell.character = static_cast<uint8_t>(c);
    cell.attribute = theScreen.attribute;
    if (++theScreen.cursorColumn > screenColumns) {
      theScreen.cursorColumn = 1;
      ++theScreen.cursorRow;
    }
  }
  // Past the last cell the position stays on the last row, as nothing scrolls.
  if (theScreen.cursorRow > screenRows) {
    theScreen.cursorRow = screenRows;
    theScreen.cursorColumn = screenColumns;
  }
}

void consolePrintAt(int row, int column, std::string_view text) {
  consoleLocate(row, column);
  consolePrint(text);
}

void consoleClear() {
  // The fill takes 0-based inclusive bounds, hence the - 1.
  consoleBlankRect(0, 0, screenRows - 1, screenColumns - 1, theScreen.attribute);
  theScreen.cursorRow = 1;
  theScreen.cursorColumn = 1;
}

bool consoleInColour() { return inColour; }
void setConsoleInColour(bool colour) { inColour = colour; }

void consoleHideCursor() { theScreen.cursorVisible = false; }

uint8_t consoleCharAt(int row, int column) {
  if (row < 1 || row > screenRows || column < 1 || column > screenColumns) return ' ';
  return theScreen.cells[row - 1][column - 1].character;
}

uint8_t consoleAttributeAt(int row, int column) {
  if (row < 1 || row > screenRows || column < 1 || column > screenColumns) return 0;
  return theScreen.cells[row - 1][column - 1].attribute;
}

void consoleBlankRect(int top, int left, int bottom, int right, uint8_t attribute) {
  // Clipping keeps the indexes inside the grid; a rectangle wholly below it, say from top 30, is
  // left with top 30 past bottom 24 and fills nothing.
  top = std::max(top, 0);
  left = std::max(left, 0);
  bottom = std::min(bottom, screenRows - 1);
  right = std::min(right, screenColumns - 1);
  for (int r = top; r <= bottom; ++r)
    for (int c = left; c <= right; ++c) theScreen.cells[r][c] = Cell{' ', attribute};
}
