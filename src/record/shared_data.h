#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/one_based.h"

// The one process-wide record that every procedure reads and writes.
// Numbers are single precision unless int16; texts are CP437 bytes.

/// Characters in `computedMarks`.
inline constexpr int computedMarkCount = 44;

struct SharedProjectData {
  // Identification and general
  Array1<std::string, 6> identData;  // User, Date, Project, County, State, Subtitle
  Array1<std::string, 6> methodTitle;
  int16_t currentMethod = 0;
  std::string returnLabel;
  std::string message;
  std::string versionText;
  std::string entryIgnored;
  char padChar = ' ';
  Array1<int16_t, 12> daysInMonth{};
  int16_t errorCode = 0;
  int16_t menuSelection = 0;  // highlighted main-menu item, 1..6

  // Method states and markers
  int16_t graphicState = 0;
  int16_t tabularState = 0;
  int16_t storageState = 0;
  std::string computedMarks;  // 44 characters, four per subarea slot
  std::string tabularMarks;   // 10 characters

  // Curve-number data
  int16_t areaUnits = 0;
  std::string areaUnitsText;
  int16_t currentSubarea = 0;
  Array1<std::string, 11> subareaName;
  Array1<int16_t, 11> landUseCount{};
  Cube1<int16_t, 11, 15, 3> landUseCode{};
  Grid1<std::string, 11, 15> landUseArea;
  // The precise area a unit change wrote as each landUseArea text: it stands for the
  // text only while the text is its four-character form (see landUseAreaValue).
  Grid1<double, 11, 15> landUseExact{};
  Cube1<std::string, 11, 4, 4> urbanLandUse;
  Array1<float, 11> subareaArea{};
  Array1<int16_t, 11> subareaCN{};
  Array1<std::string, 95> coverText;   // 80 characters each
  Array1<std::string, 95> coverCN;     // 8 characters each
  Array1<std::string, 3> impervLabel;  // 24 characters each

  // Time of concentration and travel time: [segment][subarea], [channel][subarea]
  Array1<std::string, 10> rain2yr;
  Grid1<std::string, 10, 10> segLength;
  Grid1<std::string, 10, 10> segSlope;
  Grid1<std::string, 10, 10> segCode;
  Grid1<std::string, 4, 10> chanArea;
  Grid1<std::string, 4, 10> chanWp;
  Grid1<std::string, 4, 10> chanVelocity;
  Grid1<float, 10, 10> segTime{};
  Array1<float, 10> subareaTc{};
  Array1<float, 10> subareaTt{};
  std::string rain2yrDefault;

  // Graphical peak discharge
  float graphicArea = 0;
  int16_t graphicAreaUnits = 0;
  int16_t graphicCN = 0;
  float graphicTc = 0;
  float pondAcres = 0;
  float pondSqMi = 0;
  float pondPercent = 0;
  int16_t pondMode = 0;
  std::string rainTypeName;
  int16_t rainTypeIndex = 0;
  Array1<std::string, 7> stormFrequency;
  Array1<std::string, 7> stormRain;
  Array1<float, 7> stormIaP{};
  Array1<float, 7> stormIaPUsed{};
  Array1<float, 7> stormRunoff{};
  Array1<float, 7> stormUnitPeak{};
  Array1<float, 7> stormPeak{};
  float pondFactor = 0;
  float pondPercentUsed = 0;

  // Tabular hydrograph
  std::string tabRainType;
  std::string tabFrequency;
  float tabRain24 = 0;
  int16_t tabInterpolate = 0;
  Array1<float, 10> tabArea{};
  Array1<float, 10> tabRain{};
  Array1<int16_t, 10> tabCN{};
  Array1<float, 10> tabTc{};
  Array1<float, 10> tabTt{};
  Array1<std::string, 10> tabDownstream;
  Array1<float, 10> tabTcUsed{};
  Array1<float, 10> tabTimeToOutlet{};
  Array1<float, 10> tabTimeToOutletUsed{};
  Array1<float, 10> tabIaPUsed{};
  Array1<float, 11> tabIaP{};
  Array1<float, 11> tabRunoff{};
  int16_t hydroTimeCount = 0;
  Array1<float, 32> hydroTime{};
  Grid1<int16_t, 11, 32> hydroFlow{};
  Array1<int16_t, 11> hydroPeakIndex{};

  // Detention-basin storage
  float storageArea = 0;
  int16_t storageAreaUnits = 0;
  std::string storageTypeName;
  int16_t storageTypeIndex = 0;
  std::string storageFrequency;
  float storageRain24 = 0;
  int16_t storageCN = 0;
  float storageRunoff = 0;
  int16_t storageRunoffMode = 0;
  float storagePeakInflow = 0;
  float storagePeakOutflow = 0;
  float storageVolumeInches = 0;
  float storageVolumeAcreFeet = 0;
  int16_t storageRoutingMode = 0;
  float storageResultOutflow = 0;
  float storageResultInches = 0;
  float storageResultAcreFeet = 0;

  // County rainfall: odd elements frequencies (years), even the rainfall (in)
  Array1<float, 14> countyRain{};
  int16_t countyFreqCount = 0;

  // Configuration
  int16_t colorNormalFg = 0;
  int16_t colorBg = 0;
  int16_t colorHighlightFg = 0;
  int16_t colorKeyFg = 0;
  int16_t colorMessageFg = 0;
  int16_t colorMessageBg = 0;
  int16_t soundSetting = 0;
  Array1<std::string, 6> driveList;
  int16_t driveCount = 0;

  // Load/save/print dialog: "LOAD", "SAVE" or "PRINT", and whether F1 in the
  // keyboard poll opens its help window (set only while a dialog runs).
  std::string dialogMode;
  bool dialogHelpEnabled = false;

  bool operator==(const SharedProjectData&) const = default;
};

/// The record itself.
extern SharedProjectData shared;

/// Discards the record and builds it anew with its initial values; the
/// configuration values are empty until the configuration is read.
void initializeSharedData();

/// The configured devices 1..`driveCount`, in the order data files are looked for.
std::span<const std::string> configuredDevices();
