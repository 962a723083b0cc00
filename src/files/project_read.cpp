#include <cmath>
#include <string>

#include "files/project_file.h"
#include "platform/errors.h"

namespace {

// Fields one after another; after the first failure nothing more is read and
// that failure is what the load reports.
struct ProjectReader {
  InputFile& file;
  int error = errNone;

  void fail(int number) {
    if (error == errNone) error = number;
  }
  void text(std::string& value) {
    if (error != errNone) return;
    std::string item;
    if (int e = readItem(file, item)) return fail(e);
    // No stored text holds a double quote; one inside an unquoted item is an apostrophe.
    for (char& c : item)
      if (c == '"') c = '\'';
    value = item;
  }
  // A text that always holds width characters: blanks are added or cut.
  void fixedText(std::string& value, size_t width) {
    std::string item;
    text(item);
    if (error == errNone)
      value = item.substr(0, width) + std::string(width - std::min(width, item.size()), ' ');
  }
  void real(float& value) {
    if (error != errNone) return;
    float read = 0;
    if (int e = readNumber(file, read)) return fail(e);
    value = read;
  }
  // An integer within [lowest, highest]; a fraction is rounded, halves to even.
  void integer(int16_t& value, int lowest = -32768, int highest = 32767) {
    float read = 0;
    real(read);
    if (error != errNone) return;
    const float whole = std::nearbyint(read);
    if (!(whole >= static_cast<float>(lowest) && whole <= static_cast<float>(highest)))
      return fail(errOverflow);
    value = static_cast<int16_t>(whole);
  }
};

constexpr int maxLandUses = 15;
constexpr int maxTimePoints = 32;
// Cover pages and the entry fields of a page, as the curve-number procedure stores them.
constexpr int coverPages = 8;
constexpr int lastEntryField = 82;

void readLandUse(ProjectReader& in, SharedProjectData& d) {
  for (int k = 1; k <= 11; ++k) {
    for (int j = 1; j <= maxLandUses; ++j) {
      d.landUseCode[k][j] = {};
      d.landUseArea[k][j].clear();
      d.landUseExact[k][j] = 0;
    }
    for (int g = 1; g <= 4; ++g) {
      d.urbanLandUse[k][g][1] = "**";
      for (int item = 2; item <= 4; ++item) d.urbanLandUse[k][g][item].clear();
    }
  }
  in.integer(d.areaUnits, 0, 3);
  in.text(d.areaUnitsText);
  for (int k = 1; k <= 11; ++k) {
    in.integer(d.landUseCount[k], 0, maxLandUses);
    in.real(d.subareaArea[k]);
    in.integer(d.subareaCN[k]);
    if (in.error != errNone || d.landUseCount[k] == 0) continue;
    for (int j = 1; j <= d.landUseCount[k]; ++j) {
      in.integer(d.landUseCode[k][j][1], 0, coverPages);
      in.integer(d.landUseCode[k][j][2], 0, lastEntryField);
      in.integer(d.landUseCode[k][j][3]);
      in.text(d.landUseArea[k][j]);
    }
    for (int g = 1; g <= 4; ++g)
      for (int item = 1; item <= 4; ++item) in.text(d.urbanLandUse[k][g][item]);
  }
}

void readFlowSegments(ProjectReader& in, SharedProjectData& d) {
  for (int r = 1; r <= 10; ++r) {
    for (int q = 1; q <= 10; ++q) {
      d.segLength[q][r].clear();
      d.segSlope[q][r].clear();
      d.segCode[q][r].clear();
      d.segTime[q][r] = 0;
    }
    for (int q = 1; q <= 4; ++q) {
      d.chanArea[q][r].clear();
      d.chanWp[q][r].clear();
      d.chanVelocity[q][r].clear();
    }
  }
  for (int r = 1; r <= 10; ++r) {
    in.real(d.subareaTc[r]);
    in.real(d.subareaTt[r]);
    in.text(d.rain2yr[r]);
    if (in.error != errNone || (d.subareaTc[r] == 0 && d.subareaTt[r] == 0)) continue;
    for (int q = 1; q <= 10; ++q) {
      in.text(d.segLength[q][r]);
      in.text(d.segSlope[q][r]);
      in.text(d.segCode[q][r]);
      in.real(d.segTime[q][r]);
    }
    for (int q = 1; q <= 4; ++q) {
      in.text(d.chanArea[q][r]);
      in.text(d.chanWp[q][r]);
      in.text(d.chanVelocity[q][r]);
    }
  }
}

void readGraphic(ProjectReader& in, SharedProjectData& d) {
  in.real(d.graphicArea);
  in.integer(d.graphicCN);
  in.real(d.graphicTc);
  in.real(d.pondAcres);
  in.real(d.pondSqMi);
  in.real(d.pondPercent);
  in.integer(d.pondMode);
  in.integer(d.graphicAreaUnits);
  in.text(d.rainTypeName);
  in.integer(d.rainTypeIndex);
  in.real(d.pondFactor);
  in.real(d.pondPercentUsed);
  for (int s = 1; s <= 7; ++s) {
    in.text(d.stormFrequency[s]);
    in.text(d.stormRain[s]);
    in.real(d.stormIaP[s]);
    in.real(d.stormIaPUsed[s]);
    in.real(d.stormRunoff[s]);
    in.real(d.stormUnitPeak[s]);
    in.real(d.stormPeak[s]);
  }
}

void readTabular(ProjectReader& in, SharedProjectData& d) {
  in.text(d.tabRainType);
  in.text(d.tabFrequency);
  in.real(d.tabRain24);
  in.integer(d.tabInterpolate);
  in.integer(d.hydroTimeCount, 0, maxTimePoints);
  in.fixedText(d.tabularMarks, 10);
  for (int k = 1; k <= 10; ++k) {
    in.text(d.tabDownstream[k]);
    in.real(d.tabArea[k]);
    in.integer(d.tabCN[k]);
    in.real(d.tabTc[k]);
    in.real(d.tabTt[k]);
    in.real(d.tabRain[k]);
    in.real(d.tabRunoff[k]);
    in.real(d.tabTcUsed[k]);
    in.real(d.tabTimeToOutletUsed[k]);
    in.real(d.tabTimeToOutlet[k]);
    in.real(d.tabIaP[k]);
    in.real(d.tabIaPUsed[k]);
  }
  for (int k = 1; k <= 11; ++k) in.integer(d.hydroPeakIndex[k], 0, maxTimePoints);
  for (int t = 1; t <= maxTimePoints; ++t) in.real(d.hydroTime[t]);
  for (int k = 1; k <= 11; ++k)
    for (int t = 1; t <= maxTimePoints; ++t) in.integer(d.hydroFlow[k][t]);
}

void readStorage(ProjectReader& in, SharedProjectData& d) {
  in.integer(d.storageTypeIndex);
  in.text(d.storageTypeName);
  in.text(d.storageFrequency);
  in.real(d.storageRain24);
  in.real(d.storageRunoff);
  in.integer(d.storageCN);
  in.real(d.storagePeakInflow);
  in.real(d.storagePeakOutflow);
  in.real(d.storageVolumeInches);
  in.real(d.storageVolumeAcreFeet);
  in.integer(d.storageRunoffMode);
  in.integer(d.storageRoutingMode);
  in.integer(d.storageAreaUnits);
  in.real(d.storageArea);
  in.real(d.storageResultInches);
  in.real(d.storageResultAcreFeet);
  in.real(d.storageResultOutflow);
}

}  // namespace

int readProject(InputFile& file, SharedProjectData& d) {
  ProjectReader in{file, errNone};
  std::string unused;
  in.text(unused);
  in.text(unused);
  in.text(unused);
  in.integer(d.graphicState, 0, 2);
  in.integer(d.tabularState, 0, 2);
  in.integer(d.storageState, 0, 2);
  for (int i = 1; i <= 6; ++i) in.text(d.identData[i]);
  in.fixedText(d.computedMarks, 44);
  for (int k = 1; k <= 11; ++k) in.text(d.subareaName[k]);
  readLandUse(in, d);
  readFlowSegments(in, d);
  if (d.graphicState != 0) readGraphic(in, d);
  if (d.tabularState != 0) readTabular(in, d);
  readStorage(in, d);
  return in.error;
}

int loadProject(InputFile& file) {
  // Read into a copy and take it over only when the whole project was read, so
  // that a damaged file leaves everything in memory as it was.
  SharedProjectData project = shared;
  const int error = readProject(file, project);
  if (error == errNone) shared = std::move(project);
  return error;
}
