/*
 * Holds one static record of how the terminal and a set of signals stood, and a handler that puts
 * both back. The calls belong in the order rememberTerminal, armTerminalRestore,
 * disarmTerminalRestore, since arming replaces the very signal actions that the first call saved.
 * The handler reads only this record, so it needs no allocation or lookup.
 */
#include "platform/terminal/terminal_restore.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr int restoredSignals[] = {SIGINT,  SIGTERM, SIGHUP, SIGQUIT, SIGSEGV,
                                   SIGABRT, SIGBUS,  SIGFPE, SIGILL};
constexpr int signalCount = sizeof restoredSignals / sizeof restoredSignals[0];

struct SavedTerminal {
  // Set as the last step of arming, when the record is complete, and cleared first in the handler,
  // so the restore is not repeated.
  volatile sig_atomic_t armed = 0;
  int inputFd = -1;
  int outputFd = -1;
  bool haveModes = false;
  termios modes{};
  char reset[512] = {};
  size_t resetLength = 0;
  struct sigaction previous[signalCount] = {};
};
SavedTerminal saved;

// A stack for the handler, so that a stack overflow still restores the terminal.
alignas(16) char handlerStack[64 * 1024];

void restoreAndReraise(int signal) {
  if (saved.armed) {
    saved.armed = 0;
    size_t done = 0;
    while (done < saved.resetLength) {
      const ssize_t n = write(saved.outputFd, saved.reset + done, saved.resetLength - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    if (saved.haveModes) tcsetattr(saved.inputFd, TCSANOW, &saved.modes);
  }
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(signal, &fallback, nullptr);
  // The signal is blocked while its handler runs, so this one stays pending and takes its default
  // action on return.
  raise(signal);
}

}  // namespace

void rememberTerminal(int inputFd) {
  saved.inputFd = inputFd;
  saved.haveModes = tcgetattr(inputFd, &saved.modes) == 0;
  for (int i = 0; i < signalCount; ++i) sigaction(restoredSignals[i], nullptr, &saved.previous[i]);
}

void armTerminalRestore(int outputFd, const char* resetBytes) {
  saved.outputFd = outputFd;
  saved.resetLength = std::min(std::strlen(resetBytes), sizeof saved.reset);
  std::memcpy(saved.reset, resetBytes, saved.resetLength);

  stack_t stack{};
  stack.ss_sp = handlerStack;
  stack.ss_size = sizeof handlerStack;
  sigaltstack(&stack, nullptr);

  struct sigaction action {};
  action.sa_handler = restoreAndReraise;
  action.sa_flags = SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  // Blocking the whole set keeps a second of these signals from interrupting a restore half done.
  for (int s : restoredSignals) sigaddset(&action.sa_mask, s);
  for (int s : restoredSignals) sigaction(s, &action, nullptr);
  saved.armed = 1;
}

void disarmTerminalRestore() {
  saved.armed = 0;
  for (int i = 0; i < signalCount; ++i) sigaction(restoredSignals[i], &saved.previous[i], nullptr);
}
