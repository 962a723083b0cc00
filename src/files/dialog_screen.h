#pragma once

#include <string>

// The screen pieces of the load, save and print dialog: its frame, the drive
// question, the listing of a directory's files and the pathname entry.

/// Paints the dialog frame with mode ("LOAD", "SAVE", "PRINT") over the word "Load" of the
/// heading and of the key line.
void paintDialogFrame(const std::string& mode);

/// Asks on the message line for one of the first letters of the `driveList` entries; the
/// letter upper-cased, or 0 after Esc.
char askDialogDrive();

/// What a listing of a directory found.
struct DialogListing {
  int error = 0;          // 0 or the error of the listing (errFileNotFound: no matching file)
  std::string directory;  // the directory listed, below the drive's root, ending in "\"
};

/// Lists the files of drive:\directory matching *.extension on rows 5 to 20; with
/// currentDirectory the drive's current directory is listed instead (and returned).
/// Row 5 shows the directory the names come from (below the root, from column 4), or for
/// a LOAD that finds none a notice, or the error of the drive.
DialogListing showDialogListing(char drive, const std::string& directory, bool currentDirectory,
                                const std::string& extension, const std::string& mode);

/// The pathname box on rows 21 to 23: the text typed after drive:\, starting as directory
/// (a long one shown as "..." and its tail, whose head stays in front of what is typed).
/// answer is Enter or Esc (the text is then "").
std::string askDialogPath(char drive, const std::string& directory, int& answer);
