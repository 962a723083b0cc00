/*
 * Paints the numbered screen of a page and then writes the variable parts over it: heading, marks
 * and field texts. The screen has to come first, as the later writes land on it. Heading and marks
 * come from the shared record, field texts and user type from the caller.
 */
#include "tabular/tabular_screens.h"

#include "platform/blank_trim.h"
#include "platform/console.h"
#include "record/computed_marks.h"
#include "record/shared_data.h"
#include "screen/colour_roles.h"
#include "screen/field_editor.h"
#include "screen/painter.h"
#include "tabular/tabular_fields.h"

namespace {

constexpr int descriptionScreen = 40;
constexpr int input1Screen = 41;
constexpr int input2Screen = 42;
constexpr int markColumns[] = {18, 27, 37, 47};

}  // namespace

void drawSubareaHeading() {
  setColour(ColourRole::highlight);
  consolePrintAt(3, 3, shared.identData[3]);
  // The county is cut to 19 characters, columns 38 to 56, which leaves the state columns 58 to 63
  // before the next item at 64.
  consolePrintAt(3, 38, shared.identData[4].substr(0, 19) + "," + shared.identData[5]);
  consolePrintAt(3, 64, shared.identData[1] + " " + shared.identData[2]);
  consolePrintAt(4, 6, shared.identData[6]);
  setNormalColor();
}

void drawSubareaMarks() {
  setNormalColor();
  // Each row owns four consecutive marks in the order area, CN, Tc, travel time: row 2 reads
  // positions 5 to 8.
  for (int k = 1; k <= subareaRowCount; ++k)
    for (int c = 0; c < 4; ++c)
      consolePrintAt(12 + k, markColumns[c], std::string(1, computedMark(4 * k - 3 + c)));
}

void paintTabularPage(int page, const FieldTable& table, const std::vector<std::string>& texts,
                      const std::string& userType) {
  switch (page) {
    case tabularInput1Page: {
      paintScreen(input1Screen);
      const std::string name = trailingBlanksDropped(userType);
      setNormalColor();
      consolePrintAt(11, 27, name.empty() ? ")" : "," + name + ")");
      showFields(table, texts, 1, basicParkField);
      break;
    }
    case tabularInput2Page:
      paintScreen(input2Screen);
      drawSubareaHeading();
      drawSubareaMarks();
      showFields(table, texts, firstSubareaField, subareaParkField);
      break;
    default:
      paintScreen(descriptionScreen);
      break;
  }
  setNormalColor();
}
