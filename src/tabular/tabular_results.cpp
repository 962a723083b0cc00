/*
 * Lays computed hydrographs out as a ten-column window over the time axis, and downstream paths as
 * lists of names. The window functions work on 1-based indexes alone and touch no shared data. The
 * start they return goes to drawResultsScreen, which uses it for the times and for every flow row,
 * so flows stay under their times.
 */
#include "tabular/tabular_results.h"

#include <algorithm>
#include <string>

#include "hydrology/composite.h"
#include "platform/console.h"
#include "platform/number_text.h"
#include "record/shared_data.h"
#include "screen/colour_roles.h"
#include "screen/painter.h"
#include "tabular/tabular_screens.h"

namespace {

constexpr int resultsScreen = 48;
constexpr int flowPathScreen = 75;
// Row of hydroFlow with the composite flow, after the ten subareas; not a screen row.
constexpr int compositeRow = 11;
constexpr int firstFlowRow = 8;
constexpr int flowColumn = 10;

int lastWindowColumn(int start) {
  return std::min<int>(start + windowColumns - 1, shared.hydroTimeCount);
}

std::string flowsText(int row, int start) {
  std::string text;
  for (int t = start; t <= lastWindowColumn(start); ++t)
    text += "  " + formatPicture("#####", shared.hydroFlow[row][t]);
  return text;
}

}  // namespace

int firstWindowColumn(int peakIndex, int timeCount) {
  // With peak 20 of 22 times the start 15 moves back to 13, so the tenth column shows time 22;
  // with peak 3 the start -2 becomes 1.
  int start = peakIndex - 5;
  while (start >= timeCount - 8) --start;
  return std::max(start, 1);
}

int scrolledWindow(int start, int timeCount, bool later) {
  if (later) return start + windowColumns - 1 < timeCount ? start + 1 : start;
  return start > 1 ? start - 1 : start;
}

void drawResultsScreen(int start) {
  paintScreen(resultsScreen);
  setNormalColor();
  std::string times;
  for (int t = start; t <= lastWindowColumn(start); ++t)
    times += "   " + formatPicture("##.#", shared.hydroTime[t]);
  consolePrintAt(6, flowColumn, times);
  int row = firstFlowRow;
  for (int k = 1; k <= namedSubareaCount(); ++k) {
    consolePrintAt(row, 2, shared.subareaName[k]);
    consolePrintAt(row, flowColumn, flowsText(k, start));
    // The rows stand in groups of two, three, three and two.
    row += k == 2 || k == 5 || k == 8 ? 2 : 1;
  }
  consolePrintAt(22, flowColumn, flowsText(compositeRow, start));
}

void drawFlowPathScreen(const FlowTrace& trace) {
  paintScreen(flowPathScreen);
  drawSubareaHeading();
  for (int k = 1; k <= namedSubareaCount(); ++k) {
    std::string name = shared.subareaName[k];
    // Pads or cuts every name to six characters so that the times line up.
    name.resize(6, ' ');
    setNormalColor();
    consolePrintAt(8 + k, 1,
                   name + "  " + formatPicture("##.##", shared.tabTimeToOutlet[k]) + "    ");
    const FlowPath& path = trace.path[k];
    // Printing starts at the second entry, so a path of length 1 shows no name.
    for (int p = 2; p <= path.length; ++p) {
      if (p > 2) {
        setNormalColor();
        consolePrint(",");
      }
      setColour(ColourRole::highlight);
      consolePrint(shared.subareaName[path.subarea[p]]);
    }
  }
  setNormalColor();
}
