#include <charconv>
#include <cmath>
#include <string>

#include "files/project_fields.h"
#include "files/project_file.h"
#include "platform/errors.h"

namespace {

// One line of fields at a time; after the first failure nothing more is
// written and that failure is what the save reports.
struct ProjectWriter {
  OutputFile& file;
  int error = errNone;
  std::string line;

  void separate() {
    if (!line.empty()) line += ',';
  }
  void text(const std::string& value) {
    separate();
    line += '"';
    for (char c : value) line += c == '"' ? '\'' : c;
    line += '"';
  }
  // The bounds are the reader's; whatever is in memory is written.
  void integer(int16_t value, int = 0, int = 0) {
    separate();
    line += std::to_string(value);
  }
  void real(float value, float, float) { real(value); }
  void real(float value) {
    separate();
    if (!std::isfinite(value)) {
      if (error == errNone) error = errOverflow;
      line += '0';
      return;
    }
    line += projectNumberText(value);
  }
  void fixedText(const std::string& value, size_t) { text(value); }
  void skipped(const std::string& value) { text(value); }
  void endLine() {
    if (error == errNone) error = writeLine(file, line);
    line.clear();
  }
  bool failed() const { return error != errNone; }
};

}  // namespace

std::string projectNumberText(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, result.ptr);
  for (char& c : text)
    if (c == 'e') c = 'E';
  // "0.5" reads as ".5", the way the numbers of this program's files are written.
  if (text.starts_with("0.")) text.erase(0, 1);
  if (text.starts_with("-0.")) text.erase(1, 1);
  return text;
}

int writeProject(OutputFile& file, const SharedProjectData& d) {
  ProjectWriter out{file, errNone, {}};
  walkProjectFields(out, d);
  return out.error;
}

int saveProject(OutputFile& file) { return writeProject(file, shared); }

int saveProjectReplacing(ReplacingFile& file) {
  const int error = saveProject(file.output);
  if (error != errNone) {
    abandonReplacing(file);
    return error;
  }
  return commitReplacing(file, true);
}
