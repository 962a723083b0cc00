/*
 * Draws the procedure's screens from the field texts passed in and the results held in `shared`,
 * computing no times itself. paintTcTtPage lays down the whole screen first and puts fields and
 * times over it; the two draw functions also work alone, to refresh the numbers without a repaint.
 * The times in `shared` must therefore be up to date before either is called.
 */
#include "tctt/tctt_screens.h"

#include "platform/console.h"
#include "platform/number_text.h"
#include "record/shared_data.h"
#include "screen/colour_roles.h"
#include "screen/field_editor.h"
#include "screen/painter.h"
#include "tctt/tctt_fields.h"

namespace {

constexpr int timeColumn = 74;
constexpr int totalRow = 15;

// Rows 3-5 of the Tc and Tt screens: project, county and state, user and date,
// subtitle, and the subarea on show.
void drawProjectHeading(int s, bool withSubareaLine) {
  setColour(ColourRole::highlight);
  consolePrintAt(3, 1, shared.identData[3]);
  setNormalColor();
  // Cut to 19 characters, the county and its comma end at column 57, which leaves columns 58-63
  // for the state before the user at 64.
  consolePrintAt(3, 38, shared.identData[4].substr(0, 19) + "," + shared.identData[5]);
  consolePrintAt(3, 64, shared.identData[1] + " " + shared.identData[2]);
  consolePrintAt(4, 1, shared.identData[6]);
  if (!withSubareaLine) return;
  consolePrintAt(5, 1, "Subarea # " + numberText(static_cast<float>(s)) + " - ");
  setColour(ColourRole::highlight);
  consolePrint(shared.subareaName[s]);
  setNormalColor();
}

// A time above 0 in its picture's cells, else blanks over the width given.
std::string timeText(const char* picture, float hours, int blanks) {
  // Blanks, not an empty text, so that a time that has dropped to 0 wipes the digits still on the
  // screen.
  return hours > 0 ? fittedPicture(picture, hours)
                   : std::string(static_cast<std::size_t>(blanks), ' ');
}

}  // namespace

void paintTcTtPage(int page, const FieldTable& table, const std::vector<std::string>& texts, int s,
                   bool withSubareaLine) {
  switch (page) {
    case tcTtSelectionPage:
      paintScreen(21);
      showFields(table, texts, 1, selectionParkField);
      drawSubareaSummary();
      break;
    case tcPage:
    case ttPage:
      paintScreen(page == tcPage ? 22 : 23);
      drawProjectHeading(s, withSubareaLine);
      if (page == tcPage) {
        showFields(table, texts, rainField, tcParkField);
      } else {
        showFields(table, texts, firstTtField, ttParkField);
      }
      drawSegmentTimes(page, s);
      break;
    default:
      paintScreen(20);
      break;
  }
  setNormalColor();
}

void drawSubareaSummary() {
  setNormalColor();
  for (int s = 1; s <= 10; ++s) {
    consolePrintAt(12 + s, 45, timeText("##.##", shared.subareaTc[s], 5));
    consolePrintAt(12 + s, 62, timeText("##.##", shared.subareaTt[s], 5));
  }
}

void drawSegmentTimes(int page, int s) {
  setNormalColor();
  const bool tc = page == tcPage;
  // Segments 1-6 of `segTime` add to Tc and 7-10 to Tt; segment 7 lands on row 4 + 7 = 11.
  const int first = tc ? 1 : 7;
  const int last = tc ? 6 : 10;
  for (int k = first; k <= last; ++k) {
    const int row = tc ? 8 + k : 4 + k;  // rows 9-14 and 11-14
    consolePrintAt(row, timeColumn, timeText("##.###", shared.segTime[k][s], 7));
  }
  const float total = tc ? shared.subareaTc[s] : shared.subareaTt[s];
  consolePrintAt(totalRow, timeColumn, timeText("##.##", total, 5));
}
