/*
 * Checks what startSharedData puts into the global shared record: fixed texts and defaults,
 * today's date and the settings read from the configuration file. InitSession prepares what that
 * call depends on, namely a backend with a known clock, a command tail naming the file, and the
 * file itself on a temporary drive. It therefore has to exist before startSharedData runs. The
 * last test calls it a second time to show that nothing entered in between survives.
 */
#include "record/shared_data.h"

#include <gtest/gtest.h>

#include "platform/backend.h"
#include "platform/headless_backend.h"
#include "shell/program.h"
#include "support/temp_drive.h"
#include "support/test_colours.h"

namespace {

// A headless session whose clock stands at a chosen date.
class DatedBackend : public HeadlessBackend {
 public:
  explicit DatedBackend(ClockTime when) : HeadlessBackend(std::vector<int>{}), when_(when) {}
  ClockTime now() override { return when_; }

 private:
  ClockTime when_;
};

// The drive is a member, so it exists before the constructor body writes the configuration to it
// and is destroyed only after the destructor body has cleared the command tail and the backend.
// Its letter E matches the path in the command tail.
struct InitSession {
  TempDrive drive{'E'};
  explicit InitSession(ClockTime when = headlessStartTime) {
    setBackend(std::make_unique<DatedBackend>(when));
    setCommandTail("E:QW40.CFG");
    drive.write("QW40.CFG", std::string(testColours::configRecord) +
                                "Device                       cd\r\n"
                                "Sound Generator              330\r\n");
  }
  ~InitSession() {
    setCommandTail("");
    setBackend(nullptr);
  }
};

TEST(SharedData, InitialValues) {
  InitSession session;
  startSharedData();
  EXPECT_EQ(shared.methodTitle[1], "HELP TO SELECT METHOD");
  EXPECT_EQ(shared.methodTitle[5], "TABULAR HYDROGRAPH METHOD");
  EXPECT_EQ(shared.methodTitle[6], "STORAGE VOLUME FOR DETENTION BASINS");
  EXPECT_EQ(shared.impervLabel[2], "% unconnected impervious");
  EXPECT_EQ(shared.impervLabel[3], "pervious curve number   ");
  EXPECT_EQ(shared.versionText, "Version 2.00");
  EXPECT_EQ(shared.entryIgnored, " - entry ignored ");
  EXPECT_EQ(static_cast<unsigned char>(shared.padChar), 250);
  EXPECT_EQ(shared.currentMethod, 1);
  EXPECT_EQ(shared.currentSubarea, 1);
  EXPECT_EQ(shared.areaUnits, 1);
  EXPECT_EQ(shared.areaUnitsText, "Acres");
  EXPECT_EQ(shared.menuSelection, 1);
  EXPECT_EQ(shared.computedMarks, std::string(44, ' '));
  EXPECT_EQ(shared.tabularMarks, std::string(10, ' '));
  EXPECT_EQ(shared.coverText[95], std::string(80, ' '));
  EXPECT_EQ(shared.coverCN[1], std::string(8, ' '));
  for (int slot = 1; slot <= 11; ++slot)
    for (int group = 1; group <= 4; ++group) {
      // Elements 1 and 2 of an entry start differently, "**" and empty, so clearing them all alike
      // would fail here.
      EXPECT_EQ(shared.urbanLandUse[slot][group][1], "**");
      EXPECT_EQ(shared.urbanLandUse[slot][group][2], "");
    }
  const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int month = 1; month <= 12; ++month) EXPECT_EQ(shared.daysInMonth[month], days[month - 1]);
  // The configuration file has been read.
  EXPECT_EQ(shared.colorHighlightFg, 15);
  EXPECT_EQ(shared.colorMessageBg, 7);
  EXPECT_EQ(shared.soundSetting, 330);
  // The Device record "cd" gives one drive per letter. The list counts from 1, so its second entry
  // is "D:".
  EXPECT_EQ(shared.driveCount, 2);
  EXPECT_EQ(shared.driveList[2], "D:");
}

TEST(SharedData, DateStartsAsToday) {
  struct Case {
    ClockTime when;
    const char* date;
  };
  // Month, day and year take two digits each with leading zeros, and only the last two digits of
  // the year are kept: 2000 gives "00".
  const Case cases[] = {
      {{1994, 6, 15, 10, 0, 0}, "06-15-94"},    {{1985, 1, 2, 0, 0, 0}, "01-02-85"},
      {{1999, 12, 31, 23, 59, 59}, "12-31-99"}, {{2000, 1, 1, 0, 0, 0}, "01-01-00"},
      {{2026, 12, 22, 12, 0, 0}, "12-22-26"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when.year);
    InitSession session(c.when);
    startSharedData();
    EXPECT_EQ(shared.identData[2], c.date);
  }
}

TEST(SharedData, ReinitializationDropsEverythingAndRereadsTheConfiguration) {
  InitSession session;
  startSharedData();
  // Changes fields of many kinds, so that a partial reset shows up. Colour 2 and drive count 6
  // differ from what the second start must give, 3 and 5, so leftovers cannot pass for fresh
  // values.
  shared.graphicState = 2;
  shared.tabularState = 1;
  shared.storageState = 1;
  shared.computedMarks[0] = '*';
  shared.urbanLandUse[3][2][1] = "75";
  shared.subareaName[4] = "NORTH";
  shared.stormRain[2] = "4.5";
  shared.hydroFlow[11][7] = 120;
  shared.message = "reinit";
  shared.colorNormalFg = 2;
  shared.driveCount = 6;
  // Replaces the file while the session is open. The first number of the record becomes
  // colorNormalFg, 3, and the fourth colorKeyFg, 12, which shows that the file is read again and
  // not remembered.
  session.drive.write("QW40.CFG", "Color S                      3 0 11 12 13 1\r\n");

  startSharedData();
  EXPECT_EQ(shared.graphicState, 0);
  EXPECT_EQ(shared.tabularState, 0);
  EXPECT_EQ(shared.storageState, 0);
  EXPECT_EQ(shared.computedMarks, std::string(44, ' '));
  EXPECT_EQ(shared.urbanLandUse[3][2][1], "**");
  EXPECT_EQ(shared.subareaName[4], "");
  EXPECT_EQ(shared.stormRain[2], "");
  EXPECT_EQ(shared.hydroFlow[11][7], 0);
  EXPECT_EQ(shared.message, "");
  EXPECT_EQ(shared.colorNormalFg, 3);
  EXPECT_EQ(shared.colorKeyFg, 12);
  // The new file has no Sound G or Device record: defaults again.
  EXPECT_EQ(shared.soundSetting, 0);
  // Without a Device record the list has five drives, the last being "B:". The earlier sound
  // setting of 330 must not linger either.
  EXPECT_EQ(shared.driveCount, 5);
  EXPECT_EQ(shared.driveList[5], "B:");
}

}  // namespace
