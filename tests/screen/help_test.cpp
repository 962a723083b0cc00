#include "screen/help.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/console.h"
#include "platform/keys.h"
#include "screen/painter.h"
#include "shell/shared_data.h"

namespace {

// Plays a key script and keeps what the screen showed when each key was read.
class ScriptBackend : public Backend {
 public:
  explicit ScriptBackend(std::vector<int> keys) : keys_(keys.begin(), keys.end()) {}
  void present(const ScreenBuffer&) override {}
  int readKey(int) override {
    if (keys_.empty()) throw ScriptEnded{};
    screens.push_back(consoleBuffer());
    const int key = keys_.front();
    keys_.pop_front();
    return key;
  }
  void discardTypeahead() override {}
  int shiftState() override { return 0; }
  void tone(int, double) override { ++tones; }
  ClockTime now() override { return {}; }
  void idle() override {}

  std::vector<ScreenBuffer> screens;  // before each key
  int tones = 0;

 private:
  std::deque<int> keys_;
};

constexpr int normalFg = 7, background = 0, keyFg = 12, messageFg = 15, messageBg = 1;

std::string rowText(const ScreenBuffer& screen, int row, int from, int count) {
  std::string text;
  for (int c = from; c < from + count; ++c)
    text += static_cast<char>(screen.cells[row - 1][c - 1].character);
  return text;
}

std::string rowText(int row, int from, int count) {
  return rowText(consoleBuffer(), row, from, count);
}

const std::string noMoreHelp = " No additional help available ";

class Help : public ::testing::Test {
 protected:
  void SetUp() override {
    shared.colorNormalFg = normalFg;
    shared.colorBg = background;
    shared.colorHighlightFg = 14;
    shared.colorKeyFg = keyFg;
    shared.colorMessageFg = messageFg;
    shared.colorMessageBg = messageBg;
    shared.methodTitle = {"",
                          "HELP TO SELECT METHOD",
                          "RUNOFF CURVE NUMBER COMPUTATION",
                          "TIME OF CONCENTRATION AND TRAVEL TIME",
                          "GRAPHICAL PEAK DISCHARGE METHOD",
                          "TABULAR HYDROGRAPH METHOD",
                          "STORAGE VOLUME FOR DETENTION BASINS"};
    shared.versionText = "Version 2.00";
    shared.currentMethod = 3;
    shared.message = "2";
    consoleColor(normalFg, background);
    consoleClear();
  }

