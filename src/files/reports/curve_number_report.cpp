/*
 * Prints a curve-number page for each subarea that qualifies, rebuilding its land uses from the
 * screen positions where they were entered. collectLandUse turns page and field into a cover
 * record and a soil group, joins entries of the same record, and marks the blocks and groups they
 * fall in. subareaReport then walks the marked groups and blocks, and blockLines takes the
 * collected records in turn. Texts and curve numbers come from the cover table in shared, so its
 * loading is tried before the first page.
 */
#include <algorithm>
#include <array>
#include <string>

#include "curvenumber/cover_loading.h"
#include "curvenumber/cover_table.h"
#include "files/report_frame.h"
#include "files/reports/report_bodies.h"
#include "files/reports/report_text.h"
#include "platform/blank_trim.h"
#include "platform/number_text.h"
#include "record/shared_data.h"

namespace {

// The cover file's record layout: curve-number records before each page, the
// record offsets of the curve-number lines, the report blocks and groups.
constexpr std::array<int, 10> cnLinesBeforePage{0, 0, 8, 16, 20, 35, 47, 53, 67, 82};

struct RecordOffset {
  int lastLine;
  int offset;
};
constexpr RecordOffset recordOffset[] = {{3, 2},  {4, 3},   {8, 4},   {10, 5},  {16, 7},
                                         {19, 8}, {20, 10}, {53, 11}, {67, 12}, {82, 13}};

struct ReportBlock {
  int firstRecord;
  int lastRecord;
  int lastLine;
};
constexpr ReportBlock reportBlock[] = {
    {2, 5, 3},    {6, 7, 4},    {8, 12, 8},   {13, 15, 10}, {16, 23, 16}, {24, 26, 18},
    {27, 28, 19}, {30, 30, 20}, {32, 34, 23}, {35, 46, 35}, {47, 58, 47}, {59, 64, 53},
    {66, 68, 56}, {69, 69, 57}, {70, 72, 60}, {73, 75, 63}, {76, 78, 66}, {79, 79, 67},
    {81, 83, 70}, {84, 86, 73}, {87, 89, 76}, {90, 92, 79}, {93, 95, 82}};
constexpr int blockCount = 23;

// First and last block (0-based) of each group.
struct ReportGroup {
  int firstBlock;
  int lastBlock;
};
// Records 1, 29, 31, 65 and 80 lie in no block: each stands just before a group's first block and
// supplies the group's heading.
constexpr ReportGroup reportGroup[] = {{0, 6}, {7, 7}, {8, 11}, {12, 17}, {18, 22}};

// This record takes its curve numbers from urbanLandUse instead of the cover table, and three
// extra lines follow it in the report.
constexpr int urbanRecord = 27;
constexpr char endMarker = static_cast<char>(128);

struct UsedRecord {
  int record = 0;
  std::array<std::string, 4> area;  // soil groups A-D, empty when not used
};

struct SubareaLandUse {
  std::array<UsedRecord, 15> used;
  int count = 0;
  std::array<float, 4> total{};
  std::array<bool, blockCount> blockUsed{};
  std::array<bool, 5> groupUsed{};
};

std::string cover(int record) {
  return record >= 1 && record <= 95 ? shared.coverText[record] : std::string();
}

// Gives the text before the end marker, or the first 40 characters when the marker is absent or
// comes first. conditionText takes what follows character 40.
std::string description(int record) {
  const std::string text = cover(record);
  const size_t marker = text.find(endMarker);
  if (marker == std::string::npos || marker == 0) return text.substr(0, 40);
  return text.substr(0, marker);
}

std::string conditionText(int record) {
  const std::string text = cover(record);
  return text.size() > 40 ? trailingBlanksDropped(text.substr(40)) : std::string();
}

// Tells land-use records from headings by the first two characters of the curve numbers; a record
// out of range counts as a heading.
bool hasCurveNumbers(int record) {
  const std::string& cn = record >= 1 && record <= 95 ? shared.coverCN[record] : std::string();
  return cn.size() >= 2 && cn.substr(0, 2) != "  ";
}

int lineRecord(int line) {
  for (const RecordOffset& row : recordOffset) {
    if (line <= row.lastLine) return line + row.offset;
  }
  // Lines above 82 have no record; collectLandUse skips them on this 0.
  return 0;
}

SubareaLandUse collectLandUse(int s) {
  SubareaLandUse use;
  // Reading at most 15 entries also keeps the slots within used, since an entry adds one slot at
  // most.
  for (int k = 1; k <= std::min<int>(shared.landUseCount[s], 15); ++k) {
    const int page = shared.landUseCode[s][k][1];
    const int field = shared.landUseCode[s][k][2];
    if (page < 1 || page > 8 || field < 19) continue;
    const int line = cnLinesBeforePage[page] + (field - 19) / 4 + 1;
    const int record = lineRecord(line);
    if (record == 0) continue;
    const int group = (field - 18) % 4 == 0 ? 4 : (field - 18) % 4;
    int slot = 0;
    while (slot < use.count && use.used[slot].record != record) ++slot;
    if (slot == use.count) use.used[use.count++].record = record;
    use.used[slot].area[group - 1] = shared.landUseArea[s][k];
    use.total[group - 1] += leadingNumber(shared.landUseArea[s][k]);
    for (int b = 0; b < blockCount; ++b) {
      if (reportBlock[b].lastLine >= line) {
        use.blockUsed[b] = true;
        for (int g = 0; g < 5; ++g) {
          if (b >= reportGroup[g].firstBlock && b <= reportGroup[g].lastBlock) {
            use.groupUsed[g] = true;
          }
        }
        break;
      }
    }
  }
  // blockLines compares each record only with the next unprinted entry, so entries out of record
  // order would be missed.
  std::stable_sort(use.used.begin(), use.used.begin() + use.count,
                   [](const UsedRecord& a, const UsedRecord& b) { return a.record < b.record; });
  return use;
}

// Both forms are nine characters wide when cn has two, which keeps the soil-group columns aligned:
// "12.5" with "75" gives "12.5(75) ". Longer areas are cut to four characters, not rounded.
std::string areaCell(const std::string& area, const std::string& cn) {
  if (area.empty()) return "      -  ";
  const std::string shown = area.substr(0, 4);
  return repeated(4 - static_cast<int>(shown.size()), ' ') + shown + "(" + cn + ") ";
}

std::string curveNumberOf(int s, int record, int group) {
  if (record == urbanRecord) return shared.urbanLandUse[s][group][1];
  const std::string& cn = shared.coverCN[record];
  // Two characters per group without separators: group 3 takes characters 5 and 6. A text too
  // short for the group gives blanks.
  return cn.size() >= static_cast<size_t>(2 * group) ? cn.substr(2 * (group - 1), 2) : "  ";
}

void landUseLine(int s, const UsedRecord& used, int pointer) {
  reportText(description(pointer) + conditionText(used.record));
  std::string cells;
  for (int g = 1; g <= 4; ++g)
    cells += areaCell(used.area[g - 1], curveNumberOf(s, used.record, g));
  reportAt(43, cells + " ");
  reportLineEnd();
  if (used.record != urbanRecord) return;
  for (int item = 1; item <= 3; ++item) {
    reportAt(14, shared.impervLabel[item]);
    for (int g = 1; g <= 4; ++g) reportAt(48 + 9 * (g - 1), shared.urbanLandUse[s][g][item + 1]);
    reportLineEnd();
  }
}

// The lines of one block: sub-headings, land-use lines and, where the cover
// file continues a description over several records, the continuation lines.
void blockLines(int s, const ReportBlock& block, SubareaLandUse& use, int& next) {
  // Advances only with printed rows, so it can fall behind record. If record 2 is a heading and
  // only record 5 is used, pointer is 3 there: the line joins the description of record 3 to the
  // condition and curve numbers of record 5.
  int pointer = block.firstRecord;
  for (int record = block.firstRecord; record <= block.lastRecord; ++record) {
    if (!hasCurveNumbers(record)) {
      reportLine(description(record));
      ++pointer;
    } else if (next < use.count && use.used[next].record == record) {
      landUseLine(s, use.used[next], pointer);
      ++next;
      ++pointer;
    }
  }
  if (pointer == 60 || pointer == 61 || pointer == 62 || pointer == 67) {
    // Continues from the record pointer has reached and ends at the first blank description, or
    // after record 95.
    for (; pointer <= 95; ++pointer) {
      const std::string text = trailingBlanksDropped(description(pointer));
      if (text.empty()) break;
      reportLine(text);
    }
  }
  reportEmptyLine();
}

// A soil-group total in four columns: its text, or "****" when it does not fit.
std::string totalText(float total) {
  if (total == 0) return "    ";
  std::string text = numberText(total);
  // Longer texts are cut, not rounded: "12.75" becomes "12.7", and "123.5" is cut to "123." and
  // shown as " 123". Without a point in the first four characters the whole part might be cut, so
  // asterisks are shown.
  if (text.size() >= 4) {
    const size_t point = text.find('.');
    if (point == std::string::npos || point >= 4) return "****";
    text = text.substr(0, 4);
    if (text.back() == '.') text = " " + text.substr(0, 3);
  }
  return repeated(4 - static_cast<int>(text.size()), ' ') + text;
}

void totals(const SubareaLandUse& use) {
  reportEmptyLine();
  reportText("Total Area (by Hydrologic Soil Group)");
  std::string cells, rules;
  for (int g = 0; g < 4; ++g) {
    // Four characters and five blanks match the nine of areaCell, so totals stand under their soil
    // groups.
    cells += totalText(use.total[g]) + "     ";
    rules += use.total[g] != 0 ? "====     " : "         ";
  }
  reportAt(43, cells);
  reportLineEnd();
  reportAt(43, rules + " ");
  reportLineEnd();
}

void subareaReport(int s) {
  const std::string& marks = shared.computedMarks;
  SubareaLandUse use = collectLandUse(s);
  reportHeader(2);
  if (!shared.subareaName[s].empty()) {
    reportLine("Subarea : " + shared.subareaName[s]);
  } else {
    reportEmptyLine();
  }
  reportLine(repeated(79, '-'));
  reportAt(53, "Hydrologic Soil Group");
  reportLineEnd();
  reportAt(10, "COVER DESCRIPTION");
  reportAt(49, "A");
  reportAt(58, "B");
  reportAt(67, "C");
  reportAt(76, "D");
  reportLineEnd();
  reportAt(57, shared.areaUnitsText + " (CN)");
  reportLineEnd();
  reportLine(repeated(79, '-'));

  // Runs on across blocks and groups, as the sorted entries do; it must not restart with each
  // block.
  int next = 0;
  for (int g = 0; g < 5 && !reportFailed(); ++g) {
    if (!use.groupUsed[g]) continue;
    const ReportGroup& group = reportGroup[g];
    reportLine(description(reportBlock[group.firstBlock].firstRecord - 1));
    for (int b = group.firstBlock; b <= group.lastBlock; ++b) {
      if (use.blockUsed[b]) blockLines(s, reportBlock[b], use, next);
    }
    reportEmptyLine();
  }
  if (reportFailed()) return;

  totals(use);
  reportEmptyLine();
  reportEmptyLine();
  reportLine(repeated(79, '-'));
  if (!shared.subareaName[s].empty()) reportText("SUBAREA: " + shared.subareaName[s]);
  reportAt(17, "TOTAL DRAINAGE AREA: " + numberText(shared.subareaArea[s]).substr(0, 6) + " " +
                   shared.areaUnitsText);
  reportAt(54, "WEIGHTED CURVE NUMBER: " + numberText(shared.subareaCN[s]));
  // The marks hold four positions per subarea, and 4 * s - 2 is the curve number's: 2 for subarea
  // 1 and 42 for subarea 11, the same positions tested for the footnotes below.
  if (s == 11 || (s == 1 && shared.graphicState == 2)) reportText(markAt(marks, 4 * s - 2));
  reportLineEnd();
  reportLine(repeated(79, '-'));
  if (s == 1 && shared.graphicState == 2 && markAt(marks, 2) == "*") {
    reportGeneratedFor("GRAPHIC method");
  } else if (s == 11 && markAt(marks, 42) == "*") {
    reportGeneratedFor("STORAGE method");
  }
  reportFormFeed();
}

// Without a curve number nothing is printed. Subarea 11 belongs to the storage method and needs
// its result and a mark. For the others a graphical result, tested first, limits the print to a
// marked subarea 1, and a tabular result to marked subareas; with neither, a curve number is
// enough.
bool printed(int s) {
  const std::string& marks = shared.computedMarks;
  if (shared.subareaCN[s] == 0) return false;
  const bool marked = markAt(marks, 4 * s - 3) + markAt(marks, 4 * s - 2) != "  ";
  if (s == 11) return shared.storageState >= 2 && marked;
  if (shared.graphicState == 2) return s == 1 && marked;
  if (shared.tabularState == 2) return marked;
  return true;
}

}  // namespace

void printCurveNumberReport() {
  // A project loaded from a file names its land uses by cover record only.
  if (!coverTableLoaded() && !loadCoverTable()) shared.message = coverLoadFailedText;
  // Stops at the first failed write; printReports decides whether to start over.
  for (int s = 1; s <= 11 && !reportFailed(); ++s) {
    if (printed(s)) subareaReport(s);
  }
}
