#include "files/dialog_screen.h"

#include <algorithm>
#include <vector>

#include "platform/console.h"
#include "platform/dos_files.h"
#include "platform/errors.h"
#include "platform/keys.h"
#include "record/shared_data.h"
#include "screen/colour_roles.h"
#include "screen/messages.h"
#include "screen/painter.h"

namespace {

constexpr int dialogScreen = 74;
constexpr int listingTop = 5;
constexpr int listingBottom = 20;
constexpr int lastNameRow = 19;
constexpr int listingColumn = 4;
constexpr int listingWidth = 76;  // columns 4 to 79
constexpr int pathnameRow = 22;
constexpr int pathnameColumn = 18;
constexpr int pathnameLength = 58;
// A directory too long to leave this many cells for a name shows only its tail, behind
// the mark; a period cannot be typed, so the mark is never part of a path.
constexpr std::size_t nameRoom = 20;
constexpr std::string_view cutMark = "...";

// Letters, digits and the sixteen other characters DOS allows in a name; no
// period, so that every name gets the dialog's extension.
constexpr std::string_view pathCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789$%&#'()-@^{}~!\\`";

// Writes text in the colour already shown at its place.
void printInPlace(int row, int column, const std::string& text) {
  const uint8_t attribute = consoleAttributeAt(row, column);
  consoleColor(attribute & 0x0F, (attribute >> 4) & 0x07);
  consolePrintAt(row, column, text);
  setNormalColor();
}

std::string padded(std::string text, size_t width) {
  if (text.size() > width) text.resize(width);
  return text + std::string(width - text.size(), ' ');
}

// The names in columns from row 6 to 19; when they do not all fit, the last
// place says how many more there are.
void showNames(const std::vector<std::string>& names) {
  size_t longest = 0;
  for (const std::string& name : names) longest = std::max(longest, name.size());
  const int width = std::min(listingWidth, std::max(15, static_cast<int>(longest) + 2));
  const int columns = listingWidth / width;
  const int rows = lastNameRow - listingTop;
  const size_t places = static_cast<size_t>(columns * rows);
  const size_t shown = names.size() <= places ? names.size() : places - 1;
  setNormalColor();
  for (size_t i = 0; i < shown; ++i) {
    const int row = listingTop + 1 + static_cast<int>(i) / columns;
    const int column = listingColumn + static_cast<int>(i) % columns * width;
    consolePrintAt(row, column, padded(names[i], static_cast<size_t>(width - 1)));
  }
  if (shown < names.size())
    consolePrintAt(lastNameRow, listingColumn + (columns - 1) * width,
                   "+" + std::to_string(names.size() - shown) + " more");
}

}  // namespace

void paintDialogFrame(const std::string& mode) {
  paintScreen(dialogScreen);
  printInPlace(1, 33, mode);
  printInPlace(25, 45, mode);
}

char askDialogDrive() {
  std::string letters;
  std::string shown;
  for (int i = 1; i <= shared.driveCount; ++i) {
    if (shared.driveList[i].empty()) continue;
    if (!shown.empty()) shown += ", ";
    letters += shared.driveList[i][0];
    shown += shared.driveList[i][0];
  }
  const std::string question = " Enter drive id (" + shown + ") ";
  showMessage(question);
  int answer = 0;
  const std::string drive = readPromptLine(letters, 24, 2 + static_cast<int>(question.size()), 1,
                                           ColourRole::normal, "", answer);
  if (drive.empty()) return 0;
  return drive[0] >= 'a' && drive[0] <= 'z' ? static_cast<char>(drive[0] - 'a' + 'A') : drive[0];
}

DialogListing showDialogListing(char drive, const std::string& directory, bool currentDirectory,
                                const std::string& extension, const std::string& mode) {
  setColour(ColourRole::highlight);
  consolePrintAt(3, 8, std::string(1, drive));
  clearWindow(listingTop - 1, 0, listingBottom - 1, 79, colourAttribute(ColourRole::normal));
  setNormalColor();

  DialogListing listing;
  listing.directory = directory;
  if (currentDirectory) {
    std::string current;
    listing.error = ::currentDirectory(drive, current);
    listing.directory = current.size() > 1 ? current.substr(1) + "\\" : "";
  }
  std::vector<std::string> names;
  if (listing.error == errNone) {
    const std::string pattern =
        std::string(1, drive) + ":\\" + listing.directory + "*." + extension;
    listing.error = listMatching(pattern, names);
  }
  if (listing.error == errNone) {
    consolePrintAt(listingTop, listingColumn, padded(listing.directory, listingWidth));
    showNames(names);
  } else if (listing.error == errFileNotFound) {
    if (mode == "LOAD")
      consolePrintAt(listingTop, 1,
                     "  No QW40 data files on specified directory, change DIR or press ESC to "
                     "abort ");
  } else if (listing.error == errDiskNotReady) {
    consolePrintAt(listingTop, 1, "  Device not ready");
  } else {
    consolePrintAt(listingTop, 1,
                   "  Error on drive " + std::string(1, drive) + ", DOS error code -" +
                       std::to_string(listing.error));
  }
  return listing;
}

namespace {

// Where the pathname line cuts directory: 0, or the start of the tail it shows (after a
// backslash where there is one to cut at).
std::size_t pathCut(const std::string& directory) {
  const std::size_t fits = pathnameLength - nameRoom;
  if (directory.size() <= fits) return 0;
  const std::size_t cut = directory.size() - (fits - cutMark.size());
  const std::size_t slash = directory.find('\\', cut - 1);
  return slash != std::string::npos && slash + 1 < directory.size() ? slash + 1 : cut;
}

}  // namespace

std::string askDialogPath(char drive, const std::string& directory, int& answer) {
  clearWindow(pathnameRow - 2, 2, pathnameRow, 76, colourAttribute(ColourRole::normal));
  setNormalColor();
  drawBox(pathnameRow - 1, 3, pathnameRow + 1, 77);
  showMessage(" Complete pathname (BackSpace to alter path) , then press <Enter> ");
  // A Backspace past the start of a cut line takes the last character of the hidden part,
  // which the line then shows as its new end.
  std::string text = directory;
  for (;;) {
    setNormalColor();
    consolePrintAt(pathnameRow, 5, "Pathname: ");
    setColour(ColourRole::highlight);
    consolePrint(std::string(1, drive) + ":\\");
    const std::size_t cut = pathCut(text);
    const int markWidth = cut > 0 ? static_cast<int>(cutMark.size()) : 0;
    if (cut > 0) consolePrint(std::string(cutMark));
    setNormalColor();
    const std::string tail = readPromptLine(pathCharacters, pathnameRow, pathnameColumn + markWidth,
                                            pathnameLength - markWidth, ColourRole::normal,
                                            text.substr(cut), answer, cut > 0);
    if (answer == keyEsc) return tail;
    if (answer != keyBackspace) return text.substr(0, cut) + tail;
    text.resize(cut - 1);
  }
}
