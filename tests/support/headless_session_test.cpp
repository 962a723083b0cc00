/*
 * Tests the headless runner with a small body that echoes keys and can also beep, print or end the
 * program. Scripts drive it to each kind of ending, and the tests compare the recorded screens,
 * keys, tones and printer text. Others check that the console is reset beforehand and that a
 * faulty script is reported.
 */
#include "support/headless_session.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/backend.h"
#include "platform/keys.h"
#include "platform/printer.h"

namespace {

// Echoes every key read on row 2 until Esc; F5 ends the program with status 4.
void echoUntilEsc() {
  consoleLocate(1, 1);
  consolePrint("ECHO");
  consoleLocate(2, 1);
  for (;;) {
    const int key = backend().readKey(0);
    if (key == keyEsc) return;
    if (key == keyF5) endProgram(4);
    if (key == keyF2) {
      printerOpen();
      printerWrite("page\f");
      printerClose();
    } else if (key == keyF1) {
      backend().tone(800, 0.7);
    } else if (key > 0) {
      consolePrint(std::string(1, static_cast<char>(key)));
    }
  }
}

TEST(HeadlessSession, RecordsScreensBeforeEachKeyAndHowTheRunEnded) {
  // Esc makes the body return with "never" still unread, so the script does not count as run out.
  HeadlessRun run = runHeadless("ab{Esc}never", echoUntilEsc);
  EXPECT_FALSE(run.scriptEnded);
  EXPECT_FALSE(run.programEnded);
  ASSERT_EQ(run.screens.size(), 3u);
  // A row takes 80 characters and a line end, so row 2 starts at offset 81. Screen 0 was taken
  // before the a was echoed, screen 2 after both letters.
  EXPECT_EQ(run.screens[0].substr(81, 3), "   ");
  EXPECT_EQ(run.screens[2].substr(81, 3), "ab ");
  EXPECT_EQ(screenTextAt(run.snapshots[1], 2, 1, 2), "a ");
  EXPECT_EQ(run.keysRead, (std::vector<int>{'a', 'b', keyEsc}));
  EXPECT_EQ(screenTextAt(run.lastScreen, 1, 1, 5), "ECHO ");
  EXPECT_EQ(screenTextAt(1, 1, 4), "ECHO");
  EXPECT_EQ(screenLine(2).substr(0, 3), "ab ");
}

TEST(HeadlessSession, EndsCleanlyWhenTheScriptRunsOutOrTheProgramEnds) {
  HeadlessRun ran = runHeadless("xy", echoUntilEsc);
  EXPECT_TRUE(ran.scriptEnded);
  // The third read finds no key and records no screen, hence two screens for two keys.
  EXPECT_EQ(ran.screens.size(), 2u);
  EXPECT_EQ(screenTextAt(ran.lastScreen, 2, 1, 2), "xy");

  HeadlessRun ended = runHeadless("{F1}{F2}{F1}{F5}z", echoUntilEsc);
  EXPECT_TRUE(ended.programEnded);
  EXPECT_EQ(ended.exitStatus, 4);
  EXPECT_EQ(ended.toneCount, 2);
  EXPECT_EQ(ended.printed, "page\f");
  // Afterwards the default backend is back and the printer no longer captures.
  EXPECT_THROW(backend().readKey(0), ScriptEnded);
  // With capturing over, a missing command must make the open fail; the usual command is put back
  // for later tests.
  setPrinterCommand({"qw40-no-such-print-command"});
  EXPECT_NE(printerOpen(), 0);
  setPrinterCommand({"lp"});
}

TEST(HeadlessSession, ResetsTheConsoleBeforeTheBody) {
  // Dirties the cells that the first snapshot must show as blank.
  consoleLocate(5, 5);
  consolePrint("left over");
  HeadlessRun run = runHeadless("{Esc}", [] { backend().readKey(0); });
  EXPECT_EQ(screenTextAt(run.snapshots[0], 5, 5, 9), std::string(9, ' '));
}

TEST(HeadlessSession, BadScriptFailsTheTest) {
  // The macro catches the expected failure, so this test passes only if runHeadless reports it as
  // nonfatal.
  EXPECT_NONFATAL_FAILURE(runHeadless("{Nope}", echoUntilEsc), "unknown key name {Nope}");
}

}  // namespace
