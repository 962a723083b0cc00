/*
 * Exercises the one backend that the free console functions and program exit work with. With a
 * null pointer installed it acts as a headless session without keys, and an installed object
 * receives the calls. The second test restores the default, since the setting outlives a test.
 */
#include "platform/backend.h"

#include <gtest/gtest.h>

#include "platform/headless_backend.h"
#include "platform/keys.h"

namespace {

TEST(Backend, DefaultIsAHeadlessSessionWithoutKeys) {
  setBackend(nullptr);
  EXPECT_THROW(backend().readKey(0), ScriptEnded);
  EXPECT_EQ(backend().now().year, headlessStartTime.year);
}

TEST(Backend, InstalledBackendServesTheCallsAndEndProgramThrows) {
  auto owned = std::make_unique<HeadlessBackend>(std::vector<int>{keyEsc});
  // Taken before the move, which leaves owned null.
  HeadlessBackend* session = owned.get();
  setBackend(std::move(owned));
  consolePresent();
  EXPECT_EQ(session->presentCount(), 1);
  EXPECT_EQ(backend().readKey(0), keyEsc);
  try {
    endProgram(3);
    FAIL() << "endProgram returned";
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.status, 3);
  }
  setBackend(nullptr);
}

TEST(Backend, CommandTailIsKept) {
  setCommandTail("MY.CFG");
  EXPECT_EQ(commandTail(), "MY.CFG");
  setCommandTail("");
  EXPECT_EQ(commandTail(), "");
}

}  // namespace
