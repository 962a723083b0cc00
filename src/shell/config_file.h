#pragma once

#include <string>

// The configuration file: screen colours, the beep frequency and the device list.

/// The file read: the command-line tail when one was given, else "qw40.cfg".
std::string configurationFileName();

/// Reads the configuration file into the colours, `soundSetting`, `driveList` and
/// `driveCount` of the shared record. A missing file, a device that is not a letter
/// or an unknown record key shows its message and ends the program (ProgramExit).
void readConfiguration();
