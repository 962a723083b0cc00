#include "platform/backend.h"

#include "platform/headless_backend.h"

namespace {

std::unique_ptr<Backend> current;
std::string tail;

}  // namespace

Backend& backend() {
  // Until main() or a test installs one, a session without keys: nothing can hang on input.
  if (!current) current = std::make_unique<HeadlessBackend>(std::vector<int>{});
  return *current;
}

void setBackend(std::unique_ptr<Backend> replacement) { current = std::move(replacement); }

void consolePresent() { backend().present(consoleBuffer()); }

void endProgram(int status) { throw ProgramExit{status}; }

const std::string& commandTail() { return tail; }

void setCommandTail(std::string text) { tail = std::move(text); }
