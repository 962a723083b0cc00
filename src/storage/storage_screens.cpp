/*
 * Paints the storage screens and lays the result boxes over the input screen. paintStoragePage
 * draws a whole page, while drawStorageMarks can run alone to bring the stars in line with the
 * record. drawStorageResult and clearStorageResult form a pair that shares the box coordinates, so
 * a box moved in the constants is also cleared in its new place. The public functions leave the
 * normal colour set for whatever prints next.
 */
#include "storage/storage_screens.h"

#include "platform/blank_trim.h"
#include "platform/console.h"
#include "platform/number_text.h"
#include "record/shared_data.h"
#include "screen/colour_roles.h"
#include "screen/field_editor.h"
#include "screen/painter.h"
#include "storage/storage_fields.h"

namespace {

constexpr int descriptionScreen = 50;
constexpr int inputScreen = 51;

// Rows and columns of the two result boxes.
constexpr int resultTop = 22, resultLeft = 4, resultBottom = 24, resultRight = 73;
constexpr int runoffTop = 11, runoffLeft = 50, runoffBottom = 13, runoffRight = 76;

void drawInputExtras(const std::string& userStorageType) {
  setNormalColor();
  const std::string name = trimmedBlanks(userStorageType);
  // Finishes the list of rainfall types on the screen: a user type named ABC adds ",ABC)", a blank
  // name just the closing parenthesis.
  consolePrintAt(13, 27, name.empty() ? ")" : "," + name + ")");
  // F9 does nothing while another method holds the watershed.
  if (shared.graphicState > 0 || shared.tabularState > 0)
    consolePrintAt(25, 69, std::string(8, ' '));
}

// Edges are 1-based as for drawBox; clearWindow gets each one less, so rows 22 to 24 go in as 21
// to 23. The message colour stays set for the text the caller prints inside.
void openBox(int top, int left, int bottom, int right) {
  clearWindow(top - 1, left - 1, bottom - 1, right - 1, colourAttribute(ColourRole::message));
  setColour(ColourRole::message);
  drawBox(top, left, bottom, right);
}

}  // namespace

void paintStoragePage(int page, const FieldTable& table, const std::vector<std::string>& texts,
                      const std::string& userStorageType) {
  if (page == storageInputPage) {
    paintScreen(inputScreen);
    drawInputExtras(userStorageType);
    showFields(table, texts, 1, storageParkField);
    drawStorageMarks(table);
  } else {
    paintScreen(descriptionScreen);
  }
  setNormalColor();
}

// A position without a mark gets a blank, which erases an earlier star. Both area fields are
// written on every call, so a change of units moves the star from one to the other.
void drawStorageMarks(const FieldTable& table) {
  const auto markAt = [&table](int field, int offset, bool shown) {
    const FieldRow& place = table.fields[field];
    consolePrintAt(place.row, place.column + offset, shown ? "*" : " ");
  };
  setNormalColor();
  const bool area = storageMark(storageAreaMark) == '*';
  const bool inAcres = shared.storageAreaUnits == 1;
  markAt(storageAcresField, 5, area && inAcres);
  markAt(storageSqMiField, 5, area && !inAcres);
  markAt(storageCNField, 3, storageMark(storageCNMark) == '*');
}

void drawStorageResult(bool runoffComputed) {
  openBox(resultTop, resultLeft, resultBottom, resultRight);
  std::string line;
  if (shared.storageRoutingMode == 1) {
    line = formatPictureText("&###.##", {" Detention Basin Storage Volume: ",
                                         static_cast<double>(shared.storageResultInches)}) +
           formatPictureText(
               "&####.#&",
               {" inches  or ", static_cast<double>(shared.storageResultAcreFeet), " acre feet "});
  } else {
    // Blanks on both sides centre the text and fill the box: 23 + 14 + 4 + 4 + 23 = 68 columns,
    // the width between the borders at 4 and 73.
    const std::string side(23, ' ');
    line = side + "Peak Outflow: " + formatPicture("####", shared.storageResultOutflow) + " cfs" +
           side;
  }
  consolePrintAt(resultTop + 1, resultLeft + 1, line);
  // Printed over the bottom border, so it has to follow openBox.
  consolePrintAt(resultBottom, 25, " Press any key to continue ");
  if (runoffComputed) {
    openBox(runoffTop, runoffLeft, runoffBottom, runoffRight);
    consolePrintAt(
        runoffTop + 1, runoffLeft + 1,
        formatPictureText("&####.##&",
                          {" Runoff = ", static_cast<double>(shared.storageRunoff), " inches "}));
  }
  setNormalColor();
}

// Clears the runoff window too, whether or not the last result opened that box.
void clearStorageResult() {
  const int normal = colourAttribute(ColourRole::normal);
  clearWindow(resultTop - 1, resultLeft - 1, resultBottom - 1, resultRight - 1, normal);
  clearWindow(runoffTop - 1, runoffLeft - 1, runoffBottom - 1, runoffRight - 1, normal);
  setNormalColor();
}
