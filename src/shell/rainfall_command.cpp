/*
 * Takes the design rainfall out of an estimates file and puts it into a county file as one
 * county's record. The arguments, the state, the county name, the estimates and the existing
 * county file are checked in that order, all before the county file is opened for replacing. The
 * new contents are built in memory by updateCountyRecord and then go through open, write and
 * commit. parse and readWholeFile report trouble as a text, with an empty one for success, and
 * runRainfallCommand turns it into the exit status.
 */
#include "shell/rainfall_command.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "files/county_rainfall_file.h"
#include "files/precipitation_estimates.h"
#include "platform/errors.h"
#include "platform/number_text.h"
#include "platform/replacing_file.h"
#include "platform/text_case.h"

const char* const rainfallHelpText =
    "usage: qw40 rainfall --state ST --county NAME [--dir DIR] FILE.csv\n"
    "  writes the 24-hour rainfall of a precipitation-frequency estimates file (CSV, as\n"
    "  the atlas's data server writes it) as the record of county NAME into the county\n"
    "  rainfall file DIR/COUNTY.ST, replacing the county's record or adding it\n"
    "  --state ST      two-letter state abbreviation, the file's extension\n"
    "  --county NAME   county name as it is typed on the first screen (at most 20\n"
    "                  characters; stored upper-cased)\n"
    "  --dir DIR       directory of the county file (default: the working directory)\n"
    "exit status: 0 written, 1 a file or name that cannot be used, 2 a bad command line\n";

