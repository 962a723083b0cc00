/*
 * Puts one of three sample projects into the global `shared` and writes it as a project file to a
 * test's drive. fillBatchProject initialises `shared`, adds the identification and then the inputs
 * of the chosen kind; writeSharedProject saves whatever `shared` holds at that moment.
 * writeBatchProject does both, while a test that wants a spoiled project calls the two itself and
 * changes a field in between. Every fill goes to the same record, so the earlier project is gone
 * once the next one is filled.
 */
#include "shell/batch_projects.h"

#include <gtest/gtest.h>

#include "files/project_file.h"
#include "record/shared_data.h"

namespace {

void fillIdentification() {
  shared.identData[1] = "JD";
  shared.identData[2] = "12-24-26";
  shared.identData[3] = "Elm Creek, phase 2";
  shared.identData[4] = "Howard";
  shared.identData[5] = "MD";
  shared.identData[6] = "Culvert at Mill road";
}

void fillGraphic() {
  shared.graphicState = 1;
  shared.graphicArea = 250;
  shared.graphicAreaUnits = 1;
  shared.graphicCN = 75;
  shared.graphicTc = 1.53f;
  shared.rainTypeName = "II";
  const char* frequencies[] = {"2", "10", "25", "100"};
  const char* rains[] = {"3.2", "5.1", "5.9", "7.4"};
  // Storms count from 1 in `shared` and from 0 in the literals: storm 2 takes element 1, the
  // 10-year storm with 5.1 of rain.
  for (size_t s = 1; s <= 4; ++s) {
    shared.stormFrequency[s] = frequencies[s - 1];
    shared.stormRain[s] = rains[s - 1];
  }
}

void fillTabular() {
  shared.tabularState = 1;
  shared.tabRainType = "II";
  shared.tabFrequency = "100";
  shared.tabRain24 = 6.5f;
  shared.tabInterpolate = 1;
  shared.tabularMarks = std::string(10, ' ');
  struct Row {
    const char* name;
    const char* downstream;
    float area;
    int16_t cn;
    float tc;
    float tt;
  };
  // The comma in the first name is deliberate test data: it makes the CSV export quote its column
  // title. An empty downstream name ends the chain, so only the first row flows through another
  // subarea.
  const Row rows[] = {{"Upper, west", "Lower", .3f, 74, .75f, .4f},
                      {"Lower", "", .45f, 80, .5f, 0},
                      {"East", "", .2f, 86, .3f, 0}};
  for (size_t k = 1; k <= 3; ++k) {
    const Row& row = rows[k - 1];
    shared.subareaName[k] = row.name;
    shared.tabDownstream[k] = row.downstream;
    shared.tabArea[k] = row.area;
    shared.tabCN[k] = row.cn;
    shared.tabTc[k] = row.tc;
    shared.tabTt[k] = row.tt;
    shared.tabRain[k] = 6.5f;
  }
}

// The outflow is set to 40 % of the inflow, so a peak inflow of 600 asks for a peak outflow of
// 240.
void fillStorage(float peakInflow, float runoff) {
  shared.storageState = 1;
  shared.storageTypeIndex = 3;
  shared.storageTypeName = "II";
  shared.storageFrequency = "25";
  shared.storageRain24 = 5.9f;
  shared.storageCN = 75;
  shared.storageRunoff = runoff;
  shared.storagePeakInflow = peakInflow;
  shared.storagePeakOutflow = peakInflow * .4f;
  shared.storageRunoffMode = 1;
  shared.storageRoutingMode = 1;
  shared.storageAreaUnits = 1;
  shared.storageArea = 250;
}

void fillCurveNumbers() {
  shared.subareaName[1] = "North";
  shared.subareaName[2] = "South";
  shared.landUseCount[1] = 1;
  shared.landUseCode[1][1] = {0, 1, 22, 3};
  shared.landUseArea[1][1] = "40";
  shared.landUseCount[2] = 1;
  shared.landUseCode[2][1] = {0, 2, 26, 20};
  shared.landUseArea[2][1] = "15.5";
  shared.subareaArea[1] = 40;
  shared.subareaArea[2] = 15.5f;
  shared.subareaCN[1] = 72;
  shared.subareaCN[2] = 81;
  shared.computedMarks.replace(0, 8, "**  **  ");
  shared.segLength[1][1] = "100";
  shared.segSlope[1][1] = ".02";
  shared.segCode[1][1] = "F";
  shared.segTime[1][1] = .25f;
  shared.subareaTc[1] = .25f;
}

}  // namespace

void fillBatchProject(BatchProject project) {
  initializeSharedData();
  fillIdentification();
  switch (project) {
    case BatchProject::graphic:
      fillGraphic();
      fillStorage(317, 2.6f);
      break;
    case BatchProject::tabular:
      fillTabular();
      fillStorage(600, 3.9f);
      break;
    case BatchProject::curveNumberOnly:
      fillCurveNumbers();
      break;
  }
}

std::string writeBatchProject(const TempDrive& drive, const std::string& name,
                              BatchProject project) {
  fillBatchProject(project);
  return writeSharedProject(drive, name);
}

std::string writeSharedProject(const TempDrive& drive, const std::string& name) {
  OutputFile file;
  const std::string dosName = std::string(1, drive.letter()) + ":" + name;
  // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and this function
  // returns a string. After a failure the path is still returned.
  EXPECT_EQ(openOutput(dosName, file), 0);
  EXPECT_EQ(writeProject(file, shared), 0);
  EXPECT_EQ(closeOutput(file), 0);
  return drive.path() + "/" + name;
}
