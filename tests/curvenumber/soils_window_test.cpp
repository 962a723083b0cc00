/*
 * Checks how the soils table is read into lines and a notice, and how its window pages through
 * them and gives the screen back. The reading tests put text on a scratch drive E: and look at the
 * SoilsFile that comes back. The window tests write the file first, run the window on a script of
 * keys and look at the recorded screens. Snapshot n is taken when key n, counted from 0, is read,
 * so it shows what the keys before it did.
 */
#include "curvenumber/soils_window.h"

#include <gtest/gtest.h>

#include <string>

#include "support/drive_list.h"
#include "support/screen_session.h"
#include "support/shell_session.h"
#include "support/temp_drive.h"

// SOILS.TYP in the window of the land-use pages.

namespace {

// A soils file that says count and holds lines soil lines "   Soil i ... B".
std::string soilsFile(int count, int lines) {
  // The count and the number of lines are independent, so a test can write a count that its lines
  // do not bear out.
  std::string text = std::to_string(count) + "\r\n";
  for (int i = 1; i <= lines; ++i) {
    std::string line = "   Soil " + std::to_string(i);
    // B becomes character 28 of the line; the window's text begins at column 47, so B stands in
    // column 74, under the HSG heading.
    line.resize(27, ' ');
    text += line + "B\r\n";
  }
  return text;
}

struct SoilsWindowTest : testing::Test {
  TempDrive drive{'E'};