  ScriptBackend& script(std::vector<int> keys) {
    auto owned = std::make_unique<ScriptBackend>(std::move(keys));
    ScriptBackend& fake = *owned;
    setBackend(std::move(owned));
    return fake;
  }
};

TEST(HelpRanges, StartPageChoosesTheLimits) {
  struct Case {
    int start, lower, upper;
  };
  const Case cases[] = {{1, 1, 6},    {2, 1, 6},    {5, 1, 6},    {9, 1, 6},    {10, 12, 16},
                        {13, 12, 16}, {19, 12, 16}, {20, 23, 29}, {24, 23, 29}, {33, 32, 38},
                        {39, 32, 38}, {43, 42, 48}, {48, 42, 48}, {50, 51, 56}, {55, 51, 56},
                        {59, 51, 56}, {60, 0, 0},   {98, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    const HelpRange range = helpRange(c.start);
    EXPECT_EQ(range.lower, c.lower);
    EXPECT_EQ(range.upper, c.upper);
  }
}

TEST_F(Help, PagingStopsAtTheLimitsOfTheStartRange) {
  struct Case {
    const char* name;
    int start;
    std::vector<int> keys;  // Esc is appended
    int lastPage;
    int limitMessages;  // how often " No additional help available " came
    int row, column;    // where the last page shows
    std::string text;
  };
  const std::string escLine = "<ESC>         Escape from the current process back to the previous";
  const Case cases[] = {
      {"menu PgUp on page 2", 2, {keyPgUp}, 2, 1, 5, 1, escLine},
      {"menu PgDn to 5 and past",
       2,
       {keyPgDn, keyPgDn, keyPgDn, keyPgDn},
       5,
       1,
       20,
       1,
       "<F10>         Not used by this method"},
      {"back and forth", 2, {keyPgDn, keyPgDn, keyPgUp}, 3, 0, 7, 1, "<RETURN,TAB>"},
      {"other keys are ignored", 3, {'x', keyF3, keyEnter, keyDown}, 3, 0, 7, 1, "<RETURN,TAB>"},
      {"limit twice, page stays", 2, {keyPgUp, keyPgUp, keyPgDn}, 3, 2, 7, 1, "<RETURN,TAB>"},
      {"start on the lower limit", 1, {}, 2, 1, 1, 1, std::string(80, ' ')},
      {"storage PgDn from 55", 55, {keyPgDn}, 55, 1, 2, 1, ""},
      {"storage PgUp from 52", 52, {keyPgUp}, 52, 1, 16, 1, "<F7>  COMPUTE"},
      {"graphical 33 to 37", 33, {keyPgDn, keyPgDn, keyPgDn, keyPgDn, keyPgDn}, 37, 1, 2, 1, ""},
      {"curve number 13 up", 13, {keyPgUp}, 13, 1, 19, 7, "IMPERV"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    consoleClear();
    std::vector<int> keys = c.keys;
    keys.push_back(keyEsc);
    ScriptBackend& fake = script(keys);
    int page = c.start;
    shared.message = "2";
    showHelp(page, "");
    EXPECT_EQ(page, c.lastPage);
    EXPECT_EQ(shared.message, "2");
    int shown = 0;
    for (const ScreenBuffer& screen : fake.screens)
      shown += rowText(screen, 24, 2, static_cast<int>(noMoreHelp.size())) == noMoreHelp;
    // The message stays until the next page is painted, so count the keys it was seen before.
    if (c.limitMessages == 0) {
      EXPECT_EQ(shown, 0);
    } else {
      EXPECT_GE(shown, 1);
    }
    EXPECT_EQ(fake.tones, c.limitMessages);
    if (!c.text.empty()) {
      EXPECT_EQ(rowText(c.row, c.column, static_cast<int>(c.text.size())), c.text);
    }
  }
}

TEST_F(Help, GeneralPagesCarryTheMenuHelpHeadingAndTheKeyLine) {
  script({keyEsc});
  int page = 4;
  showHelp(page, "");
  EXPECT_EQ(rowText(1, 1, 80),
            std::string(29, ' ') + "QW-40 MAIN MENU HELP" + std::string(19, ' ') + "Version 2.00");
  EXPECT_EQ(rowText(25, 1, 80),
            " Esc-exit help     PgUp-go to prior help screen     PgDn-go to next help screen ");
  for (int column : {2, 20, 53})
    EXPECT_EQ(consoleAttributeAt(25, column), textAttribute(keyFg, background));
  EXPECT_EQ(consoleAttributeAt(25, 5), textAttribute(normalFg, background));
}

TEST_F(Help, MethodPagesKeepTheMethodHeading) {
  script({keyEsc});
  int page = 24;  // the Tc/Tt function-key page
  showHelp(page, "");
  const std::string heading = "QW-40 TIME OF CONCENTRATION AND TRAVEL TIME";
  EXPECT_EQ(rowText(1, 18, static_cast<int>(heading.size())), heading);
}

TEST_F(Help, SelectContextAddsTheEscSelectLine) {
  struct Case {
    int page;
    const char* context;
    std::string row5;
  };
  const Case cases[] = {
      {13, "Select", "<Esc> SELECT  Switch from Land Use screens to the Subarea Selection screen"},
      {24, "Select", "<Esc> SELECT  Switch from Tc/Tt screen to Subarea Selection screen"},
      {13, "", "<Esc> ...     Return control to invoking program ..."},
      {24, "", "<Esc> ...     Return control to invoking program ..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.page << " '" << c.context << "'");
    script({keyEsc});
    int page = c.page;
    showHelp(page, c.context);
    EXPECT_EQ(rowText(5, 1, static_cast<int>(c.row5.size())), c.row5);
    if (c.page == 13) {
      EXPECT_EQ(rowText(19, 7, 6), "IMPERV");
    }
  }
}

TEST_F(Help, StartPageWithoutRangeIsRefused) {
  script({keyEsc});
  int page = 60;
  EXPECT_THROW(showHelp(page, ""), ScreenError);
}

TEST_F(Help, DialogWindowShowsItsTextAndRestoresTheCharacters) {
  struct Case {
    const char* operation;
    std::string firstLine;
    std::string fourthLine;
  };
  const Case cases[] = {
      {"LOAD", "         LOAD Help Screen", "during previous program runs.  Files "},
      {"SAVE", "           SAVE Help Screen", ".40-qualified ASCII data file.  When"},
      {"PRINT", "       PrintToDisk Help Screen", "print routine(s) to a .prn-qualified"},
      {"anything", "       PrintToDisk Help Screen", "print routine(s) to a .prn-qualified"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    // A screen of letters, highlighted, under the window.
    consoleColor(14, background);
    for (int row = 1; row <= screenRows; ++row) {
      consoleLocate(row, 1);
      consolePrint(std::string(80, static_cast<char>('A' + row % 26)));
    }
    ScreenBuffer before = consoleBuffer();
    ScriptBackend& fake = script({'x', keyEnter, keyEsc});
    shared.message = " old";
    showDialogHelp(c.operation);

    const ScreenBuffer& shown = fake.screens.front();
    EXPECT_EQ(rowText(shown, 8, 19, 43), "I\xC9" + std::string(39, '\xCD') + "\xBBI");
    EXPECT_EQ(rowText(shown, 9, 20, 2 + static_cast<int>(c.firstLine.size())),
              "\xBA " + c.firstLine);
    EXPECT_EQ(rowText(shown, 12, 21, 1 + static_cast<int>(c.fourthLine.size())),
              " " + c.fourthLine);
    EXPECT_EQ(rowText(shown, 18, 60, 1), "\xBA");
    EXPECT_EQ(rowText(shown, 19, 20, 41), "\xC8" + std::string(39, '\xCD') + "\xBC");
    EXPECT_EQ(rowText(shown, 20, 20, 1), "U");
    EXPECT_EQ(shown.cells[12][30].attribute, textAttribute(messageFg, messageBg));
    EXPECT_EQ(fake.tones, 2);  // 'x' and Enter

    for (int row = 1; row <= screenRows; ++row)
      EXPECT_EQ(rowText(row, 1, 80), rowText(before, row, 1, 80)) << "row " << row;
    EXPECT_EQ(consoleAttributeAt(10, 20), textAttribute(normalFg, background));
    EXPECT_EQ(consoleAttributeAt(10, 19), textAttribute(14, background));
    EXPECT_EQ(shared.message, "2");
  }
}

}  // namespace
