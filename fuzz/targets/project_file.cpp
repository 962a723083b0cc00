// The project data file: a damaged file changes nothing in memory, a good one
// keeps the counts and marks within their bounds, is refused with more data
// after it, and what was loaded saves and loads back to the same record and
// the same bytes.
#include "files/project_file.h"

#include <string>

#include "fuzz_support.h"
#include "fuzz_targets.h"
#include "platform/errors.h"
#include "record/shared_data.h"

namespace {

// A record as a fresh start leaves the saved part.
SharedProjectData freshRecord() {
  SharedProjectData record;
  record.versionText = "Version 2.00";
  record.areaUnits = 1;
  record.areaUnitsText = "Acres";
  record.computedMarks = std::string(44, ' ');
  record.tabularMarks = std::string(10, ' ');
  for (int k = 1; k <= 11; ++k)
    for (int g = 1; g <= 4; ++g) record.urbanLandUse[k][g][1] = "**";
  return record;
}

std::string savedText(const char* name) {
  OutputFile out;
  fuzzCheck(openOutput(std::string("F:") + name, out) == 0, "the scratch file cannot be made");
  fuzzCheck(saveProject(out) == 0, "a loaded project does not save");
  fuzzCheck(closeOutput(out) == 0, "a saved project does not close");
  InputFile in;
  fuzzCheck(openInput(std::string("F:") + name, in) == 0, "a saved project cannot be opened");
  std::string text;
  for (std::string line; readLine(in, line) == 0;) text += line + "\n";
  return text;
}

}  // namespace

void fuzzProjectFile(const uint8_t* data, size_t size) {
  freshFuzzDrive();
  shared = freshRecord();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  writeFuzzFile("P.40", text);
  const SharedProjectData before = shared;
  InputFile file;
  fuzzCheck(openInput("F:P.40", file) == 0, "the scratch file cannot be opened");
  if (loadProject(file) != 0) {
    fuzzCheck(shared == before, "a failed load changed the record");
    return;
  }
  fuzzCheck(shared.graphicState >= 0 && shared.graphicState <= 2 && shared.tabularState >= 0 &&
                shared.tabularState <= 2 && shared.storageState >= 0 && shared.storageState <= 2,
            "a state outside 0..2");
  for (int k = 1; k <= 11; ++k) {
    fuzzCheck(shared.landUseCount[k] >= 0 && shared.landUseCount[k] <= 15,
              "a land-use count outside 0..15");
    fuzzCheck(shared.hydroPeakIndex[k] >= 0 && shared.hydroPeakIndex[k] <= 32,
              "a peak index outside 0..32");
  }
  fuzzCheck(shared.hydroTimeCount >= 0 && shared.hydroTimeCount <= 32,
            "a time-point count outside 0..32");
  fuzzCheck(shared.computedMarks.size() == 44 && shared.tabularMarks.size() == 10,
            "marks of the wrong width");

  const SharedProjectData loaded = shared;
  const std::string first = savedText("Q.40");
  shared = before;
  InputFile again;
  fuzzCheck(openInput("F:Q.40", again) == 0, "the saved project cannot be opened");
  fuzzCheck(loadProject(again) == 0, "a saved project does not load");
  fuzzCheck(shared == loaded, "a saved project loads back different");
  fuzzCheck(savedText("R.40") == first, "a second save differs from the first");

  // A file goes on past its last field only after an end-of-file mark.
  if (text.find('\x1A') != std::string_view::npos) return;
  writeFuzzFile("S.40", std::string(text) + "1\r\n");
  InputFile longer;
  fuzzCheck(openInput("F:S.40", longer) == 0, "the scratch file cannot be opened");
  fuzzCheck(loadProject(longer) == errDamagedFile, "more data after the project are read");
  fuzzCheck(shared == loaded, "a project with more data after it changed the record");
}
