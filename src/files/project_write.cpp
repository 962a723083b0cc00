#include <charconv>
#include <cmath>
#include <string>

#include "files/project_file.h"
#include "platform/errors.h"

namespace {

// One line of fields at a time; after the first failure nothing more is
// written and that failure is what the save reports.
struct ProjectWriter {
  OutputFile& file;
  int error = errNone;
  std::string line;

  void separate() {
    if (!line.empty()) line += ',';
  }
  void text(const std::string& value) {
    separate();
    line += '"';
    for (char c : value) line += c == '"' ? '\'' : c;
    line += '"';
  }
  void integer(int16_t value) {
    separate();
    line += std::to_string(value);
  }
  void real(float value) {
    separate();
    if (!std::isfinite(value)) {
      if (error == errNone) error = errOverflow;
      line += '0';
      return;
    }
    line += projectNumberText(value);
  }
  void endLine() {
    if (error == errNone) error = writeLine(file, line);
    line.clear();
  }
};

void writeLandUse(ProjectWriter& out, const SharedProjectData& d) {
  out.integer(d.areaUnits);
  out.text(d.areaUnitsText);
  out.endLine();
  for (int k = 1; k <= 11; ++k) {
    out.integer(d.landUseCount[k]);
    out.real(d.subareaArea[k]);
    out.integer(d.subareaCN[k]);
    out.endLine();
    if (d.landUseCount[k] == 0) continue;
    for (int j = 1; j <= d.landUseCount[k] && j <= 15; ++j) {
      for (int item = 1; item <= 3; ++item) out.integer(d.landUseCode[k][j][item]);
      out.text(d.landUseArea[k][j]);
      out.endLine();
    }
    for (int g = 1; g <= 4; ++g) {
      for (int item = 1; item <= 4; ++item) out.text(d.urbanLandUse[k][g][item]);
      out.endLine();
    }
  }
}

void writeFlowSegments(ProjectWriter& out, const SharedProjectData& d) {
  for (int r = 1; r <= 10; ++r) {
    out.real(d.subareaTc[r]);
    out.real(d.subareaTt[r]);
    out.text(d.rain2yr[r]);
    out.endLine();
    if (d.subareaTc[r] == 0 && d.subareaTt[r] == 0) continue;
    for (int q = 1; q <= 10; ++q) {
      out.text(d.segLength[q][r]);
      out.text(d.segSlope[q][r]);
      out.text(d.segCode[q][r]);
      out.real(d.segTime[q][r]);
      out.endLine();
    }
    for (int q = 1; q <= 4; ++q) {
      out.text(d.chanArea[q][r]);
      out.text(d.chanWp[q][r]);
      out.text(d.chanVelocity[q][r]);
      out.endLine();
    }
  }
}

void writeGraphic(ProjectWriter& out, const SharedProjectData& d) {
  out.real(d.graphicArea);
  out.integer(d.graphicCN);
  out.real(d.graphicTc);
  out.real(d.pondAcres);
  out.real(d.pondSqMi);
  out.real(d.pondPercent);
  out.integer(d.pondMode);
  out.integer(d.graphicAreaUnits);
  out.text(d.rainTypeName);
  out.integer(d.rainTypeIndex);
  out.real(d.pondFactor);
  out.real(d.pondPercentUsed);
  out.endLine();
  for (int s = 1; s <= 7; ++s) {
    out.text(d.stormFrequency[s]);
    out.text(d.stormRain[s]);
    out.real(d.stormIaP[s]);
    out.real(d.stormIaPUsed[s]);
    out.real(d.stormRunoff[s]);
    out.real(d.stormUnitPeak[s]);
    out.real(d.stormPeak[s]);
    out.endLine();
  }
}

void writeTabular(ProjectWriter& out, const SharedProjectData& d) {
  out.text(d.tabRainType);
  out.text(d.tabFrequency);
  out.real(d.tabRain24);
  out.integer(d.tabInterpolate);
  out.integer(d.hydroTimeCount);
  out.text(d.tabularMarks);
  out.endLine();
  for (int k = 1; k <= 10; ++k) {
    out.text(d.tabDownstream[k]);
    out.real(d.tabArea[k]);
    out.integer(d.tabCN[k]);
    out.real(d.tabTc[k]);
    out.real(d.tabTt[k]);
    out.real(d.tabRain[k]);
    out.real(d.tabRunoff[k]);
    out.real(d.tabTcUsed[k]);
    out.real(d.tabTimeToOutletUsed[k]);
    out.real(d.tabTimeToOutlet[k]);
    out.real(d.tabIaP[k]);
    out.real(d.tabIaPUsed[k]);
    out.endLine();
  }
  for (int k = 1; k <= 11; ++k) {
    out.integer(d.hydroPeakIndex[k]);
    out.endLine();
  }
  for (int t = 1; t <= 32; ++t) {
    out.real(d.hydroTime[t]);
    out.endLine();
  }
  for (int k = 1; k <= 11; ++k) {
    for (int t = 1; t <= 32; ++t) {
      out.integer(d.hydroFlow[k][t]);
      out.endLine();
    }
  }
}

void writeStorage(ProjectWriter& out, const SharedProjectData& d) {
  out.integer(d.storageTypeIndex);
  out.text(d.storageTypeName);
  out.text(d.storageFrequency);
  out.real(d.storageRain24);
  out.real(d.storageRunoff);
  out.integer(d.storageCN);
  out.real(d.storagePeakInflow);
  out.real(d.storagePeakOutflow);
  out.real(d.storageVolumeInches);
  out.real(d.storageVolumeAcreFeet);
  out.integer(d.storageRunoffMode);
  out.integer(d.storageRoutingMode);
  out.integer(d.storageAreaUnits);
  out.real(d.storageArea);
  out.real(d.storageResultInches);
  out.real(d.storageResultAcreFeet);
  out.real(d.storageResultOutflow);
  out.endLine();
}

}  // namespace

std::string projectNumberText(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, result.ptr);
  for (char& c : text)
    if (c == 'e') c = 'E';
  // "0.5" reads as ".5", the way the numbers of this program's files are written.
  if (text.starts_with("0.")) text.erase(0, 1);
  if (text.starts_with("-0.")) text.erase(1, 1);
  return text;
}

int writeProject(OutputFile& file, const SharedProjectData& d) {
  ProjectWriter out{file, errNone, {}};
  out.text(" ");
  out.text(" ");
  out.text(d.versionText);
  out.integer(d.graphicState);
  out.integer(d.tabularState);
  out.integer(d.storageState);
  out.endLine();
  for (int i = 1; i <= 6; ++i) out.text(d.identData[i]);
  out.text(d.computedMarks);
  out.endLine();
  for (int k = 1; k <= 11; ++k) out.text(d.subareaName[k]);
  out.endLine();
  if (out.error != errNone) return out.error;

  writeLandUse(out, d);
  writeFlowSegments(out, d);
  if (d.graphicState != 0) writeGraphic(out, d);
  if (d.tabularState != 0) writeTabular(out, d);
  writeStorage(out, d);
  return out.error;
}

int saveProject(OutputFile& file) { return writeProject(file, shared); }

int saveProjectReplacing(ReplacingFile& file) {
  const int error = saveProject(file.output);
  if (error != errNone) {
    abandonReplacing(file);
    return error;
  }
  return commitReplacing(file, true);
}
