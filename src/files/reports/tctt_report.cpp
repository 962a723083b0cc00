/*
 * Prints the flow segments behind each subarea's time of concentration and travel time, then a
 * legend of surface codes. The lines a subarea needs are counted before it is printed, so that a
 * page break can come ahead of it. Segments 1 to 6 belong to the time of concentration, 7 to 10 to
 * the travel time. Marked times set a flag in the shared report state, which the legend reads, so
 * the legend has to follow the subareas.
 */
#include <string>

#include "files/report_frame.h"
#include "files/reports/report_bodies.h"
#include "files/reports/report_text.h"
#include "platform/number_text.h"
#include "record/shared_data.h"

namespace {

constexpr int firstPageLimit = 56;  // lines a page takes before the next subarea goes over
constexpr int legendLimit = 52;     // lines a page takes before the legend goes over

std::string titleLine(int s) {
  if (s == 1 && shared.graphicState == 2) return repeated(79, '-');
  std::string title = " Subarea #" + std::to_string(s) + " ";
  if (!shared.subareaName[s].empty()) title += "- " + shared.subareaName[s] + " ";
  const int length = static_cast<int>(title.size());
  // The right side takes what the left leaves, so the line is 79 wide however the half is rounded:
  // a title of 12 characters leaves 67 dashes, an odd number.
  const int left = toInt16((79 - length) / 2.0);
  return repeated(left, '-') + title + repeated(79 - length - left, '-');
}

int linesNeeded(int s) {
  // The five are the empty line, the title, two heading lines and the rule; each total brings
  // itself, its double rule and an empty line. Three timed segments with only a time of
  // concentration need 5 + 3 + 3 = 11.
  int lines = 5;
  for (int seg = 1; seg <= 10; ++seg) {
    if (shared.segTime[seg][s] > 0) ++lines;
  }
  if (shared.subareaTc[s] > 0) lines += 3;
  if (shared.subareaTt[s] > 0) lines += 3;
  return lines;
}

void headingLines(int s) {
  const bool sheetRain = shared.segTime[1][s] > 0;
  reportLine(std::string("Flow Type   ") + (sheetRain ? "2 year" : "      ") +
             "   Length   Slope  Surface   n   Area     Wp   Velocity  Time");
  if (sheetRain) reportAt(14, "rain");
  reportAt(18, "     (ft)   (ft/ft)   code       (sq/ft)  (ft)  (ft/sec)  (hr)");
  reportLineEnd();
  reportLine(repeated(79, '-'));
}

void segmentLine(int seg, int s) {
  const bool channel = seg == 5 || seg == 6 || seg == 9 || seg == 10;
  if (seg <= 2) {
    reportText("Sheet");
    if (seg == 1) reportCellAt(14, shared.rain2yr[s]);
  } else {
    reportText(channel ? "Open Channel" : "Shallow Concent'd");
  }
  reportCellAt(23, shared.segLength[seg][s]);
  reportCellAt(32, shared.segSlope[seg][s]);
  if (channel) {
    // Channel data have their own numbering: segments 5 and 6 use entries 1 and 2, segments 9 and
    // 10 use 3 and 4. The code of a channel is printed under the n heading, that of other segments
    // under Surface.
    const int ch = seg <= 6 ? seg - 4 : seg - 6;
    reportCellAt(48, shared.segCode[seg][s]);
    reportCellAt(52, shared.chanArea[ch][s]);
    reportCellAt(60, shared.chanWp[ch][s]);
    reportCellAt(68, shared.chanVelocity[ch][s]);
  } else {
    reportCellAt(41, shared.segCode[seg][s]);
  }
  reportCellAt(74, formatPicture("##.###", shared.segTime[seg][s]));
  reportLineEnd();
}

// The segment lines from first to last, the total with its label and mark, its
// double rule and an empty line.
void timePart(int s, int first, int last, int labelColumn, const char* label, float total,
              int markPosition) {
  for (int seg = first; seg <= last; ++seg) {
    if (shared.segTime[seg][s] > 0) segmentLine(seg, s);
  }
  reportAt(labelColumn,
           label + formatPicture("##.##", total) + markAt(shared.computedMarks, markPosition));
  reportAt(74, "=====");
  reportLineEnd();
  reportEmptyLine();
}

void subareaSegments(int s) {
  if (markAt(shared.computedMarks, 4 * s - 1) + markAt(shared.computedMarks, 4 * s) != "  ") {
    report.tabularFootnote = true;
  }
  const int lines = linesNeeded(s);
  report.lineCount = static_cast<int16_t>(report.lineCount + lines);
  // A count of 50 and a subarea of 11 lines give 61, over 56, so the page breaks first and the
  // lines are added again to the count the break leaves.
  if (report.lineCount > firstPageLimit) {
    reportPageBreak();
    report.lineCount = static_cast<int16_t>(report.lineCount + lines);
  }
  reportEmptyLine();
  reportLine(titleLine(s));
  headingLines(s);
  if (shared.subareaTc[s] != 0) {
    timePart(s, 1, 6, 50, "Time of Concentration =", shared.subareaTc[s], 4 * s - 1);
  }
  if (shared.subareaTt[s] != 0) {
    timePart(s, 7, 10, 60, "Travel Time =", shared.subareaTt[s], 4 * s);
  }
}

void legend() {
  if (report.lineCount > legendLimit) reportPageBreak();
  reportAt(9, "--- Sheet Flow Surface Codes ---");
  reportLineEnd();
  reportAt(5, "A Smooth Surface");
  reportAt(32, "F Grass, Dense");
  reportAt(51, "--- Shallow Concentrated ---");
  reportLineEnd();
  reportAt(5, "B Fallow (No Res.)");
  reportAt(32, "G Grass, Burmuda");
  reportAt(51, "---     Surface Codes    ---");
  reportLineEnd();
  reportAt(5, "C Cultivated < 20 % Res.   H Woods, Light");
  reportAt(61, "P Paved");
  reportLineEnd();
  reportAt(5, "D Cultivated > 20 % Res.   I Woods, Dense");
  reportAt(61, "U Unpaved");
  reportLineEnd();
  reportAt(5, "E Grass-Range, Short       J Range, Natural");
  reportLineEnd();
  // Position 3 is the time of concentration mark of subarea 1: 4 * 1 - 1.
  if (shared.graphicState == 2 && markAt(shared.computedMarks, 3) == "*") {
    reportGeneratedFor("GRAPHIC method");
  }
  if (shared.tabularState == 2 && report.tabularFootnote) {
    reportGeneratedFor("TABULAR method");
    report.tabularFootnote = false;
  }
}

}  // namespace

void printTcTtReport() {
  reportHeader(3);
  for (int s = 1; s <= 10 && !reportFailed(); ++s) {
    if (shared.subareaTc[s] != 0 || shared.subareaTt[s] != 0) subareaSegments(s);
  }
  if (reportFailed()) return;
  legend();
  reportFormFeed();
  // The legend clears the flag only when it prints the tabular footnote; without this reset a mark
  // could carry over into the next printing.
  report.tabularFootnote = false;
}
