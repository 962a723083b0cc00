#pragma once

#include <string>
#include <utility>
#include <vector>

// The program's command line:
//   qw40 [--headless] [--keys FILE] [--screens FILE] [--drive X=DIR]... [--printer CMD] [CONFIG]
//   qw40 report [--config FILE] [--drive X=DIR]... [-o PATH] PROJECT...
//   qw40 export [--config FILE] [--drive X=DIR]... [--csv PATH] [--svg PATH] [--exact]
//               PROJECT...
// Options also take their value as --option=VALUE; "--" ends the options.

/// Largest key file a headless run reads (a million keys in braces fit).
constexpr long maxKeyFileBytes = 32L * 1024 * 1024;

/// The batch commands, which work on project files without a terminal.
enum class BatchCommand { none, report, exportResults };

struct CommandLine {
  bool headless = false;  // also set by --keys and --screens
  bool help = false;
  bool version = false;     // --version: print the version and exit
  std::string keysFile;     // key script of a headless run ("" = no keys)
  std::string screensFile;  // where a headless run writes every snapshot ("" = nowhere)
  std::vector<std::pair<char, std::string>> drives;  // upper-case letter, existing directory
  std::vector<std::string> printerCommand;           // empty: the default print command
  std::string tail;                                  // the configuration file name, "" if none

  BatchCommand batch = BatchCommand::none;
  std::vector<std::string> projects;  // project files of a batch command, in order
  std::string outputPath;             // report -o: a file or a directory ("" = standard output)
  std::string csvPath;                // export --csv ("" = no CSV)
  std::string svgPath;                // export --svg ("" = no plot)
  bool exact = false;                 // export --exact: the exact tabular hydrographs beside
};

/// The one-line synopsis, "usage: qw40 ...".
extern const char* const usageLine;
/// The text --help prints (several lines).
extern const char* const helpText;

/// Parses the arguments after the program name. False with a short reason in error for an
/// unknown option, an option missing its value, a --drive that is not LETTER=DIR or names a
/// directory that does not exist, a --keys file that cannot be read, an empty --printer
/// command, or more than one configuration file name. A first argument "report" or "export"
/// starts a batch command: it needs a project file, export needs --csv or --svg, and with
/// several project files every output path must be an existing directory.
bool parseCommandLine(const std::vector<std::string>& args, CommandLine& line, std::string& error);

/// Applies the drives, the print command and the command-line tail to the platform services.
void applyCommandLine(const CommandLine& line);

/// Prints "qw40: problem (usage line)" on stderr; returns the status of a bad command line, 2.
int usageError(const std::string& problem);
