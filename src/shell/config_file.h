#pragma once

#include <string>

// The configuration file: screen colours, the beep frequency and the device list.

/// The file read: the command-line tail when one was given, else "qw40.cfg".
std::string configurationFileName();

/// Why a configuration file cannot be used.
struct ConfigurationError {
  enum Kind { none, missing, invalid, badRecord };
  Kind kind = none;
  std::string fileName;  // the file read
  std::string record;    // badRecord: the line whose key is unknown
};

/// Reads the configuration file into the colours, `soundSetting`, `driveList` and
/// `driveCount` of the shared record. A missing file, a device that is not a letter
/// or an unknown record key is returned as its error (kind none: the file was read).
ConfigurationError readConfiguration();

/// Shows the message of error on a cleared screen, in light grey on black since
/// the colours are not known (or not to be trusted).
void showConfigurationError(const ConfigurationError& error);
