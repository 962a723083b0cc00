#pragma once

#include <string>
#include <string_view>

#include "support/headless_session.h"

// Runs prints headless on the shared record and compares them with the golden
// print files in tests/files/golden/.

/// Identification data every test report carries.
void fillReportIdent();
/// Reads the bundled COVER.DAT into the shared cover table as the curve-number procedure
/// loads it (description, end marker, condition text from column 41). Fails the test on
/// a read error.
void loadBundledCover();

/// What one print left behind.
struct PrintRun {
  HeadlessRun run;
  int result = -1;  // what printReports returned
};
/// printReports to the (captured) printer with keyScript as the keyboard.
PrintRun printToPrinter(std::string_view keyScript);
/// printReports to the print file hostPath.
PrintRun printToFile(std::string_view keyScript, const std::string& hostPath);

/// The content of tests/files/golden/name; with QW40_WRITE_GOLDEN=1 in the environment the
/// file is first written from actual, to be read against the layout by hand.
std::string goldenPrint(const std::string& name, const std::string& actual);
