#include <csignal>
#include <cstdio>
#include <exception>
#include <sstream>
#include <string_view>

#include "platform/backend.h"
#include "platform/command_line.h"
#include "platform/dos_files.h"
#include "platform/headless_command.h"
#include "platform/program_version.h"
#include "platform/screen_text.h"
#include "platform/terminal_backend.h"
#include "shell/batch_run.h"
#include "shell/program.h"
#include "shell/rainfall_command.h"

namespace {

// A program that ends on an error (a bad configuration or county file) leaves its
// reason on the screen; the restored terminal would hide it, so it goes to stderr too.
void printFinalScreen() {
  std::istringstream rows(screenTextUtf8(consoleBuffer()));
  for (std::string row; std::getline(rows, row);)
    if (row.find_first_not_of(' ') != std::string::npos) std::fprintf(stderr, "%s\n", row.c_str());
}

int runTerminalMain() {
  int status = 0;
  try {
    setBackend(makeTerminalBackend());
    runProgram();
  } catch (const ProgramExit& exit) {
    status = exit.status;
  } catch (const ScriptEnded&) {
  } catch (const std::exception& failure) {
    setBackend(nullptr);  // restores the terminal before the message
    std::fprintf(stderr, "qw40: %s\n", failure.what());
    return 1;
  }
  setBackend(nullptr);
  if (status != 0 && status != interruptedStatus) printFinalScreen();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  // Under a file-size limit a write past it fails with its error, which every writer
  // reports, instead of a signal that ends the program with unsaved data and a raw terminal.
  std::signal(SIGXFSZ, SIG_IGN);
  if (argc > 1 && std::string_view(argv[1]) == "rainfall")
    return runRainfallCommand(std::vector<std::string>(argv + 2, argv + argc));
  CommandLine line;
  std::string error;
  if (!parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), line, error))
    return usageError(error);
  if (line.help) {
    std::fputs(helpText, stdout);
    return 0;
  }
  if (line.version) {
    std::printf("qw40 %s\n", programVersion);
    return 0;
  }
  applyCommandLine(line);
  try {
    if (line.batch != BatchCommand::none) {
      // The run owns its directories: the misses of the optional data files in a
      // directory of thousands of projects list it once.
      const KeptListings listings;
      return runBatch(line);
    }
    return line.headless ? runHeadlessCommand(line, runProgram, stdout) : runTerminalMain();
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "qw40: %s\n", failure.what());
    return 1;
  }
}
