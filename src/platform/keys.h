#pragma once

// Key codes returned by the keyboard: a plain key is its character code
// (1..255), an extended key is minus its PC scan code.
constexpr int keyNone = 0;
constexpr int keyBackspace = 8;
constexpr int keyTab = 9;
constexpr int keyEnter = 13;
constexpr int keyEsc = 27;
constexpr int keyShiftTab = -15;
constexpr int keyF1 = -59;
constexpr int keyF2 = -60;
constexpr int keyF3 = -61;
constexpr int keyF4 = -62;
constexpr int keyF5 = -63;
constexpr int keyF6 = -64;
constexpr int keyF7 = -65;
constexpr int keyF8 = -66;
constexpr int keyF9 = -67;
constexpr int keyF10 = -68;
constexpr int keyHome = -71;
constexpr int keyUp = -72;
constexpr int keyPgUp = -73;
constexpr int keyLeft = -75;
constexpr int keyRight = -77;
constexpr int keyEnd = -79;
constexpr int keyDown = -80;
constexpr int keyPgDn = -81;
constexpr int keyIns = -82;
constexpr int keyDel = -83;
/// An Esc-prefixed key that is none of the above (Alt+letter and the like): one key that
/// every screen refuses, never an Esc.
constexpr int keyUnknown = -255;

// Shift-state bits as the PC keyboard reports them.
constexpr int shiftNumLock = 1 << 5;
constexpr int shiftCapsLock = 1 << 6;
