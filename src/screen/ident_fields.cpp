#include "screen/ident_fields.h"

#include "platform/backend.h"
#include "platform/console.h"
#include "platform/device_search.h"
#include "platform/dos_files.h"
#include "platform/errors.h"
#include "platform/number_text.h"
#include "platform/text_case.h"
#include "record/shared_data.h"
#include "screen/colour_roles.h"
#include "screen/messages.h"

namespace {

constexpr int dateField = 2;
constexpr int countyField = 4;
constexpr int stateField = 5;

// The value of characters first..first+count-1 (1-based) of text, as a whole number.
int partValue(const std::string& text, std::size_t first, std::size_t count) {
  if (text.size() < first) return 0;
  return static_cast<int>(leadingNumber(std::string_view(text).substr(first - 1, count)));
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Checks a date MM-DD-YY; on a bad part shows why and keeps the cursor in the
// field. Two-digit years 85..99 are 1985..1999, 00..84 are 2000..2084.
void acceptDate(const std::string& text, int& newField) {
  const bool yearTyped = text.size() == 8 && isDigit(text[6]) && isDigit(text[7]);
  const int yearPart = yearTyped ? partValue(text, 7, 2) : 0;
  const int year = yearPart + (yearPart >= 85 ? 1900 : 2000);
  shared.daysInMonth[2] = (year % 4 == 0 || year % 400 == 0) ? 29 : 28;

  const int month = partValue(text, 1, 2);
  if (month < 1 || month > 12) {
    showMessage(" Month value out of range 1 to 12+" + shared.entryIgnored);
    newField = dateField;
    return;
  }
  const int day = partValue(text, 4, 2);
  if (day < 1 || day > shared.daysInMonth[month]) {
    // The number keeps its sign position, as the message has always shown it.
    showMessage(" Day value out of range 1 to  " + numberText(shared.daysInMonth[month]) +
                shared.entryIgnored);
    newField = dateField;
    return;
  }
  if (!yearTyped) {
    showMessage(" Year value out of range 00 to 99" + shared.entryIgnored);
    newField = dateField;
    return;
  }
  shared.identData[dateField] = text;
}

// Storm and table text of a county value: at most four characters of its plain
// number text (100, 2.5, 10.2 for 10.25, .75).
std::string stormText(float value) { return numberText(value).substr(0, 4); }

void takeCountyRecord() {
  shared.rain2yrDefault.clear();
  bool stormsChanged = false;
  for (int k = 1; k <= 7; ++k) {
    const std::string frequency = shared.stormFrequency[k];
    const std::string rain = shared.stormRain[k];
    if (k > shared.countyFreqCount) {
      // A file with fewer periods leaves no storms of an earlier county behind.
      shared.stormFrequency[k].clear();
      shared.stormRain[k].clear();
      shared.countyRain[2 * k - 1] = 0;
      shared.countyRain[2 * k] = 0;
    } else {
      shared.stormFrequency[k] = stormText(shared.countyRain[2 * k - 1]);
      shared.stormRain[k] = stormText(shared.countyRain[2 * k]);
      if (shared.countyRain[2 * k - 1] == 2.0f) shared.rain2yrDefault = shared.stormRain[k];
    }
    stormsChanged |= shared.stormFrequency[k] != frequency || shared.stormRain[k] != rain;
  }
  // The graphical results no longer belong to the storms: a new compute is due
  // before they can be printed, whichever screen the county was typed on.
  if (stormsChanged && shared.graphicState == 2) shared.graphicState = 1;
}

void readError(const std::string& extension, int error, InputFile& file) {
  shared.errorCode = static_cast<int16_t>(error);
  shared.countyFreqCount = 0;
  closeInput(file);
  showMessage(" Error while reading COUNTY." + extension + " file - data ignored ");
}

}  // namespace

void lookUpCountyRainfall() {
  shared.countyFreqCount = 0;
  std::string extension = shared.identData[stateField];
  if (extension.empty()) return;

  InputFile file;
  if (!openInputOnDevices(configuredDevices(), "COUNTY." + extension, file)) {
    extension = "RF";
    if (!openInputOnDevices(configuredDevices(), "COUNTY." + extension, file)) {
      showMessage(" No County Rainfall file located : RETURN");
      return;
    }
  }

  float value = 0;
  int error = readNumber(file, value);
  if (error != errNone) return readError(extension, error, file);
  const int count = toInt16(value);
  if (count < 1 || count > 7) {
    closeInput(file);
    // Longer than the message line: shown whole over the indicator, as nothing follows.
    const std::string text =
        " Invalid number of frequencies in county rainfall file - program aborted ";
    showMessage(text);
    consoleLocate(24, 2);
    setColour(ColourRole::message);
    consolePrint(text);
    consolePresent();
    endProgram(1);
  }
  for (int k = 1; k <= count; ++k) {
    error = readNumber(file, shared.countyRain[2 * k - 1]);
    if (error != errNone) return readError(extension, error, file);
  }

  const std::string wanted = upperCased(shared.identData[countyField]);
  while (!atEnd(file)) {
    std::string name;
    error = readItem(file, name);
    if (error != errNone) return readError(extension, error, file);
    for (int k = 1; k <= count; ++k) {
      error = readNumber(file, shared.countyRain[2 * k]);
      if (error != errNone) return readError(extension, error, file);
    }
    if (name == wanted) {
      shared.countyFreqCount = static_cast<int16_t>(count);
      closeInput(file);
      takeCountyRecord();
      return;
    }
  }
  closeInput(file);
  showMessage("1No rainfall/freq values found for this county/state combination ");
}

void acceptIdentField(const std::string& text, int field, int& newField, int&) {
  switch (field) {
    case dateField:
      acceptDate(text, newField);
      return;
    case countyField:
      shared.identData[countyField] = text;
      shared.countyFreqCount = 0;
      if (!text.empty()) lookUpCountyRainfall();
      return;
    case stateField:
      shared.identData[stateField] = text;
      lookUpCountyRainfall();
      return;
    default:
      if (field >= 1 && field <= 6) shared.identData[field] = text;
  }
}
