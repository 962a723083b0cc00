/*
 * Loads cover files written to scratch drives under a scripted keyboard, then compares the records
 * left in shared with what was written. The later tests skip the scratch files: one sets a record
 * by hand to check the text shown for it, the others check on which row of the eight pages a
 * record stands and which input fields its line gets. A record is 80 characters, with the
 * description at 0 and the condition at 40, and its curve numbers are kept apart in coverCN.
 */
#include "curvenumber/cover_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "curvenumber/cover_loading.h"
#include "curvenumber/cover_pages.h"
#include "support/drive_list.h"
#include "support/screen_session.h"
#include "support/shell_session.h"
#include "support/temp_drive.h"

// Loading COVER.DAT over the device list and the line a land-use page shows
// for a record.

namespace {

// A cover file of count records: record 1 a heading, the others "Cover i" with the
// condition "Good" and curve numbers 60+i for every soil group, but record 7 without
// one for group D.
std::string coverFile(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) {
    const std::string n = std::to_string(i);
    if (i == 1) {
      text += "1,\"HEADING\",\"\",\"  \",\"  \",\"  \",\"  \"\r\n";
      continue;
    }
    // The remainder keeps the number between 60 and 89, so it has two digits for any count: record
    // 95 gets 60 + 95 % 30 = 65.
    const std::string cn = "\"" + std::to_string(60 + i % 30) + "\"";
    text += n + ",\"Cover " + n + "\",\"Good\"," + cn + "," + cn + "," + cn + "," +
            (i == 7 ? "\"**\"" : cn) + "\r\n";
  }
  return text;
}

// Both drives are created anew for each test, and the letters given to useDriveList decide which
// of them the loader searches.
struct CoverTableTest : testing::Test {
  TempDrive drive{'E'};
  TempDrive second{'F'};
};

// Carries the loader's result out of runHeadless, which takes a function and returns the run. It
// keeps its value between tests, so read it only after a run of load.
bool loaded = false;
void load() { loaded = loadCoverTable(); }

TEST_F(CoverTableTest, FileOnTheSecondDeviceIsLoaded) {
  ScreenSession session("");
  useDriveList("EF");
  // E: stays without a file, so the loader has to go on to F:. That no key was read shows it did
  // so without asking.
  second.write("COVER.DAT", coverFile(95));
  const HeadlessRun run = runHeadless("", load);
  EXPECT_TRUE(run.keysRead.empty());
  EXPECT_TRUE(loaded);
  EXPECT_TRUE(coverTableLoaded());
  EXPECT_EQ(shared.message, "");
  EXPECT_EQ(shared.coverText[2].size(), 80u);
  // The character \x80 marks the end of the description; blanks fill the rest up to the condition.
  EXPECT_EQ(shared.coverText[2].substr(0, 8), "Cover 2\x80");
  EXPECT_EQ(shared.coverText[2].substr(40, 5), "Good ");
  // Two characters for each soil group, A to D in order: 60 + 7 = 67 three times, then the ** that
  // stands for no number. Group 4 is therefore the last pair.
  EXPECT_EQ(shared.coverCN[7], "676767**");
  EXPECT_EQ(coverCurveNumber(7, 4), "**");
  EXPECT_EQ(coverCurveNumber(95, 1), "65");
  EXPECT_FALSE(coverHasCurveNumbers(1));
  EXPECT_TRUE(coverHasCurveNumbers(2));
}

TEST_F(CoverTableTest, MissingFileAsksUntilEsc) {
  ScreenSession session("");
  useDriveList("E");
  // Any key looks again, Esc gives up.
  const HeadlessRun run = runHeadless("x{Esc}", load);
  // The second snapshot is the screen as Esc is read, so the message must have come back after x
  // made the loader look again.
  ASSERT_EQ(run.keysRead.size(), 2u);
  EXPECT_EQ(messageLine(run.snapshots[1]),
            " Cover file missing.  Please load, then press any key to continue");
  EXPECT_FALSE(loaded);
  EXPECT_EQ(shared.message, "");
  EXPECT_FALSE(coverTableLoaded());
}

