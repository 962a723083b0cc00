#include "shell/batch_run.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "files/project_file.h"
#include "files/project_recompute.h"
#include "files/report_channel.h"
#include "files/report_offers.h"
#include "files/results_csv.h"
#include "files/results_svg.h"
#include "hydrology/exact_outlet.h"
#include "hydrology/hydrograph_table.h"
#include "platform/backend.h"
#include "platform/blank_trim.h"
#include "platform/errors.h"
#include "platform/replacing_file.h"
#include "record/shared_data.h"
#include "shell/config_file.h"

namespace {

// An output of one project: where it goes ("" = standard output) and its text.
struct Output {
  std::string path;
  std::string text;
};

bool isDirectory(const std::string& path) {
  struct stat st;
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string baseName(const std::string& path) {
  const size_t slash = path.rfind('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const size_t dot = name.rfind('.');
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}

// The output path for a project: PATH itself, or NAME + extension inside the directory PATH.
std::string outputPath(const std::string& path, const std::string& project, const char* extension) {
  if (!isDirectory(path)) return path;
  return path + (path.back() == '/' ? "" : "/") + baseName(project) + extension;
}

// The storage table beside the CSV of the other results: out.csv -> out-storage.csv.
std::string storageCsvPath(const std::string& csvPath) {
  std::string stem = csvPath;
  if (stem.size() > 4 && (stem.ends_with(".csv") || stem.ends_with(".CSV")))
    stem.resize(stem.size() - 4);
  return stem + "-storage.csv";
}

void complain(const std::string& file, const std::string& reason) {
  std::fprintf(stderr, "qw40: %s: %s\n", file.c_str(), reason.c_str());
}

std::string loadReason(int error) {
  switch (error) {
    case errInputPastEnd:
      return "not a whole project file: it ends early";
    case errTypeMismatch:
      return "not a project file: a number was expected";
    case errOverflow:
      return "not a project file: a count or index is out of range";
    default:
      return "cannot be read (error " + std::to_string(error) + ")";
  }
}

// Writes text to the host path whole or not at all: a failure leaves no partial file and an
// older one as it was. "" when done, else the reason.
std::string writeOutput(const std::string& path, std::string_view text) {
  ReplacingFile file;
  int error = openReplacingPath(path, file);
  if (error == errNone) error = writeReplacing(file, text);
  if (error == errNone) error = commitReplacing(file, false);
  if (error == errNone) return "";
  return error == errPathAccess ? "is a directory" : std::strerror(file.systemError);
}

// Loads the project at path over `shared`; "" or the reason.
std::string loadHostProject(const std::string& path) {
  if (isDirectory(path)) return "is a directory";
  InputFile file;
  file.handle = std::fopen(path.c_str(), "rb");
  if (!file.handle) return std::strerror(errno);
  const int error = loadProject(file);
  return error == errNone ? "" : loadReason(error);
}

// The reports of `shared` as printing every offered report to a print file gives.
std::string printedReports() {
  ReportChannel channel;
  openMemoryChannel(channel);
  printReports(channel, ReportOffers::acceptAll);
  return channel.text;
}

// The outputs of the export command for `shared`; "" or why there are none.
std::string exportOutputs(const CommandLine& line, const std::string& project,
                          std::vector<Output>& outputs) {
  const bool graphic = shared.graphicState >= 2;
  const bool tabular = shared.tabularState >= 2;
  const bool storage = shared.storageState >= 2;
  // The exact hydrographs go beside the tabular ones, which a graphical result replaces.
  ExactOutlet exact;
  if (line.exact && tabular && !graphic) {
    HydrographTable table;
    readUserDistribution(table);
    exact = exactOutletOf(shared, table.userType);
    if (!exact.available) return trimmedBlanks(exactUnavailableText(shared.tabRainType));
  }
  const ExactOutlet* withExact = exact.available ? &exact : nullptr;
  if (!line.csvPath.empty()) {
    if (!graphic && !tabular && !storage) return "no computed results to export";
    const std::string csvPath = outputPath(line.csvPath, project, ".csv");
    if (graphic || tabular)
      outputs.push_back(
          {csvPath, graphic ? graphicStormsCsv(shared) : tabularHydrographCsv(shared, withExact)});
    if (storage)
      outputs.push_back(
          {graphic || tabular ? storageCsvPath(csvPath) : csvPath, storageResultCsv(shared)});
  }
  if (!line.svgPath.empty()) {
    if (!graphic && !tabular) return "no graphical or tabular results to plot";
    outputs.push_back({outputPath(line.svgPath, project, ".svg"),
                       graphic ? peaksSvg(shared) : hydrographSvg(shared, withExact)});
  }
  return "";
}

// Reads, recomputes and writes the outputs of one project; false after a failure. written
// holds the files this call has written, which a later project must not replace.
bool runProject(const CommandLine& line, const SharedProjectData& fresh, const std::string& project,
                std::set<std::string>& written) {
  shared = fresh;
  std::string reason = loadHostProject(project);
  if (reason.empty()) reason = recomputeProject();
  std::vector<Output> outputs;
  if (reason.empty() && line.batch == BatchCommand::report) {
    std::string document = printedReports();
    if (document.empty()) reason = "nothing to report: no curve numbers, times or results";
    const std::string path =
        line.outputPath.empty() ? "" : outputPath(line.outputPath, project, ".prn");
    outputs.push_back({path, std::move(document)});
  } else if (reason.empty()) {
    reason = exportOutputs(line, project, outputs);
  }
  for (const Output& output : outputs)
    if (!output.path.empty() && written.count(output.path))
      reason = "same output name as an earlier project: " + output.path;
  if (!reason.empty()) {
    complain(project, reason);
    return false;
  }
  bool done = true;
  for (const Output& output : outputs) {
    if (output.path.empty()) {
      const bool out =
          std::fwrite(output.text.data(), 1, output.text.size(), stdout) == output.text.size() &&
          std::fflush(stdout) == 0;
      if (!out) complain("standard output", std::strerror(errno));
      done = done && out;
      continue;
    }
    if (const std::string failure = writeOutput(output.path, output.text); !failure.empty()) {
      complain(output.path, "cannot be written: " + failure);
      done = false;
      continue;
    }
    written.insert(output.path);
  }
  return done;
}

// The record every project starts from: initial values and the configured devices. Without
// a configuration file named or present, the data files are looked for on C: and D:.
bool configuredRecord(const CommandLine& line, SharedProjectData& fresh) {
  initializeSharedData();
  struct stat st;
  if (line.tail.empty() && ::stat(configurationFileName().c_str(), &st) != 0) {
    shared.driveList[1] = "C:";
    shared.driveList[2] = "D:";
    shared.driveCount = 2;
  } else if (const ConfigurationError error = readConfiguration();
             error.kind != ConfigurationError::none) {
    complain(error.fileName, error.kind == ConfigurationError::missing
                                 ? "configuration file missing"
                                 : "configuration file invalid");
    return false;
  }
  fresh = shared;
  return true;
}

}  // namespace

int runBatch(const CommandLine& line) {
  SharedProjectData fresh;
  if (!configuredRecord(line, fresh)) return 1;
  bool allDone = true;
  std::set<std::string> written;
  for (const std::string& project : line.projects) {
    try {
      allDone = runProject(line, fresh, project, written) && allDone;
    } catch (const ScriptEnded&) {
      complain(project, "the computation asked for a key");
      allDone = false;
    }
  }
  return allDone ? 0 : 1;
}
