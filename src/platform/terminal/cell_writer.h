#pragma once

#include <string>

#include "platform/terminal/cell_style.h"

// Turns cell changes into terminal bytes, as few as the terminal allows. It
// remembers the attributes and the cursor place its last output left, across
// screens, so a change costs only what differs: one typed character is the
// character, one attribute change and at most a short move. Needs the terminal
// description loaded (newterm); on ANSI terminals several attribute changes go
// into one sequence.

class CellWriter {
 public:
  /// Reads the capabilities of the current terminal.
  void load();
  /// The attributes and the cursor place are unknown (another writer has written).
  void forget();
  /// Moves the cursor to row, column (0-based).
  void moveTo(int row, int column);
  /// Writes one cell at the cursor in style: text (UTF-8 or one byte), from the
  /// terminal's alternate character set when alternate.
  void put(const CellStyle& style, const std::string& text, bool alternate);
  /// Back to plain attributes and the normal character set, as another writer expects.
  void plain();
  /// The bytes written since the last take.
  std::string take();

 private:
  void setStyle(const CellStyle& style);
  void setStyleAnsi(const CellStyle& style);
  void setStyleByCapabilities(const CellStyle& style);
  void setCharset(bool alternate);

  std::string out_;
  bool ansi_ = false;
  std::string cup_, hpa_, cub1_, cuf1_, sgr0_, bold_, reverse_, blink_, underline_, setaf_, setab_,
      smacs_, rmacs_;
  bool styleKnown_ = false;
  CellStyle style_;
  bool alternate_ = false;
  bool placeKnown_ = false;
  int row_ = 0;
  int column_ = 0;
};
