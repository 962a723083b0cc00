/*
 * Runs a print from a table that pairs a test for existing data with a name and a report body.
 * printReports resets the frame state, goes through the table, and closes the channel with its
 * output kept once a pass ends without a write error. After a failure, ask mode can start again
 * from the first offer, while acceptAll gives up and discards the output.
 */
#include "files/report_offers.h"

#include <string>

#include "files/report_frame.h"
#include "files/reports/report_bodies.h"
#include "record/shared_data.h"
#include "screen/messages.h"

namespace {

struct ReportOffer {
  bool (*offered)();
  std::string (*name)();
  void (*print)();
};

bool anyCurveNumber() {
  for (int k = 1; k <= 11; ++k) {
    if (shared.subareaCN[k] > 0) return true;
  }
  return false;
}

bool anyTime() {
  for (int k = 1; k <= 10; ++k) {
    if (shared.subareaTc[k] > 0 || shared.subareaTt[k] > 0) return true;
  }
  return false;
}

// Table order is the order of printing. The names are functions so that the titles are read from
// shared when offered, not when this table is built.
const ReportOffer offers[] = {
    {anyCurveNumber, [] { return shared.methodTitle[2].substr(0, 19); }, printCurveNumberReport},
    {anyTime, [] { return std::string("Tc & Tt THRU SUBAREA"); }, printTcTtReport},
    {[] { return shared.graphicState >= 2; }, [] { return shared.methodTitle[4].substr(0, 24); },
     printGraphicReport},
    {[] { return shared.tabularState >= 2; }, [] { return std::string("TABULAR PEAK DISCHARGE"); },
     printTabularReport},
    {[] { return shared.storageState >= 2; }, [] { return shared.methodTitle[6].substr(0, 14); },
     printStorageReport},
};

// One pass over the offers; false when a write failed.
bool offerReports(ReportOffers answers) {
  for (const ReportOffer& offer : offers) {
    if (!offer.offered()) continue;
    if (answers == ReportOffers::ask) {
      shared.message = offer.name();
      buildMessage(7);
      if (waitKeyUpper(0) != "Y") continue;
    }
    // Cleared for each report, so one report's footnote does not appear on the next one's pages.
    report.tabularFootnote = false;
    offer.print();
    if (reportFailed()) return false;
  }
  return true;
}

}  // namespace

int printReports(ReportChannel& channel, ReportOffers answers) {
  report = ReportRun{};
  report.channel = &channel;
  while (!offerReports(answers)) {
    if (answers == ReportOffers::ask)
      showMessage(" Printer error.  Correct and press (Y) to continue, any other key to cancel ");
    if (answers != ReportOffers::ask || waitKeyUpper(0) != "Y") {
      const int error = report.fileError;
      closeChannel(channel, false);
      return error;
    }
    // While an error is set emit writes nothing, so it must be cleared before the new pass can
    // print.
    report.fileError = 0;
    report.column = 1;
    showMessage(" Print in progress ");
    report.fileError = static_cast<int16_t>(reopenChannel(channel));
    if (reportFailed()) continue;
  }
  report.fileError = static_cast<int16_t>(closeChannel(channel, true));
  return report.fileError;
}
