#pragma once

#include <string>

// Which file a host path names when it is written, so that two spellings of one file
// ("out.csv" and "./out.csv", a symbolic link and what it points to, two hard links) are
// known to be one, whether the file exists yet or not.

/// The directory part of a host path: "." for a bare name, "/" for a name in the root.
std::string directoryOfPath(const std::string& path);
/// The part of a host path after its last "/".
std::string lastPartOfPath(const std::string& path);

/// The path that the symbolic links of the last part of path lead to, followed as opening it
/// for writing would follow them: a link to a file not yet made leads to where that file
/// will be made. path itself when it is no link (or the links loop).
std::string followedLinks(const std::string& path);

/// A text that two paths share exactly when they name one file: the device and inode of an
/// existing file, the absolute name of one not yet made. "" when its directory is missing.
std::string fileIdentity(const std::string& path);
