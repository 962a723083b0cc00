#pragma once

#include <string>
#include <string_view>

#include "platform/dos_files.h"

// A file that replaces another only once it has been written whole. The text
// goes to a temporary file beside the target; commit flushes it to the disk and
// renames it over the target, so a failure, a full disk or a crash at any
// point leaves no partial file and the previous file as it was. Project saves,
// print files and the batch outputs are all written this way. A target that
// exists and is not a regular file (a FIFO, a terminal, a device) is never
// renamed over: it is opened and written directly, and commit only flushes it.
//
//   ReplacingFile file;
//   if (openReplacing("C:\\WORK\\PROJ.40", file) == 0) {
//     writeLine(file.output, "...");
//     error = commitReplacing(file, true);  // the old PROJ.40 stays as PROJ.BAK
//   }

struct ReplacingFile {
  OutputFile output;           // the temporary file, written with writeLine and writeText
  std::string targetPath;      // host path of the file that commit replaces
  std::string temporaryPath;   // host path of the temporary file ("" when none is open)
  bool direct = false;         // the target itself is open: it is not a regular file
  int systemError = 0;         // errno of the host call that failed last, for messages naming it
  bool backupMissing = false;  // commit could not keep the previous target as its backup
  bool backupKeepsExtension = false;  // the backup is NAME.EXT.BAK, not NAME.BAK: for files
                                      // told apart by their extension only (COUNTY.VA, COUNTY.MD)
  int lockFd = -1;                    // holds a lock on the temporary file while this process lives
  int registration = -1;              // the temporary file's slot for removal on a signal
  ReplacingFile() = default;
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;
  ~ReplacingFile();  // abandons a file that was not committed
};

/// Creates the temporary file in the directory of dosName (hidden, named after the target:
/// .NAME.EXT.XXXXXX); errors as openReplacingPath, and errDiskNotReady or errBadFileName
/// for the DOS name. Temporary files of that name whose process has ended are removed first;
/// this process's own go when SIGINT, SIGTERM or SIGHUP ends it.
int openReplacing(std::string_view dosName, ReplacingFile& file);
/// As openReplacing for a host path: errPathNotFound for a missing directory, errPathAccess
/// when the name is a directory, errPermissionDenied when the directory or the existing file
/// is not writable. A symbolic link is followed: commit replaces (or makes) the file it
/// names. An existing target that is not a regular file is opened for writing itself (a FIFO
/// waits for its reader, as a shell redirection does).
int openReplacingPath(const std::string& hostPath, ReplacingFile& file);
/// True when hostPath names a FIFO that no process holds open for reading: opening it to
/// write would wait until one does.
bool isFifoWithoutReader(const std::string& hostPath);
/// Writes text as it is to the temporary file; errors as writeText.
int writeReplacing(ReplacingFile& file, std::string_view text);
/// Writes the temporary file to the disk and renames it over the target, which keeps the
/// permissions of the file it replaces; a new file gets those a plain create would give it.
/// With keepBackup the previous target is first kept beside it as NAME.BAK (NAME.EXT.BAK with
/// backupKeepsExtension; NAME.bak for a name in lower case), by a link or else a copy,
/// replacing the older backup in one step; when that fails the target is still replaced and
/// backupMissing says so. errBadFileMode when none is open; errDiskFull or errDeviceIo when the
/// text could not be written, the temporary file then removed and the target untouched. A
/// direct target is flushed and closed, without backup or rename.
int commitReplacing(ReplacingFile& file, bool keepBackup);
/// Closes and removes the temporary file; the target stays as it was.
void abandonReplacing(ReplacingFile& file);
