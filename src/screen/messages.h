#pragma once

#include <string>
#include <string_view>

#include "platform/colour_scheme.h"

// The message line (row 24), the beep and the keyboard helpers every screen uses.

/// Shows text on row 24 by its display code (blank: beep and show; "1": show
/// without beep; anything else: only clear); `message` is empty afterwards.
void showMessage(const std::string& text);
/// Text of message number code; codes 1, 6, 7, 10 and 20 insert the name held in
/// `message`; an unlisted code n names the function key F(n - 58).
std::string messageText(int code);
/// Builds the text of message number code and shows it unless it is empty.
void buildMessage(int code);
/// A tone of `soundSetting` Hz for 0.7 ticks.
void beep();
/// Waits for a key, keeping the NUM/CAPS indicator current; the key code (platform/keys.h).
int pollKey();
/// Discards keys typed ahead.
void flushKeyboard();
/// Waits until the seconds of the clock have changed count times; the keys typed
/// meanwhile are discarded.
void delaySeconds(int count);
/// Waits for a key and returns it upper-cased as text; mode 1 takes only Y, N and Esc.
std::string waitKeyUpper(int mode);
/// One-line input of up to length characters from allowed at (row, column);
/// returns the text ("" after Esc) and sets answer to the key that ended it. With
/// backspaceAtStartEnds a Backspace on the empty text ends it too (answer keyBackspace), for
/// a caller that shows only the end of a longer text.
std::string readPromptLine(std::string_view allowed, int row, int column, int length, int fg,
                           int bg, int hi, std::string_view initial, int& answer,
                           bool backspaceAtStartEnds = false);
/// readPromptLine in the colours of area, what is typed in the highlight colour on its
/// background.
std::string readPromptLine(std::string_view allowed, int row, int column, int length,
                           ColourRole area, std::string_view initial, int& answer,
                           bool backspaceAtStartEnds = false);
/// DOS confirmation; ends the program on Y.
void confirmDos();
/// Zero confirmation; on Y sets `message` to "reinit".
void confirmZero();
/// 1 when another subarea already has name (message shown), else stores it and returns 0.
int checkSubareaName(const std::string& name);
/// Whether a subarea slot 1..10 other than slot has name, letter case ignored.
bool subareaNameInUse(const std::string& name, int slot);
