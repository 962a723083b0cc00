#include "files/report_frame.h"

#include <string>

#include "files/reports/report_bodies.h"
#include "platform/errors.h"
#include "platform/number_text.h"
#include "record/shared_data.h"
#include "screen/messages.h"

ReportRun report;

namespace {

// Writes text unless a write already failed: after a failure nothing more
// goes out until the user has answered the printer-error question, so a dead
// printer is not waited for again and again.
void emit(std::string_view text) {
  if (report.fileError != 0 || text.empty()) return;
  report.fileError = static_cast<int16_t>(writeChannel(*report.channel, text));
}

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
    report.fileError = 0;
    report.column = 1;
    showMessage(" Print in progress ");
    report.fileError = static_cast<int16_t>(reopenChannel(channel));
    if (reportFailed()) continue;
  }
  report.fileError = static_cast<int16_t>(closeChannel(channel, true));
  return report.fileError;
}

void reportAt(int column, std::string_view text) {
  if (report.column > column) reportLineEnd();
  if (report.column < column) reportText(std::string(column - report.column, ' '));
  reportText(text);
}

void reportText(std::string_view text) {
  emit(text);
  for (char c : text) {
    report.column = c == '\r' || c == '\f' ? 1 : report.column + 1;
  }
}

void reportLineEnd() {
  emit("\r\n");
  report.column = 1;
}

void reportLine(std::string_view text) {
  reportText(text);
  reportLineEnd();
}

void reportEmptyLine() { reportLineEnd(); }

void reportFormFeed() {
  emit("\f");
  report.column = 1;
}

void reportGeneratedFor(std::string_view method) {
  reportText("\r\r* - Generated for use by ");
  reportLine(method);
}

bool reportFailed() { return report.fileError != 0; }

void reportHeader(int titleIndex) {
  report.titleIndex = titleIndex;
  const std::string& title = shared.methodTitle[titleIndex];
  const int titleColumn = toInt16((80.0 - static_cast<double>(title.size())) / 2.0);
  reportAt(titleColumn, title);
  reportAt(67, shared.versionText);
  reportText("\r\r");
  reportLineEnd();
  reportText("Project : " + shared.identData[3]);
  reportAt(50, "User: " + shared.identData[1]);
  reportAt(65, "Date: " + shared.identData[2]);
  reportLineEnd();
  reportText("County  : " + shared.identData[4]);
  reportAt(32, "State: " + shared.identData[5]);
  reportAt(47, "Checked: ____");
  reportAt(65, "Date: ________");
  reportLineEnd();
  reportLine("Subtitle: " + shared.identData[6]);
  report.lineCount = 7;
}

void reportPageBreak() {
  if (shared.tabularState == 2 && report.tabularFootnote) reportGeneratedFor("TABULAR method");
  reportFormFeed();
  reportHeader(report.titleIndex);
}
