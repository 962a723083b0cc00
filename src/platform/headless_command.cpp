#include "platform/headless_command.h"

#include <exception>
#include <fstream>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/headless_session.h"
#include "platform/key_script.h"
#include "platform/screen_text.h"

namespace {

// Bytes of the key file read so far.
long position(std::ifstream& in) {
  return static_cast<long>(in.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in));
}

// Reads the whole key file once before the session, so that a fault in it is told before any
// key is typed: the number of its keys, or "" with the fault in problem.
long countKeys(const std::string& path, std::string& problem) {
  std::ifstream in(path, std::ios::binary);
  KeyScriptReader reader(in);
  long count = 0;
  for (int key; reader.next(key);) {
    if (++count % 4096 == 0 && position(in) > maxKeyFileBytes) {
      problem = "the key file \"" + path + "\" has grown too large";
      return 0;
    }
  }
  if (!reader.error().empty()) problem = "key file \"" + path + "\", " + reader.error();
  return count;
}

}  // namespace

int runHeadlessCommand(const CommandLine& line, void (*body)(), std::FILE* out) {
  std::string problem;
  long keyCount = line.keysFile.empty() ? 0 : countKeys(line.keysFile, problem);
  if (!problem.empty()) return usageError(problem);
  // The keys are read again as the program reads them: a long session holds none ahead.
  std::ifstream keyFile;
  if (keyCount > 0) keyFile.open(line.keysFile, std::ios::binary);
  KeyScriptReader reader(keyFile);
  KeySource keys = [&](int& key) { return keyCount > 0 && reader.next(key) && keyCount-- > 0; };
  std::ofstream screens;
  // Screens that are not written are not kept either.
  KeyObserver observer = [](const ScreenBuffer&, int) {};
  long keyNumber = 0;
  if (!line.screensFile.empty()) {
    screens.open(line.screensFile, std::ios::binary | std::ios::trunc);
    if (!screens) return usageError("cannot write \"" + line.screensFile + "\"");
    observer = [&](const ScreenBuffer& screen, int key) {
      screens << screenTextUtf8(screen) << "--- key " << ++keyNumber << ": " << keyNotation(key)
              << "\n";
    };
  }
  int status = 0;
  std::string failure;
  try {
    // Printed text is dropped unless --printer names a command to receive it.
    const HeadlessOutcome outcome =
        runHeadlessSession(std::move(keys), body, 0, line.printerCommand.empty(), observer);
    if (outcome.programEnded) status = outcome.exitStatus;
  } catch (const std::exception& fault) {
    failure = fault.what();
    status = 1;
  }
  std::fputs(screenTextUtf8(consoleBuffer()).c_str(), out);
  if (!failure.empty()) std::fprintf(stderr, "qw40: %s\n", failure.c_str());
  if (screens.is_open() && !screens.flush()) {
    std::fprintf(stderr, "qw40: cannot write \"%s\"\n", line.screensFile.c_str());
    return 1;
  }
  if (std::fflush(out) != 0 || std::ferror(out)) {
    std::fprintf(stderr, "qw40: cannot write the standard output\n");
    return 1;
  }
  return status;
}
