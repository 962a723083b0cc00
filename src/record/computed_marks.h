#pragma once

// The transfer marks of `computedMarks`: 44 characters, four per subarea slot
// (area, curve number, Tc, Tt), '*' where a value was taken over from another
// procedure. A record read from elsewhere may hold a shorter text.

/// Transfer mark 1..44 of `computedMarks`; a blank when the text is short.
char computedMark(int position);
/// Sets transfer mark 1..44, widening `computedMarks` to 44 blanks if short.
void setComputedMark(int position, char mark);
