#pragma once

#include <algorithm>
#include <limits>
#include <string>

#include "record/shared_data.h"
#include "record/units.h"

// The fields of the project file in their order, listed once: the reader and the
// writer both walk this list, so a field added here is read and written alike.
//
// A walker supplies text(value), fixedText(value, width), real(value) and
// real(value, lowest, highest), integer(value) and integer(value, lowest, highest), the bounds
// being what the reader accepts, skipped(written) for a field written with the
// given text and not read back, endLine() after the fields of one line, and
// failed(), true once a field could not be read or written. Data is
// SharedProjectData for the reader and const SharedProjectData for the writer.

namespace project_fields {

constexpr int maxLandUses = 15;
constexpr int maxTimePoints = 32;
// Cover pages and the entry fields of a page, as the curve-number procedure stores them.
constexpr int coverPages = 8;
constexpr int lastEntryField = 82;

// The widest values the screens let into the record, by typing or by taking them over from
// another procedure: a value beyond them is no project the program wrote.
constexpr float unbounded = std::numeric_limits<float>::max();
constexpr int highestCN = 100;
// The graphical area: 9999 square miles typed, under 10000 taken over, in acres.
constexpr float highestGraphicAcres = 10000 * acresPerSqMi;
constexpr float highestGraphicSqMi = 10000;
// A tabular subarea: five digits of square miles.
constexpr float highestSubareaSqMi = 99999;
// The storage area may be the sum of the ten tabular subareas, in acres.
constexpr float highestStorageAcres = 10 * (highestSubareaSqMi + 1) * acresPerSqMi;
constexpr float highestGraphicTc = 10;
// A tabular subarea's Tc and travel time.
constexpr float highestSubareaTime = 2;
// The four standard rainfall types and the user's.
constexpr int rainTypes = 5;

template <class Walker, class Data>
void landUse(Walker& f, Data& d) {
  f.integer(d.areaUnits, 0, 3);
  f.text(d.areaUnitsText);
  f.endLine();
  for (int k = 1; k <= 11; ++k) {
    f.integer(d.landUseCount[k], 0, maxLandUses);
    f.real(d.subareaArea[k], 0, unbounded);
    f.integer(d.subareaCN[k], 0, highestCN);
    f.endLine();
    if (f.failed() || d.landUseCount[k] == 0) continue;
    for (int j = 1; j <= std::min<int>(d.landUseCount[k], maxLandUses); ++j) {
      f.integer(d.landUseCode[k][j][1], 0, coverPages);
      f.integer(d.landUseCode[k][j][2], 0, lastEntryField);
      f.integer(d.landUseCode[k][j][3]);
      f.text(d.landUseArea[k][j]);
      f.endLine();
    }
    for (int g = 1; g <= 4; ++g) {
      for (int item = 1; item <= 4; ++item) f.text(d.urbanLandUse[k][g][item]);
      f.endLine();
    }
  }
}

template <class Walker, class Data>
void flowSegments(Walker& f, Data& d) {
  for (int r = 1; r <= 10; ++r) {
    f.real(d.subareaTc[r], 0, unbounded);
    f.real(d.subareaTt[r], 0, unbounded);
    f.text(d.rain2yr[r]);
    f.endLine();
    if (f.failed() || (d.subareaTc[r] == 0 && d.subareaTt[r] == 0)) continue;
    for (int q = 1; q <= 10; ++q) {
      f.text(d.segLength[q][r]);
      f.text(d.segSlope[q][r]);
      f.text(d.segCode[q][r]);
      f.real(d.segTime[q][r], 0, unbounded);
      f.endLine();
    }
    for (int q = 1; q <= 4; ++q) {
      f.text(d.chanArea[q][r]);
      f.text(d.chanWp[q][r]);
      f.text(d.chanVelocity[q][r]);
      f.endLine();
    }
  }
}

template <class Walker, class Data>
void graphic(Walker& f, Data& d) {
  f.real(d.graphicArea, 0, highestGraphicAcres);
  f.integer(d.graphicCN, 0, highestCN);
  f.real(d.graphicTc, 0, highestGraphicTc);
  f.real(d.pondAcres, 0, highestGraphicAcres);
  f.real(d.pondSqMi, 0, highestGraphicSqMi);
  f.real(d.pondPercent, 0, unbounded);
  f.integer(d.pondMode, 0, 3);
  f.integer(d.graphicAreaUnits, 0, 2);
  f.text(d.rainTypeName);
  f.integer(d.rainTypeIndex, 0, rainTypes);
  f.real(d.pondFactor);
  f.real(d.pondPercentUsed);
  f.endLine();
  for (int s = 1; s <= 7; ++s) {
    f.text(d.stormFrequency[s]);
    f.text(d.stormRain[s]);
    f.real(d.stormIaP[s]);
    f.real(d.stormIaPUsed[s]);
    f.real(d.stormRunoff[s]);
    f.real(d.stormUnitPeak[s]);
    f.real(d.stormPeak[s]);
    f.endLine();
  }
}

template <class Walker, class Data>
void tabular(Walker& f, Data& d) {
  f.text(d.tabRainType);
  f.text(d.tabFrequency);
  f.real(d.tabRain24);
  f.integer(d.tabInterpolate, 0, 2);
  f.integer(d.hydroTimeCount, 0, maxTimePoints);
  f.fixedText(d.tabularMarks, 10);
  f.endLine();
  for (int k = 1; k <= 10; ++k) {
    f.text(d.tabDownstream[k]);
    f.real(d.tabArea[k], 0, highestSubareaSqMi);
    f.integer(d.tabCN[k], 0, highestCN);
    f.real(d.tabTc[k], 0, highestSubareaTime);
    f.real(d.tabTt[k], 0, highestSubareaTime);
    f.real(d.tabRain[k]);
    f.real(d.tabRunoff[k]);
    f.real(d.tabTcUsed[k]);
    f.real(d.tabTimeToOutletUsed[k]);
    f.real(d.tabTimeToOutlet[k]);
    f.real(d.tabIaP[k]);
    f.real(d.tabIaPUsed[k]);
    f.endLine();
  }
  for (int k = 1; k <= 11; ++k) {
    f.integer(d.hydroPeakIndex[k], 0, maxTimePoints);
    f.endLine();
  }
  for (int t = 1; t <= maxTimePoints; ++t) {
    f.real(d.hydroTime[t]);
    f.endLine();
  }
  for (int k = 1; k <= 11; ++k) {
    for (int t = 1; t <= maxTimePoints; ++t) {
      f.integer(d.hydroFlow[k][t]);
      f.endLine();
    }
  }
}

template <class Walker, class Data>
void storage(Walker& f, Data& d) {
  f.integer(d.storageTypeIndex, 0, rainTypes);
  f.text(d.storageTypeName);
  f.text(d.storageFrequency);
  f.real(d.storageRain24);
  f.real(d.storageRunoff, 0, unbounded);
  f.integer(d.storageCN, 0, highestCN);
  f.real(d.storagePeakInflow, 0, unbounded);
  f.real(d.storagePeakOutflow, 0, unbounded);
  f.real(d.storageVolumeInches, 0, unbounded);
  f.real(d.storageVolumeAcreFeet, 0, unbounded);
  f.integer(d.storageRunoffMode, 0, 2);
  f.integer(d.storageRoutingMode, 0, 3);
  f.integer(d.storageAreaUnits, 0, 2);
  f.real(d.storageArea, 0, highestStorageAcres);
  f.real(d.storageResultInches);
  f.real(d.storageResultAcreFeet);
  f.real(d.storageResultOutflow);
  f.endLine();
}

}  // namespace project_fields

/// Walks every field of the project file in order. The first line's two blank
/// texts and version are written and not read back; the graphical and tabular
/// sections are present only when their state is not 0.
template <class Walker, class Data>
void walkProjectFields(Walker& f, Data& d) {
  f.skipped(" ");
  f.skipped(" ");
  f.skipped(d.versionText);
  f.integer(d.graphicState, 0, 2);
  f.integer(d.tabularState, 0, 2);
  f.integer(d.storageState, 0, 2);
  f.endLine();
  for (int i = 1; i <= 6; ++i) f.text(d.identData[i]);
  f.fixedText(d.computedMarks, 44);
  f.endLine();
  for (int k = 1; k <= 11; ++k) f.text(d.subareaName[k]);
  f.endLine();
  project_fields::landUse(f, d);
  project_fields::flowSegments(f, d);
  if (d.graphicState != 0) project_fields::graphic(f, d);
  if (d.tabularState != 0) project_fields::tabular(f, d);
  project_fields::storage(f, d);
}
