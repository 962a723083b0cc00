#pragma once

#include <string>
#include <vector>

// qw40 rainfall --state ST --county NAME [--dir DIR] FILE.csv: writes the 24-hour design
// rainfall of a precipitation-frequency estimates file into the county rainfall file
// DIR/COUNTY.ST, where the county look-up of every method's first screen finds it.

/// The command's synopsis and options, as --help prints them.
extern const char* const rainfallHelpText;

/// Runs the command on the arguments after "rainfall". Exit status: 0 written (what was
/// written stated on standard output); 1 an estimates file or a county file that cannot be
/// used, a county name or state refused, or a county file that cannot be written, the
/// reason on standard error and no file changed; 2 a bad command line.
int runRainfallCommand(const std::vector<std::string>& args);
