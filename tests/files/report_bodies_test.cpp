#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "curvenumber/cover_table.h"
#include "files/report_fixture.h"
#include "record/shared_data.h"
#include "support/shell_session.h"

// Layout rules of the report bodies beyond the worked examples: continuation
// pages, page breaks, soil-group totals, storm columns and the storage items.

namespace {

// The printed text split at its line ends (form feeds stay in the lines).
std::vector<std::string> printedLines(const std::string& printed) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = printed.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(printed.substr(start, end - start));
  }
  lines.push_back(printed.substr(start));
  return lines;
}

int countOf(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

bool hasLine(const std::vector<std::string>& lines, const std::string& line) {
  for (const std::string& l : lines) {
    if (l == line) return true;
  }
  return false;
}

// Nine subareas over 32 time points: subareas 6 and up go to a continuation page.
TEST(TabularReport, NineSubareasContinueOnASecondPage) {
  ShellSession session;
  shared.tabularState = 2;
  shared.hydroTimeCount = 32;
  for (int t = 1; t <= 32; ++t) shared.hydroTime[t] = 11.0f + .1f * static_cast<float>(t);
  for (int k = 1; k <= 9; ++k) {
    shared.subareaName[k] = "S" + std::to_string(k);
    shared.tabCN[k] = 70;
    shared.tabArea[k] = k == 1 ? 2.f : 2.5f;
    shared.tabTc[k] = shared.tabTcUsed[k] = .5f;
    shared.tabIaP[k] = .12f;
    shared.tabIaPUsed[k] = .1f;
    shared.hydroPeakIndex[k] = 5;
    for (int t = 1; t <= 32; ++t) shared.hydroFlow[k][t] = static_cast<int16_t>(10 * k + t);
  }
  shared.hydroPeakIndex[11] = 12;
  const std::string printed = printToPrinter("Y").run.printed;
  const std::vector<std::string> lines = printedLines(printed);

  EXPECT_EQ(countOf(printed, "TABULAR HYDROGRAPH METHOD"), 2);
  EXPECT_EQ(countOf(printed, "\f"), 2);
  const std::string gap(5, ' ');
  const auto names = [&](int first, int last) {
    std::string line(13, ' ');
    for (int k = first; k <= last; ++k) line += "  S" + std::to_string(k) + "   " + gap;
    return line;
  };
  EXPECT_TRUE(hasLine(lines, names(1, 5)));
  EXPECT_TRUE(hasLine(lines, "Area(sq mi) " + ("     2 " + gap) + "  2.50 " + gap + "  2.50 " +
                                 gap + "  2.50 " + gap + "  2.50 " + gap));
  // The Ia/P used differs from the Ia/P; the Tc used is the Tc entered.
  EXPECT_EQ(countOf(printed, "     (Used) "), 2);
  EXPECT_TRUE(hasLine(lines, std::string(25, ' ') + "Continuation of subarea information"));
  EXPECT_TRUE(hasLine(lines, names(6, 9)));
  // The time beside the composite on the first page, alone on the second.
  EXPECT_TRUE(hasLine(lines, "11.5      0 " + ("    15P" + gap) + ("    25P" + gap) +
                                 ("    35P" + gap) + ("    45P" + gap) + ("    55P" + gap)));
  EXPECT_TRUE(hasLine(lines, "12.2      0P" + ("    22 " + gap) + ("    32 " + gap) +
                                 ("    42 " + gap) + ("    52 " + gap) + ("    62 " + gap)));
  EXPECT_TRUE(hasLine(lines, "11.5       " + ("    65P" + gap) + ("    75P" + gap) +
                                 ("    85P" + gap) + ("    95P" + gap)));
  // An empty line after every eighth time on both pages, then the footnote line.
  for (const char* time : {"11.8", "12.6", "13.4", "14.2"}) {
    for (const char* page : {"first", "second"}) {
      SCOPED_TRACE(std::string(time) + " " + page);
      size_t row = 0;
      for (int seen = 0; row < lines.size(); ++row) {
        if (lines[row].rfind(time, 0) == 0 && ++seen == (page[0] == 'f' ? 1 : 2)) break;
      }
      ASSERT_LT(row + 1, lines.size());
      EXPECT_EQ(lines[row + 1], "");
    }
  }
  EXPECT_EQ(countOf(printed, "P - Peak Flow      \r\n\f"), 2);
}

// Names emptied before the last compute: their rows keep their data, but they are no
// subareas of the results and get neither a column nor a share of the total area.
TEST(TabularReport, ColumnsAreTheSubareasOfTheLastCompute) {
  ShellSession session;
  shared.tabularState = 2;
  shared.hydroTimeCount = 1;
  shared.hydroTime[1] = 12;
  for (int k = 1; k <= 5; ++k) {
    shared.subareaName[k] = k <= 3 ? "S" + std::to_string(k) : "";
    shared.tabCN[k] = 70;
    shared.tabArea[k] = k <= 3 ? 1.5f : 1.f;
  }
  const std::vector<std::string> lines = printedLines(printToPrinter("Y").run.printed);
  EXPECT_TRUE(hasLine(lines, "Total watershed area:  4.500 sq mi  Rainfall type: " +
                                 std::string(6, ' ') + "Frequency:  years"));
  EXPECT_TRUE(hasLine(lines, "Area(sq mi)   1.50   1.50   1.50 "));
  EXPECT_TRUE(hasLine(lines, std::string(13, ' ') + "  S1     S2     S3   "));
}

// Subareas of eight segments with both totals take 19 lines each: two to a page.
TEST(TcTtReport, PagesHoldTwoSubareasOfNineteenLines) {
  ShellSession session;
  shared.tabularState = 2;
  for (int s = 1; s <= 5; ++s) {
    for (int seg : {1, 2, 3, 4, 7, 8, 9, 10}) shared.segTime[seg][s] = .1f;
    shared.subareaTc[s] = .4f;
    shared.subareaTt[s] = .4f;
  }
  shared.computedMarks[4 * 3 - 2] = '*';  // subarea 3's Tc came to the tabular method
  const std::string printed = printToPrinter("Y").run.printed;
  EXPECT_EQ(countOf(printed, "TIME OF CONCENTRATION AND TRAVEL TIME"), 3);
  EXPECT_EQ(countOf(printed, "\f"), 3);
  const std::vector<std::string> pages = [&] {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t end; (end = printed.find('\f', start)) != std::string::npos; start = end + 1) {
      parts.push_back(printed.substr(start, end - start));
    }
    return parts;
  }();
  ASSERT_EQ(pages.size(), 3u);
  const int subareasOnPage[] = {2, 2, 1};
  for (int p = 0; p < 3; ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(countOf(pages[p], " Subarea #"), subareasOnPage[p]);
    // The note comes with the page break before the marked subarea and stays to the end.
    EXPECT_EQ(countOf(pages[p], "\r\r* - Generated for use by TABULAR method\r\n"), 1);
  }
  // The four header lines, two subareas of 19 lines, the note, and the page's rest.
  EXPECT_EQ(printedLines(pages[0]).size(), 4u + 2 * 19u + 1u + 1u);
  EXPECT_NE(pages[2].find("--- Sheet Flow Surface Codes ---"), std::string::npos);
}

