/*
 * Runs small programs on scripted keys without a terminal, through the command that writes their
 * screens to files and through the session runner directly. The programs poll for keys and stop in
 * one of three ways: by throwing, by calling endProgram, or when a poll finds the script used up.
 * The tests check what is left behind in each case.
 */
#include "platform/headless_command.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "platform/console.h"
#include "platform/headless_session.h"
#include "platform/keys.h"
#include "screen/messages.h"
#include "support/temp_drive.h"

namespace {

// Shows a word, reads two keys, then fails as an internal error would.
void failsAfterTwoKeys() {
  consolePrintAt(1, 1, "before");
  pollKey();
  consolePrintAt(1, 1, "middle");
  pollKey();
  // The two blanks cover the end of "middle", which was drawn at the same place.
  consolePrintAt(1, 1, "last  ");
  throw std::out_of_range("broken");
}

std::string fileText(std::FILE* file) {
  // The file has just been written, so its position must go back to the start before anything can
  // be read.
  std::rewind(file);
  std::string text;
  // An int holds EOF apart from a byte of value 0xFF; a char could not.
  for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
  return text;
}

TEST(HeadlessCommand, AFailingProgramStillLeavesItsScreens) {
  TempDrive drive;
  CommandLine line;
  line.headless = true;
  line.keysFile = drive.write("keys", "ab");
  line.screensFile = drive.path() + "/screens";
  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(runHeadlessCommand(line, failsAfterTwoKeys, out), 1);
  const std::string screens = drive.read("screens");
  EXPECT_EQ(screens.find("before"), 0u);
  // A key's line follows the screen it was read on, and the next screen comes after it.
  EXPECT_NE(screens.find("--- key 1: a\nmiddle"), std::string::npos);
  EXPECT_NE(screens.find("--- key 2: b\n"), std::string::npos);
  // The screen at the moment of the throw goes to out, without its trailing blanks. rfind with
  // position 0 tests only the start of the text.
  EXPECT_EQ(fileText(out).rfind("last\n", 0), 0u);
  std::fclose(out);
}

TEST(HeadlessSession, AnObservedSessionKeepsNoScreenPerKey) {
  int seen = 0;
  const HeadlessOutcome outcome = runHeadlessSession(
      std::vector<int>(1000, 'x'),
      [] {
        // Nothing in the loop ends it: the poll after the thousandth key does, when the script is
        // used up.
        for (;;) pollKey();
      },
      0, true,
      [&seen](const ScreenBuffer&, int key) {
        EXPECT_EQ(key, 'x');
        ++seen;
      });
  EXPECT_TRUE(outcome.scriptEnded);
  EXPECT_EQ(seen, 1000);
  EXPECT_TRUE(outcome.snapshots.empty());
  EXPECT_TRUE(outcome.keysRead.empty());
}

// Keys are taken from their source only as the program reads them.
TEST(HeadlessSession, KeysAreTakenFromTheirSourceOnlyWhenRead) {
  long asked = 0;
  // This source never runs dry, so the program has to end itself; a runner that read ahead would
  // push asked past 3.
  const HeadlessOutcome outcome = runHeadlessSession(
      KeySource([&asked](int& key) {
        ++asked;
        key = 'x';
        return true;
      }),
      [] {
        for (int i = 0; i < 3; ++i) pollKey();
        endProgram(0);
      },
      0, true, [](const ScreenBuffer&, int) {});
  EXPECT_TRUE(outcome.programEnded);
  EXPECT_EQ(asked, 3);
}

}  // namespace
