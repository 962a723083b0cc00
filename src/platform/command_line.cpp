/*
 * Turns the arguments after the program name into a CommandLine and hands its settings to the
 * platform services. parseCommandLine picks a batch command from the first argument, then walks
 * the rest once, refusing key files, drives and option values that cannot work; for a batch
 * command checkBatchCommand then judges project files and output paths together. Drives, print
 * command and tail reach the platform when applyCommandLine runs, which has to follow a successful
 * parse. A failed parse returns false with a reason, which usageError prints.
 */
#include "platform/command_line.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "platform/backend.h"
#include "platform/dos_files.h"
#include "platform/file_identity.h"
#include "platform/printer.h"
#include "platform/text_case.h"

// The batch commands by name only: their options would make the line too long to read.
const char* const usageLine =
    "usage: qw40 [--headless] [--keys FILE] [--screens FILE] [--drive X=DIR]... "
    "[--printer CMD] [CONFIG] | qw40 report ... | qw40 export ... | qw40 rainfall ..."
    "; qw40 --help tells more";

// main() prints this with fputs, not as a format, so a percent sign would need no doubling.
const char* const helpText =
    "QW-40: stormwater hydrology of small urban watersheds.\n"
    "\n"
    "usage: qw40 [options] [CONFIG]\n"
    "  CONFIG          configuration file, the only one tried; without it the first\n"
    "                  found of qw40.cfg in the working directory,\n"
    "                  $XDG_CONFIG_HOME/qw40/qw40.cfg (default ~/.config/qw40/qw40.cfg)\n"
    "                  and qw40.cfg of the bundled data\n"
    "  --drive X=DIR   drive X: is directory DIR (repeatable; C: is the filesystem root\n"
    "                  with the working directory current, D: the bundled data)\n"
    "  --printer CMD   print command for LPT1:, split on blanks, run without a shell\n"
    "                  (default: lp)\n"
    "  --headless      run without a terminal and print the last screen as text\n"
    "  --keys FILE     key script of a headless run: characters as typed, {Enter} {Esc}\n"
    "                  {Tab} {ShiftTab} {Backspace} {Up} {Down} {Left} {Right} {Home}\n"
    "                  {End} {PgUp} {PgDn} {Ins} {Del} {F1}..{F10} {LBrace}\n"
    "  --screens FILE  also write the screen before every key read to FILE\n"
    "  --help          show this text\n"
    "  --version       show the program's version\n"
    "\n"
    "usage: qw40 report [--config FILE] [--drive X=DIR]... [-o PATH] PROJECT.40...\n"
    "  writes the reports of each project, recomputed, as printing to a .prn file would;\n"
    "  -o PATH         the print file, or a directory that gets NAME.prn per project\n"
    "                  (default, and for -: standard output)\n"
    "usage: qw40 export [--config FILE] [--drive X=DIR]... [--csv PATH] [--svg PATH]\n"
    "                   [--exact] PROJECT.40...\n"
    "  --csv PATH      the results as CSV (a storage result beside others goes to\n"
    "                  out-storage.csv for out.csv; to - or a FIFO or device it follows\n"
    "                  the other table after an empty line); a directory gets NAME.csv\n"
    "                  per project; - is standard output\n"
    "  --svg PATH      the hydrographs or the peaks against frequency as an SVG plot;\n"
    "                  a directory gets NAME.svg per project; - is standard output\n"
    "  --exact         beside the tabular hydrographs, the exact ones (each subarea at its\n"
    "                  own Tc, travel time and Ia/P; rainfall types I, IA, II, III only)\n"
    "  --config FILE   (both) configuration file whose devices hold the data files\n"
    "                  (default the one the program finds, else the devices C: and D:)\n"
    "  an existing FIFO or device is written in place; a project file must be a regular\n"
    "  file of at most 256 KB\n"
    "usage: qw40 rainfall --state ST --county NAME [--dir DIR] FILE.csv\n"
    "  writes the 24-hour rainfall of a precipitation-frequency estimates file into\n"
    "  the county rainfall file DIR/COUNTY.ST (qw40 rainfall --help tells more)\n"
    "exit status: 0 done, 1 a project that cannot be read or computed or an output not\n"
    "written, 2 a bad command line (--csv and --svg naming one file included)\n";

