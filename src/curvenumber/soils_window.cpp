/*
 * Shows the soils file in a window laid over the current screen and puts the covered characters
 * back on leaving. The characters are saved before anything is drawn, then the file is opened,
 * read whole into memory and closed before paging starts. Leaving by a refused retry, a bad file
 * or Esc goes through the same restore. A notice from the reader travels to the page display
 * through shared.message.
 */
#include "curvenumber/soils_window.h"

#include <algorithm>

#include "platform/console.h"
#include "platform/device_search.h"
#include "platform/keys.h"
#include "platform/number_text.h"
#include "record/shared_data.h"
#include "screen/colour_roles.h"
#include "screen/messages.h"
#include "screen/painter.h"

namespace {

// Box edges, counted from 1 and inclusive. The clearWindow calls take the same edges counted from
// 0, hence the - 1 in their arguments.
constexpr int top = 5, left = 45, bottom = 17, right = 79;
constexpr int firstLineRow = 7;
constexpr int linesPerPage = 10;
constexpr int soilsScreen = 16;

using SavedArea = std::vector<std::string>;

SavedArea saveArea() {
  SavedArea rows;
  for (int row = top; row <= bottom; ++row) {
    std::string text;
    for (int column = left; column <= right; ++column)
      text += static_cast<char>(consoleCharAt(row, column));
    rows.push_back(text);
  }
  return rows;
}

// Only characters were saved, not their colours, so the area comes back in the normal colour.
void restoreArea(const SavedArea& rows) {
  setNormalColor();
  for (int row = top; row <= bottom; ++row)
    consolePrintAt(row, left, rows[static_cast<std::size_t>(row - top)]);
  showMessage("2");
}

void openWindow() {
  clearWindow(top - 1, left - 1, bottom - 1, right - 1, colourAttribute(ColourRole::message));
  setColour(ColourRole::message);
  drawBox(top, left, bottom, right);
  paintScreen(soilsScreen);
}

// Lines first..first+9 that exist, from row 7; then the pending message.
void showPage(const SoilsFile& soils, int first) {
  // Clears rows 7 to 16 and columns 46 to 78, the inside of the box, so a short last page leaves
  // no lines of the previous one and the frame stays.
  clearWindow(firstLineRow - 1, left, firstLineRow + linesPerPage - 2, right - 2,
              colourAttribute(ColourRole::message));
  setColour(ColourRole::message);
  const int count = static_cast<int>(soils.lines.size());
  for (int i = first; i < first + linesPerPage && i <= count; ++i)
    consolePrintAt(firstLineRow + i - first, left + 2,
                   soils.lines[static_cast<std::size_t>(i - 1)]);
  setNormalColor();
  showMessage(shared.message);
}

void pageThrough(const SoilsFile& soils) {
  const int count = static_cast<int>(soils.lines.size());
  int first = 1;
  showPage(soils, first);
  for (;;) {
    const int key = pollKey();
    if (key == keyEsc) return;
    // Moves on only if a line lies beyond the page. With 25 lines the pages start at 1, 11 and 21;
    // at 21 the test is 30 < 25, so PgDn beeps.
    if (key == keyPgDn && first + linesPerPage - 1 < count) {
      first += linesPerPage;
      showPage(soils, first);
    } else if (key == keyPgUp && first > 1) {
      first -= linesPerPage;
      showPage(soils, first);
    } else {
      beep();
    }
  }
}

}  // namespace

SoilsFile readSoilsFile(InputFile& file) {
  SoilsFile soils;
  float number = 0;
  if (readNumber(file, number) != 0) {
    soils.readFailed = true;
    return soils;
  }
  // The count is a whole number, read as a 16-bit integer; a larger one shows its first 100.
  int count = number <= 0 ? 0 : toInt16(std::min(number, 32767.0f));
  if (number > soilsLineLimit) {
    soils.notice =
        " Soils File contains " + numberText(number) + " entries, first 100 soils displayed ";
    count = soilsLineLimit;
  }
  for (int i = 1; i <= count; ++i) {
    std::string line;
    if (readLine(file, line) != 0) {
      // A file that ends before its count is refused as a whole: the lines already read are
      // dropped.
      soils.lines.clear();
      soils.readFailed = true;
      return soils;
    }
    line.resize(soilsSlotWidth, ' ');
    soils.lines.push_back(line);
  }
  return soils;
}

void showSoilsWindow() {
  const SavedArea saved = saveArea();
  openWindow();
  InputFile file;
  while (!openInputOnDevices(configuredDevices(), "SOILS.TYP", file)) {
    showMessage(" Soils File missing.  Retry(Y/N)? ");
    if (waitKeyUpper(1) != "Y") {
      restoreArea(saved);
      showMessage(" Load of Soils-Type File failed ");
      return;
    }
  }
  showMessage("2");
  const SoilsFile soils = readSoilsFile(file);
  closeInput(file);
  if (soils.readFailed) {
    showMessage(" Invalid file format,  press any key to continue ");
    pollKey();
    restoreArea(saved);
    return;
  }
  // Set before paging because showPage shows it again after each page it draws.
  shared.message = soils.notice;
  pageThrough(soils);
  restoreArea(saved);
}
