#include "platform/temporary_files.h"

#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <cstring>

namespace {

constexpr int handledSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int signalCount = sizeof handledSignals / sizeof handledSignals[0];
constexpr int slotCount = 8;  // a save, a print file or the few outputs of one batch run

struct Slot {
  char path[PATH_MAX] = {};
  volatile sig_atomic_t used = 0;
};
Slot slots[slotCount];
int usedCount = 0;
struct sigaction previous[signalCount] = {};
bool installed[signalCount] = {};

// Only async-signal-safe calls: the paths are unlinked, the earlier handling put back,
// and the signal raised again to take it.
void removeAndReraise(int signal) {
  for (Slot& slot : slots)
    if (slot.used) ::unlink(slot.path);
  for (int i = 0; i < signalCount; ++i)
    if (handledSignals[i] == signal && installed[i]) ::sigaction(signal, &previous[i], nullptr);
  ::raise(signal);
}

void install() {
  struct sigaction action {};
  action.sa_handler = removeAndReraise;
  sigemptyset(&action.sa_mask);
  for (int s : handledSignals) sigaddset(&action.sa_mask, s);
  for (int i = 0; i < signalCount; ++i) {
    ::sigaction(handledSignals[i], nullptr, &previous[i]);
    // An ignored signal ends nothing: it stays ignored.
    installed[i] = previous[i].sa_handler != SIG_IGN;
    if (installed[i]) ::sigaction(handledSignals[i], &action, nullptr);
  }
}

void uninstall() {
  for (int i = 0; i < signalCount; ++i) {
    if (installed[i]) ::sigaction(handledSignals[i], &previous[i], nullptr);
    installed[i] = false;
  }
}

}  // namespace

int registerTemporary(const std::string& hostPath) {
  if (hostPath.size() >= PATH_MAX) return -1;
  for (int i = 0; i < slotCount; ++i) {
    Slot& slot = slots[i];
    if (slot.used) continue;
    std::memcpy(slot.path, hostPath.c_str(), hostPath.size() + 1);
    if (usedCount++ == 0) install();
    slot.used = 1;
    return i;
  }
  return -1;
}

void releaseTemporary(int slot) {
  if (slot < 0 || slot >= slotCount || !slots[slot].used) return;
  slots[slot].used = 0;
  if (--usedCount == 0) uninstall();
}
