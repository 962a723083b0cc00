// The whole program on typed keys: title, menu and every procedure, with the
// bundled data. The input is a key script; a byte that is not part of one
// (a control byte, a byte above 126, a brace that opens no key name) stands
// for one of the named keys, so that every mutation is a session. The files it saves
// and prints go to a copy of the data, where no temporary file may stay behind.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "fuzz_targets.h"
#include "platform/backend.h"
#include "platform/console.h"
#include "platform/dos_files.h"
#include "platform/headless_backend.h"
#include "platform/key_script.h"
#include "platform/keys.h"
#include "platform/printer.h"
#include "record/shared_data.h"
#include "shell/internal_failure.h"
#include "shell/program.h"

namespace {

constexpr int namedKeys[] = {
    keyEnter, keyEsc, keyTab,  keyShiftTab, keyBackspace, keyUp,  keyDown, keyLeft, keyRight,
    keyHome,  keyEnd, keyPgUp, keyPgDn,     keyIns,       keyDel, keyF1,   keyF2,   keyF3,
    keyF4,    keyF5,  keyF6,   keyF7,       keyF8,        keyF9,  keyF10};
constexpr size_t namedKeyCount = sizeof namedKeys / sizeof namedKeys[0];
constexpr size_t longestKeyName = 10;  // "{ShiftTab}", "{Backspace}" less one

std::vector<int> sessionKeys(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<int> keys;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<uint8_t>(text[i]);
    if (byte == '\n' || byte == '\r') continue;
    if (byte == '{') {
      const size_t close = text.find('}', i);
      std::vector<int> named;
      std::string error;
      if (close != std::string_view::npos && close - i <= longestKeyName + 1 &&
          parseKeyScript(text.substr(i, close - i + 1), named, error) && named.size() == 1) {
        keys.push_back(named.front());
        i = close;
        continue;
      }
    }
    if (byte >= 32 && byte <= 126) {
      keys.push_back(byte);
    } else {
      keys.push_back(namedKeys[byte % namedKeyCount]);
    }
  }
  return keys;
}

// Checks the console at every key the program reads.
class CheckingBackend : public HeadlessBackend {
 public:
  using HeadlessBackend::HeadlessBackend;
  int readKey(int timeoutMs) override {
    const ScreenBuffer& screen = consoleBuffer();
    fuzzCheck(screen.cursorRow >= 1 && screen.cursorRow <= screenRows && screen.cursorColumn >= 1 &&
                  screen.cursorColumn <= screenColumns,
              "the text position left the screen");
    return HeadlessBackend::readKey(timeoutMs);
  }
};

// Puts back what a session changed outside the shared record, however it ends.
struct SessionScope {
  std::string dataDirectory = defaultDataDirectory();
  std::string printed;
  SessionScope() {
    resetDrives(dataDirectory);
    // C: and D: are a copy of the bundled data: a session may save anything there.
    mapDrive('C', bundledDataCopy());
    mapDrive('D', bundledDataCopy());
    setCommandTail("D:QW40.CFG");
    setPrinterCapture(&printed);
  }
  ~SessionScope() {
    setBackend(nullptr);
    setPrinterCapture(nullptr);
    setCommandTail("");
    resetDrives(dataDirectory);
  }
};

}  // namespace

void fuzzWholeProgram(const uint8_t* data, size_t size) {
  const SessionScope scope;
  shared = SharedProjectData{};
  auto backend = std::make_unique<CheckingBackend>(sessionKeys(data, size));
  backend->setKeyObserver([](const ScreenBuffer&, int) {});  // no screen kept per key
  setBackend(std::move(backend));
  consoleBuffer() = ScreenBuffer{};
  const int failuresBefore = internalFailureCount();
  try {
    runProgram();
  } catch (const ScriptEnded&) {
  } catch (const ProgramExit&) {
  }
  fuzzCheck(internalFailureCount() == failuresBefore,
            ("an internal failure ended a procedure: " + lastInternalFailure()).c_str());
  // A saved or printed file is written as a hidden temporary file beside it and renamed into
  // place; however the session ended, none of them stays behind.
  for (const auto& entry : std::filesystem::directory_iterator(bundledDataCopy()))
    fuzzCheck(entry.path().filename().string().front() != '.', "a temporary file left behind");
}
