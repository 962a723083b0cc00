#pragma once

// Job control from outside the program (kill -TSTP, kill -STOP, bg, fg): the
// signals only leave a note, and the terminal backend acts on it where it reads
// the terminal, as it does for Ctrl-Z.

/// Catches SIGTSTP and SIGCONT (an ignored SIGTSTP stays ignored). Called before the
/// curses library starts, so that it installs no stop handler of its own.
void catchJobControl();
/// Puts back what handled the two signals before.
void releaseJobControl();
/// True once for each SIGTSTP received since the last call.
bool takeStopRequest();
/// True once after the process was continued since the last call.
bool takeContinued();
