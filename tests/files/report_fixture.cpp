/*
 * Runs printReports inside a headless session, hands its output and return value to the tests, and
 * supplies data for them to print. A print call sets file-level variables, lets runHeadless call a
 * body that opens the channel and prints, then collects the result from the same variables.
 * Because of that shared state, prints must run one after another.
 */
#include "files/report_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "files/report_channel.h"
#include "files/report_offers.h"
#include "platform/dos_files.h"
#include "record/shared_data.h"

namespace {

std::string printFile;
// Stays at -1 when printReports was not reached: a failed ASSERT leaves the body early, and the
// value set before the run remains.
int printResult = -1;

void printerBody() {
  ReportChannel channel;
  ASSERT_EQ(openPrinterChannel(channel), 0);
  printResult = printReports(channel);
}

void fileBody() {
  ReportChannel channel;
  ASSERT_EQ(openFileChannel(channel, printFile), 0);
  printResult = printReports(channel);
}

std::string goldenPath(const std::string& name) {
  return std::string(QW40_SOURCE_DATA_DIR) + "/../tests/files/golden/" + name;
}

}  // namespace

void fillReportIdent() {
  shared.identData[1] = "RDM";
  shared.identData[2] = "03-14-91";
  shared.identData[3] = "Willow Creek subdivision";
  shared.identData[4] = "Fairfax";
  shared.identData[5] = "VA";
  shared.identData[6] = "Existing conditions";
}

void loadBundledCover() {
  mapDrive('S', QW40_SOURCE_DATA_DIR);
  InputFile file;
  ASSERT_EQ(openInput("S:COVER.DAT", file), 0);
  for (int i = 1; i <= 95; ++i) {
    std::string number, description, condition, cn[4];
    ASSERT_EQ(readItem(file, number), 0) << i;
    ASSERT_EQ(readItem(file, description), 0) << i;
    ASSERT_EQ(readItem(file, condition), 0) << i;
    for (std::string& group : cn) ASSERT_EQ(readItem(file, group), 0) << i;
    // A 30-character description puts the marker at index 30 and blanks up to 39; the condition
    // then overwrites from index 40, cut to 40 characters so that the record stays 80 long.
    std::string text = description + static_cast<char>(128);
    text.resize(80, ' ');
    text.replace(40, std::min<size_t>(condition.size(), 40), condition.substr(0, 40));
    shared.coverText[i] = text;
    shared.coverCN[i] = cn[0] + cn[1] + cn[2] + cn[3];
  }
  resetDrives(defaultDataDirectory());
}

PrintRun printToPrinter(std::string_view keyScript) {
  printResult = -1;
  PrintRun print;
  print.run = runHeadless(keyScript, printerBody);
  print.result = printResult;
  return print;
}

PrintRun printToFile(std::string_view keyScript, const std::string& hostPath) {
  printResult = -1;
  printFile = hostPath;
  PrintRun print;
  print.run = runHeadless(keyScript, fileBody);
  print.result = printResult;
  return print;
}

std::string goldenPrint(const std::string& name, const std::string& actual) {
  const char* write = std::getenv("QW40_WRITE_GOLDEN");
  if (write && std::string(write) == "1") {
    std::ofstream out(goldenPath(name), std::ios::binary);
    out << actual;
  }
  // The file is read back in write mode too, so the comparison then runs against the text just
  // written.
  std::ifstream in(goldenPath(name), std::ios::binary);
  if (!in) {
    ADD_FAILURE() << "no golden print " << goldenPath(name);
    return "";
  }
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}