TEST_F(CoverTableTest, UnreadableFilesKeepTheRecordsBeforeTheFault) {
  struct Case {
    const char* what;
    std::string content;
    int goodRecords;
  };
  // A file that ends early is an error too, even though its 40 records are sound. The second case
  // lacks three of its curve numbers, the third has a word where the record number belongs.
  const Case cases[] = {
      {"fewer records", coverFile(40), 40},
      {"a record cut short", coverFile(10) + "11,\"Cover 11\",\"Good\",\"70\"\r\n", 10},
      {"a number that is not one",
       coverFile(5) + "six,\"Cover 6\",\"Good\",\"1\",\"2\",\"3\",\"4\"\r\n", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScreenSession session("");
    useDriveList("E");
    drive.write("COVER.DAT", c.content);
    // Any key reads the file again from its first record, Esc gives up.
    const HeadlessRun run = runHeadless("x{Esc}", load);
    ASSERT_EQ(run.keysRead.size(), 2u);
    EXPECT_EQ(messageLine(run.snapshots[1]),
              " Error reading Cover file, reload file, press any key to continue");
    EXPECT_FALSE(loaded);
    EXPECT_EQ(shared.message, "");
    EXPECT_EQ(shared.coverText[c.goodRecords].substr(0, 6),
              c.goodRecords == 1 ? "HEADIN" : "Cover ");
    // The faulty record leaves nothing behind, not even the fields that could be read before the
    // fault.
    EXPECT_EQ(shared.coverText[c.goodRecords + 1], std::string(80, ' '));
  }
}

TEST_F(CoverTableTest, LineShownForARecord) {
  const auto record = [](const std::string& description, const std::string& condition) {
    std::string text = description + "\x80";
    text.resize(80, ' ');
    // Overwrites in place, so the record stays 80 characters long. A description of more than 40
    // characters loses what lies under the condition, possibly its marker too.
    text.replace(40, std::min<std::size_t>(condition.size(), 40), condition, 0, 40);
    return text;
  };
  struct Shown {
    const char* what;
    std::string text;
    std::string shown;
  };
  // With the marker inside the first column, the condition follows the description directly,
  // without the padding. With 45 d's the marker at 45 is overwritten by the 14 characters of the
  // condition. With 60 d's it survives at 60, behind the condition, and is shown as it stands, as
  // is a marker at 0. Trailing blanks are dropped.
  const Shown lines[] = {
      {"short description", record("Fallow", "Bare soil"), "FallowBare soil"},
      {"empty description", record("", "Newly graded"),
       "\x80" + std::string(39, ' ') + "Newly graded"},
      {"description over the condition column", record(std::string(45, 'd'), "Poor condition"),
       std::string(40, 'd') + "Poor condition"},
      {"no marker at all", std::string(80, 'x'), std::string(80, 'x')},
      {"description beyond a short condition", record(std::string(60, 'd'), "Good"),
       std::string(40, 'd') + "Good" + std::string(16, 'd') + "\x80"},
      {"heading without condition", record("URBAN AREAS", ""), "URBAN AREAS"},
  };
  for (const Shown& line : lines) {
    SCOPED_TRACE(line.what);
    shared.coverText[5] = line.text;
    EXPECT_EQ(coverLineText(5), line.shown);
  }
}

TEST(CoverPages, PageMapPlacesEveryRecord) {
  struct Case {
    int page;
    std::vector<CoverPlace> some;  // places of the page: the first and where blocks start
    CoverPlace last;
    int count;
  };
  // Heading records are repeated on continuation pages and count there: page 5 has record 31 and
  // then 47 to 58, which makes 1 + 12 = 13. On page 3 rows 13 to 16 between records 28 and 29 hold
  // no record.
  const Case cases[] = {
      {1, {{1, 5}, {2, 7}, {5, 10}, {6, 12}}, {12, 19}, 12},
      {2, {{1, 5}, {13, 7}, {15, 9}, {16, 11}}, {23, 18}, 12},
      {3, {{1, 5}, {24, 7}, {26, 9}, {27, 11}, {28, 12}, {29, 17}}, {30, 19}, 8},
      {4, {{31, 5}}, {46, 20}, 16},
      {5, {{31, 5}, {47, 7}}, {58, 18}, 13},
      {6, {{31, 5}, {59, 7}}, {64, 12}, 7},
      {7, {{65, 5}, {66, 7}}, {79, 20}, 15},
      {8, {{80, 5}}, {95, 20}, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    const std::vector<CoverPlace> places = coverPagePlaces(c.page);
    ASSERT_EQ(static_cast<int>(places.size()), c.count);
    EXPECT_EQ(places.front().record, c.some.front().record);
    for (const CoverPlace& wanted : c.some) {
      SCOPED_TRACE(wanted.record);
      const auto found = std::find_if(places.begin(), places.end(), [&](const CoverPlace& p) {
        return p.record == wanted.record && p.row == wanted.row;
      });
      EXPECT_NE(found, places.end());
    }
    EXPECT_EQ(places.back().record, c.last.record);
    EXPECT_EQ(places.back().row, c.last.row);
  }
}

TEST(CoverPages, BundledFileGivesTheFieldsOfEachPage) {
  ShellSession session;
  useDriveList("D");
  loadCoverTable();
  ASSERT_TRUE(coverTableLoaded());
  // Lines with input fields on each page. Headings have none, so page 1 has 8 such lines for its
  // 12 records.
  const int expected[] = {8, 8, 4, 15, 12, 6, 14, 15};
  for (int page = 1; page <= 8; ++page) {
    SCOPED_TRACE(page);
    int lines = 0;
    int field = 19;
    for (const CoverLine& line : coverPageLines(page)) {
      // A first field of 0 means a line without input fields; it must not use up any numbers. The
      // other lines take four each, one per soil group, starting from 19 on every page.
      if (line.firstField == 0) continue;
      EXPECT_EQ(line.firstField, field);
      field += 4;
      ++lines;
    }
    EXPECT_EQ(lines, expected[page - 1]);
  }
  // The user-defined line is the third with curve numbers on page 3: fields 27-30.
  const std::vector<CoverLine> page3 = coverPageLines(3);
  // Record and field are both 27 by coincidence: the third line with curve numbers starts at 19 +
  // 2 * 4 = 27.
  EXPECT_EQ(page3[4].place.record, 27);
  EXPECT_EQ(page3[4].firstField, 27);
}

}  // namespace
