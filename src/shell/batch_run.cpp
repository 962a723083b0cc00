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
#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/errors.h"
#include "platform/file_identity.h"
#include "platform/replacing_file.h"
#include "platform/screen_text.h"
#include "record/shared_data.h"
#include "shell/config_file.h"

namespace {

// An output of one project: where it goes ("" = standard output) and its text.
struct Output {
  std::string path;
  std::string text;
};

// Standard output as an output path, as on the command line.
constexpr const char* standardOutputName = "-";

bool isDirectory(const std::string& path) {
  struct stat st;
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A path that names a file on the disk or none yet, so that a file may be made beside it.
bool isRegularOrMissing(const std::string& path) {
  struct stat st;
  return !path.empty() && (::stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode));
}

std::string baseName(const std::string& path) {
  const size_t slash = path.rfind('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const size_t dot = name.rfind('.');
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}

// The output path for a project: "" for standard output, PATH itself, or NAME + extension
// inside the directory PATH.
std::string outputPath(const std::string& path, const std::string& project, const char* extension) {
  if (path == standardOutputName) return "";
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
      return "not a project file: a count, index or value is out of range";
    case errItemTooLong:
      return "not a project file: an item is longer than " + std::to_string(maxProjectItemLength) +
             " characters";
    case errDamagedFile:
      return "not a whole project file: its last line is cut or data follow it";
    case errFileTooLarge:
      return "not a project file: larger than " + std::to_string(maxProjectFileBytes / 1024) +
             " KB";
    case errBadFileMode:
      return "not a regular file";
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

// Loads the project at path over `shared`; "" or the reason. A FIFO or a device is refused
// without being read.
std::string loadHostProject(const std::string& path) {
  InputFile file;
  int error = openHostInput(path, file);
  if (error == errPathAccess) return "is a directory";
  if (error != errNone && error != errBadFileMode) return std::strerror(errno);
  if (error == errNone) error = loadProject(file);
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
    std::string csv;
    if (graphic || tabular)
      csv = graphic ? graphicStormsCsv(shared) : tabularHydrographCsv(shared, withExact);
    // The storage table gets a file of its own beside a file on the disk only; a stream
    // or a device gets it after the other table and an empty line.
    if (storage && !csv.empty() && isRegularOrMissing(csvPath)) {
      outputs.push_back({csvPath, std::move(csv)});
      outputs.push_back({storageCsvPath(csvPath), storageResultCsv(shared)});
    } else if (storage) {
      outputs.push_back({csvPath, csv.empty() ? storageResultCsv(shared)
                                              : csv + "\r\n" + storageResultCsv(shared)});
    } else {
      outputs.push_back({csvPath, std::move(csv)});
    }
  }
  if (!line.svgPath.empty()) {
    // The CSV of a storage-only project is still written; only the plot is missing.
    if (!graphic && !tabular) return "no graphical or tabular results to plot";
    outputs.push_back({outputPath(line.svgPath, project, ".svg"),
                       graphic ? peaksSvg(shared) : hydrographSvg(shared, withExact)});
  }
  return "";
}

// Writes one output; false after a failure, said on standard error.
bool writeOneOutput(const Output& output) {
  if (output.path.empty()) {
    const bool out =
        std::fwrite(output.text.data(), 1, output.text.size(), stdout) == output.text.size() &&
        std::fflush(stdout) == 0;
    if (!out) complain("standard output", std::strerror(errno));
    return out;
  }
  if (const std::string failure = writeOutput(output.path, output.text); !failure.empty()) {
    complain(output.path, "cannot be written: " + failure);
    return false;
  }
  return true;
}

// The files of one call: its project files, which no output may replace, and the outputs
// written so far, which a later project's output must not replace either (by file identity).
struct CallFiles {
  std::set<std::string> projects;
  std::set<std::string> written;
};

// Reads, recomputes and writes the outputs of one project; false after a failure.
bool runProject(const CommandLine& line, const SharedProjectData& fresh, const std::string& project,
                CallFiles& files) {
  shared = fresh;
  std::string reason = loadHostProject(project);
  if (reason.empty()) reason = recomputeProject();
  std::vector<Output> outputs;
  std::string missing;  // an output that cannot be made; the others are still written
  if (reason.empty() && line.batch == BatchCommand::report) {
    std::string document = printedReports();
    if (document.empty()) reason = "nothing to report: no curve numbers, times or results";
    const std::string path =
        line.outputPath.empty() ? "" : outputPath(line.outputPath, project, ".prn");
    outputs.push_back({path, std::move(document)});
  } else if (reason.empty()) {
    missing = exportOutputs(line, project, outputs);
    if (outputs.empty()) reason = missing;
  }
  std::set<std::string> identities;
  for (const Output& output : outputs) {
    if (output.path.empty()) continue;
    const std::string identity = fileIdentity(output.path);
    if (files.projects.count(identity))
      reason = "the output " + output.path + " is a project file of this command";
    else if (files.written.count(identity))
      reason = "same output name as an earlier project: " + output.path;
    else if (!identity.empty() && !identities.insert(identity).second)
      reason = "two outputs of the same name: " + output.path;
  }
  if (!reason.empty()) {
    complain(project, reason);
    return false;
  }
  bool done = true;
  for (const Output& output : outputs) {
    if (!writeOneOutput(output)) {
      done = false;
      continue;
    }
    if (!output.path.empty()) files.written.insert(fileIdentity(output.path));
  }
  if (!missing.empty()) complain(project, missing);
  return done && missing.empty();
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
  CallFiles files;
  for (const std::string& project : line.projects) files.projects.insert(fileIdentity(project));
  files.projects.erase("");
  for (const std::string& project : line.projects) {
    // A computation that waits for a key (a data file missing) has said why on the message
    // line, as the screen would show it; nothing else writes there in a batch run.
    consoleClear();
    try {
      allDone = runProject(line, fresh, project, files) && allDone;
    } catch (const ScriptEnded&) {
      const std::string said =
          trimmedBlanks(cp437ToUtf8(screenRowText(consoleBuffer(), 24).substr(1, 70)));
      complain(project, said.empty() ? "the computation asked for a key"
                                     : "stopped where the screen says: " + said);
      allDone = false;
    }
  }
  return allDone ? 0 : 1;
}
