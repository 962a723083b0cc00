#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "files/project_fields.h"
#include "files/project_file.h"
#include "platform/errors.h"

namespace {

// Fields one after another; after the first failure nothing more is read and
// that failure is what the load reports.
struct ProjectReader {
  InputFile& file;
  int error = errNone;

  void fail(int number) {
    if (error == errNone) error = number;
  }
  void text(std::string& value) {
    if (error != errNone) return;
    std::string item;
    if (int e = readItem(file, item)) return fail(e);
    // No stored text holds a double quote; one inside an unquoted item is an apostrophe.
    for (char& c : item)
      if (c == '"') c = '\'';
    value = item;
  }
  // A text that always holds width characters: blanks are added or cut.
  void fixedText(std::string& value, size_t width) {
    std::string item;
    text(item);
    if (error == errNone)
      value = item.substr(0, width) + std::string(width - std::min(width, item.size()), ' ');
  }
  void real(float& value) {
    if (error != errNone) return;
    float read = 0;
    if (int e = readNumber(file, read)) return fail(e);
    value = read;
  }
  // A number within [lowest, highest]: outside, no screen would have let it in.
  void real(float& value, float lowest, float highest) {
    float read = 0;
    real(read);
    if (error != errNone) return;
    if (!(read >= lowest && read <= highest)) return fail(errOverflow);
    value = read;
  }
  // An integer within [lowest, highest]; a fraction is rounded, halves to even.
  void integer(int16_t& value, int lowest = -32768, int highest = 32767) {
    float read = 0;
    real(read);
    if (error != errNone) return;
    const float whole = std::nearbyint(read);
    if (!(whole >= static_cast<float>(lowest) && whole <= static_cast<float>(highest)))
      return fail(errOverflow);
    value = static_cast<int16_t>(whole);
  }
  // The first line's blank texts and version are not kept.
  void skipped(const std::string&) {
    std::string unused;
    text(unused);
  }
  void endLine() {}
  bool failed() const { return error != errNone; }
};

// Land uses and flow segments are read only up to their counts; the rest starts empty.
void clearCountedEntries(SharedProjectData& d) {
  for (int k = 1; k <= 11; ++k) {
    for (int j = 1; j <= project_fields::maxLandUses; ++j) {
      d.landUseCode[k][j] = {};
      d.landUseArea[k][j].clear();
      d.landUseExact[k][j] = 0;
    }
    for (int g = 1; g <= 4; ++g) {
      d.urbanLandUse[k][g][1] = "**";
      for (int item = 2; item <= 4; ++item) d.urbanLandUse[k][g][item].clear();
    }
  }
  for (int r = 1; r <= 10; ++r) {
    for (int q = 1; q <= 10; ++q) {
      d.segLength[q][r].clear();
      d.segSlope[q][r].clear();
      d.segCode[q][r].clear();
      d.segTime[q][r] = 0;
    }
    for (int q = 1; q <= 4; ++q) {
      d.chanArea[q][r].clear();
      d.chanWp[q][r].clear();
      d.chanVelocity[q][r].clear();
    }
  }
}

}  // namespace

int readProject(InputFile& file, SharedProjectData& d) {
  ProjectReader in{file, errNone};
  clearCountedEntries(d);
  walkProjectFields(in, d);
  return in.error;
}

int loadProject(InputFile& file) {
  struct stat st;
  if (file.handle && ::fstat(::fileno(file.handle), &st) == 0 && st.st_size > maxProjectFileBytes)
    return errFileTooLarge;
  // Read into a copy and take it over only when the whole project was read, so
  // that a damaged file leaves everything in memory as it was. The program ends
  // every file with CR LF after the last field: a file cut there, or one with
  // more data after it, is not a project it wrote.
  SharedProjectData project = shared;
  file.longestItem = maxProjectItemLength;
  int error = readProject(file, project);
  if (error == errNone && (!file.itemEndedByCrLf || !atEnd(file))) error = errDamagedFile;
  if (error == errNone) shared = std::move(project);
  return error;
}