namespace {

// Outside text in a one-line message: control characters shown as "?", and a
// long text cut with "..." so that the line stays a line.
std::string shown(const std::string& text) {
  // The limit is on the text before the dots: 60 characters pass whole, 61 come out as 63.
  constexpr size_t longest = 60;
  std::string cut = text.size() > longest ? text.substr(0, longest) + "..." : text;
  // Without the cast a signed char above 127 would be negative, less than 32, and accented letters
  // would turn into "?".
  for (char& c : cut)
    if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
  return cut;
}

std::string quoted(const std::string& text) { return "\"" + shown(text) + "\""; }

// Why path cannot be the key file, "" when it can: a regular file that can be
// read and holds at most maxKeyFileBytes (a device or a FIFO would be read forever).
std::string keyFileProblem(const std::string& path) {
  struct stat st;
  // stat follows links, so a link to a readable regular file is accepted.
  if (path.empty() || ::stat(path.c_str(), &st) != 0 || ::access(path.c_str(), R_OK) != 0)
    return "cannot read the key file " + quoted(path);
  // Tested before the size, because st_size says nothing useful about a FIFO or device.
  if (!S_ISREG(st.st_mode)) return "the key file " + quoted(path) + " is not a regular file";
  // A file of exactly maxKeyFileBytes still passes.
  if (st.st_size > maxKeyFileBytes)
    return "the key file " + quoted(path) + " is larger than " +
           std::to_string(maxKeyFileBytes / (1024 * 1024)) + " MB";
  return "";
}

// Why directory cannot be a drive, "" when it can: it must exist and be entered.
std::string driveProblem(const std::string& directory) {
  struct stat st;
  if (::stat(directory.c_str(), &st) != 0) {
    // EACCES means a directory on the way to this one may not be searched, which is no proof that
    // it is missing.
    if (errno == EACCES) return "permission denied for " + quoted(directory);
    return "no directory " + quoted(directory);
  }
  if (!S_ISDIR(st.st_mode)) return "no directory " + quoted(directory);
  // access succeeds if both rights are there: X to reach files inside, R to list them.
  if (::access(directory.c_str(), X_OK | R_OK) != 0)
    return "cannot enter the directory " + quoted(directory) + " (permission denied)";
  return "";
}

bool isDirectory(const std::string& path) {
  // False also for a path that does not exist, so callers treat an output not yet made as a file.
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// True when two output paths are one file: the same name (standard output for "-"), or two
// names of one file, made yet or not. A directory holds different names for the two.
bool sameOutput(const std::string& a, const std::string& b) {
  // An empty path is an option that was not given. Testing a for a directory is enough: if b is
  // the same directory, the two outputs still get different names in it.
  if (a.empty() || b.empty() || isDirectory(a)) return false;
  if (a == b) return true;
  // From here one "-" stands for standard output and must not be looked up as a file of that name.
  if (a == "-" || b == "-") return false;
  const std::string identity = fileIdentity(a);
  // Without the test for empty, two paths that both have no identity would count as one file.
  return !identity.empty() && identity == fileIdentity(b);
}

// Runs of white space separate words and quotes have no effect: lp -d "a b" gives four words, the
// last two being "a and b".
std::vector<std::string> splitOnBlanks(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The checks of a batch command once all its arguments are read.
bool checkBatchCommand(CommandLine& line, std::vector<std::string>& names, std::string& error) {
  const char* const name = line.batch == BatchCommand::report ? "report" : "export";
  if (names.empty()) {
    error = std::string(name) + " needs a project file";
    return false;
  }
  if (line.batch == BatchCommand::exportResults && line.csvPath.empty() && line.svgPath.empty()) {
    error = "export needs --csv or --svg";
    return false;
  }
  if (sameOutput(line.csvPath, line.svgPath)) {
    error = "--csv and --svg name the same file " + quoted(line.csvPath);
    return false;
  }
  // One project may go to a plain file; with two, an out.csv that is not an existing directory is
  // refused, as both results would claim it. Standard output may take several.
  if (names.size() > 1) {
    for (const std::string* path : {&line.outputPath, &line.csvPath, &line.svgPath}) {
      if (path->empty() || *path == "-" || isDirectory(*path)) continue;
      error = "with several project files \"" + *path + "\" must be a directory";
      return false;
    }
  }
  // Left until the checks have passed, because it empties names.
  line.projects = std::move(names);
  return true;
}

}  // namespace

// Names may stand between options, so they are collected and judged after the loop. For report -o
// out a.40 b.40, out becomes outputPath, names holds the two projects, and out must then be a
// directory.
bool parseCommandLine(const std::vector<std::string>& args, CommandLine& line, std::string& error) {
  // Clears what an earlier parse left in line, since the loop sets only the fields whose options
  // occur.
  line = CommandLine{};
  bool optionsEnded = false;
  std::vector<std::string> names;
  size_t first = 0;
  // The command word counts in first place only: after --headless, "report" is taken as a
  // configuration file name.
  if (!args.empty() && (args[0] == "report" || args[0] == "export")) {
    line.batch = args[0] == "report" ? BatchCommand::report : BatchCommand::exportResults;
    first = 1;
  }
  const bool batch = line.batch != BatchCommand::none;
  const bool report = line.batch == BatchCommand::report;
  const bool exporting = line.batch == BatchCommand::exportResults;
  for (size_t i = first; i < args.size(); ++i) {
    std::string arg = args[i];
    // The size test makes an empty argument and a lone "-" names rather than options.
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      names.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    std::string option = arg, value;
    bool hasValue = false;
    // Splits long options at their first "=", so --drive=C=/data gives the value C=/data. A short
    // -o=x stays whole and is refused as unknown.
    if (size_t equals = arg.find('='); arg.rfind("--", 0) == 0 && equals != std::string::npos) {
      option = arg.substr(0, equals);
      value = arg.substr(equals + 1);
      hasValue = true;
    }
    // An attached value wins; otherwise the next argument is consumed by moving i, so the loop
    // does not see it again. It may begin with a dash, which lets "--csv -" work.
    auto takeValue = [&]() {
      if (hasValue) return true;
      if (i + 1 >= args.size()) {
        error = option + " needs a value";
        return false;
      }
      value = args[++i];
      return true;
    };
    // An empty path is refused because in CommandLine it means that the option was not given.
    auto takePath = [&](std::string& path) {
      if (!takeValue()) return false;
      if (value.empty()) {
        error = option + " needs a file name";
        return false;
      }
      path = value;
      return true;
    };
    // With a value, as in --help=x, this falls through to an unknown option. Parsing goes on after
    // it, so a later bad argument still fails.
    if (option == "--help" && !hasValue) {
      line.help = true;
    } else if (option == "--version" && !hasValue) {
      line.version = true;
    } else if (batch && option == "--config") {
      // The configuration file of a batch command shares the field that a plain run fills from its
      // name argument.
      if (!takePath(line.tail)) return false;
    } else if (report && option == "-o") {
      if (!takePath(line.outputPath)) return false;
    } else if (exporting && option == "--csv") {
      if (!takePath(line.csvPath)) return false;
    } else if (exporting && option == "--svg") {
      if (!takePath(line.svgPath)) return false;
    } else if (exporting && option == "--exact" && !hasValue) {
      // Sits above the batch test below, which refuses what remains except --drive; the branches
      // after it serve the plain program.
      line.exact = true;
    } else if (batch && option != "--drive") {
      error = "unknown option " + arg;
      return false;
    } else if (option == "--headless" && !hasValue) {
      line.headless = true;
    } else if (option == "--keys") {
      if (!takeValue()) return false;
      // The text doubles as the result: empty means the file can be used and leaves error clear.
      error = keyFileProblem(value);
      if (!error.empty()) return false;
      line.keysFile = value;
      line.headless = true;
    } else if (option == "--screens") {
      if (!takeValue()) return false;
      if (value.empty()) {
        error = "--screens needs a file name";
        return false;
      }
      line.screensFile = value;
      line.headless = true;
    } else if (option == "--drive") {
      if (!takeValue()) return false;
      // Three characters are the least that fit: D=/ passes, D= does not. The cast is needed
      // because isalpha is undefined for negative values.
      if (value.size() < 3 || !std::isalpha(static_cast<unsigned char>(value[0])) ||
          value[1] != '=') {
        error = "--drive needs LETTER=DIRECTORY, not " + quoted(value);
        return false;
      }
      const std::string directory = value.substr(2);
      if (const std::string problem = driveProblem(directory); !problem.empty()) {
        error = "--drive " + value.substr(0, 1) + ": " + problem;
        return false;
      }
      // An absolute path keeps the drive where it is should the working directory change.
      char absolute[4096];
      const char letter = upperCasedLetter(value[0]);
      // If realpath fails the directory is kept as typed. A letter given twice is stored twice, in
      // order.
      line.drives.emplace_back(letter,
                               ::realpath(directory.c_str(), absolute) ? absolute : directory);
    } else if (option == "--printer") {
      if (!takeValue()) return false;
      line.printerCommand = splitOnBlanks(value);
      // A value of blanks alone yields no words and is refused here too.
      if (line.printerCommand.empty()) {
        error = "--printer needs a command";
        return false;
      }
    } else {
      error = "unknown option " + shown(arg);
      return false;
    }
  }
  // With --help the checks are skipped, so "report --help" succeeds without a project file and
  // leaves projects empty.
  if (batch) return line.help || checkBatchCommand(line, names, error);
  if (names.size() > 1) {
    error = "only one configuration file can be given";
    return false;
  }
  if (!names.empty()) line.tail = names[0];
  return true;
}

int usageError(const std::string& problem) {
  std::fprintf(stderr, "qw40: %s (%s)\n", problem.c_str(), usageLine);
  return 2;
}

void applyCommandLine(const CommandLine& line) {
  // Drives are mapped in the order given on the command line.
  for (const auto& [letter, directory] : line.drives) mapDrive(letter, directory);
  // An empty command means the option was absent, so the print command in force stays. The tail
  // below is set even when empty.
  if (!line.printerCommand.empty()) setPrinterCommand(line.printerCommand);
  setCommandTail(line.tail);
}
