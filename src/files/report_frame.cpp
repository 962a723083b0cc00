/*
 * Lays out report text on one shared state: text goes out through emit, which keeps the first
 * error, while column follows where the next character falls. report.channel must be set before
 * anything is written. After a failed write the helpers still count columns but send nothing.
 */
#include "files/report_frame.h"

#include <string>

#include "platform/number_text.h"
#include "record/shared_data.h"

ReportRun report;

namespace {

// Writes text unless a write already failed: after a failure nothing more
// goes out until the user has answered the printer-error question, so a dead
// printer is not waited for again and again.
void emit(std::string_view text) {
  if (report.fileError != 0 || text.empty()) return;
  report.fileError = static_cast<int16_t>(writeChannel(*report.channel, text));
}

}  // namespace

void reportAt(int column, std::string_view text) {
  // From column 12, a text for column 10 gets a line end and nine blanks; from column 4 it gets
  // six blanks.
  if (report.column > column) reportLineEnd();
  if (report.column < column) reportText(std::string(column - report.column, ' '));
  reportText(text);
}

void reportCellAt(int column, std::string_view text) {
  // The test for column above 1 keeps a cell at the start of a line from getting a leading blank.
  if (report.column > 1 && report.column >= column) {
    reportText(" ");
    reportText(text);
    return;
  }
  reportAt(column, text);
}

void reportText(std::string_view text) {
  emit(text);
  // A line feed would count as a column here; reportLineEnd therefore sets the column itself.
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
  // A title of 40 characters starts at column 20.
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
  // Must come before the form feed to stand on the page being ended.
  if (shared.tabularState == 2 && report.tabularFootnote) reportGeneratedFor("TABULAR method");
  reportFormFeed();
  reportHeader(report.titleIndex);
}
