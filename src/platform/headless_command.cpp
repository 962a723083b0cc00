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

// The key file, at most maxKeyFileBytes of it; false when it is larger.
bool readKeyFile(const std::string& path, std::string& script) {
  std::ifstream in(path, std::ios::binary);
  char chunk[65536];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    script.append(chunk, static_cast<size_t>(in.gcount()));
    if (script.size() > static_cast<size_t>(maxKeyFileBytes)) return false;
  }
  return true;
}

}  // namespace

int runHeadlessCommand(const CommandLine& line, void (*body)(), std::FILE* out) {
  std::string script;
  if (!line.keysFile.empty() && !readKeyFile(line.keysFile, script))
    return usageError("the key file \"" + line.keysFile + "\" has grown too large");
  std::vector<int> keys;
  std::string error;
  if (!parseKeyScript(script, keys, error))
    return usageError("key file \"" + line.keysFile + "\", " + error);
  script = std::string();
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
