#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// DOS-style file services. Names carry a drive prefix ("C:NAME", "D:\DIR\NAME")
// resolved through the drive map: C: is the filesystem root with the working
// directory as its current directory, D: the bundled data directory, other
// letters only when mapped. Look-ups ignore letter case; an exact match wins.
// Every operation returns 0 or a positive error number (platform/errors.h).

/// Maps drive letter to a host directory (its current directory is the directory itself).
void mapDrive(char letter, const std::string& hostDirectory);
/// Removes every mapping and sets C: and D: (dataDirectory) again.
void resetDrives(const std::string& dataDirectory);
/// The bundled data directory: PREFIX/share/qw40/data of an installed binary, else next to
/// the binary or in the source tree.
std::string defaultDataDirectory();

/// While one lives, a directory listed to match a name ignoring case is listed once and its
/// listing used again, so that many look-ups in a large directory stay cheap. Files the program
/// creates are added to the kept listings; changes made by others are not seen, so only a run
/// that owns its directories for its length keeps them (a batch command).
class KeptListings {
 public:
  KeptListings();
  ~KeptListings();
  KeptListings(const KeptListings&) = delete;
  KeptListings& operator=(const KeptListings&) = delete;
};
/// Adds a file the program created (its host path) to the kept listings.
void noteCreatedFile(const std::string& hostPath);

/// Host path of a DOS name (no drive: C:); errDiskNotReady for an unmapped drive, errBadFileName
/// for characters DOS refuses. For an existing file the case-insensitive match is returned;
/// otherwise the path to create.
int resolveDosName(std::string_view dosName, std::string& hostPath);

/// Error number of a failed host file call: errno error on the host path hostPath.
int errorFromErrno(int error, const std::string& hostPath);

/// Sequential input of the data files: comma- or line-separated items, quoted texts.
struct InputFile {
  std::FILE* handle = nullptr;
  bool itemEndedByCrLf = false;   // the item read last was followed by CR LF
  size_t longestItem = SIZE_MAX;  // longest item readItem and readNumber take
  InputFile() = default;
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  ~InputFile();  // closes the file if still open
};
/// Opens an existing regular file: errFileNotFound when missing, errPathNotFound when its
/// directory is missing, errPathAccess for a directory, errDiskNotReady for an unmapped drive,
/// errBadFileName for wildcards or other characters DOS refuses.
int openInput(std::string_view dosName, InputFile& file);
/// Opens an existing regular file by its host path, outside every drive (errors as openInput;
/// errBadFileMode for a FIFO, a device or a socket, found without waiting on it).
int openHostInput(const std::string& hostPath, InputFile& file);
/// Next item: leading blanks and blank lines skipped; a quoted text up to the closing quote
/// (or the line end), the rest up to the separator ignored; else up to the next comma or line
/// end, trailing blanks removed. Line ends are CR LF, LF or CR; character 26 ends the data.
/// errInputPastEnd when no item is left, errBadFileMode when the file is not open,
/// errItemTooLong for an item of more than file.longestItem characters (the rest left unread).
int readItem(InputFile& file, std::string& item);
/// Next item as a decimal number ("12", "-.5", "1.5E2", "2D-1"; an empty item is 0);
/// errTypeMismatch when it is a quoted text or not a number (value then 0, the item consumed).
int readNumber(InputFile& file, float& value);
/// The rest of the current line, without its line end; errInputPastEnd at the end of the file.
int readLine(InputFile& file, std::string& line);
/// True when no more data follows (blank trailing line ends included).
bool atEnd(InputFile& file);
void closeInput(InputFile& file);

struct OutputFile {
  std::FILE* handle = nullptr;
  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile();  // closes the file if still open
};
/// Creates or truncates the file (errors as openInput; errPermissionDenied when not writable).
int openOutput(std::string_view dosName, OutputFile& file);
/// Writes text followed by CR LF; errBadFileMode when not open, errDiskFull, errDeviceIo.
int writeLine(OutputFile& file, std::string_view text);
/// Writes text as it is (errors as writeLine).
int writeText(OutputFile& file, std::string_view text);
/// Closes the file; errDiskFull or errDeviceIo when the buffered text could not be written.
int closeOutput(OutputFile& file);

using Record = std::array<char, 128>;
struct RecordFile {
  std::FILE* handle = nullptr;
  long recordCount = 0;
  RecordFile() = default;
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;
  ~RecordFile();  // closes the file if still open
};
/// Opens a file of 128-byte records; recordCount counts a short last record. Errors as openInput.
int openRecords(std::string_view dosName, RecordFile& file);
/// Reads record n (1-based), a short last record padded with blanks; errBadRecordNumber
/// before 1, errInputPastEnd past the end (record then all blanks).
int readRecord(RecordFile& file, long n, Record& record);
void closeRecords(RecordFile& file);

/// Upper-cased names of the files in a DOS directory matching a pattern with * and ?
/// ("C:*.40", "D:\PROJ\*.*"; "NAME.*" also matches NAME without extension), sorted;
/// directories are not listed. errFileNotFound when none matches, errPathNotFound when the
/// directory is missing, errDiskNotReady for an unmapped drive.
int listMatching(std::string_view dosPattern, std::vector<std::string>& names);
/// Current directory of a drive as DOS shows it ("\" or "\WORK\DATA", host letter case);
/// errDiskNotReady for an unmapped drive.
int currentDirectory(char drive, std::string& directory);
