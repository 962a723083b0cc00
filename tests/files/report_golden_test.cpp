#include <gtest/gtest.h>

#include <string>

#include "files/report_fixture.h"
#include "hydrology/composite.h"
#include "hydrology/hydrograph_table.h"
#include "hydrology/runoff.h"
#include "hydrology/storage_compute.h"
#include "hydrology/unit_peak.h"
#include "platform/dos_files.h"
#include "record/shared_data.h"
#include "support/drive_list.h"
#include "support/shell_session.h"
#include "support/table_file_fixture.h"
#include "support/temp_drive.h"
#include "support/worked_examples.h"
#include "tctt/segment_time.h"
#include "tctt/tc_totals.h"

// Each report printed from a worked example and compared byte for byte with
// its golden print file.

namespace {

void expectGolden(const std::string& name, const PrintRun& print) {
  EXPECT_EQ(print.result, 0);
  EXPECT_FALSE(print.run.scriptEnded);
  EXPECT_EQ(print.run.printed, goldenPrint(name, print.run.printed));
}

// The graphical worked example: 640 acres, CN 75, Tc 1.5 h, type II, 5.0 in.
void graphicExample() {
  UnitPeakTable table;
  ASSERT_EQ(parseStandardTypes(builtInUnitPeakText, table), 0);
  enterGraphicWorkedExample();
  computeGraphicStorms(table);
  shared.graphicState = 2;
}

TEST(ReportGolden, GraphicWorkedExample) {
  ShellSession session;
  fillReportIdent();
  graphicExample();
  ASSERT_NEAR(shared.stormPeak[1], 654, 0.5);
  expectGolden("graphic.prn", printToPrinter("Y"));
}

// The same watershed entered in square miles with 3 % ponds, its area and curve
// number taken from the curve-number procedure.
TEST(ReportGolden, GraphicWithPondsInSquareMiles) {
  ShellSession session;
  fillReportIdent();
  shared.pondMode = 3;
  shared.pondPercent = 3;
  shared.pondAcres = 19.2f;
  shared.pondSqMi = .03f;
  shared.computedMarks.replace(0, 2, "**");
  graphicExample();
  shared.graphicAreaUnits = 2;
  ASSERT_NEAR(shared.stormPeak[1], 490, 0.5);
  // The curve number from the curve-number procedure is offered first; skip it.
  shared.subareaCN[1] = 75;
  expectGolden("graphic_ponds.prn", printToPrinter("NY"));
}

// The published three-subarea example on a type II table of its own: the
// ordinates (cfs per square mile per inch) are the published subarea flows
// divided by area and runoff, at the published hours, for travel times 0 and
// .2 h, so that the report does not change when the bundled tables are refitted.
int publishedOrdinate(int index, int t) {
  static const int atOutlet[] = {17, 94, 309, 530, 508, 403, 226, 140, 47, 26, 14};
  static const int upstream[] = {14, 47, 116, 332, 434, 473, 377, 238, 53, 27, 14};
  return (index - 1) % 2 == 0 ? atOutlet[t - 1] : upstream[t - 1];
}

TEST(ReportGolden, TabularWorkedExample) {
  ShellSession session;
  fillReportIdent();
  TempDrive drive{'S'};
  TableContent content;
  content.travelTimes = {0.0f, 0.2f};
  content.tcValues = {0.1f, 0.5f, 2.0f};
  content.iaPValues = {0.1f, 0.3f, 0.5f};
  content.times = {11.0f, 12.0f, 12.2f, 12.4f, 12.5f, 12.6f, 12.8f, 13.0f, 14.0f, 16.0f, 20.0f};
  content.ordinate = publishedOrdinate;
  writeTableFile(drive, "TYPEII.TBL", tableRecords(content));
  useDriveList("S");
  HydrographTable hydrographTable;
  enterTabularWorkedExample();
  ASSERT_EQ(openHydrographTable(hydrographTable, "II", 0), 0) << shared.message;
  const CompositeResult result = computeComposite(hydrographTable);
  closeHydrographTable(hydrographTable);
  ASSERT_EQ(result.computeError, 0) << result.message;
  ASSERT_EQ(shared.hydroTime[shared.hydroPeakIndex[11]], 12.5f);
  ASSERT_NEAR(shared.hydroFlow[11][shared.hydroPeakIndex[11]], 2008, 10);
  shared.tabularState = 2;

  const PrintRun print = printToPrinter("Y");
  expectGolden("tabular.prn", print);
  // The title of the tabular method from column 28, the version from 67.
  EXPECT_EQ(print.run.printed.substr(0, 27), std::string(27, ' '));
  EXPECT_EQ(print.run.printed.substr(27, 25), "TABULAR HYDROGRAPH METHOD");
  EXPECT_EQ(print.run.printed.substr(66, 12), "Version 2.00");
}

// The storage worked example: type II, 100 cfs in, 40 cfs out, 5.0 in of rain
// on CN 75 (from the curve-number procedure) over 640 acres.
TEST(ReportGolden, StorageWorkedExample) {
  ShellSession session;
  fillReportIdent();
  TempDrive drive{'Q'};
  useDriveList("Q");
  StorageCoefficients table;
  loadStorageCoefficients(table);
  enterStorageWorkedExample();
  ASSERT_EQ(computeStorage(table), "");
  shared.storageState = 2;
  expectGolden("storage.prn", printToPrinter("Y"));
}

struct LandUse {
  int page;
  int field;  // the soil-group entry field: 19 + 4 (line on the page - 1) + group - 1
  const char* area;
};

// One subarea with land uses on pages 1, 3, 6 and 7, the user-defined urban
// land use among them, and a second, unnamed subarea.
TEST(ReportGolden, CurveNumberSubareas) {
  ShellSession session;
  fillReportIdent();
  loadBundledCover();
  const LandUse north[] = {
      {1, 20, "10"},     // record 3, group B
      {1, 28, "5.5"},    // record 5, group B
      {1, 29, "2"},      // record 5, group C
      {3, 28, "20"},     // record 27 (user-defined), group B
      {6, 21, "12.25"},  // record 59, group C: its description goes on over 60-62
      {7, 22, "8"},      // record 66, group D: its description goes on over 67
  };
  shared.subareaName[1] = "NORTH";
  int k = 0;
  for (const LandUse& use : north) {
    ++k;
    shared.landUseCode[1][k][1] = static_cast<int16_t>(use.page);
    shared.landUseCode[1][k][2] = static_cast<int16_t>(use.field);
    shared.landUseArea[1][k] = use.area;
  }
  shared.landUseCount[1] = static_cast<int16_t>(k);
  shared.urbanLandUse[1][2][1] = "85";
  shared.urbanLandUse[1][2][2] = "65";
  shared.urbanLandUse[1][2][3] = "20";
  shared.urbanLandUse[1][2][4] = "61";
  shared.subareaArea[1] = 57.75f;
  shared.subareaCN[1] = 82;

  shared.landUseCount[2] = 1;
  shared.landUseCode[2][1][1] = 1;
  shared.landUseCode[2][1][2] = 33;  // record 7 (impervious), group C
  shared.landUseArea[2][1] = "3.5";
  shared.subareaArea[2] = 3.5f;
  shared.subareaCN[2] = 98;
  expectGolden("curve_number.prn", printToPrinter("Y"));
}

struct Segment {
  int k;
  const char* length;
  const char* slope;
  const char* code;  // surface code, or Manning's n of a channel
  const char* area;
  const char* wettedPerimeter;
  const char* velocity;
};

// Subarea 1 with every kind of segment on both screens, and subarea 3 with a
// travel time only.
TEST(ReportGolden, TcTtSubareas) {
  ShellSession session;
  fillReportIdent();
  const Segment upper[] = {
      {1, "100", ".01", "F", "", "", ""},           {2, "50", ".02", "A", "", "", ""},
      {3, "800", ".015", "U", "", "", ""},          {4, "400", ".02", "P", "", "", ""},
      {5, "1500", ".005", ".05", "27", "28.2", ""}, {6, "600", ".004", ".04", "", "", "3.2"},
      {7, "300", ".01", "U", "", "", ""},           {8, "250", ".03", "P", "", "", ""},
      {9, "2000", ".003", ".045", "40", "30", ""},  {10, "900", ".002", ".035", "", "", "2.5"},
  };
  shared.subareaName[1] = "UPPER";
  shared.rain2yr[1] = "3.6";
  for (const Segment& seg : upper) {
    shared.segLength[seg.k][1] = seg.length;
    shared.segSlope[seg.k][1] = seg.slope;
    shared.segCode[seg.k][1] = seg.code;
    const int ch = channelSlot(seg.k);
    if (ch > 0) {
      shared.chanArea[ch][1] = seg.area;
      shared.chanWp[ch][1] = seg.wettedPerimeter;
      shared.chanVelocity[ch][1] = seg.velocity;
    }
    ASSERT_GT(computeSegmentTime(1, seg.k), 0.f) << seg.k;
  }
  computeTcTotal(1);
  computeTtTotal(1);
  shared.segLength[8][3] = "1200";
  shared.segSlope[8][3] = ".01";
  shared.segCode[8][3] = "U";
  ASSERT_GT(computeSegmentTime(3, 8), 0.f);
  computeTtTotal(3);
  expectGolden("tctt.prn", printToPrinter("Y"));
}

}  // namespace
