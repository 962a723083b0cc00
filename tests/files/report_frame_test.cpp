/*
 * Fills the shared record with just enough data for the chosen reports, feeds a key script to a
 * whole print run and checks the prompts shown, the printed bytes and the returned code. One key
 * answers one prompt, so the number of screens tells how many prompts appeared, and a snapshot's
 * index tells which key it waited for. Printer faults are set globally by byte position and
 * switched off after the run, before a later print can meet them.
 */
#include "files/report_frame.h"

#include <gtest/gtest.h>

#include <string>

#include "files/report_fixture.h"
#include "platform/errors.h"
#include "platform/printer.h"
#include "record/shared_data.h"
#include "support/shell_session.h"
#include "support/temp_drive.h"

// The offers of the print run, their order and conditions, and the restart
// after a printer error.

namespace {

std::string offer(const std::string& name) {
  return shownMessage(" Press (Y) to print " + name + ", any other key skips it ");
}

// Data for the first three reports: a curve number and a Tc handed to the
// computed graphical method.
void threeReports() {
  shared.subareaCN[1] = 75;
  // The replacement is as long as the text it replaces, so the marks behind it keep their
  // positions.
  shared.computedMarks.replace(0, 3, "***");
  shared.subareaArea[1] = 640;
  shared.subareaTc[1] = 1.5f;
  shared.segTime[3][1] = 1.5f;
  shared.segLength[3][1] = "5000";
  shared.graphicState = 2;
  shared.graphicArea = 640;
  shared.graphicAreaUnits = 1;
  shared.graphicCN = 75;
  shared.graphicTc = 1.5f;
  shared.stormFrequency[1] = "100";
  shared.stormRain[1] = "5.0";
  shared.stormPeak[1] = 654;
}

TEST(ReportFrame, OffersOnlyTheReportsWhoseDataExist) {
  struct Case {
    const char* what;
    void (*fill)();
    std::vector<std::string> offers;
  };
  const Case cases[] = {
      {"a computed tabular method only",
       [] { shared.tabularState = 2; },
       {"TABULAR PEAK DISCHARGE"}},
      {"curve numbers and nothing computed",
       [] {
         // A row other than the first shows that the offer does not hang on subarea 1, and state 1
         // shows that a method not yet computed brings no offer.
         shared.subareaCN[11] = 70;
         shared.graphicState = 1;
         shared.storageState = 1;
       },
       {"RUNOFF CURVE NUMBER"}},
      {"a travel time only", [] { shared.subareaTt[10] = .2f; }, {"Tc & Tt THRU SUBAREA"}},
      {"everything, in the fixed order",
       [] {
         threeReports();
         shared.tabularState = 2;
         shared.storageState = 2;
       },
       {"RUNOFF CURVE NUMBER", "Tc & Tt THRU SUBAREA", "GRAPHICAL PEAK DISCHARGE",
        "TABULAR PEAK DISCHARGE", "STORAGE VOLUME"}},
      {"nothing", [] {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The session is made anew for each case, before the fill: the last case expects no offers
    // right after one that filled all five reports, so nothing may carry over.
    ShellSession session;
    c.fill();
    // Five refusals are enough for the longest case; shorter ones leave keys unused, and the
    // screen count must still equal the number of offers.
    const PrintRun print = printToPrinter("NNNNN");
    ASSERT_EQ(print.run.screens.size(), c.offers.size());
    for (size_t i = 0; i < c.offers.size(); ++i) {
      EXPECT_EQ(messageLine(print.run.snapshots[i]), offer(c.offers[i]));
    }
    EXPECT_EQ(print.run.printed, "");
    EXPECT_EQ(print.result, 0);
  }
}

TEST(ReportFrame, LowerCaseYPrintsAndEveryReportStartsWithItsHeader) {
  ShellSession session;
  loadBundledCover();
  threeReports();
  // The keys print the curve numbers, skip Tc & Tt and print the graphical method, so the output
  // should hold two reports.
  const PrintRun print = printToPrinter("yNy");
  const std::string& printed = print.run.printed;
  // 23 blanks, a 31-character title and 12 blanks make 66, so the version starts in column 67.
  const std::string curveNumberTitle = std::string(23, ' ') + "RUNOFF CURVE NUMBER COMPUTATION" +
                                       std::string(12, ' ') + "Version 2.00\r\r\r\n";
  const std::string graphicTitle = std::string(23, ' ') + "GRAPHICAL PEAK DISCHARGE METHOD" +
                                   std::string(12, ' ') + "Version 2.00\r\r\r\n";
  ASSERT_EQ(printed.substr(0, curveNumberTitle.size()), curveNumberTitle);
  // The first form feed ends the curve-number report, which takes one page with this data, so the
  // graphical header must follow it directly.
  const size_t page = printed.find('\f');
  ASSERT_NE(page, std::string::npos);
  EXPECT_EQ(printed.substr(page + 1, graphicTitle.size()), graphicTitle);
  EXPECT_EQ(printed.back(), '\f');
  EXPECT_EQ(printed.find("Tc & Tt"), std::string::npos);
  EXPECT_EQ(printed.find("TIME OF CONCENTRATION"), std::string::npos);
}

TEST(ReportFrame, HeaderBlockPlacesItsFields) {
  ShellSession session;
  fillReportIdent();
  shared.storageState = 2;
  const std::string printed = printToPrinter("Y").run.printed;
  const std::string header = std::string(21, ' ') + "STORAGE VOLUME FOR DETENTION BASINS" +
                             std::string(10, ' ') +
                             "Version 2.00\r\r\r\n"
                             "Project : Willow Creek subdivision" +
                             std::string(15, ' ') + "User: RDM" + std::string(6, ' ') +
                             "Date: 03-14-91\r\n"
                             "County  : Fairfax" +
                             std::string(14, ' ') + "State: VA" + std::string(6, ' ') +
                             "Checked: ____" + std::string(5, ' ') +
                             "Date: ________\r\n"
                             "Subtitle: Existing conditions\r\n";
  EXPECT_EQ(printed.substr(0, header.size()), header);
}

TEST(ReportFrame, TextPastItsColumnGoesToTheNextLine) {
  ShellSession session;
  fillReportIdent();
  shared.identData[3] = std::string(45, 'P');
  shared.storageState = 2;
  const std::string printed = printToPrinter("Y").run.printed;
  // The label and 45 letters reach column 55, past the start of "User:" in column 50, so that
  // field moves down a line but keeps its column.
  const std::string lines = "Project : " + std::string(45, 'P') + "\r\n" + std::string(49, ' ') +
                            "User: RDM      Date: 03-14-91\r\n";
  EXPECT_NE(printed.find(lines), std::string::npos);
}

// A printer that runs out of paper in the third report: after "Y" every offer
// comes again from the first, and the document prints whole after the part
// printed before the fault.
TEST(ReportFrame, PrinterErrorRestartsFromTheFirstOffer) {
  ShellSession session;
  loadBundledCover();
  threeReports();
  // Two undisturbed prints give the measures: the length of the first two reports, and the whole
  // document to compare with.
  const std::string firstTwo = printToPrinter("YYN").run.printed;
  const std::string whole = printToPrinter("YYY").run.printed;
  // The third report must be longer than 100 bytes, or the fault set below would not fall inside
  // it.
  ASSERT_LT(firstTwo.size() + 100, whole.size());

  setPrinterCaptureFault(static_cast<long>(firstTwo.size() + 100));
  // Three offers, the answer to the error prompt, then the three offers again: seven keys for
  // seven screens.
  const PrintRun print = printToPrinter(
      "YYY"
      "Y"
      "YYY");
  setPrinterCaptureFault(-1);
  ASSERT_EQ(print.run.screens.size(), 7u);
  // The prompt is longer than the 70 characters compared here, so the expected text is cut to
  // match.
  EXPECT_EQ(messageLine(print.run.snapshots[3]),
            shownMessage(" Printer error.  Correct and press (Y) to continue, any other key "
                         "to cancel ")
                .substr(0, 70));
  EXPECT_EQ(messageLine(print.run.snapshots[4]), offer("RUNOFF CURVE NUMBER"));
  EXPECT_EQ(messageLine(print.run.snapshots[6]), offer("GRAPHICAL PEAK DISCHARGE"));
  EXPECT_EQ(print.result, 0);
  // What went out before the fault, then the whole document again.
  const std::string& printed = print.run.printed;
  ASSERT_GT(printed.size(), whole.size());
  // The complete second printing is the tail of the capture; whatever stands before it went out
  // ahead of the fault.
  const std::string beforeFault = printed.substr(0, printed.size() - whole.size());
  EXPECT_EQ(printed.substr(beforeFault.size()), whole);
  // Only a range is checked, since the output may stop short of the exact fault position, but it
  // must contain the first two reports in full.
  EXPECT_GE(beforeFault.size(), firstTwo.size());
  EXPECT_LE(beforeFault.size(), firstTwo.size() + 100);
  EXPECT_EQ(beforeFault, whole.substr(0, beforeFault.size()));
}

TEST(ReportFrame, PrinterErrorDeclinedGivesUpWithTheError) {
  ShellSession session;
  loadBundledCover();
  threeReports();
  setPrinterCaptureFault(10);
  const PrintRun print = printToPrinter(
      "Y"
      "N");
  setPrinterCaptureFault(-1);
  EXPECT_EQ(print.run.screens.size(), 2u);
  EXPECT_EQ(print.result, errDeviceFault);
  // The fault at byte 10 falls within the first header, and nothing of it is delivered, not even
  // the bytes before the limit.
  EXPECT_EQ(print.run.printed, "");
}

TEST(ReportFrame, PrintFileHoldsTheSameBytesAsThePrinter) {
  ShellSession session;
  loadBundledCover();
  fillReportIdent();
  threeReports();
  TempDrive drive{'P'};
  const std::string file = drive.path() + "/REPORT.prn";
  const PrintRun toPrinter = printToPrinter("YYY");
  const PrintRun toFile = printToFile("YYY", file);
  EXPECT_EQ(toFile.result, 0);
  EXPECT_EQ(toFile.run.printed, "");
  // Guards the comparison below, which two empty prints would also pass.
  EXPECT_NE(toPrinter.run.printed.find('\f'), std::string::npos);
  EXPECT_EQ(drive.read("REPORT.prn"), toPrinter.run.printed);
}

}  // namespace
