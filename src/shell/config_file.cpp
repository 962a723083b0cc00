#include "shell/config_file.h"

#include <sys/stat.h>

#include <cstdlib>
#include <string_view>

#include "platform/backend.h"
#include "platform/console.h"
#include "platform/dos_files.h"
#include "platform/errors.h"
#include "platform/number_text.h"
#include "platform/text_case.h"
#include "record/shared_data.h"
#include "screen/colour_roles.h"
#include "screen/messages.h"

namespace {

constexpr std::size_t keyWidth = 7;      // columns 1-7 hold the record key
constexpr std::size_t valueColumn = 30;  // the value starts in column 30

std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return "";
  const auto last = text.find_last_not_of(" \t");
  return std::string(text.substr(first, last - first + 1));
}

int16_t roundedValue(std::string_view text) { return toInt16(leadingNumber(text)); }

// At most width characters of text: a longer one keeps its end behind "...",
// where a file name or a directory says most.
std::string endOf(const std::string& text, std::size_t width) {
  if (text.size() <= width) return text;
  return "..." + text.substr(text.size() - (width - 3));
}

// The directory of a host path.
std::string directoryOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
}

// Six colour numbers separated by blanks; a missing number counts as 0.
void readColours(std::string value) {
  int16_t* colours[6] = {&shared.colorNormalFg, &shared.colorBg,        &shared.colorHighlightFg,
                         &shared.colorKeyFg,    &shared.colorMessageFg, &shared.colorMessageBg};
  for (int16_t* colour : colours) {
    const auto blank = value.find(' ');
    *colour = roundedValue(std::string_view(value).substr(0, blank));
    value = blank == std::string::npos ? "" : trimmed(value.substr(blank));
  }
}

// The device letters, at most six; false when the value is empty or holds
// anything but letters.
bool readDevices(const std::string& value) {
  if (value.empty()) return false;
  const std::size_t count = value.size() < 6 ? value.size() : 6;
  for (std::size_t k = 1; k <= count; ++k) {
    const char letter = upperCasedLetter(value[k - 1]);
    if (letter < 'A' || letter > 'Z') return false;
    shared.driveList[k] = std::string(1, letter) + ":";
  }
  for (std::size_t k = count + 1; k <= 6; ++k) shared.driveList[k].clear();
  shared.driveCount = static_cast<int16_t>(count);
  return true;
}

}  // namespace

std::vector<ConfigurationPlace> configurationSearch() {
  std::vector<ConfigurationPlace> places;
  const std::string name = "qw40.cfg";
  if (std::string local; resolveDosName(name, local) == errNone) places.push_back({name, local});
  // The user's own configuration, where desktop programs keep theirs.
  const char* configHome = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  std::string userDirectory;
  if (configHome && configHome[0] == '/')
    userDirectory = configHome;
  else if (home && home[0] != '\0')
    userDirectory = std::string(home) + "/.config";
  if (!userDirectory.empty()) {
    const std::string path = userDirectory + "/qw40/" + name;
    places.push_back({path, path});
  }
  const std::string bundled = defaultDataDirectory() + "/" + name;
  places.push_back({bundled, bundled});
  return places;
}

namespace {

bool holdsFile(const std::string& hostPath) {
  struct stat st;
  return ::stat(hostPath.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

std::string configurationFileName() {
  const std::string tail = trimmed(commandTail());
  if (!tail.empty()) return tail;
  for (const ConfigurationPlace& place : configurationSearch())
    if (holdsFile(place.hostPath)) return place.shownName;
  return "qw40.cfg";
}

namespace {

// Opens the configuration file: the one named on the command line, else the first
// place of the search that opens. Missing: the error naming where it was looked for.
ConfigurationError openConfiguration(InputFile& file) {
  const std::string tail = trimmed(commandTail());
  if (!tail.empty()) {
    if (openInput(tail, file) == errNone) return {ConfigurationError::none, tail, "", {}};
    ConfigurationError missing{ConfigurationError::missing, tail, "", {}};
    if (std::string path; resolveDosName(tail, path) == errNone)
      missing.searched.push_back(directoryOf(path));
    return missing;
  }
  ConfigurationError missing{ConfigurationError::missing, "qw40.cfg", "", {}};
  for (const ConfigurationPlace& place : configurationSearch()) {
    if (openHostInput(place.hostPath, file) == errNone)
      return {ConfigurationError::none, place.shownName, "", {}};
    missing.searched.push_back(directoryOf(place.hostPath));
  }
  return missing;
}

}  // namespace

ConfigurationError readConfiguration() {
  InputFile file;
  const ConfigurationError opened = openConfiguration(file);
  if (opened.kind != ConfigurationError::none) return opened;
  const std::string& fileName = opened.fileName;

  while (!atEnd(file)) {
    std::string line;
    const int error = readLine(file, line);
    if (error == errInputPastEnd) break;
    if (error != errNone) continue;  // an unreadable line is skipped
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string key = line.substr(0, keyWidth);
    const std::string value =
        line.size() >= valueColumn ? trimmed(std::string_view(line).substr(valueColumn - 1)) : "";
    if (key == "Color S") {
      readColours(value);
    } else if (key == "Device ") {
      if (!readDevices(value)) {
        closeInput(file);
        return {ConfigurationError::invalid, fileName, "", {}};
      }
    } else if (key == "Sound G") {
      shared.soundSetting = roundedValue(value);
    } else if (key != "Moniter" && key != "Printer") {
      closeInput(file);
      return {ConfigurationError::badRecord, fileName, line, {}};
    }
  }
  closeInput(file);
  // A monochrome terminal shows the roles of these colours.
  setColourScheme(configuredColours());
  return {};
}

void showConfigurationError(const ConfigurationError& error) {
  // The colours are not known yet (or not to be trusted), so errors are shown
  // in light grey on black. Every line stays on its row, however long the name.
  consoleColor(7, 0);
  consoleClear();
  if (error.kind == ConfigurationError::badRecord) {
    consoleLocate(12, 1);
    consolePrint((" Invalid configuration record - " + error.record).substr(0, screenColumns));
    // The search may have found the file far from the working directory: say which it is.
    consoleLocate(14, 1);
    consolePrint(" In " + endOf(error.fileName, screenColumns - 4));
    consolePresent();
    beep();
    return;
  }
  constexpr int column = 18;
  constexpr std::size_t width = screenColumns - column + 1;
  const char* word = error.kind == ConfigurationError::missing ? "missing" : "invalid";
  const std::string rest = std::string(" Configuration file ") + word + ", see README.1st for";
  consoleLocate(12, column);
  consolePrint(endOf(error.fileName, width - rest.size()) + rest);
  consoleLocate(13, column);
  consolePrint("information on selecting QW40 configuration options.");
  // Where the two are: the README among the bundled data, the file where it was looked for.
  const std::string readme = "README.1st: " + defaultDataDirectory() + "/README.1st";
  consoleLocate(15, column);
  consolePrint(endOf(readme, width));
  // Where it was looked for, one directory a row, the search in its order.
  for (std::size_t k = 0; k < error.searched.size(); ++k) {
    consoleLocate(16 + static_cast<int>(k), column);
    const std::string label = k == 0 ? "Looked for in: " : "               ";
    consolePrint(endOf(label + error.searched[k], width));
  }
  consolePresent();
}