namespace {

constexpr const char* rainfallUsage =
    "usage: qw40 rainfall --state ST --county NAME [--dir DIR] FILE.csv";

// parse stores the option values as typed; the state and the county are checked later. The
// directory stays "." unless --dir is given.
struct RainfallCommand {
  std::string state, county, directory = ".", estimates;
  bool help = false;
};

// Prints the problem with the synopsis and returns the status, so the caller can report and leave
// in one statement.
int usage(const std::string& problem) {
  std::fprintf(stderr, "qw40 rainfall: %s (%s)\n", problem.c_str(), rainfallUsage);
  return 2;
}

// For input that is well formed as a command but cannot be used; the synopsis would not help here
// and is left out.
int refuse(const std::string& problem) {
  std::fprintf(stderr, "qw40 rainfall: %s\n", problem.c_str());
  return 1;
}

// "" or the reason the arguments are no command.
std::string parse(const std::vector<std::string>& args, RainfallCommand& command) {
  bool optionsEnded = false, haveState = false, haveCounty = false;
  std::vector<std::string> files;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A lone "-" is shorter than two characters and counts as a file name, as does everything
    // after "--".
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      files.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    if (arg == "--help") {
      command.help = true;
      continue;
    }
    const size_t equals = arg.find('=');
    // Without an equals sign the position is npos and substr takes the whole argument.
    // "--dir=data" gives the option "--dir" and the value "data".
    const std::string option = arg.substr(0, equals);
    std::string* value = option == "--state"    ? &command.state
                         : option == "--county" ? &command.county
                         : option == "--dir"    ? &command.directory
                                                : nullptr;
    if (!value) return "unknown option " + option;
    // A separate value is consumed by ++i, so it is not read again as a file or an option, even
    // when it begins with a dash.
    if (equals != std::string::npos)
      *value = arg.substr(equals + 1);
    else if (i + 1 < args.size())
      *value = args[++i];
    else
      return option + " needs a value";
    // These record that the option was given, not that its value is usable: "--county=" passes
    // here and is refused by countyName.
    haveState = haveState || value == &command.state;
    haveCounty = haveCounty || value == &command.county;
  }
  // Help needs no other option, but an unknown option anywhere on the line has already been
  // returned as an error by the loop.
  if (command.help) return "";
  if (!haveState) return "--state is needed";
  if (!haveCounty) return "--county is needed";
  struct stat st;
  if (::stat(command.directory.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
    return "--dir: no directory \"" + command.directory + "\"";
  if (files.size() != 1) return files.empty() ? "an estimates file is needed" : "one file only";
  command.estimates = files[0];
  return "";
}

std::string trimmed(const std::string& text) {
  // Only spaces are cut. For two spaces, KENT and two spaces, first is 2 and the last non-space is
  // 5, so 4 characters are taken.
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The county as the look-up compares it, or "" with the reason in problem.
std::string countyName(const std::string& typed, std::string& problem) {
  // Trimming comes before the length check, so surrounding spaces do not count towards the limit.
  const std::string name = upperCased(trimmed(typed));
  if (name.empty()) problem = "the county name is empty";
  if (name.size() > maxCountyNameLength)
    problem = "the county name \"" + name + "\" is longer than the " +
              std::to_string(maxCountyNameLength) + " characters of the County field";
  // Printable ASCII other than the double quote passes. This check comes last and overwrites an
  // earlier reason, so a name that is too long and also holds a bad character is reported for the
  // character.
  for (char c : name)
    if (c < ' ' || c > '~' || c == '"')
      problem =
          "the county name holds a character that the "
          "County field cannot hold";
  return problem.empty() ? name : "";
}

// Reads a whole regular file of at most maxBytes; "" or the reason.
std::string readWholeFile(const std::string& path, long maxBytes, std::string& text) {
  struct stat st;
  // The type and size are checked before the file is opened, so a directory or a pipe is not read
  // and an oversized file is not loaded into memory.
  if (::stat(path.c_str(), &st) != 0) return std::strerror(errno);
  if (!S_ISREG(st.st_mode)) return "is not a regular file";
  if (st.st_size > maxBytes)
    return "is larger than " + std::to_string(maxBytes / 1024) + " KB: no estimates file";
  std::ifstream in(path, std::ios::binary);
  std::ostringstream whole;
  whole << in.rdbuf();
  // A file that could not be opened ends here. An empty file passes and gives an empty text.
  if (!in && !in.eof()) return std::strerror(errno);
  text = whole.str();
  return "";
}

// DIR/COUNTY.ST, or the file of that name in another letter case when only such is there.
std::string countyFilePath(const std::string& directory, const std::string& state) {
  const std::string name = "COUNTY." + state;
  const std::string exact = directory + "/" + name;
  struct stat st;
  // lstat looks at the directory entry itself, so a symbolic link of the exact name counts as
  // present wherever it points.
  if (::lstat(exact.c_str(), &st) == 0) return exact;
  if (DIR* dir = ::opendir(directory.c_str())) {
    std::string found;
    // The entry is upper-cased for the comparison, so county.va matches COUNTY.VA. The first match
    // in directory order is kept.
    while (const dirent* entry = ::readdir(dir))
      if (found.empty() && upperCased(entry->d_name) == name) found = entry->d_name;
    ::closedir(dir);
    if (!found.empty()) return directory + "/" + found;
  }
  // With no match, or a directory that cannot be listed, the exact name is used, so a new file
  // gets the upper-case spelling.
  return exact;
}

// With both flags set the text is "intensities in millimeters per hour"; with neither it is
// "depths in inches".
std::string unitsRead(const DesignRainfall& rainfall) {
  std::string text = rainfall.intensity ? "intensities in " : "depths in ";
  text += rainfall.millimetres ? "millimeters" : "inches";
  return text + (rainfall.intensity ? " per hour" : "");
}

}  // namespace

int runRainfallCommand(const std::vector<std::string>& args) {
  RainfallCommand command;
  if (const std::string problem = parse(args, command); !problem.empty()) return usage(problem);
  if (command.help) {
    std::fputs(rainfallHelpText, stdout);
    return 0;
  }
  // The length is tested first so that both characters exist. The casts are needed because isalpha
  // is undefined for negative char values.
  if (command.state.size() != 2 || !std::isalpha(static_cast<unsigned char>(command.state[0])) ||
      !std::isalpha(static_cast<unsigned char>(command.state[1])))
    return refuse("the state \"" + command.state + "\" is not two letters");
  const std::string state = upperCased(command.state);
  std::string problem;
  const std::string county = countyName(command.county, problem);
  if (county.empty()) return refuse(problem);

  std::string csv;
  if (std::string reason = readWholeFile(command.estimates, maxEstimatesFileBytes, csv);
      !reason.empty())
    return refuse(command.estimates + ": " + reason);
  DesignRainfall rainfall;
  if (std::string reason = readDesignRainfall(csv, rainfall); !reason.empty())
    return refuse(command.estimates + ": " + reason);

  const std::string path = countyFilePath(command.directory, state);
  std::string existing;
  struct stat st;
  // Only ENOENT counts as no file yet. Another stat failure also enters the block, where
  // readWholeFile meets it again and supplies the reason.
  if (::stat(path.c_str(), &st) == 0 || errno != ENOENT) {
    if (std::string reason = readWholeFile(path, maxEstimatesFileBytes, existing); !reason.empty())
      return refuse(path + ": " + reason);
    // From here on an empty text stands for a county file that does not exist, so an existing file
    // without contents must not get past this point.
    if (existing.empty()) return refuse(path + ": is empty, no county rainfall file");
  }
  CountyRecordUpdate update;
  if (std::string reason = updateCountyRecord(existing, county, rainfall, update); !reason.empty())
    return refuse(path + ": " + reason);

  ReplacingFile file;
  int error = openReplacingPath(path, file);
  // COUNTY.VA and COUNTY.MD differ only in their extension: each keeps a backup of its own.
  file.backupKeepsExtension = true;
  if (error == errNone) error = writeReplacing(file, update.text);
  // The second argument tells the commit whether there was a previous file.
  if (error == errNone) error = commitReplacing(file, !existing.empty());
  if (error != errNone)
    return refuse(
        path + ": cannot be written: " +
        (file.systemError ? std::strerror(file.systemError) : "error " + std::to_string(error)));

  std::printf("%s: county %s %s%s\n", path.c_str(), county.c_str(),
              update.added ? "added" : "replaced", existing.empty() ? " (a new file)" : "");
  if (file.backupMissing) std::printf("no backup of the previous file could be made beside it\n");
  std::printf("from %s: %s series, %s\n", command.estimates.c_str(), seriesName(rainfall.series),
              unitsRead(rainfall).c_str());
  std::printf("return period (years)  24-hour rainfall (inches)\n");
  for (size_t k = 0; k < update.years.size(); ++k)
    std::printf("%21s  %s\n", numberText(static_cast<float>(update.years[k])).c_str(),
                update.inches[k].c_str());
  // Standard output is buffered, so a failed write may show only at this flush.
  return std::fflush(stdout) == 0 ? 0 : 1;
}
