/*
 * Paints the graphical procedure's pages on the text console, taking the field texts from the
 * caller and the rest from the shared record. Painting a page lays down the fixed screen first and
 * then the fields and extras over it. The result columns are not part of page painting, so they
 * have to be drawn after input screen 2 is up.
 */
#include "graphic/graphic_screens.h"

#include "graphic/graphic_fields.h"
#include "hydrology/graphic_compute.h"
#include "platform/blank_trim.h"
#include "platform/console.h"
#include "platform/number_text.h"
#include "record/shared_data.h"
#include "screen/field_editor.h"
#include "screen/painter.h"

namespace {

// Input screen 2 repeats the identification data compactly, numbers its storms
// and lists the user rainfall type beside the standard ones.
void drawInput2Extras(const std::string& userRainType) {
  setNormalColor();
  // Never more than the four places of the list, whatever TYPE.RF held.
  const std::string name = trailingBlanksDropped(userRainType.substr(0, 4));
  if (!name.empty()) consolePrintAt(8, 13, "," + name + ")");
  consolePrintAt(3, 3, shared.identData[3]);
  // Cut to 19 characters, the first text ends at column 56 and the comma falls on 57 at the
  // latest, so what follows begins no later than column 58, ahead of the text at 64.
  consolePrintAt(3, 38, shared.identData[4].substr(0, 19) + "," + shared.identData[5]);
  consolePrintAt(3, 64, shared.identData[1] + " " + shared.identData[2]);
  consolePrintAt(4, 6, shared.identData[6]);
  for (int storm = 1; storm <= 7; ++storm)
    consolePrintAt(8 + 2 * storm, 22, "storm #" + printedNumber(static_cast<float>(storm)));
}

}  // namespace

void paintGraphicPage(int page, const FieldTable& table, const std::vector<std::string>& texts,
                      const std::string& userRainType) {
  switch (page) {
    case graphicInput1Page:
      paintScreen(31);
      showFields(table, texts, 1, firstParkField);
      drawGraphicMarks(table);
      break;
    case graphicInput2Page:
      paintScreen(32);
      drawInput2Extras(userRainType);
      showFields(table, texts, rainTypeField, lastParkField);
      break;
    default:
      paintScreen(30);
      break;
  }
  setNormalColor();
}

void drawGraphicMarks(const FieldTable& table) {
  const auto markAt = [&table](int field, int offset, bool shown) {
    const FieldRow& place = table.fields[field];
    consolePrintAt(place.row, place.column + offset, shown ? "*" : " ");
  };
  setNormalColor();
  // The area has one mark but two fields, so the units choose which field shows it. The other gets
  // a blank, which erases a star left there before the units changed.
  const bool area = graphicMark(1) == '*';
  const bool inAcres = shared.graphicAreaUnits == 1;
  markAt(areaAcresField, 5, area && inAcres);
  markAt(areaSqMiField, 5, area && !inAcres);
  markAt(curveNumberField, 3, graphicMark(2) == '*');
  markAt(tcField, 5, graphicMark(3) == '*');
}

void drawGraphicResults() {
  setNormalColor();
  consolePrintAt(7, 58, "|  Peak Flow   Runoff");
  consolePrintAt(8, 58, "|    (cfs)      (in)");
  // Each storm takes two rows: storm 1 has its bar on row 9 and its result on row 10, the row of
  // its label from drawInput2Extras, and storm 7 ends on row 22.
  for (int storm = 1; storm <= 7; ++storm) {
    consolePrintAt(7 + 2 * storm, 58, "|");
    consolePrintAt(8 + 2 * storm, 58, graphicResultText(storm));
  }
}
