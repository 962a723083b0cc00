#include "platform/dos_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>

#include "platform/errors.h"
#include "platform/text_case.h"

namespace {

// A drive is a host directory (its root) and a current directory below it,
// kept as path components. Drive C: follows the process's working directory.
struct Drive {
  std::string root;
  std::vector<std::string> current;
  bool followsWorkingDirectory = false;
};

std::map<char, Drive>& driveMap() {
  static std::map<char, Drive> drives;
  static bool ready = false;
  if (!ready) {
    ready = true;
    resetDrives(defaultDataDirectory());
  }
  return drives;
}

std::vector<std::string> splitPath(std::string_view path) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : path) {
    if (c == '\\' || c == '/') {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

std::string joinHost(const std::string& root, const std::vector<std::string>& parts) {
  std::string path = root;
  for (const std::string& p : parts) {
    if (path.empty() || path.back() != '/') path += '/';
    path += p;
  }
  return path.empty() ? "/" : path;
}

bool exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

bool isDirectory(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (upperCasedLetter(a[i]) != upperCasedLetter(b[i])) return false;
  return true;
}

// The listings kept while a KeptListings lives: for each directory listed, the
// entry that answers each upper-cased name (the first in byte order).
struct ListingCache {
  int keepers = 0;
  std::map<std::string, std::map<std::string, std::string>> directories;
};

ListingCache& listingCache() {
  static ListingCache cache;
  return cache;
}

// Adds entry to a listing unless an entry before it in byte order answers the same name.
void addToListing(std::map<std::string, std::string>& listing, const std::string& entry) {
  auto [it, added] = listing.emplace(upperCased(entry), entry);
  if (!added && entry < it->second) it->second = entry;
}

std::map<std::string, std::string> listingOf(const std::string& directory) {
  std::map<std::string, std::string> listing;
  DIR* dir = ::opendir(directory.c_str());
  if (!dir) return listing;
  while (dirent* entry = ::readdir(dir)) addToListing(listing, entry->d_name);
  ::closedir(dir);
  return listing;
}

// The entry of directory that answers name: the exact name when it exists,
// else the first (in byte order) whose name matches ignoring case.
std::optional<std::string> findEntry(const std::string& directory, const std::string& name) {
  if (exists(joinHost(directory, {name}))) return name;
  ListingCache& cache = listingCache();
  if (cache.keepers > 0) {
    auto kept = cache.directories.find(directory);
    if (kept == cache.directories.end())
      kept = cache.directories.emplace(directory, listingOf(directory)).first;
    const auto entry = kept->second.find(upperCased(name));
    if (entry == kept->second.end()) return std::nullopt;
    return entry->second;
  }
  DIR* dir = ::opendir(directory.c_str());
  if (!dir) return std::nullopt;
  std::optional<std::string> found;
  while (dirent* entry = ::readdir(dir)) {
    std::string_view entryName = entry->d_name;
    if (sameIgnoringCase(entryName, name) && (!found || entryName < *found))
      found = std::string(entryName);
  }
  ::closedir(dir);
  return found;
}

std::vector<std::string> workingDirectoryParts() {
  char buffer[4096];
  if (!::getcwd(buffer, sizeof buffer)) return {};
  return splitPath(buffer);
}

// Where a DOS name lands: the drive and the normalised components below its
// root. "." is dropped and ".." stops at the drive's root, as on DOS.
struct DosPath {
  const Drive* drive = nullptr;
  std::vector<std::string> parts;
};

bool validComponent(const std::string& part) {
  for (char c : part)
    if (c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' || c == '|' ||
        static_cast<unsigned char>(c) < 32)
      return false;
  return true;
}

int parseDosName(std::string_view dosName, bool allowWildcardsInLast, DosPath& result) {
  char letter = 'C';
  if (dosName.size() >= 2 && dosName[1] == ':' &&
      std::isalpha(static_cast<unsigned char>(dosName[0]))) {
    letter = upperCasedLetter(dosName[0]);
    dosName.remove_prefix(2);
  }
  auto& drives = driveMap();
  auto it = drives.find(letter);
  if (it == drives.end()) return errDiskNotReady;
  result.drive = &it->second;
  const bool absolute = !dosName.empty() && (dosName[0] == '\\' || dosName[0] == '/');
  if (!absolute)
    result.parts =
        it->second.followsWorkingDirectory ? workingDirectoryParts() : it->second.current;
  std::vector<std::string> given = splitPath(dosName);
  for (size_t i = 0; i < given.size(); ++i) {
    const std::string& part = given[i];
    if (part == ".") continue;
    if (part == "..") {
      if (!result.parts.empty()) result.parts.pop_back();
      continue;
    }
    const bool last = i + 1 == given.size();
    std::string checked = part;
    if (last && allowWildcardsInLast)
      checked.erase(std::remove_if(checked.begin(), checked.end(),
                                   [](char c) { return c == '*' || c == '?'; }),
                    checked.end());
    if (!validComponent(checked)) return errBadFileName;
    result.parts.push_back(part);
  }
  return errNone;
}

// Host path of the components, each matched ignoring case where the exact
// name is absent; components that match nothing are kept as given.
std::string hostPathOf(const DosPath& path) {
  std::string host = path.drive->root;
  bool matching = true;
  for (const std::string& part : path.parts) {
    std::optional<std::string> entry;
    if (matching) entry = findEntry(host, part);
    if (!entry) matching = false;
    host = joinHost(host, {entry ? *entry : part});
  }
  return host.empty() ? "/" : host;
}

std::string parentOf(const std::string& hostPath) {
  size_t slash = hostPath.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return hostPath.substr(0, slash);
}

}  // namespace

int errorFromErrno(int error, const std::string& hostPath) {
  switch (error) {
    case ENOENT:
      return isDirectory(parentOf(hostPath)) ? errFileNotFound : errPathNotFound;
    case ENOTDIR:
      return errPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
      return errPermissionDenied;
    case EISDIR:
      return errPathAccess;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return errDiskFull;
    case ENAMETOOLONG:
      return errBadFileName;
    default:
      return errDeviceIo;
  }
}

namespace {

// The error for a name that is not a regular file, errNone for one that is.
int notRegularError(const struct stat& st) {
  if (S_ISREG(st.st_mode)) return errNone;
  return S_ISDIR(st.st_mode) ? errPathAccess : errBadFileMode;
}

// Opens an existing regular file for reading (a directory is not a file here). A device is
// never opened; the open does not wait (a FIFO without a writer would block it) and the check
// is made again on what was opened, so a name swapped for a FIFO in between is refused too.
int openHostForReading(const std::string& hostPath, std::FILE*& handle) {
  struct stat st;
  if (::stat(hostPath.c_str(), &st) != 0) return errorFromErrno(errno, hostPath);
  if (int error = notRegularError(st)) return error;
  const int fd = ::open(hostPath.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return errorFromErrno(errno, hostPath);
  int error = ::fstat(fd, &st) != 0 ? errorFromErrno(errno, hostPath) : notRegularError(st);
  if (error == errNone && (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0 ||
                           !(handle = ::fdopen(fd, "rb"))))
    error = errorFromErrno(errno, hostPath);
  if (error != errNone) ::close(fd);
  return error;
}

int openForReading(std::string_view dosName, std::FILE*& handle) {
  std::string hostPath;
  if (int error = resolveDosName(dosName, hostPath)) return error;
  return openHostForReading(hostPath, handle);
}

// Characters that end the data of a sequential file: the DOS end-of-file mark.
constexpr int endOfFileMark = 26;

int peekChar(std::FILE* f) {
  int c = std::fgetc(f);
  if (c == EOF) return EOF;
  std::ungetc(c, f);
  return c == endOfFileMark ? EOF : c;
}

int nextChar(std::FILE* f) {
  int c = std::fgetc(f);
  if (c == endOfFileMark) {
    std::ungetc(c, f);
    return EOF;
  }
  return c;
}

bool isBlank(int c) { return c == ' ' || c == '\t'; }
bool isLineEnd(int c) { return c == '\r' || c == '\n'; }

// Consumes one line end: CR LF, LF or a lone CR; true for CR LF.
bool skipLineEnd(std::FILE* f) {
  int c = nextChar(f);
  if (c != '\r' || peekChar(f) != '\n') return false;
  nextChar(f);
  return true;
}

// Reads one item; quoted tells whether it was a quoted text. An item is read no further than
// file.longestItem characters.
int readRawItem(InputFile& file, std::string& item, bool& quoted) {
  item.clear();
  quoted = false;
  file.itemEndedByCrLf = false;
  if (!file.handle) return errBadFileMode;
  std::FILE* f = file.handle;
  // Blanks and line ends before an item separate nothing: blank lines are skipped.
  int c = peekChar(f);
  while (c != EOF && (isBlank(c) || isLineEnd(c))) {
    nextChar(f);
    c = peekChar(f);
  }
  if (c == EOF) return errInputPastEnd;
  size_t length = 0;
  auto tooLong = [&] { return ++length > file.longestItem; };
  if (c == '"') {
    quoted = true;
    nextChar(f);
    while ((c = peekChar(f)) != EOF && c != '"' && !isLineEnd(c)) {
      if (tooLong()) return errItemTooLong;
      item += static_cast<char>(nextChar(f));
    }
    if (c == '"') nextChar(f);
    // Anything between the closing quote and the separator is ignored.
    while ((c = peekChar(f)) != EOF && c != ',' && !isLineEnd(c)) {
      if (tooLong()) return errItemTooLong;
      nextChar(f);
    }
  } else {
    while ((c = peekChar(f)) != EOF && c != ',' && !isLineEnd(c)) {
      if (tooLong()) return errItemTooLong;
      item += static_cast<char>(nextChar(f));
    }
    while (!item.empty() && isBlank(static_cast<unsigned char>(item.back()))) item.pop_back();
  }
  if (c == ',')
    nextChar(f);
  else if (c != EOF)
    file.itemEndedByCrLf = skipLineEnd(f);
  if (std::ferror(f)) return errDeviceIo;
  return errNone;
}

// A decimal number as the data files write it: sign, digits with an optional point,
// optional exponent with E or D. Empty text is not accepted here.
bool parseNumber(const std::string& text, float& value) {
  size_t i = 0;
  const size_t n = text.size();
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
  }
  if (digits == 0) return false;
  std::string normal = text.substr(0, i);
  if (i < n && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    size_t j = i + 1;
    if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
    size_t expDigits = 0;
    while (j < n && std::isdigit(static_cast<unsigned char>(text[j]))) ++j, ++expDigits;
    if (expDigits == 0) return false;
    normal += 'e';
    normal += text.substr(i + 1, j - i - 1);
    i = j;
  }
  if (i != n) return false;
  value = std::strtof(normal.c_str(), nullptr);
  return true;
}

// Whole-name match with * (any run) and ? (one character), ignoring case.
bool globMatch(std::string_view pattern, std::string_view name) {
  size_t p = 0, s = 0, starP = std::string_view::npos, starS = 0;
  while (s < name.size()) {
    if (p < pattern.size() &&
        (pattern[p] == '?' || sameIgnoringCase(pattern.substr(p, 1), name.substr(s, 1)))) {
      ++p, ++s;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starS = s;
    } else if (starP != std::string_view::npos) {
      p = starP + 1;
      s = ++starS;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

// DOS patterns: "NAME.*" also matches a NAME without extension ("*.*" is every file).
bool dosMatch(std::string_view pattern, std::string_view name) {
  if (globMatch(pattern, name)) return true;
  return pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*" &&
         name.find('.') == std::string_view::npos &&
         globMatch(pattern.substr(0, pattern.size() - 2), name);
}

}  // namespace

KeptListings::KeptListings() { ++listingCache().keepers; }

KeptListings::~KeptListings() {
  ListingCache& cache = listingCache();
  if (--cache.keepers == 0) cache.directories.clear();
}

void noteCreatedFile(const std::string& hostPath) {
  ListingCache& cache = listingCache();
  const size_t slash = hostPath.find_last_of('/');
  if (cache.keepers == 0 || slash == std::string::npos) return;
  const auto kept = cache.directories.find(parentOf(hostPath));
  if (kept != cache.directories.end()) addToListing(kept->second, hostPath.substr(slash + 1));
}

void mapDrive(char letter, const std::string& hostDirectory) {
  Drive drive;
  drive.root = hostDirectory;
  driveMap()[upperCasedLetter(letter)] = drive;
}

void resetDrives(const std::string& dataDirectory) {
  auto& drives = driveMap();
  drives.clear();
  Drive c;
  c.root = "/";
  c.followsWorkingDirectory = true;
  drives['C'] = c;
  Drive d;
  d.root = dataDirectory;
  drives['D'] = d;
}

std::string defaultDataDirectory() {
  char buffer[4096];
  ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (length > 0) {
    std::string exeDir = parentOf(std::string(buffer, static_cast<size_t>(length)));
    // The installed layout first: installed into a home directory, the binary has the
    // user's own data folder beside its bin.
    for (const char* candidate : {"/../share/qw40/data", "/data", "/../data"}) {
      std::string path = exeDir + candidate;
      if (isDirectory(path)) {
        char real[4096];
        return ::realpath(path.c_str(), real) ? std::string(real) : path;
      }
    }
  }
#ifdef QW40_SOURCE_DATA_DIR
  return QW40_SOURCE_DATA_DIR;
#else
  return "data";
#endif
}

int resolveDosName(std::string_view dosName, std::string& hostPath) {
  DosPath path;
  if (int error = parseDosName(dosName, false, path)) return error;
  hostPath = hostPathOf(path);
  return errNone;
}

InputFile::~InputFile() { closeInput(*this); }

int openInput(std::string_view dosName, InputFile& file) {
  closeInput(file);
  return openForReading(dosName, file.handle);
}

int openHostInput(const std::string& hostPath, InputFile& file) {
  closeInput(file);
  return openHostForReading(hostPath, file.handle);
}

int readItem(InputFile& file, std::string& item) {
  bool quoted;
  return readRawItem(file, item, quoted);
}

int readNumber(InputFile& file, float& value) {
  value = 0;
  std::string item;
  bool quoted;
  if (int error = readRawItem(file, item, quoted)) return error;
  // An empty item reads as 0: "1,,3" holds a 0 between its commas.
  if (!quoted && item.empty()) return errNone;
  size_t start = item.find_first_not_of(" \t");
  if (quoted || start == std::string::npos || !parseNumber(item.substr(start), value)) {
    value = 0;
    return errTypeMismatch;
  }
  // A number beyond the range of a single would flow on into results as infinity.
  if (!std::isfinite(value)) {
    value = 0;
    return errOverflow;
  }
  return errNone;
}

int readLine(InputFile& file, std::string& line) {
  line.clear();
  if (!file.handle) return errBadFileMode;
  std::FILE* f = file.handle;
  int c = peekChar(f);
  if (c == EOF) return errInputPastEnd;
  while ((c = peekChar(f)) != EOF && !isLineEnd(c)) line += static_cast<char>(nextChar(f));
  if (c != EOF) skipLineEnd(f);
  return std::ferror(f) ? errDeviceIo : errNone;
}

bool atEnd(InputFile& file) {
  if (!file.handle) return true;
  std::FILE* f = file.handle;
  long position = std::ftell(f);
  int c;
  while ((c = std::fgetc(f)) != EOF && c != endOfFileMark && (isBlank(c) || isLineEnd(c))) {
  }
  const bool end = c == EOF || c == endOfFileMark;
  std::clearerr(f);
  std::fseek(f, position, SEEK_SET);
  return end;
}

void closeInput(InputFile& file) {
  if (file.handle) std::fclose(file.handle);
  file.handle = nullptr;
}

OutputFile::~OutputFile() {
  if (handle) std::fclose(handle);
}

int openOutput(std::string_view dosName, OutputFile& file) {
  closeOutput(file);
  std::string hostPath;
  if (int error = resolveDosName(dosName, hostPath)) return error;
  if (isDirectory(hostPath)) return errPathAccess;
  file.handle = std::fopen(hostPath.c_str(), "wb");
  if (!file.handle) return errorFromErrno(errno, hostPath);
  noteCreatedFile(hostPath);
  return errNone;
}

namespace {

// Error number of a failed write: a full disk, a quota and a file-size limit all mean no room.
int writeFailure(int error) {
  return error == ENOSPC || error == EDQUOT || error == EFBIG ? errDiskFull : errDeviceIo;
}

}  // namespace

int writeText(OutputFile& file, std::string_view text) {
  if (!file.handle) return errBadFileMode;
  if (std::fwrite(text.data(), 1, text.size(), file.handle) != text.size())
    return writeFailure(errno);
  return errNone;
}

int writeLine(OutputFile& file, std::string_view text) {
  if (int error = writeText(file, text)) return error;
  return writeText(file, "\r\n");
}

int closeOutput(OutputFile& file) {
  if (!file.handle) return errNone;
  // Buffered data reach the disk only here, so a full disk shows up at close.
  errno = 0;
  const bool failed = std::fclose(file.handle) != 0;
  file.handle = nullptr;
  if (!failed) return errNone;
  return writeFailure(errno);
}

RecordFile::~RecordFile() { closeRecords(*this); }

int openRecords(std::string_view dosName, RecordFile& file) {
  closeRecords(file);
  if (int error = openForReading(dosName, file.handle)) return error;
  struct stat st;
  if (::fstat(::fileno(file.handle), &st) != 0) {
    closeRecords(file);
    return errDeviceIo;
  }
  file.recordCount = static_cast<long>((st.st_size + 127) / 128);
  return errNone;
}

int readRecord(RecordFile& file, long n, Record& record) {
  record.fill(' ');
  if (!file.handle) return errBadFileMode;
  if (n < 1) return errBadRecordNumber;
  if (n > file.recordCount) return errInputPastEnd;
  if (std::fseek(file.handle, (n - 1) * 128L, SEEK_SET) != 0) return errDeviceIo;
  // A short last record keeps the blanks it was filled with.
  std::fread(record.data(), 1, record.size(), file.handle);
  if (std::ferror(file.handle)) {
    std::clearerr(file.handle);
    return errDeviceIo;
  }
  return errNone;
}

void closeRecords(RecordFile& file) {
  if (file.handle) std::fclose(file.handle);
  file.handle = nullptr;
  file.recordCount = 0;
}

int listMatching(std::string_view dosPattern, std::vector<std::string>& names) {
  names.clear();
  DosPath path;
  if (int error = parseDosName(dosPattern, true, path)) return error;
  std::string pattern = "*.*";
  // The last component is the pattern unless the text ends in a directory ("SUB\\", "..").
  const size_t cut = dosPattern.find_last_of("\\/:");
  const std::string_view last =
      cut == std::string_view::npos ? dosPattern : dosPattern.substr(cut + 1);
  if (!path.parts.empty() && !last.empty() && last != "." && last != "..") {
    pattern = path.parts.back();
    path.parts.pop_back();
  }
  const std::string directory = hostPathOf(path);
  DIR* dir = ::opendir(directory.c_str());
  if (!dir) {
    const int error = errorFromErrno(errno, directory);
    return error == errFileNotFound ? errPathNotFound : error;
  }
  while (dirent* entry = ::readdir(dir)) {
    std::string name = entry->d_name;
    if (name == "." || name == ".." || !dosMatch(pattern, name)) continue;
    struct stat st;
    if (::stat(joinHost(directory, {name}).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    names.push_back(upperCased(name));
  }
  ::closedir(dir);
  std::sort(names.begin(), names.end());
  return names.empty() ? errFileNotFound : errNone;
}

int currentDirectory(char drive, std::string& directory) {
  directory.clear();
  auto& drives = driveMap();
  auto it = drives.find(upperCasedLetter(drive));
  if (it == drives.end()) return errDiskNotReady;
  const std::vector<std::string> parts =
      it->second.followsWorkingDirectory ? workingDirectoryParts() : it->second.current;
  for (const std::string& part : parts) directory += "\\" + part;
  if (directory.empty()) directory = "\\";
  return errNone;
}
