#include "shell/program.h"

#include "platform/backend.h"
#include "platform/console.h"
#include "platform/keys.h"

// Stand-in until the shell's title screen and main menu exist: it shows the
// program's name and version and waits for Esc.
void runProgram() {
  consoleColor(7, 0);
  consoleClear();
  consoleHideCursor();
  consoleLocate(1, 1);
  consolePrint("QW-40");
  consoleLocate(1, 69);
  consolePrint("Version 2.00");
  consolePresent();
  while (backend().readKey(1000) != keyEsc) backend().idle();
}
