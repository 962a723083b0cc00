#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>

#include "platform/backend.h"
#include "platform/command_line.h"
#include "platform/headless_session.h"
#include "platform/key_script.h"
#include "platform/screen_text.h"
#include "platform/terminal_backend.h"
#include "shell/batch_run.h"
#include "shell/program.h"

namespace {

int usageError(const std::string& problem) {
  std::fprintf(stderr, "qw40: %s (%s)\n", problem.c_str(), usageLine);
  return 2;
}

// Runs the program on the script of --keys; prints the last screen on stdout and,
// with --screens, every snapshot followed by the number and name of the key read.
int runHeadlessMain(const CommandLine& line) {
  std::string script;
  if (!line.keysFile.empty()) {
    std::ifstream in(line.keysFile, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    script = content.str();
  }
  std::vector<int> keys;
  std::string error;
  if (!parseKeyScript(script, keys, error))
    return usageError("key file \"" + line.keysFile + "\", " + error);
  std::ofstream screens;
  if (!line.screensFile.empty()) {
    screens.open(line.screensFile, std::ios::binary | std::ios::trunc);
    if (!screens) return usageError("cannot write \"" + line.screensFile + "\"");
  }
  // Printed text is dropped unless --printer names a command to receive it.
  const HeadlessOutcome outcome =
      runHeadlessSession(std::move(keys), runProgram, 0, line.printerCommand.empty());
  for (size_t i = 0; i < outcome.snapshots.size(); ++i)
    screens << screenTextUtf8(outcome.snapshots[i]) << "--- key " << i + 1 << ": "
            << keyNotation(outcome.keysRead[i]) << "\n";
  std::fputs(screenTextUtf8(outcome.lastScreen).c_str(), stdout);
  if (screens.is_open() && !screens.flush()) {
    std::fprintf(stderr, "qw40: cannot write \"%s\"\n", line.screensFile.c_str());
    return 1;
  }
  return outcome.programEnded ? outcome.exitStatus : 0;
}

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
  CommandLine line;
  std::string error;
  if (!parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), line, error))
    return usageError(error);
  if (line.help) {
    std::fputs(helpText, stdout);
    return 0;
  }
  applyCommandLine(line);
  try {
    if (line.batch != BatchCommand::none) return runBatch(line);
    return line.headless ? runHeadlessMain(line) : runTerminalMain();
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "qw40: %s\n", failure.what());
    return 1;
  }
}
