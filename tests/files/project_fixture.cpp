/*
 * Fills a project record with fixed values, chosen so that a field that is lost, swapped or
 * rounded on its way through a file shows up in a comparison. fillProject sets the identification
 * texts and marks, then calls one helper for each procedure, leaving out the graphical or tabular
 * one on request. The helpers write separate fields and do not depend on each other's order. Some
 * texts and counts are searched for by the project-file tests, so changing them here can break the
 * edits made there.
 */
#include "files/project_fixture.h"

#include <cmath>
#include <string>

namespace {

// A value that no short decimal text represents.
float awkward(int i) { return std::nextafter(static_cast<float>(i) / 7.0f, 1e9f); }

void fillLandUse(SharedProjectData& d) {
  d.areaUnits = 2;
  d.areaUnitsText = "Sq miles";
  d.subareaName[1] = "North";
  d.subareaName[2] = "EAST,1";
  d.subareaName[10] = " last ";
  d.landUseCount[2] = 3;
  for (int j = 1; j <= 3; ++j) {
    // For j = 1 this gives 0, 1, 22, 61 with the area "12.5". A land-use line holds elements 1 to
    // 3 and the area, so element 0 stays 0; another value there would be lost in a save.
    d.landUseCode[2][j] = {0, static_cast<int16_t>(j), static_cast<int16_t>(18 + 4 * j),
                           static_cast<int16_t>(60 + j)};
    d.landUseArea[2][j] = std::to_string(j * 12) + ".5";
  }
  // The damaged-file test cuts the text at "72%", so that value must stay and must not appear
  // earlier in the file.
  d.urbanLandUse[2][3] = {"", "85", "72%", "10%", "61"};
  d.landUseCount[11] = 1;
  d.landUseCode[11][1] = {0, 8, 82, 98};
  d.landUseArea[11][1] = "640";
  for (int k = 1; k <= 11; ++k) {
    d.subareaArea[k] = awkward(k);
    d.subareaCN[k] = static_cast<int16_t>(60 + k);
  }
}

void fillFlowSegments(SharedProjectData& d) {
  d.rain2yr[1] = "3.6";
  d.rain2yr[4] = "3.1";
  // Subarea 1 has just a Tc and subarea 4 just a Tt, so each time has to bring in its segments by
  // itself.
  d.subareaTc[1] = 0.84f;
  d.subareaTt[4] = awkward(3);
  for (int r : {1, 4}) {
    for (int q = 1; q <= 10; ++q) {
      d.segLength[q][r] = std::to_string(100 * q);
      d.segSlope[q][r] = ".0" + std::to_string(q);
      d.segCode[q][r] = q <= 2 ? "F" : (q <= 4 ? "U" : ".05");
      d.segTime[q][r] = awkward(q + r);
    }
    for (int q = 1; q <= 4; ++q) {
      d.chanArea[q][r] = std::to_string(10 * q);
      d.chanWp[q][r] = std::to_string(5 * q);
      d.chanVelocity[q][r] = "";
    }
  }
}

void fillGraphic(SharedProjectData& d) {
  d.graphicState = 2;
  d.graphicArea = 250;
  d.graphicCN = 75;
  d.graphicTc = 1.53f;
  d.pondAcres = 2.5f;
  d.pondSqMi = 2.5f / 640;
  d.pondPercent = 1;
  d.pondMode = 1;
  d.graphicAreaUnits = 1;
  d.rainTypeName = "II";
  d.rainTypeIndex = 3;
  d.pondFactor = 0.87f;
  d.pondPercentUsed = 1;
  for (int s = 1; s <= 4; ++s) {
    d.stormFrequency[s] = std::to_string(s * 25);
    d.stormRain[s] = std::to_string(4 + s) + ".2";
    d.stormIaP[s] = awkward(s) / 10;
    d.stormIaPUsed[s] = 0.1f;
    d.stormRunoff[s] = awkward(s + 10);
    // Small enough to be written with an exponent, such as 1E-07 for the first storm.
    d.stormUnitPeak[s] = 1e-7f * static_cast<float>(s);
    d.stormPeak[s] = 1234.5f * static_cast<float>(s);
  }
}

void fillTabular(SharedProjectData& d) {
  d.tabularState = 2;
  d.tabRainType = "II";
  d.tabFrequency = "100";
  d.tabRain24 = 6.5f;
  d.tabInterpolate = 1;
  d.hydroTimeCount = 32;
  // Ten characters wide, the width a load pads or cuts to. The 33-time-points case finds this text
  // right after the count 32.
  d.tabularMarks = "*  *      ";
  for (int k = 1; k <= 10; ++k) {
    d.tabDownstream[k] = k == 10 ? "" : "S" + std::to_string(k + 1);
    d.tabArea[k] = awkward(k) / 3;
    d.tabCN[k] = static_cast<int16_t>(70 + k);
    d.tabTc[k] = 0.1f * static_cast<float>(k);
    d.tabTt[k] = 0.05f * static_cast<float>(k);
    d.tabRain[k] = 6.5f;
    d.tabRunoff[k] = awkward(k + 20);
    d.tabTcUsed[k] = 0.1f;
    d.tabTimeToOutletUsed[k] = 0.2f;
    d.tabTimeToOutlet[k] = awkward(k + 30);
    d.tabIaP[k] = 0.1f;
    d.tabIaPUsed[k] = 0.3f;
  }
  for (int k = 1; k <= 11; ++k) d.hydroPeakIndex[k] = static_cast<int16_t>(k + 5);
  for (int t = 1; t <= 32; ++t) d.hydroTime[t] = 11.0f + 0.1f * static_cast<float>(t);
  for (int k = 1; k <= 11; ++k)
    for (int t = 1; t <= 32; ++t) d.hydroFlow[k][t] = static_cast<int16_t>(k * 100 + t - 3000);
}

void fillStorage(SharedProjectData& d) {
  d.storageState = 2;
  d.storageTypeIndex = 3;
  d.storageTypeName = "II";
  d.storageFrequency = "25";
  d.storageRain24 = 5.2f;
  d.storageRunoff = awkward(40);
  d.storageCN = 75;
  d.storagePeakInflow = 340;
  d.storagePeakOutflow = 120;
  d.storageVolumeInches = 0;
  d.storageVolumeAcreFeet = 0;
  d.storageRunoffMode = 1;
  d.storageRoutingMode = 1;
  d.storageAreaUnits = 1;
  d.storageArea = 250;
  d.storageResultInches = awkward(41);
  d.storageResultAcreFeet = awkward(42);
  // Tests the sign of zero, which is saved as "-0".
  d.storageResultOutflow = -0.0f;
}

}  // namespace

void fillProject(SharedProjectData& d, bool graphic, bool tabular) {
  // Element 0 is not saved and stays empty. The last text is split after \x81 because the letters
  // "be" would otherwise be read as more hex digits.
  d.identData = {"",
                 "JD",
                 "12-24-26",
                 "Elm Creek, phase 2",
                 "Howard",
                 "MD",
                 "  Culvert at \x81"
                 "ber road  "};
  d.computedMarks = std::string(44, ' ');
  d.computedMarks[0] = '*';
  d.computedMarks[1] = '*';
  d.computedMarks[42] = '*';
  fillLandUse(d);
  fillFlowSegments(d);
  // A method left out keeps whatever d already held, its state included, so a caller that reuses a
  // filled record must reset that state itself.
  if (graphic) fillGraphic(d);
  if (tabular) fillTabular(d);
  fillStorage(d);
}
