#pragma once

// Puts the terminal back as it was when the program dies by a signal. Only
// async-signal-safe calls happen in the handler: it writes reset sequences
// saved in advance and sets the saved terminal modes, then re-raises the signal
// with its default action.

/// Saves the modes of inputFd and the signal actions in force, before the terminal
/// library changes either.
void rememberTerminal(int inputFd);
/// Installs the handlers for SIGINT, SIGTERM, SIGHUP, SIGQUIT and the crash signals;
/// they write resetBytes to outputFd and set the remembered modes.
void armTerminalRestore(int outputFd, const char* resetBytes);
/// Puts back the remembered signal actions (the normal exit path restores the terminal itself).
void disarmTerminalRestore();
