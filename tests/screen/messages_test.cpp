/*
 * Feeds scripted keys to the message line, the key reader and the prompts, then checks the screen,
 * the answers and the number of beeps. The first character of a message decides how showMessage
 * treats it, and shared.message serves both as input to the message builder and as a channel back
 * to the caller. ScreenSession takes the script of keys; its snapshots show the screen as it stood
 * while a key was awaited, which is how prompts that are gone by the end can still be checked.
 */
#include "screen/messages.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "support/screen_session.h"

namespace {

TEST(MessageLine, DisplayCodes) {
  struct Case {
    const char* text;
    const char* shown;  // row 24, columns 2-71
    int beeps;
  };
  // A leading blank shows the text with a beep, and a leading "1" shows it silently with the 1
  // turned into a blank. "2", an unknown first character and an empty text all blank the line
  // without a sound.
  const Case cases[] = {
      {" Drainage Area Missing", " Drainage Area Missing", 1},
      {"1LOAD successful ", " LOAD successful ", 0},
      {"2", "", 0},
      {"xyz", "", 0},
      {"", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ScreenSession session("");
    consoleLocate(24, 1);
    // The row is filled to its full width, so that both the columns that must be blanked and the
    // ones that must survive can be seen.
    consolePrint(std::string(80, '#'));  // an earlier message and indicator
    shared.message = "pending";
    showMessage(c.text);
    std::string expected = c.shown;
    // 70 characters are columns 2 to 71; the padding makes the comparison cover the blanks after
    // the text as well.
    expected.resize(70, ' ');
    EXPECT_EQ(ScreenSession::row(24, 2, 71), expected);
    EXPECT_EQ(ScreenSession::row(24, 72, 80), "#########");  // the indicator is left alone
    EXPECT_EQ(session.beeps(), c.beeps);
    EXPECT_EQ(shared.message, "");
    if (c.shown[0] != '\0') {
      EXPECT_EQ(consoleAttributeAt(24, 3), textAttribute(4, 7));
    }
    // The message colours must not stay current, or whatever is printed next would take them.
    EXPECT_EQ(consoleBuffer().attribute, textAttribute(7, 1));
  }
}

// A question longer than the line leaves nothing behind when the next message comes.
TEST(MessageLine, ALongMessageGoesWithTheNext) {
  ScreenSession session("");
  showMessage(" Printer error.  Correct and press (Y) to continue, any other key to cancel ");
  EXPECT_EQ(ScreenSession::row(24, 72, 77), "ancel ");
  // The question before ran to column 77, into the indicator's columns. The next message has to
  // clear that tail too, although after a message of normal length those columns are left alone.
  showMessage(" Print in progress ");
  EXPECT_EQ(ScreenSession::row(24, 2, 80), " Print in progress" + std::string(61, ' '));
  showMessage("2");
  EXPECT_EQ(ScreenSession::row(24), std::string(80, ' '));
}

TEST(MessageLine, BuildMessageTexts) {
  struct Case {
    int code;
    const char* name;  // `message` before the call
    std::string text;
  };
  // From 65 on, the function key's number is the code less 58: 65 gives F7 and 68 gives F10. The
  // literal for code 21 is split in two because the E of ENTER is a hex digit and would otherwise
  // be read as part of the escape before it.
  const Case cases[] = {
      {1, "GRAPHIC", " Please run a GRAPHIC method compute before printing "},
      {2, "", " No data has been entered - print aborted "},
      {3, "", " New data entered since last compute. Please compute before printing. "},
      {4, "", "1Press PgDn to proceed to next input screen "},
      {5, "", "1Last input screen, press a cursor/page/function key to continue "},
      {6, "return to DOS", " Press (Y) to return to DOS, any other key cancels request "},
      {7, "CURVE NUMBER", " Press (Y) to print CURVE NUMBER, any other key skips it "},
      {8, "", " Invalid insert, field full or cursor in last position - entry ignored "},
      {10, "TABULAR", "1PLEASE WAIT WHILE TABULAR IS INITIALIZED "},
      {20, " Curve Number missing", " Curve Number missing - compute aborted "},
      {21, "",
       " Invalid response, press ESC, 1-6, F1-F6, \x18\x19, or \x11\xC4\xD9"
       "ENTER "},
      {65, "", " Function key F7 is not currently defined "},
      {66, "", " Function key F8 is not currently defined "},
      {68, "", " Function key F10 is not currently defined "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    ScreenSession session("");
    shared.message = c.name;
    // messageText must leave shared.message as it found it, because buildMessage takes the same
    // name from there on the next line.
    EXPECT_EQ(messageText(c.code), c.text);
    buildMessage(c.code);
    std::string shown = c.text;
    // Whether the first character is a blank or a "1", the screen shows a blank in its place.
    shown[0] = ' ';
    EXPECT_EQ(ScreenSession::row(24, 2, 1 + static_cast<int>(shown.size())), shown);
    EXPECT_EQ(session.beeps(), c.text[0] == ' ' ? 1 : 0);
  }
}

TEST(MessageLine, BeepUsesTheConfiguredFrequency) {
  ScreenSession session("");
  shared.soundSetting = 523;
  beep();
  ASSERT_EQ(session.keys->tones().size(), 1u);
  EXPECT_EQ(session.keys->tones()[0].hz, 523);
  EXPECT_DOUBLE_EQ(session.keys->tones()[0].ticks, 0.7);
}

TEST(Keyboard, PollKeyShowsTheNumCapsIndicator) {
  struct Case {
    int bits;
    const char* text;        // row 24, columns 72-79
    const char* foreground;  // their colours
    const char* background;
  };
  // The colour strings hold one hex digit per cell. For NUM alone the last three cells are 4 on 7
  // and the rest 7 on 1; the CAPS colours also cover the blank after the word, five cells in all.
  const Case cases[] = {
      {0, "        ", "77777777", "11111111"},
      {shiftNumLock, "     NUM", "77777444", "11111777"},
      {shiftCapsLock, "CAPS    ", "44444777", "77777111"},
      {shiftNumLock | shiftCapsLock, "CAPS NUM", "44444444", "77777777"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ScreenSession session("a");
    session.keys->setShiftState(c.bits);
    consoleLocate(24, 72);
    // Old characters in the indicator's columns show that the poll blanks them when neither lock
    // is on.
    consolePrint("XXXXXXXX");
    consoleLocate(5, 9);
    consoleColor(15, 1);
    EXPECT_EQ(pollKey(), 'a');
    const ScreenBuffer& seen = session.keys->snapshots().at(0);
    EXPECT_EQ(screenRowText(seen, 24).substr(71, 8), c.text);
    // The grids hold 81 characters per row, 80 cells and a separator, so row 24, column 72 is at
    // 23 * 81 + 71 = 1934.
    EXPECT_EQ(foregroundGrid(seen).substr(23 * 81 + 71, 8), c.foreground);
    EXPECT_EQ(backgroundGrid(seen).substr(23 * 81 + 71, 8), c.background);
    // The caller's text position and colour survive the poll.
    EXPECT_EQ(consoleBuffer().cursorRow, 5);
    EXPECT_EQ(consoleBuffer().cursorColumn, 9);
    EXPECT_EQ(consoleBuffer().attribute, textAttribute(15, 1));
  }
}

TEST(Keyboard, PollKeyReturnsExtendedKeysAsNegativeScanCodes) {
  ScreenSession session("{F10}{Home}{ShiftTab}\xE1");
  EXPECT_EQ(pollKey(), -68);
  EXPECT_EQ(pollKey(), -71);
  EXPECT_EQ(pollKey(), -15);
  // A character above 127 must come back as 225 and not as a negative number, which would look
  // like an extended key.
  EXPECT_EQ(pollKey(), 0xE1);
}

TEST(Keyboard, F1OpensTheDialogHelpOnlyWhileADialogRuns) {
  {
    ScreenSession session("{F1}{Esc}x");
    // With a dialog running, pollKey deals with F1 itself: Esc closes the help and the caller
    // first sees the x. Without one, F1 is returned like any other key.
    shared.dialogHelpEnabled = true;
    shared.dialogMode = "SAVE";
    EXPECT_EQ(pollKey(), 'x');
  }
  {
    ScreenSession session("{F1}{Esc}x");
    EXPECT_EQ(pollKey(), keyF1);
  }
}

TEST(Keyboard, DelayWaitsForTheGivenNumberOfSecondChanges) {
  for (int seconds : {1, 3, 5}) {
    ScreenSession session("");
    delaySeconds(seconds);
    // The wait counts changes of the second, and the first change may come at once if the wait
    // starts late in a second. A delay of 3 may therefore last anything from just over 2 to about
    // 3 seconds.
    EXPECT_GT(session.keys->elapsedSeconds(), seconds - 1);
    EXPECT_LE(session.keys->elapsedSeconds(), seconds + 0.1);
  }
}

TEST(Keyboard, WaitKeyUpper) {
  struct Case {
    int mode;
    const char* script;
    std::string answer;
    int beeps;
  };
  // Mode 0 takes any of these keys, while mode 1 beeps at everything but Y, N and Esc; in the last
  // script a, b, Enter and F1 give the four beeps. An extended key is answered as a zero character
  // followed by its scan code, so the answers are std::string, since a plain literal would end at
  // the zero.
  const Case cases[] = {
      {0, "y", "Y", 0},
      {0, "7", "7", 0},
      {0, "{F3}", std::string(1, '\0') + static_cast<char>(61), 0},
      {1, "n", "N", 0},
      {1, "Y", "Y", 0},
      {1, "{Esc}", "\x1b", 0},
      {1, "ab{Enter}{F1}y", "Y", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    ScreenSession session(c.script);
    EXPECT_EQ(waitKeyUpper(c.mode), c.answer);
    EXPECT_EQ(session.beeps(), c.beeps);
  }
}

TEST(Prompts, ReadPromptLine) {
  struct Case {
    const char* allowed;
    int length;
    const char* script;
    const char* text;
    int answer;
    int beeps;
    const char* shown;  // row 10 from column 20, after the input
  };
  // With length 1 the first allowed character ends the input and is itself the answer; longer
  // fields wait for Enter or Esc, and Esc drops what was typed. Letters match the allowed set in
  // either case but keep their own. In the "cdef" script the field is full after acde, so f is
  // refused with the one beep.
  const Case cases[] = {
      {"YN", 1, "y", "y", 'y', 0, "y "},
      {"YN", 1, "xN", "N", 'N', 1, "N "},
      {"YN", 1, "{Esc}", "", keyEsc, 0, "  "},
      {"YN", 1, "{Enter}", "", keyEnter, 0, "  "},
      {"YN", 1, "{Backspace}{Left}n", "n", 'n', 2, "n "},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ.\\", 4, "ab{Backspace}cdef{Enter}", "acde", keyEnter, 1,
       "acde "},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ.\\", 4, "abc{Esc}", "", keyEsc, 0, "     "},
      {"0123456789", 3, "1a2{F1}3{Enter}", "123", keyEnter, 2, "123 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    ScreenSession session(c.script);
    int answer = 0;
    EXPECT_EQ(readPromptLine(c.allowed, 10, 20, c.length, 7, 1, 14, "", answer), c.text);
    EXPECT_EQ(answer, c.answer);
    EXPECT_EQ(session.beeps(), c.beeps);
    // One cell more than the text is compared, which shows that the underscore has been wiped at
    // the end.
    EXPECT_EQ(ScreenSession::row(10, 20, 19 + static_cast<int>(std::string(c.shown).size())),
              c.shown);
  }
}

TEST(Prompts, ReadPromptLineDrawsABlinkingUnderscoreAfterTheText) {
  ScreenSession session("ab{Enter}");
  int answer = 0;
  EXPECT_EQ(readPromptLine("AB", 3, 5, 6, 7, 1, 14, "C:", answer), "C:ab");
  // Snapshot 1 is the screen while the second key was awaited, so a is in place and b is not. The
  // preset "C:" stays although neither of its characters is in the allowed set.
  const ScreenBuffer& beforeB = session.keys->snapshots().at(1);
  EXPECT_EQ(screenRowText(beforeB, 3).substr(4, 8), "C:a_    ");
  EXPECT_EQ(foregroundGrid(beforeB).substr(2 * 81 + 4, 4), "EEEE");
  EXPECT_EQ(backgroundGrid(beforeB).substr(2 * 81 + 4, 4), "111B");  // the "_" blinks
}

TEST(Prompts, ConfirmDos) {
  {
    ScreenSession session("n");
    confirmDos();
    EXPECT_EQ(screenRowText(session.keys->snapshots().at(0), 24).substr(1, 59),
              " Press (Y) to return to DOS, any other key cancels request ");
  }
  for (const char* yes : {"y", "Y"}) {
    ScreenSession session(yes);
    consolePrint("something");
    // The end of the program arrives as an exception, so the test can catch it and still look at
    // the screen that was left behind.
    try {
      confirmDos();
      ADD_FAILURE() << "the program went on";
    } catch (const ProgramExit& exit) {
      EXPECT_EQ(exit.status, 0);
    }
    EXPECT_EQ(ScreenSession::row(1), std::string(80, ' '));
  }
}

TEST(Prompts, ConfirmZeroTakesOnlyYNOrEsc) {
  struct Case {
    const char* script;
    const char* message;
    int beeps;  // the question's own beep included
  };
  // A yes leaves "reinit" in shared.message as the signal to the caller, and the other answers
  // leave it empty. In the last script the question's beep and the refused x, 1 and Enter make
  // four.
  const Case cases[] = {
      {"y", "reinit", 1}, {"N", "", 1}, {"{Esc}", "", 1}, {"x1{Enter}Y", "reinit", 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    ScreenSession session(c.script);
    confirmZero();
    EXPECT_EQ(shared.message, c.message);
    EXPECT_EQ(session.beeps(), c.beeps);
    const std::string question =
        " FULL system initialization requested - ARE YOU SURE? (Y-yes N-no) ";
    EXPECT_EQ(screenRowText(session.keys->snapshots().at(0), 24).substr(1, question.size()),
              question);
  }
}

TEST(Prompts, CheckSubareaNameIgnoresCaseAndTheCurrentSlot) {
  struct Case {
    const char* name;
    int result;
  };
  const Case cases[] = {
      {"north", 1},  // slot 1 holds NORTH
      {"South", 1},  // slot 10
      {"EAST", 0},   // the current slot's own name
      {"WEST", 0},   // only slot 11, which is not a subarea of a watershed
      {"Creek", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenSession session("");
    shared.subareaName[1] = "NORTH";
    shared.subareaName[10] = "south";
    shared.subareaName[3] = "east";
    shared.subareaName[11] = "WEST";
    shared.currentSubarea = 3;
    EXPECT_EQ(checkSubareaName(c.name), c.result);
    // An accepted name goes into the current slot as typed, so EAST replaces east; a refused one
    // leaves the slot as it was.
    EXPECT_EQ(shared.subareaName[3], c.result == 0 ? c.name : "east");
    const std::string refused = " Subarea name has already been used - entry ignored ";
    // Comparing both sides as truth values also catches a refusal message that appears for an
    // accepted name.
    EXPECT_EQ(ScreenSession::row(24, 2, 53) == refused, c.result == 1);
    EXPECT_EQ(session.beeps(), c.result);
  }
}

}  // namespace
