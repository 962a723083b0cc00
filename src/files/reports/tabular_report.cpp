/*
 * Prints the tabular method's inputs and hydrographs from the shared record, one column per
 * subarea. The last computed subarea decides the layout: up to eight fit on one page, more are
 * split into 1 to 5 and 6 onwards with wider columns. Each page prints the input rows, then one
 * row per time point, and ends with a footnote and a form feed. The used-value flags are worked
 * out once over all subareas, so both pages show the same input rows.
 */
#include <string>
#include <vector>

#include "files/report_frame.h"
#include "files/reports/report_bodies.h"
#include "files/reports/report_text.h"
#include "hydrology/composite.h"
#include "platform/number_text.h"
#include "record/shared_data.h"

namespace {

// The subareas of one page and what every column of it carries.
struct TabularPage {
  int first = 1;
  int last = 1;
  std::string gap;  // five blanks when the subareas need a continuation page
};

// One flag per quantity whose entered value differs from the used one in at least one subarea; a
// set flag adds a "(Used)" row under the entered values.
struct UsedFlags {
  bool tc = false;
  bool timeToOutlet = false;
  bool iaP = false;
};

// The last subarea of the last compute: the compute takes the named rows from the first on,
// so a row whose name was emptied since keeps data that are no longer a subarea.
int lastSubarea() {
  // Stays zero when no named row has a positive curve number, and the loops over subareas then do
  // nothing. A row without a curve number between two that have one does not end the search.
  int last = 0;
  for (int k = 1; k <= namedSubareaCount(); ++k) {
    if (shared.tabCN[k] > 0) last = k;
  }
  return last;
}

UsedFlags usedFlags(int last) {
  UsedFlags flags;
  for (int k = 1; k <= last; ++k) {
    flags.tc = flags.tc || shared.tabTc[k] != shared.tabTcUsed[k];
    flags.timeToOutlet =
        flags.timeToOutlet || shared.tabTimeToOutlet[k] != shared.tabTimeToOutletUsed[k];
    flags.iaP = flags.iaP || shared.tabIaP[k] != shared.tabIaPUsed[k];
  }
  return flags;
}

void subareaRule() { reportAt(14, repeated(26, '-') + " Subareas " + repeated(26, '-')); }

std::string subareaNames(const TabularPage& page) {
  std::string names;
  for (int k = page.first; k <= page.last; ++k) {
    names += centredInSix(shared.subareaName[k], false) + " " + page.gap;
  }
  return names;
}

// A data row: the label, then each subarea's value in the picture, with the
// marker (when the picture has a place for it) and the column gap.
void dataRow(const TabularPage& page, const char* label, const char* picture, float (*value)(int),
             std::string (*marker)(int)) {
  std::string line = label;
  for (int k = page.first; k <= page.last; ++k) {
    // The items must follow the order of the picture's places: the number, the marker for the
    // first & of "&&", the gap for the last one. A picture with a single & therefore goes with a
    // null marker.
    std::vector<PictureItem> items{double{value(k)}};
    if (marker) items.push_back(marker(k));
    items.push_back(page.gap);
    line += formatPictureText(picture, items);
  }
  reportLine(line);
}

// Marks lie in groups of four per subarea, with area, curve number and Tc in the first three
// places: subarea 2 has 5, 6 and 7. The outlet marks have a string of their own, one place per
// subarea.
std::string areaMark(int k) { return markAt(shared.computedMarks, 4 * k - 3); }
std::string cnMark(int k) { return markAt(shared.computedMarks, 4 * k - 2); }
std::string tcMark(int k) { return markAt(shared.computedMarks, 4 * k - 1); }
std::string outletMark(int k) { return markAt(shared.tabularMarks, k); }

void dataRows(const TabularPage& page, const UsedFlags& flags) {
  reportAt(14, subareaNames(page));
  reportLineEnd();
  std::string line = "Area(sq mi) ";
  for (int k = page.first; k <= page.last; ++k) {
    const float area = shared.tabArea[k];
    // A whole area such as 3 prints without decimals and 0.25 with two; both pictures give the
    // number six places, so the columns stay in step.
    const char* picture =
        area == static_cast<float>(static_cast<long>(area)) ? "######&&" : "###.##&&";
    line += formatPictureText(picture, {double{area}, areaMark(k), page.gap});
  }
  reportLine(line);
  dataRow(
      page, "Rainfall(in) ", "###.#  &", [](int k) { return shared.tabRain[k]; }, nullptr);
  dataRow(
      page, "Curve number", "    ##&&", [](int k) { return float(shared.tabCN[k]); }, cnMark);
  dataRow(
      page, "Runoff(in)  ", "###.## &", [](int k) { return shared.tabRunoff[k]; }, nullptr);
  dataRow(
      page, "Tc (hrs)    ", "  #.##&&", [](int k) { return shared.tabTc[k]; }, tcMark);
  if (flags.tc) {
    dataRow(
        page, "     (Used) ", "  #.## &", [](int k) { return shared.tabTcUsed[k]; }, nullptr);
  }
  dataRow(
      page, "TimeToOutlet", "  #.##&&", [](int k) { return shared.tabTimeToOutlet[k]; },
      outletMark);
  if (flags.timeToOutlet) {
    dataRow(
        page, "     (Used) ", "  #.## &", [](int k) { return shared.tabTimeToOutletUsed[k]; },
        nullptr);
  }
  dataRow(
      page, "Ia/P        ", "  #.## &", [](int k) { return shared.tabIaP[k]; }, nullptr);
  if (flags.iaP) {
    dataRow(
        page, "     (Used) ", "  #.## &", [](int k) { return shared.tabIaPUsed[k]; }, nullptr);
  }
}

// The hydrograph rows of a page; the composite column only on the first page.
void hydrographRows(const TabularPage& page, bool composite) {
  for (int t = 1; t <= shared.hydroTimeCount && !reportFailed(); ++t) {
    std::string line;
    if (composite) {
      line = formatPictureText(
          "##.#  #####", {double{shared.hydroTime[t]}, double{float(shared.hydroFlow[11][t])}});
      // The peak is found by its row index, not by comparing flows, so an equal flow in another
      // row gets no P. The blank keeps the width.
      line += shared.hydroPeakIndex[11] == t ? "P" : " ";
    } else {
      line = formatPicture("##.#       ", shared.hydroTime[t]);
    }
    for (int k = page.first; k <= page.last; ++k) {
      line += formatPicture("######", shared.hydroFlow[k][t]);
      line += shared.hydroPeakIndex[k] == t ? "P" : " ";
      line += page.gap;
    }
    reportLine(line);
    if (t % 8 == 0) reportEmptyLine();
  }
}

void peakFootnote() {
  bool anyTakenOver = false;
  // Forty places are four marks for each of ten subareas; a single star among them brings the
  // footnote.
  for (int i = 1; i <= 40; ++i)
    anyTakenOver = anyTakenOver || markAt(shared.computedMarks, i) == "*";
  reportText("P - Peak Flow     ");
  reportLine(anyTakenOver ? "* - value(s) provided from QW-40 system routines" : " ");
  reportFormFeed();
}

}  // namespace