  SoilsFile read(const std::string& content) const {
    drive.write("SOILS.TYP", content);
    InputFile file;
    // EXPECT rather than ASSERT: an ASSERT returns without a value and does not compile in a
    // function that returns one.
    EXPECT_EQ(openInput("E:SOILS.TYP", file), 0);
    return readSoilsFile(file);
  }
};

void window() { showSoilsWindow(); }

// A screen under the window to be restored.
void windowOverText() {
  // Row 5 is filled with 'f' and row 7 with 'h', so text put back on the wrong row would show.
  for (int row = 1; row <= 23; ++row)
    consolePrintAt(row, 1, std::string(80, static_cast<char>('a' + row % 26)));
  showSoilsWindow();
}

TEST_F(SoilsWindowTest, ReadingTheFile) {
  struct Case {
    const char* what;
    std::string content;
    std::size_t lines;
    const char* notice;
    bool failed;
  };
  // A count above 100 is no failure: the first 100 lines are kept and the notice gives the full
  // count. A count larger than the lines fails and keeps none of those already read, while a count
  // of 0 is a valid empty table.
  const Case cases[] = {
      {"a hundred", soilsFile(100, 100), 100, "", false},
      {"more than a hundred", soilsFile(101, 101), 100,
       " Soils File contains 101 entries, first 100 soils displayed ", false},
      {"count larger than the lines", soilsFile(12, 11), 0, "", true},
      {"count that is no number", "many\r\nSoil\r\n", 0, "", true},
      {"no soils", "0\r\n", 0, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SoilsFile soils = read(c.content);
    EXPECT_EQ(soils.lines.size(), c.lines);
    EXPECT_EQ(soils.notice, c.notice);
    EXPECT_EQ(soils.readFailed, c.failed);
  }
}

TEST_F(SoilsWindowTest, LinesAreCutOrPaddedToThirtyCharacters) {
  const SoilsFile soils = read("2\r\nshort\r\n" + std::string(35, 'x') + "\r\n");
  ASSERT_EQ(soils.lines.size(), 2u);
  EXPECT_EQ(soils.lines[0], "short" + std::string(25, ' '));
  EXPECT_EQ(soils.lines[1], std::string(30, 'x'));
}

TEST_F(SoilsWindowTest, PagesTenLinesAndRestoresTheScreen) {
  ScreenSession session("");
  useDriveList("E");
  drive.write("SOILS.TYP", soilsFile(101, 101));
  // The window returns at Esc, so the script must not run out first; each of the eight blanks is
  // refused with its own beep.
  const HeadlessRun run =
      runHeadless("{PgUp}{PgDn}{PgDn}x{PgUp}{End}" + std::string(8, ' ') + "{Esc}", windowOverText);
  ASSERT_FALSE(run.scriptEnded);
  const std::vector<ScreenBuffer>& at = run.snapshots;
  // First page: the frame, the headings, lines 1-10 and the notice.
  EXPECT_EQ(screenTextAt(at[0], 5, 56, 13), " Soils Table ");
  EXPECT_EQ(screenTextAt(at[0], 6, 50, 9), "Soil Name");
  EXPECT_EQ(screenTextAt(at[0], 6, 74, 3), "HSG");
  EXPECT_EQ(screenTextAt(at[0], 7, 47, 30), "   Soil 1                  B  ");
  EXPECT_EQ(screenTextAt(at[0], 16, 47, 30), "   Soil 10                 B  ");
  EXPECT_EQ(screenTextAt(at[0], 17, 48, 29), " PgUp/PgDn-display, Esc-Exit ");
  EXPECT_EQ(messageLine(at[0]), " Soils File contains 101 entries, first 100 soils displayed");
  // PgUp on the first page beeps and changes nothing; PgDn shows 11-20, then 21-30.
  EXPECT_EQ(screenTextAt(at[1], 7, 47, 12), "   Soil 1   ");
  EXPECT_EQ(screenTextAt(at[2], 7, 47, 12), "   Soil 11  ");
  EXPECT_EQ(screenTextAt(at[3], 16, 47, 12), "   Soil 30  ");
  EXPECT_EQ(screenTextAt(at[5], 7, 47, 12), "   Soil 11  ");  // after x (beep) and PgUp
  EXPECT_EQ(run.toneCount, 1 + 1 + 1 + 1 + 8);  // the notice, PgUp, x, End, the blanks
  // Esc: the characters under the window come back.
  const ScreenBuffer& last = run.lastScreen;
  for (int row = 5; row <= 17; ++row)
    EXPECT_EQ(screenTextAt(last, row, 45, 35), std::string(35, static_cast<char>('a' + row % 26)));
  EXPECT_EQ(messageLine(last), "");
}

TEST_F(SoilsWindowTest, LastPageHoldsLineHundred) {
  ScreenSession session("");
  useDriveList("E");
  drive.write("SOILS.TYP", soilsFile(100, 100));
  std::string keys;
  for (int i = 0; i < 10; ++i) keys += "{PgDn}";
  const HeadlessRun run = runHeadless(keys + "{Esc}", window);
  EXPECT_EQ(messageLine(run.snapshots[0]), "");
  EXPECT_EQ(screenTextAt(run.snapshots[9], 7, 47, 12), "   Soil 91  ");
  EXPECT_EQ(screenTextAt(run.snapshots[9], 16, 47, 12), "   Soil 100 ");
  EXPECT_EQ(screenTextAt(run.snapshots[10], 16, 47, 12), "   Soil 100 ");
  EXPECT_EQ(run.toneCount, 1);  // the tenth PgDn
}

TEST_F(SoilsWindowTest, ShortLastPageAndMissingOrInvalidFiles) {
  {
    ScreenSession session("");
    useDriveList("E");
    drive.write("SOILS.TYP", soilsFile(12, 12));
    const HeadlessRun run = runHeadless("{PgDn}{Esc}", window);
    EXPECT_EQ(screenTextAt(run.snapshots[1], 8, 47, 12), "   Soil 12  ");
    EXPECT_EQ(screenTextAt(run.snapshots[1], 9, 47, 30), std::string(30, ' '));
  }
  {
    ScreenSession session("");
    useDriveList("E");
    // The file promises 20 lines and holds 3: instead of a table the user gets a message, and a
    // single key ends it.
    drive.write("SOILS.TYP", soilsFile(20, 3));
    const HeadlessRun run = runHeadless("x", windowOverText);
    ASSERT_EQ(run.keysRead.size(), 1u);
    EXPECT_EQ(messageLine(run.snapshots[0]), " Invalid file format,  press any key to continue");
    EXPECT_EQ(screenTextAt(run.lastScreen, 7, 45, 35), std::string(35, 'h'));
  }
  {
    // The scratch drive F: is empty; it is the last block, since its end resets the drives.
    ScreenSession session("");
    useDriveList("F");
    TempDrive other{'F'};
    const HeadlessRun run = runHeadless("yn", windowOverText);
    ASSERT_FALSE(run.scriptEnded);
    ASSERT_EQ(run.keysRead.size(), 2u);  // Y looked again
    EXPECT_EQ(messageLine(run.snapshots[1]), " Soils File missing.  Retry(Y/N)?");
    EXPECT_EQ(messageLine(run.lastScreen), " Load of Soils-Type File failed");
    EXPECT_EQ(screenTextAt(run.lastScreen, 5, 45, 35), std::string(35, 'f'));
  }
}

}  // namespace
