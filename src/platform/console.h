#pragma once

#include <cstdint>
#include <string_view>

// The 80x25 text console: an in-memory grid of CP437 cells with PC text
// attributes. Both backends show this same grid; nothing here draws directly.

constexpr int screenRows = 25;
constexpr int screenColumns = 80;

/// One screen position: a CP437 character and a PC attribute
/// (bit 7 blink, bits 4-6 background 0-7, bits 0-3 foreground 0-15).
struct Cell {
  uint8_t character = ' ';
  uint8_t attribute = 0x07;
};

struct ScreenBuffer {
  Cell cells[screenRows][screenColumns];
  int cursorRow = 1;         // 1..25, where the next text goes
  int cursorColumn = 1;      // 1..80
  uint8_t attribute = 0x07;  // colour of the next text
  bool cursorVisible = false;
};

/// The process-wide console grid.
ScreenBuffer& consoleBuffer();

/// Attribute byte for foreground 0-15 (+16 = blinking) on background 0-7.
uint8_t textAttribute(int foreground, int background);

/// Moves the text position to row 1-25, column 1-80 (out-of-range values are clamped).
void consoleLocate(int row, int column);
/// Selects the colours of the following text: foreground 0-15 (+16 blinking), background 0-7.
void consoleColor(int foreground, int background);
/// Writes CP437 text at the text position in the current colour; it wraps to the
/// next row at column 80 and is dropped past row 25, column 80 (no scrolling).
void consolePrint(std::string_view text);
/// Writes text as consolePrint does, from row, column (clamped as by consoleLocate).
void consolePrintAt(int row, int column, std::string_view text);
/// Blanks the whole screen in the current colour and homes the text position.
void consoleClear();
void consoleHideCursor();
/// Character / attribute at row 1-25, column 1-80; a blank / 0 outside the screen.
uint8_t consoleCharAt(int row, int column);
uint8_t consoleAttributeAt(int row, int column);
/// Whether the terminal shows colours; false for a monochrome terminal or NO_COLOR, where
/// screens that tell things apart by colour must use characters instead. True until the
/// terminal backend says otherwise.
bool consoleInColour();
void setConsoleInColour(bool colour);
/// Fills the rectangle (0-based rows and columns, inclusive, clipped to the screen) with blanks in
/// attribute.
void consoleBlankRect(int top, int left, int bottom, int right, uint8_t attribute);
