/*
 * Prints the graphical method as one page: the watershed data, then a table with a row head and a
 * column per storm, and a footnote if an input carries a mark. The column count is found once and
 * handed to each row helper, so that rows and rules end at the same place. Cell values are fetched
 * from shared by storm number, counted from 1.
 */
#include <string>

#include "files/report_frame.h"
#include "files/reports/report_bodies.h"
#include "files/reports/report_text.h"
#include "platform/number_text.h"
#include "record/shared_data.h"
#include "record/units.h"

namespace {

// Gives the last storm with a frequency, not a count: with storms 1 and 3 filled it returns 3, and
// storm 2 keeps an empty column. With none filled it is 0 and only the row heads are printed.
int stormColumns() {
  int columns = 0;
  for (int k = 1; k <= 7; ++k) {
    if (!shared.stormFrequency[k].empty()) columns = k;
  }
  return columns;
}

void ruleLine(int columns) {
  // The row head takes 24 characters and each storm 7, so three storms make a line of 45. The
  // other row helpers must keep these widths.
  std::string line = repeated(24, '=');
  for (int k = 1; k <= columns; ++k) line += "=======";
  reportLine(line);
}

void dashLine(int columns) {
  std::string line = "|" + repeated(22, '-') + "|";
  for (int k = 1; k <= columns; ++k) line += "------|";
  reportLine(line);
}

void emptyRow(int columns) {
  std::string line = "| " + repeated(21, ' ') + "|";
  for (int k = 1; k <= columns; ++k) line += "      |";
  reportLine(line);
}

// A row head and one cell per storm from a picture.
void pictureRow(const char* label, const char* picture, int columns, float (*value)(int)) {
  // The label must have 22 characters with its closing bar, and the picture 7 with its own, or the
  // columns shift.
  std::string line = std::string("| ") + label;
  for (int k = 1; k <= columns; ++k) line += formatPicture(picture, value(k));
  reportLine(line);
}

void textRow(const char* label, int columns, const std::string* texts) {
  std::string line = std::string("| ") + label;
  // texts points at storm 1, hence k - 1. An odd blank goes before the text, so "100" becomes "
  // 100 "; a text longer than six is not cut and widens the row.
  for (int k = 1; k <= columns; ++k) line += centredInSix(texts[k - 1], true) + "|";
  reportLine(line);
}

void watershedLines() {
  const std::string& marks = shared.computedMarks;
  reportAt(3, "Data: Drainage Area        : ");
  // graphicArea is held in acres whichever unit is shown, so 1280 acres print as 2 Sq Mi.
  if (shared.graphicAreaUnits == 1) {
    reportText(printedNumber(shared.graphicArea) + markAt(marks, 1) + " Acres");
  } else if (shared.graphicAreaUnits == 2) {
    reportText(printedNumber(shared.graphicArea / acresPerSqMi) + markAt(marks, 1) + " Sq Mi");
  }
  reportLineEnd();
  reportAt(9, "Runoff Curve Number  : ");
  reportLine(printedNumber(shared.graphicCN) + markAt(marks, 2));
  reportAt(9, "Time of Concentration: ");
  reportLine(formatPictureText("##.## & Hours", {double{shared.graphicTc}, markAt(marks, 3)}));
  reportAt(9, "Rainfall Type        :  ");
  reportLine(shared.rainTypeName);
  reportAt(9, "Pond and Swamp Area  : ");
  // Modes 1 and 2 work out the share from the area in acres: 5 acres of 200 give 2.5 %. In mode 2
  // the pond area is first turned into acres; mode 3 already holds a percentage.
  switch (shared.pondMode) {
    case 1:
      reportText(printedNumber(shared.pondAcres) +
                 formatPicture(" Acres   ##.# % of Drainage Area",
                               100.0f * shared.pondAcres / shared.graphicArea));
      break;
    case 2:
      reportText(printedNumber(shared.pondSqMi) +
                 formatPicture("Sq miles   ##.# % of Drainage Area",
                               100.0f * acresPerSqMi * shared.pondSqMi / shared.graphicArea));
      break;
    case 3:
      reportText(printedNumber(shared.pondPercent) + "% of Drainage Area");
      break;
    default:
      reportText(" NONE");
  }
  reportLineEnd();
}

// Looks at all seven storms, including those beyond the printed columns; one difference is enough
// to add the "Used" row.
bool anyIaPAdjusted() {
  for (int k = 1; k <= 7; ++k) {
    if (shared.stormIaP[k] != shared.stormIaPUsed[k]) return true;
  }
  return false;
}

}  // namespace

void printGraphicReport() {
  reportHeader(4);
  reportEmptyLine();
  watershedLines();
  reportEmptyLine();

  const int columns = stormColumns();
  ruleLine(columns);
  std::string numbers = "| Storm Number         |";
  for (int k = 1; k <= columns; ++k) numbers += formatPicture("   #  |", k);
  reportLine(numbers);
  dashLine(columns);
  textRow("Frequency  (yrs)     |", columns, &shared.stormFrequency[1]);
  emptyRow(columns);
  textRow("24-Hr Rainfall (in)  |", columns, &shared.stormRain[1]);
  emptyRow(columns);
  pictureRow("Ia/P Ratio           |", " #.## |", columns,
             [](int k) { return shared.stormIaP[k]; });
  if (anyIaPAdjusted()) {
    emptyRow(columns);
    pictureRow("           Used      |", " #.## |", columns,
               [](int k) { return shared.stormIaPUsed[k]; });
  }
  emptyRow(columns);
  pictureRow("Runoff (in)          |", "##.## |", columns,
             [](int k) { return shared.stormRunoff[k]; });
  emptyRow(columns);
  // The unit peak is held per square mile, so for acres it is divided: 640 becomes 1.000. The
  // smaller figure needs the picture with three decimals.
  if (shared.graphicAreaUnits == 1) {
    pictureRow("Unit Peak Discharge  |", "#.### |", columns,
               [](int k) { return shared.stormUnitPeak[k] / acresPerSqMi; });
  } else {
    pictureRow("Unit Peak Discharge  |", "##### |", columns,
               [](int k) { return shared.stormUnitPeak[k]; });
  }
  std::string units =
      shared.graphicAreaUnits == 1 ? "|    (cfs/acre/in)     |" : "|    (cfs/sqmi/in)     |";
  for (int k = 1; k <= columns; ++k) units += "      |";
  reportLine(units);
  emptyRow(columns);
  // One factor applies to the whole watershed, so the storm number is ignored and the same value
  // fills each column.
  pictureRow("Pond and Swamp Factor|", " #.## |", columns, [](int) { return shared.pondFactor; });
  std::string ponds = formatPictureText("&   #.#% Ponds Used   |",
                                        {std::string("| "), double{shared.pondPercentUsed}});
  for (int k = 1; k <= columns; ++k) ponds += "      |";
  reportLine(ponds);
  dashLine(columns);
  pictureRow("Peak Discharge (cfs) |", "##### |", columns,
             [](int k) { return shared.stormPeak[k]; });
  ruleLine(columns);
  reportEmptyLine();
  const std::string& marks = shared.computedMarks;
  // Positions 1 to 3 mark the area, curve number and time of concentration printed above. markAt
  // gives a blank for a missing position, so an empty text of marks prints no footnote.
  if (markAt(marks, 1) + markAt(marks, 2) + markAt(marks, 3) != "   ") {
    reportLine("* - Value(s) provided from QW-40 system routines");
  }
  reportFormFeed();
}
