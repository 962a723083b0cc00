/*
 * Runs the headless console backend on scripted keys and checks what it keeps: a screen per key
 * read, the tones, a settable shift state and a clock of its own. Console calls made while a
 * session is alive draw on the screen it copies, so the order of drawing and reading decides what
 * a snapshot holds. The later tests need no session: they check the calendar arithmetic and the
 * text dumps of a screen buffer filled by hand.
 */
#include "platform/headless_backend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "platform/console.h"
#include "platform/keys.h"
#include "platform/screen_text.h"

namespace {

TEST(HeadlessBackend, SnapshotsTheScreenBeforeEachKeyAndEndsWithTheScript) {
  HeadlessBackend session({'a', keyF1});
  consoleColor(7, 0);
  consoleClear();
  consolePrint("first");
  // The copy is taken before the key is handed out, so snapshot 0 holds "first" and what is drawn
  // next shows only in snapshot 1.
  EXPECT_EQ(session.readKey(0), 'a');
  consoleLocate(1, 1);
  consolePrint("second");
  EXPECT_EQ(session.readKey(100), keyF1);
  // Drawn after the last scripted key: the two reads that throw add neither a snapshot nor a read
  // key, so both counts stay at 2.
  consolePrint("!");
  EXPECT_THROW(session.readKey(0), ScriptEnded);
  EXPECT_THROW(session.readKey(0), ScriptEnded);
  ASSERT_EQ(session.snapshots().size(), 2u);
  EXPECT_EQ(screenRowText(session.snapshots()[0], 1).substr(0, 7), "first  ");
  EXPECT_EQ(screenRowText(session.snapshots()[1], 1).substr(0, 7), "second ");
  EXPECT_EQ(session.keysRead(), 2);
}

TEST(HeadlessBackend, FakeClockMovesOnlyByIdleAndTones) {
  HeadlessBackend session(std::vector<int>{});
  ClockTime start = session.now();
  EXPECT_EQ(start.year, 1994);
  EXPECT_EQ(start.month, 6);
  EXPECT_EQ(start.day, 15);
  EXPECT_EQ(start.hour, 10);
  EXPECT_EQ(start.second, 0);
  // 18 ticks are just under a second, the 19th passes it.
  for (int i = 0; i < 18; ++i) session.idle();
  EXPECT_EQ(session.now().second, 0);
  session.idle();
  EXPECT_EQ(session.now().second, 1);
  // The ticks add up across idle and tones: 19 + 0.7 + 36.4 = 56.1 ticks, which at 18.2 a second
  // is about 3.08 seconds.
  session.tone(800, 0.7);
  session.tone(440, 18.2 * 2);
  EXPECT_EQ(session.now().second, 3);
  ASSERT_EQ(session.tones().size(), 2u);
  EXPECT_EQ(session.tones()[0].hz, 800);
  EXPECT_DOUBLE_EQ(session.tones()[0].ticks, 0.7);
}

TEST(HeadlessBackend, ShiftStateIsWhatTheTestSets) {
  HeadlessBackend session(std::vector<int>{});
  EXPECT_EQ(session.shiftState(), 0);
  session.setShiftState(shiftNumLock | shiftCapsLock);
  EXPECT_EQ(session.shiftState(), shiftNumLock | shiftCapsLock);
}

TEST(HeadlessClock, AddSecondsCarriesIntoTheCalendar) {
  struct Case {
    ClockTime start;
    long seconds;
    ClockTime expected;
  };
  // The same 86400 seconds lead to 29 February in 1996 but to 1 March in 1900, which is divisible
  // by 100 and not by 400. The 25 hours from 23:00 cross two midnights and a year end.
  const Case cases[] = {
      {{1994, 6, 15, 10, 0, 0}, 59, {1994, 6, 15, 10, 0, 59}},
      {{1994, 6, 15, 10, 59, 30}, 45, {1994, 6, 15, 11, 0, 15}},
      {{1994, 6, 30, 23, 59, 59}, 1, {1994, 7, 1, 0, 0, 0}},
      {{1996, 2, 28, 12, 0, 0}, 86400, {1996, 2, 29, 12, 0, 0}},
      {{1900, 2, 28, 12, 0, 0}, 86400, {1900, 3, 1, 12, 0, 0}},
      {{1999, 12, 31, 23, 0, 0}, 3600 * 25, {2000, 1, 2, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const ClockTime t = addSeconds(c.start, c.seconds);
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((std::array<int, 6>{t.year, t.month, t.day, t.hour, t.minute, t.second}),
              (std::array<int, 6>{c.expected.year, c.expected.month, c.expected.day,
                                  c.expected.hour, c.expected.minute, c.expected.second}))
        << c.seconds;
  }
}

TEST(ScreenText, GridsShowCharactersColoursAndBlink) {
  ScreenBuffer screen;
  screen.cells[0][0] = Cell{'Q', textAttribute(14, 1)};
  // 16 + 15 is a blinking 15. The foreground grid shows it as plain F; the blink shows in the
  // background grid, where 4 becomes E.
  screen.cells[0][1] = Cell{0xFA, textAttribute(16 + 15, 4)};
  screen.cells[24][79] = Cell{'z', textAttribute(0, 7)};
  const std::string text = screenText(screen);
  // Each of the 25 rows is 80 cells and a newline, so row r, counted from 0, starts at r * 81.
  ASSERT_EQ(text.size(), 25u * 81u);
  EXPECT_EQ(text.substr(0, 3), "Q\xFA ");
  EXPECT_EQ(text.substr(24 * 81, 81), std::string(79, ' ') + "z\n");
  EXPECT_EQ(foregroundGrid(screen).substr(0, 3), "EF7");
  EXPECT_EQ(backgroundGrid(screen).substr(0, 3), "1E0");
  EXPECT_EQ(backgroundGrid(screen).substr(24 * 81 + 79, 2), "7\n");
  EXPECT_EQ(screenRowText(screen, 25), std::string(79, ' ') + "z");
  // Rows count from 1 to 25 here, unlike the cells array; a row outside that range gives an empty
  // text.
  EXPECT_EQ(screenRowText(screen, 0), "");
  EXPECT_EQ(screenRowText(screen, 26), "");
}

TEST(ScreenText, Utf8TextShowsGlyphsAndDropsTrailingBlanks) {
  ScreenBuffer screen;
  screen.cells[0][0] = Cell{0xC9, 0x07};  // double box corner
  screen.cells[0][1] = Cell{'A', 0x07};
  screen.cells[1][3] = Cell{0xFA, 0x07};  // centred dot
  const std::string text = screenTextUtf8(screen);
  // Twelve bytes, not characters: the corner takes three in UTF-8 and the dot two.
  EXPECT_EQ(text.substr(0, 12), "\u2554A\n   \u00b7\n\n");
  // Rows that are wholly blank still keep their newline.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 25);
}

}  // namespace
