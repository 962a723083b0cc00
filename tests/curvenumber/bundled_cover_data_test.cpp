#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/dos_files.h"
#include "platform/errors.h"

// The cover-description file and the sample soils file bundled in data/, read through the
// program's own item reader as the curve-number procedure reads them.

namespace {

constexpr int coverRecordCount = 95;

struct CoverRecord {
  std::string description;
  std::string condition;
  std::array<std::string, 4> cn;  // soil groups A-D
  bool heading() const { return cn[0] == "  "; }
  // The line as a land-use page shows it: the description, then the condition text.
  std::string shown() const {
    std::string text = description + condition;
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }
};

bool isBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

std::string sourceFile(const char* name) {
  std::ifstream in(std::string(QW40_SOURCE_DATA_DIR) + "/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class BundledCoverDataTest : public testing::Test {
 protected:
  void SetUp() override { mapDrive('S', QW40_SOURCE_DATA_DIR); }
  void TearDown() override { resetDrives(defaultDataDirectory()); }

  // Records 1..95 (index 0 unused); a message naming the first fault, or "".
  static std::string readCover(std::vector<CoverRecord>& records) {
    records.assign(coverRecordCount + 1, {});
    InputFile file;
    if (int error = openInput("S:COVER.DAT", file)) return "open: error " + std::to_string(error);
    for (int i = 1; i <= coverRecordCount; ++i) {
      const std::string where = "record " + std::to_string(i) + ": ";
      float number = 0;
      if (int error = readNumber(file, number))
        return where + "number, error " + std::to_string(error);
      if (number != static_cast<float>(i)) return where + "numbered " + std::to_string(number);
      CoverRecord& r = records[static_cast<std::size_t>(i)];
      std::string* texts[] = {&r.description, &r.condition, &r.cn[0], &r.cn[1], &r.cn[2], &r.cn[3]};
      for (std::string* text : texts)
        if (int error = readItem(file, *text))
          return where + "text, error " + std::to_string(error);
    }
    if (!atEnd(file)) return "data after record 95";
    return "";
  }
};

// DOS text: CR LF after every line, printable ASCII in between (a character above 126 would
// show as another glyph, and code 128 is the description's end marker).
TEST_F(BundledCoverDataTest, FilesAreDosTextOfPrintableCharacters) {
  for (const char* name : {"COVER.DAT", "SOILS.TYP"}) {
    SCOPED_TRACE(name);
    const std::string bytes = sourceFile(name);
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      const unsigned char c = static_cast<unsigned char>(bytes[i]);
      if (c == '\r')
        EXPECT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "CR alone at byte " << i;
      else if (c == '\n')
        EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << "LF alone at byte " << i;
      else
        EXPECT_TRUE(c >= 32 && c <= 126) << "character " << int(c) << " at byte " << i;
    }
  }
}

// Each text fits where the loader puts it and where a land-use page shows it.
TEST_F(BundledCoverDataTest, CoverRecordsHaveSevenFieldsThatFitTheirColumns) {
  std::vector<CoverRecord> records;
  ASSERT_EQ(readCover(records), "");
  for (int i = 1; i <= coverRecordCount; ++i) {
    SCOPED_TRACE(testing::Message() << "record " << i);
    const CoverRecord& r = records[static_cast<std::size_t>(i)];
    // An empty description would show the end marker; one of 40 would lose it under the
    // condition text (and record 2's marker tells that the table is loaded).
    EXPECT_FALSE(r.description.empty());
    EXPECT_LE(r.description.size(), 39u);
    EXPECT_LE(r.condition.size(), 40u);
    for (const std::string& cn : r.cn) EXPECT_EQ(cn.size(), 2u) << '"' << cn << '"';
    if (r.heading()) continue;
    for (const std::string& cn : r.cn) {
      const bool digits = cn.size() == 2 && std::isdigit(static_cast<unsigned char>(cn[0])) &&
                          std::isdigit(static_cast<unsigned char>(cn[1]));
      EXPECT_TRUE(digits || cn == "**") << '"' << cn << '"';
    }
    // The area fields start at column 43; one blank stays between text and field.
    EXPECT_LE(r.shown().size(), 41u) << r.shown();
  }
  // Record 28 lies under the user-defined land use, whose labels cover columns 3-26.
  const CoverRecord& under = records[28];
  EXPECT_LE(under.shown().size(), 26u);
  EXPECT_EQ(under.shown().substr(0, 2), "  ");
}

// The published curve numbers (average runoff condition) of each cover, soil groups A-D;
// 0 where none is published ("**"). Each record's own text must name what it holds.
struct Published {
  int record;
  const char* names;      // in the record's text
  const char* condition;  // in the record's text ("" when the cover has none)
  std::array<int, 4> cn;
};
const Published publishedCurveNumbers[] = {
    {3, "cemeteries", "Poor (grass < 50%)", {68, 79, 86, 89}},
    {4, "", "Fair (grass 50-75%)", {49, 69, 79, 84}},
    {5, "", "Good (grass > 75%)", {39, 61, 74, 80}},
    {7, "Paved parking lots, roofs, driveways", "", {98, 98, 98, 98}},
    {9, "Paved; curbs & storm sewers", "excl. ROW", {98, 98, 98, 98}},
    {10, "Paved; open ditches", "incl. ROW", {83, 89, 92, 93}},
    {11, "Gravel", "incl. ROW", {76, 85, 89, 91}},
    {12, "Dirt", "incl. ROW", {72, 82, 87, 89}},
    {14, "Commercial and business", "85%", {89, 92, 94, 95}},
    {15, "Industrial", "72%", {81, 88, 91, 93}},
    {18, "1/8 acre or less", "65%", {77, 85, 90, 92}},
    {19, "1/4 acre", "38%", {61, 75, 83, 87}},
    {20, "1/3 acre", "30%", {57, 72, 81, 86}},
    {21, "1/2 acre", "25%", {54, 70, 80, 85}},
    {22, "1 acre", "20%", {51, 68, 79, 84}},
    {23, "2 acres", "12%", {46, 65, 77, 82}},
    {25, "Natural desert landscaping", "", {63, 77, 85, 88}},
    {26, "Artificial desert landscaping", "", {96, 96, 96, 96}},
    {27, "User-defined urban land use", "", {0, 0, 0, 0}},
    {30, "Newly graded", "pervious", {77, 86, 91, 94}},
    {32, "Fallow", "Bare soil", {77, 86, 91, 94}},
    {33, "Crop residue (CR)", "Poor", {76, 85, 90, 93}},
    {34, "Crop residue (CR)", "Good", {74, 83, 88, 90}},
    {35, "Row crops", "Straight row (SR)    Poor", {72, 81, 88, 91}},
    {36, "", "Straight row (SR)    Good", {67, 78, 85, 89}},
    {37, "", "SR + residue (CR)    Poor", {71, 80, 87, 90}},
    {38, "", "SR + residue (CR)    Good", {64, 75, 82, 85}},
    {39, "", "Contoured (C)        Poor", {70, 79, 84, 88}},
    {40, "", "Contoured (C)        Good", {65, 75, 82, 86}},
    {41, "", "Contoured + CR       Poor", {69, 78, 83, 87}},
    {42, "", "Contoured + CR       Good", {64, 74, 81, 85}},
    {43, "", "Contour+terr. (C&T)  Poor", {66, 74, 80, 82}},
    {44, "", "Contour+terr. (C&T)  Good", {62, 71, 78, 81}},
    {45, "", "C&T + CR             Poor", {65, 73, 79, 81}},
    {46, "", "C&T + CR             Good", {61, 70, 77, 80}},
    {47, "Small grain", "Straight row (SR)    Poor", {65, 76, 84, 88}},
    {48, "", "Straight row (SR)    Good", {63, 75, 83, 87}},
    {49, "", "SR + residue (CR)    Poor", {64, 75, 83, 86}},
    {50, "", "SR + residue (CR)    Good", {60, 72, 80, 84}},
    {51, "", "Contoured (C)        Poor", {63, 74, 82, 85}},
    {52, "", "Contoured (C)        Good", {61, 73, 81, 84}},
    {53, "", "Contoured + CR       Poor", {62, 73, 81, 84}},
    {54, "", "Contoured + CR       Good", {60, 72, 80, 83}},
    {55, "", "Contour+terr. (C&T)  Poor", {61, 72, 79, 82}},
    {56, "", "Contour+terr. (C&T)  Good", {59, 70, 78, 81}},
    {57, "", "C&T + CR             Poor", {60, 71, 78, 81}},
    {58, "", "C&T + CR             Good", {58, 69, 77, 80}},
    {59, "Close-seeded", "Straight row (SR)    Poor", {66, 77, 85, 89}},
    {60, "", "Straight row (SR)    Good", {58, 72, 81, 85}},
    {61, "", "Contoured (C)        Poor", {64, 75, 83, 85}},
    {62, "", "Contoured (C)        Good", {55, 69, 78, 83}},
    {63, "", "Contour+terr. (C&T)  Poor", {63, 73, 80, 83}},
    {64, "", "Contour+terr. (C&T)  Good", {51, 67, 76, 80}},
    {66, "Pasture, grassland, or range", "Poor", {68, 79, 86, 89}},
    {67, "", "Fair", {49, 69, 79, 84}},
    {68, "", "Good", {39, 61, 74, 80}},
    {69, "Meadow", "", {30, 58, 71, 78}},
    {70, "Brush", "Poor", {48, 67, 77, 83}},
    {71, "", "Fair", {35, 56, 70, 77}},
    {72, "", "Good", {30, 48, 65, 73}},
    {73, "Woods-grass combination", "Poor", {57, 73, 82, 86}},
    {74, "", "Fair", {43, 65, 76, 82}},
    {75, "", "Good", {32, 58, 72, 79}},
    {76, "Woods", "Poor", {45, 66, 77, 83}},
    {77, "", "Fair", {36, 60, 73, 79}},
    {78, "", "Good", {30, 55, 70, 77}},
    {79, "Farmsteads", "", {59, 74, 82, 86}},
    {81, "Herbaceous", "Poor (< 30% cover)", {0, 80, 87, 93}},
    {82, "", "Fair (30-70% cover)", {0, 71, 81, 89}},
    {83, "", "Good (> 70% cover)", {0, 62, 74, 85}},
    {84, "Oak-aspen", "Poor (< 30% cover)", {0, 66, 74, 79}},
    {85, "", "Fair (30-70% cover)", {0, 48, 57, 63}},
    {86, "", "Good (> 70% cover)", {0, 30, 41, 48}},
    {87, "Pinyon-juniper", "Poor (< 30% cover)", {0, 75, 85, 89}},
    {88, "", "Fair (30-70% cover)", {0, 58, 73, 80}},
    {89, "", "Good (> 70% cover)", {0, 41, 61, 71}},
    {90, "Sagebrush", "Poor (< 30% cover)", {0, 67, 80, 85}},
    {91, "grass understory", "Fair (30-70% cover)", {0, 51, 63, 70}},
    {92, "", "Good (> 70% cover)", {0, 35, 47, 55}},
    {93, "Desert shrub", "Poor (< 30% cover)", {63, 77, 85, 88}},
    {94, "", "Fair (30-70% cover)", {55, 72, 81, 86}},
    {95, "", "Good (> 70% cover)", {49, 68, 79, 84}},
};

TEST_F(BundledCoverDataTest, CurveNumbersAreThePublishedValues) {
  std::vector<CoverRecord> records;
  ASSERT_EQ(readCover(records), "");
  std::set<int> expected;
  for (const Published& p : publishedCurveNumbers) {
    expected.insert(p.record);
    SCOPED_TRACE(testing::Message() << "record " << p.record);
    const CoverRecord& r = records[static_cast<std::size_t>(p.record)];
    const std::string shown = r.shown();
    EXPECT_NE(shown.find(p.names), std::string::npos) << shown;
    EXPECT_NE(shown.find(p.condition), std::string::npos) << shown;
    for (int g = 0; g < 4; ++g) {
      const int value = p.cn[static_cast<std::size_t>(g)];
      const std::string text = value == 0 ? "**" : std::to_string(value);
      EXPECT_EQ(r.cn[static_cast<std::size_t>(g)], text) << "soil group "
                                                         << "ABCD"[g];
    }
  }
  // No record carries curve numbers that the table above does not check.
  for (int i = 1; i <= coverRecordCount; ++i) {
    const bool hasCurveNumbers = !records[static_cast<std::size_t>(i)].heading();
    EXPECT_TRUE(!hasCurveNumbers || expected.count(i)) << "record " << i << " has curve numbers";
  }
}

// Land-use pages take records by number (screen row: record); the entry fields and the
// report's mapping tables count on exactly these heading and note records.
TEST_F(BundledCoverDataTest, RecordsLandOnTheirPagesAsHeadingsOrCoverLines) {
  std::vector<CoverRecord> records;
  ASSERT_EQ(readCover(records), "");
  const std::set<int> headings = {1, 2, 6, 8, 13, 16, 17, 24, 28, 29, 31, 65, 80};
  struct Page {
    std::vector<std::pair<int, int>> ranges;  // first and last record of each block
    int cnRecords;
  };
  const Page pages[] = {
      {{{1, 1}, {2, 5}, {6, 7}, {8, 12}}, 8},
      {{{1, 1}, {13, 15}, {16, 23}}, 8},
      {{{1, 1}, {24, 26}, {27, 28}, {29, 29}, {30, 30}}, 4},
      {{{31, 46}}, 15},
      {{{31, 31}, {47, 58}}, 12},
      {{{31, 31}, {59, 64}}, 6},
      {{{65, 79}}, 14},
      {{{80, 95}}, 15},
  };
  for (int i = 1; i <= coverRecordCount; ++i)
    EXPECT_EQ(records[static_cast<std::size_t>(i)].heading(), headings.count(i) == 1)
        << "record " << i;
  int page = 0;
  for (const Page& p : pages) {
    ++page;
    int count = 0;
    for (auto [first, last] : p.ranges)
      for (int i = first; i <= last; ++i) count += !records[static_cast<std::size_t>(i)].heading();
    EXPECT_EQ(count, p.cnRecords) << "page " << page;
    // Row 5 of every page is a heading.
    EXPECT_TRUE(records[static_cast<std::size_t>(p.ranges[0].first)].heading()) << "page " << page;
  }
  // Record 27 is the user-defined land use, without curve numbers of its own.
  EXPECT_EQ(records[27].cn, (std::array<std::string, 4>{"**", "**", "**", "**"}));
}

// The report prints a cover name that runs on over the following records (from record 60,
// 61, 62 or 67) up to the first blank description, which must lie inside the same block,
// or the next cover's name would be printed as well.
TEST_F(BundledCoverDataTest, NamesThatRunOnEndInsideTheirBlock) {
  std::vector<CoverRecord> records;
  ASSERT_EQ(readCover(records), "");
  struct RunOn {
    int from, blockEnd;
  };
  for (const RunOn r : {RunOn{60, 64}, RunOn{61, 64}, RunOn{62, 64}, RunOn{67, 68}}) {
    int i = r.from;
    while (i <= r.blockEnd && !isBlank(records[static_cast<std::size_t>(i)].description)) ++i;
    EXPECT_LE(i, r.blockEnd) << "from record " << r.from;
  }
}

// SOILS.TYP: the count, then that many lines that line up under the window's headings: the
// name from the 4th character, the soil group (A-D, or a dual group such as B/D) at the 28th,
// within the 30 characters a slot keeps.
TEST_F(BundledCoverDataTest, SoilsFileHoldsItsCountOfAlignedLines) {
  InputFile file;
  ASSERT_EQ(openInput("S:SOILS.TYP", file), errNone);
  float count = 0;
  ASSERT_EQ(readNumber(file, count), errNone);
  ASSERT_EQ(count, std::floor(count));
  ASSERT_GE(count, 1);
  ASSERT_LE(count, 100);
  for (int i = 1; i <= static_cast<int>(count); ++i) {
    std::string line;
    ASSERT_EQ(readLine(file, line), errNone) << "line " << i;
    SCOPED_TRACE(testing::Message() << "line " << i << " \"" << line << '"');
    ASSERT_GE(line.size(), 28u);
    EXPECT_LE(line.size(), 30u);
    EXPECT_EQ(line.substr(0, 3), "   ");
    EXPECT_NE(line[3], ' ');
    EXPECT_EQ(line[26], ' ');
    EXPECT_NE(std::string("ABCD").find(line[27]), std::string::npos);
    const std::string dual = line.substr(28);
    EXPECT_TRUE(dual.empty() || dual == "/D");
  }
  EXPECT_TRUE(atEnd(file));
}

}  // namespace
