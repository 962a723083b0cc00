/*
 * Turns stop and continue signals into flags that the handlers set and the take functions read and
 * clear; catching saves the earlier handling, which releasing puts back.
 */
#include "platform/terminal/job_control.h"

#include <signal.h>

namespace {

volatile sig_atomic_t stopRequested = 0;
volatile sig_atomic_t continued = 0;
struct sigaction previousStop {};
struct sigaction previousContinue {};
bool stopCaught = false;

void noteStop(int) { stopRequested = 1; }
void noteContinue(int) { continued = 1; }

bool take(volatile sig_atomic_t& flag) {
  // Signals arriving between two calls merge: three stops give one true.
  if (!flag) return false;
  flag = 0;
  return true;
}

}  // namespace

void catchJobControl() {
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  action.sa_handler = noteContinue;
  sigaction(SIGCONT, &action, &previousContinue);
  sigaction(SIGTSTP, nullptr, &previousStop);
  stopCaught = previousStop.sa_handler != SIG_IGN;
  action.sa_handler = noteStop;
  if (stopCaught) sigaction(SIGTSTP, &action, nullptr);
  stopRequested = 0;
  continued = 0;
}

void releaseJobControl() {
  // When SIGTSTP was ignored its handler was never replaced, so there is nothing to restore.
  if (stopCaught) sigaction(SIGTSTP, &previousStop, nullptr);
  sigaction(SIGCONT, &previousContinue, nullptr);
  stopCaught = false;
}

bool takeStopRequest() { return take(stopRequested); }

bool takeContinued() { return take(continued); }