// A channel line keeps its columns for values that fit, and a blank between any two cells.
TEST(TcTtReport, ChannelCellsStayApart) {
  struct Case {
    const char* n;
    const char* area;
    const char* line;
  };
  const Case cases[] = {
      {".05", "10",
       "Open Channel          1000     .005            .05 10      8       3      0.100"},
      {".015", "7",
       "Open Channel          1000     .005            .015 7      8       3      0.100"},
      {".045", "30",
       "Open Channel          1000     .005            .045 30     8       3      0.100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    ShellSession session;
    shared.segLength[5][1] = "1000";
    shared.segSlope[5][1] = ".005";
    shared.segCode[5][1] = c.n;
    shared.chanArea[1][1] = c.area;
    shared.chanWp[1][1] = "8";
    shared.chanVelocity[1][1] = "3";
    shared.segTime[5][1] = .1f;
    shared.subareaTc[1] = .1f;
    const std::vector<std::string> lines = printedLines(printToPrinter("Y").run.printed);
    EXPECT_TRUE(hasLine(lines, c.line));
  }
}

// Soil-group totals in their four columns, and one record with areas in two groups.
TEST(CurveNumberReport, SoilGroupTotalsFitFourColumns) {
  struct Case {
    const char* areas[4];             // record 3, soil groups A to D
    std::vector<std::string> totals;  // the four cells, each followed by five blanks
    const char* rules;
    const char* cells;  // of the one land-use line, from column 43
  };
  const Case cases[] = {
      {{"1000", "12.333", "5", "123.4"},
       {"****", "12.3", "   5", " 123"},
       "====     ====     ====     ====      ",
       "1000(68) 12.3(79)    5(86) 123.(89)  "},
      {{"2", "", "4.5", ""},
       {"   2", "    ", " 4.5", "    "},
       "====              ====               ",
       "   2(68)       -   4.5(86)       -   "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.totals[0]);
    ShellSession session;
    loadBundledCover();
    int k = 0;
    for (int g = 0; g < 4; ++g) {
      if (c.areas[g][0] == '\0') continue;
      ++k;
      shared.landUseCode[1][k][1] = 1;
      shared.landUseCode[1][k][2] = static_cast<int16_t>(19 + g);
      shared.landUseArea[1][k] = c.areas[g];
    }
    shared.landUseCount[1] = static_cast<int16_t>(k);
    shared.subareaCN[1] = 80;
    const std::vector<std::string> lines = printedLines(printToPrinter("Y").run.printed);
    std::string totals = "Total Area (by Hydrologic Soil Group)     ";
    for (const std::string& cell : c.totals) totals += cell + "     ";
    EXPECT_TRUE(hasLine(lines, totals));
    EXPECT_TRUE(hasLine(lines, std::string(42, ' ') + c.rules));
    EXPECT_TRUE(
        hasLine(lines, "  cemeteries etc.)  Poor (grass < 50%)    " + std::string(c.cells)));
  }
}

TEST(CurveNumberReport, ComputedGraphicPrintsOnlyItsMarkedSubarea) {
  ShellSession session;
  loadBundledCover();
  shared.graphicState = 2;
  for (int s : {1, 2}) {
    shared.subareaName[s] = "AREA" + std::to_string(s);
    shared.subareaCN[s] = 70;
  }
  shared.computedMarks.replace(0, 2, "**");
  shared.computedMarks.replace(4, 2, "**");
  const std::string printed = printToPrinter("Y").run.printed;
  EXPECT_EQ(countOf(printed, "Subarea : AREA1"), 1);
  EXPECT_EQ(countOf(printed, "AREA2"), 0);
  EXPECT_NE(printed.find("WEIGHTED CURVE NUMBER: 70*\r\n"), std::string::npos);
  EXPECT_NE(printed.find("\r\r* - Generated for use by GRAPHIC method\r\n\f"), std::string::npos);
}

// A project loaded from a file holds its land uses but no cover table: printing reads
// COVER.DAT from the devices first, so the headings name their covers.
TEST(CurveNumberReport, LoadsTheCoverFileWhenNoneIsLoaded) {
  ShellSession session;
  std::ifstream bundled(std::string(QW40_SOURCE_DATA_DIR) + "/COVER.DAT", std::ios::binary);
  session.drive.write("COVER.DAT", std::string(std::istreambuf_iterator<char>(bundled), {}));
  shared.subareaName[1] = "NORTH";
  shared.subareaCN[1] = 61;
  shared.subareaArea[1] = 10;
  shared.landUseCount[1] = 1;
  shared.landUseCode[1][1] = {0, 1, 19, 61};
  shared.landUseArea[1][1] = "10";
  const std::string printed = printToPrinter("Y").run.printed;
  EXPECT_TRUE(coverTableLoaded());
  EXPECT_NE(printed.find("Subarea : NORTH"), std::string::npos);
  const std::string heading = shared.coverText[1].substr(0, shared.coverText[1].find('\x80'));
  ASSERT_FALSE(heading.empty());
  EXPECT_NE(printed.find(heading), std::string::npos) << printed;
}

TEST(GraphicReport, StormColumnsAndTheUsedRow) {
  ShellSession session;
  shared.graphicState = 2;
  shared.graphicAreaUnits = 1;
  shared.graphicArea = 100;
  const char* frequencies[] = {"2", "", "100", "1000"};
  for (int k = 1; k <= 4; ++k) {
    shared.stormFrequency[k] = frequencies[k - 1];
    shared.stormIaP[k] = shared.stormIaPUsed[k] = .2f;
  }
  shared.stormIaP[7] = .6f;  // a storm outside the table, not even shown, brings the row
  shared.stormIaPUsed[7] = .5f;
  const std::vector<std::string> lines = printedLines(printToPrinter("Y").run.printed);
  EXPECT_TRUE(hasLine(lines, "| Storm Number         |   1  |   2  |   3  |   4  |"));
  EXPECT_TRUE(hasLine(lines, "| Frequency  (yrs)     |   2  |      |  100 | 1000 |"));
  EXPECT_TRUE(hasLine(lines, "|            Used      | 0.20 | 0.20 | 0.20 | 0.20 |"));
  EXPECT_TRUE(hasLine(lines, std::string(52, '=')));
  EXPECT_FALSE(hasLine(lines, "* - Value(s) provided from QW-40 system routines"));
}

TEST(StorageReport, GivenAndComputedItems) {
  struct Case {
    const char* what;
    int16_t runoffMode, routingMode;
    const char* marks;  // characters 41 and 42
    std::vector<std::string> present;
    std::vector<std::string> absent;
  };
  const Case cases[] = {
      {"storage in acre-feet, runoff taken over",
       2,
       3,
       "* ",
       {"    Runoff:    2.5 inches", "    Detention Basin Storage Volume:  41.9  acre-feet",
        "    Peak Outflow:   40 cfs", "    * - Value provided from Curve Number routine"},
       {"Rainfall:", "Runoff Volume", "acre feet"}},
      {"storage in inches, nothing taken over",
       1,
       2,
       "  ",
       {"    Detention Basin Storage Volume:  .79  inches", "    Runoff Volume:    2.5 inches"},
       {"* - Value", "    Runoff:"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShellSession session;
    shared.storageState = 2;
    shared.storageArea = 640;
    shared.storageAreaUnits = 1;
    shared.storageRunoff = 2.45f;
    shared.storageRunoffMode = c.runoffMode;
    shared.storageRoutingMode = c.routingMode;
    shared.storageVolumeInches = .79f;
    shared.storageVolumeAcreFeet = 41.9f;
    shared.storageResultOutflow = 39.9999f;
    shared.computedMarks.replace(40, 2, c.marks);
    const std::string printed = printToPrinter("Y").run.printed;
    const std::vector<std::string> lines = printedLines(printed);
    for (const std::string& line : c.present) EXPECT_TRUE(hasLine(lines, line)) << line;
    for (const std::string& part : c.absent)
      EXPECT_EQ(printed.find(part), std::string::npos) << part;
  }
}

}  // namespace