void printTabularReport() {
  const int last = lastSubarea();
  const bool continued = last > 8;
  // Eight subareas make a data row of 12 + 8 * 7 = 68 characters; five with the gap make 12 + 5 *
  // 12 = 72. Nine subareas are split into five and four.
  const TabularPage first{1, continued ? 5 : last, continued ? "     " : ""};
  const UsedFlags flags = usedFlags(last);

  reportHeader(5);
  if (reportFailed()) return;
  reportEmptyLine();
  float total = 0;
  for (int k = 1; k <= last; ++k) total += shared.tabArea[k];
  reportText("Total watershed area:" + formatPicture("###.### sq mi", total));
  reportAt(37, "Rainfall type: " + shared.tabRainType);
  reportAt(58, "Frequency: " + shared.tabFrequency + " years");
  reportLineEnd();
  subareaRule();
  reportLineEnd();
  dataRows(first, flags);
  reportEmptyLine();
  reportLine("Time  Total ------------- Subarea Contribution to Total Flow (cfs) ------------");
  reportLine("(hr)  Flow   " + subareaNames(first));
  reportEmptyLine();
  hydrographRows(first, true);
  if (reportFailed()) return;
  peakFootnote();
  if (!continued) return;

  const TabularPage next{6, last, first.gap};
  reportHeader(5);
  reportEmptyLine();
  reportAt(26, "Continuation of subarea information");
  subareaRule();
  reportLineEnd();
  dataRows(next, flags);
  reportEmptyLine();
  reportLine("Time        ------------- Subarea Contribution to Total Flow (cfs) ------------");
  reportLine("(hr)         " + subareaNames(next));
  reportEmptyLine();
  hydrographRows(next, false);
  peakFootnote();
}
