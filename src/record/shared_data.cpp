/*
 * Owns the one shared record, rebuilds it with its starting values and exposes the part of the
 * drive list in use. A rebuild replaces the whole record first and then fills in fixed texts,
 * widths and numbers, so each assignment has to follow the replacement. Today's date is taken from
 * the backend's clock.
 */
#include "record/shared_data.h"

#include <algorithm>
#include <cstdio>

#include "platform/backend.h"
#include "platform/program_version.h"

SharedProjectData shared;

namespace {

// Text padded with blanks (or cut) to exactly width characters.
std::string fixedWidth(const std::string& text, std::size_t width) {
  // substr cuts a longer text and resize pads a shorter one: "abc" at width 8 gets five blanks.
  std::string result = text.substr(0, width);
  result.resize(width, ' ');
  return result;
}

}  // namespace

void initializeSharedData() {
  // Everything of the previous record goes, the configuration values included.
  shared = SharedProjectData{};
  for (auto& line : shared.coverText) line = std::string(80, ' ');
  for (auto& cn : shared.coverCN) cn = std::string(8, ' ');

  // The order matters, as configuredDevices hands the devices out in it; element 6 stays empty and
  // outside driveCount.
  shared.driveList[1] = "C:";
  shared.driveList[2] = "D:";
  shared.driveList[3] = "E:";
  shared.driveList[4] = "A:";
  shared.driveList[5] = "B:";
  shared.driveCount = 5;

  shared.impervLabel[1] = fixedWidth("% impervious", 24);
  shared.impervLabel[2] = fixedWidth("% unconnected impervious", 24);
  shared.impervLabel[3] = fixedWidth("pervious curve number", 24);
  shared.methodTitle[1] = "HELP TO SELECT METHOD";
  shared.methodTitle[2] = "RUNOFF CURVE NUMBER COMPUTATION";
  shared.methodTitle[3] = "TIME OF CONCENTRATION AND TRAVEL TIME";
  shared.methodTitle[4] = "GRAPHICAL PEAK DISCHARGE METHOD";
  shared.methodTitle[5] = "TABULAR HYDROGRAPH METHOD";
  shared.methodTitle[6] = "STORAGE VOLUME FOR DETENTION BASINS";
  shared.entryIgnored = " - entry ignored ";
  shared.versionText = std::string("Version ") + programVersion;
  shared.padChar = static_cast<char>(250);

  shared.graphicState = 0;
  shared.tabularState = 0;
  shared.storageState = 0;
  shared.currentMethod = 1;
  shared.currentSubarea = 1;
  shared.areaUnits = 1;
  shared.areaUnitsText = "Acres";
  shared.menuSelection = 1;

  shared.computedMarks = std::string(computedMarkCount, ' ');
  shared.tabularMarks = std::string(10, ' ');

  // The marker goes into the first text of each group; the other three stay empty.
  for (int slot = 1; slot <= 11; ++slot)
    for (int group = 1; group <= 4; ++group) shared.urbanLandUse[slot][group][1] = "**";

  // The Date field starts with today; the date check reads every two-digit year.
  const ClockTime today = backend().now();
  char date[16];
  // Two digits for each part put the dashes at positions 3 and 6, where validateFieldChar expects
  // the separators of a date.
  std::snprintf(date, sizeof date, "%02d-%02d-%02d", today.month, today.day, today.year % 100);
  shared.identData[2] = date;

  constexpr int16_t monthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int month = 1; month <= 12; ++month) shared.daysInMonth[month] = monthDays[month - 1];
}

std::span<const std::string> configuredDevices() {
  // A negative count becomes 0 before the unsigned cast could make it huge. The upper limit is one
  // less than size() because the span starts at element 1.
  const std::size_t count =
      std::min<std::size_t>(static_cast<std::size_t>(std::max<int16_t>(shared.driveCount, 0)),
                            shared.driveList.size() - 1);
  return std::span<const std::string>(shared.driveList).subspan(1, count);
}
