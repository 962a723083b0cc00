/*
 * Prints the storage method's inputs and result on one page, reading the shared record and passing
 * text to the report frame piece by piece. Two mode fields decide what counts as input and what as
 * result: the runoff mode places runoff either among the inputs or after them, and the routing
 * mode does the same with peak outflow and basin storage. The page opens with the header and
 * closes with a form feed.
 */
#include <string>

#include "files/report_frame.h"
#include "files/reports/report_bodies.h"
#include "files/reports/report_text.h"
#include "platform/number_text.h"
#include "record/shared_data.h"
#include "record/units.h"

void printStorageReport() {
  const std::string& marks = shared.computedMarks;
  reportHeader(6);
  reportEmptyLine();

  reportAt(5, "Drainage Area: ");
  // The area is held in acres whichever unit is shown, so only unit 2 divides: 1280 acres print as
  // 2 Sq miles.
  if (shared.storageAreaUnits == 2) {
    reportText(printedNumber(shared.storageArea / acresPerSqMi) + markAt(marks, 41) + " Sq miles");
  } else {
    reportText(printedNumber(shared.storageArea) + markAt(marks, 41));
    if (shared.storageAreaUnits == 1) reportText(" Acres");
  }
  reportAt(45, "Rainfall Frequency: " + shared.storageFrequency + " years");
  reportLineEnd();
  reportAt(5, "Rainfall-Type: ");
  reportLine(shared.storageTypeName);

  if (shared.storageRunoffMode == 1) {
    reportAt(5, "24-Hour Rainfall: " + printedNumber(shared.storageRain24) + " inches");
    reportAt(45,
             "Runoff Curve Number: " + printedNumber(shared.storageCN) + " " + markAt(marks, 42));
    reportLineEnd();
  } else {
    reportLine(formatPicture("    Runoff: ####.# inches", shared.storageRunoff));
  }
  reportAt(5, "Peak Inflow: ");
  reportLine(printedNumber(shared.storagePeakInflow) + " cfs");

  if (shared.storageRoutingMode == 1) {
    reportAt(5, "Peak Outflow: ");
    reportLine(printedNumber(shared.storagePeakOutflow) + " cfs");
  } else {
    reportAt(5, "Detention Basin Storage Volume: ");
    if (shared.storageRoutingMode == 2) {
      reportText(printedNumber(shared.storageVolumeInches) + " inches");
    } else if (shared.storageRoutingMode == 3) {
      reportText(printedNumber(shared.storageVolumeAcreFeet) + " acre-feet");
    }
    reportLineEnd();
  }
  if (shared.storageRunoffMode == 1) {
    reportLine(formatPicture("    Runoff Volume: ####.# inches", shared.storageRunoff));
  }
  if (shared.storageRoutingMode == 2 || shared.storageRoutingMode == 3) {
    reportLine(formatPicture("    Peak Outflow: #### cfs", shared.storageResultOutflow));
  } else {
    reportLine(formatPictureText(
        "    Detention Basin Storage Volume: ##.## inches or ####.# acre feet",
        {double{shared.storageResultInches}, double{shared.storageResultAcreFeet}}));
  }
  reportEmptyLine();
  // Positions 41 and 42 are the marks of the area and the curve number; two blanks joined mean
  // that neither is marked, and the footnote is left out.
  if (markAt(marks, 41) + markAt(marks, 42) != "  ") {
    reportEmptyLine();
    reportAt(5, "* - Value provided from Curve Number routine");
    reportLineEnd();
  }
  reportFormFeed();
}
