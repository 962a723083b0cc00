#pragma once

#include <string>
#include <vector>

// The configuration file: screen colours, the beep frequency and the device list.

/// A place a configuration file is looked for: the name the messages show and its host path.
struct ConfigurationPlace {
  std::string shownName;
  std::string hostPath;
};

/// Where a configuration file is looked for without a command-line tail, in order: "qw40.cfg"
/// in the working directory (drive C:), $XDG_CONFIG_HOME/qw40/qw40.cfg (~/.config/qw40/qw40.cfg
/// when XDG_CONFIG_HOME is unset or not absolute) and qw40.cfg of the bundled data directory.
std::vector<ConfigurationPlace> configurationSearch();

/// The file read: the command-line tail when one was given (the only one tried), else the
/// first place of configurationSearch() that holds a file, else "qw40.cfg".
std::string configurationFileName();

/// Why a configuration file cannot be used.
struct ConfigurationError {
  enum Kind { none, missing, invalid, badRecord };
  Kind kind = none;
  std::string fileName;               // the file read
  std::string record;                 // badRecord: the line whose key is unknown
  std::vector<std::string> searched;  // missing: the directories looked in
};

/// Reads the configuration file into the colours, `soundSetting`, `driveList` and
/// `driveCount` of the shared record. A missing file, a device that is not a letter
/// or an unknown record key is returned as its error (kind none: the file was read).
ConfigurationError readConfiguration();

/// Shows the message of error on a cleared screen, in light grey on black since
/// the colours are not known (or not to be trusted); an invalid record with the file's name.
void showConfigurationError(const ConfigurationError& error);
