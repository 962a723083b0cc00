#include "shell/program.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/procedure_form.h"
#include "support/binary_run.h"
#include "support/shell_session.h"
#include "support/test_colours.h"

namespace {

TEST(Program, TitleScreenThenTheMenu) {
  ShellSession session;
  shared.graphicState = 2;  // start-up builds the record anew
  const HeadlessRun run = runHeadless("{F9}", runProgram);
  ASSERT_TRUE(run.scriptEnded);
  ASSERT_EQ(run.snapshots.size(), 1u);
  const ScreenBuffer& title = run.snapshots[0];
  EXPECT_EQ(screenTextAt(title, 1, 1, 2), "\xC9\xCD");
  EXPECT_EQ(screenTextAt(title, 25, 79, 2), "\xCD\xBC");
  EXPECT_EQ(screenTextAt(title, 2, 38, 5), "QW-40");
  EXPECT_EQ(screenTextAt(title, 3, 22, 36), "URBAN WATERSHED STORMWATER HYDROLOGY");
  EXPECT_EQ(screenTextAt(title, 4, 34, 12), "Version 2.00");
  EXPECT_EQ(screenTextAt(title, 8, 15, 52),
            std::string(20, '-') + " DISCLAIMER " + std::string(20, '-'));
  const char* disclaimer[] = {
      "Although QW40 has been tested by its developers, NO",
      "warranty, expressed or implied, is made as to the",
      "accuracy and functioning of the program and related",
      "program material nor shall the fact of distribution",
      "constitute any such warranty, and NO responsibility",
      "is assumed by the developers in connection therewith.",
  };
  for (int k = 0; k < 6; ++k) {
    const std::string line = disclaimer[k];
    EXPECT_EQ(screenTextAt(title, 10 + k, 15, static_cast<int>(line.size())), line);
  }
  EXPECT_EQ(screenTextAt(title, 20, 24, 33), "--- Press any key to continue ---");
  EXPECT_EQ(attributeAt(title, 20, 24), 0x1E);  // key colour 14 on 1
  EXPECT_EQ(attributeAt(title, 10, 15), 0x17);
  // Any key, even one without a meaning, leads to the menu of a fresh record.
  EXPECT_EQ(screenTextAt(run.lastScreen, 19, 22, 13), "SELECTION = 1");
  EXPECT_EQ(messageLine(run.lastScreen), "");
  EXPECT_EQ(shared.graphicState, 0);
  EXPECT_EQ(shared.returnLabel, "Menu");
}

// The identification fields of a method's first screen reach the county look-up, which
// finds the bundled COUNTY.VA on D: after the State is typed behind the County.
TEST(Program, CountyTypedOnAMethodScreenFillsTheStorms) {
  ShellSession session;
  session.drive.write(
      "QW40.CFG", std::string(testColours::configRecord) + "Device                       ED\r\n");
  const HeadlessRun run =
      runHeadless(" 4{Enter}{PgDn}{Tab}{Tab}{Tab}fairfax{Tab}VA{Tab}", runProgram);
  ASSERT_TRUE(run.scriptEnded);
  EXPECT_EQ(shared.identData[4], "fairfax");
  EXPECT_EQ(shared.identData[5], "VA");
  ASSERT_EQ(shared.countyFreqCount, 6);
  EXPECT_EQ(shared.stormFrequency[6], "100");
  EXPECT_EQ(shared.stormRain[1], "3.2");
  EXPECT_EQ(shared.rain2yrDefault, "3.2");
  EXPECT_EQ(messageLine(run.lastScreen), "");
}

// The procedures know no other procedure: the program installs the hand-overs of F9 and
// F10 at start-up, even when none were installed before.
TEST(Program, InstallsTheHandOversOfTheProcedures) {
  ShellSession session;
  setHandOverProcedures({});
  const HeadlessRun run = runHeadless(" 5{Enter}{PgDn}{PgDn}{F9}", runProgram);
  ASSERT_TRUE(run.scriptEnded);
  EXPECT_EQ(shared.returnLabel, "Tabular");
  EXPECT_EQ(messageLine(run.lastScreen).find("not currently defined"), std::string::npos);
}

TEST(Program, DateTypedAgainAfterARefusal) {
  struct Case {
    const char* what;
    const char* keys;  // typed into the emptied Date field of the graphical screen 1
    const char* shown;
    const char* stored;
  };
  const Case cases[] = {
      // Was an uncaught out_of_range that ended the program.
      {"inserting after a refused year", "06-15{Tab}{Ins}9", "906-15\xFA\xFA", "06-15-94"},
      {"overtyping after a refused year", "06-15{Tab}9", "96-15\xFA\xFA\xFA", "06-15-94"},
      {"the whole date typed again", "02-29-89{Tab}06-15-95{Tab}", "06-15-95", "06-15-95"},
      {"a year of this century", "12-24-26{Tab}", "12-24-26", "12-24-26"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShellSession session;
    const std::string emptied = "{Del}{Del}{Del}{Del}{Del}{Del}{Del}{Del}";
    HeadlessRun run;
    ASSERT_NO_THROW(run = runHeadless(" 4{Enter}{PgDn}{Tab}" + emptied + c.keys, runProgram));
    EXPECT_TRUE(run.scriptEnded);
    EXPECT_EQ(screenTextAt(run.lastScreen, 3, 71, 8), c.shown);
    EXPECT_EQ(shared.identData[2], c.stored);
  }
}

// The text of snapshot n (1-based) of a screens file: the 25 lines before "--- key n: ".
std::string snapshot(const std::string& screens, int n) {
  const std::string marker = "--- key " + std::to_string(n) + ": ";
  const size_t end = screens.find(marker);
  if (end == std::string::npos) return "";
  size_t start = 0;
  if (n > 1) {
    const size_t previous = screens.find("--- key " + std::to_string(n - 1) + ": ");
    start = screens.find('\n', previous) + 1;
  }
  return screens.substr(start, end - start);
}

TEST(ProgramBinary, TitleThenMenuThenEscYes) {
  TempDrive directory;
  directory.write("qw40.cfg", std::string(testColours::configRecord) +
                                  "Device                       C\r\n"
                                  "Sound Generator              440\r\n");
  const std::string keys = directory.write("session.keys", " {Esc}Y");
  const BinaryRun run = runBinary(
      {"--headless", "--keys", keys, "--screens", directory.path() + "/screens.txt"}, directory);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::string screens = directory.read("screens.txt");
  EXPECT_NE(snapshot(screens, 1).find("--- Press any key to continue ---"), std::string::npos)
      << screens;
  EXPECT_NE(snapshot(screens, 2).find("SELECTION = 1"), std::string::npos) << screens;
  EXPECT_NE(snapshot(screens, 2).find("6 = STORAGE VOLUME FOR DETENTION BASINS"),
            std::string::npos);
  EXPECT_NE(
      snapshot(screens, 3).find(" Verify a return to DOS by pressing (Y), any other key to cancel"),
      std::string::npos)
      << screens;
  EXPECT_EQ(screens.find("--- key 4: "), std::string::npos);
  // The program cleared the screen as it ended.
  EXPECT_EQ(run.out.find_first_not_of(" \n"), std::string::npos) << run.out;
}

}  // namespace
