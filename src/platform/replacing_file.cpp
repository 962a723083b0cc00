#include "platform/replacing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <vector>

#include "platform/dos_files.h"
#include "platform/errors.h"

namespace {

std::string directoryOf(const std::string& hostPath) {
  const size_t slash = hostPath.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : hostPath.substr(0, slash);
}

std::string baseNameOf(const std::string& hostPath) {
  const size_t slash = hostPath.find_last_of('/');
  return slash == std::string::npos ? hostPath : hostPath.substr(slash + 1);
}

// Permissions for the new file: those of the file it replaces, else what a
// newly created file gets under the process's umask.
mode_t permissionsFor(const std::string& targetPath) {
  struct stat st;
  if (::stat(targetPath.c_str(), &st) == 0) return st.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// A rename is only durable once the directory entry itself is on the disk.
void syncDirectory(const std::string& directory) {
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// NAME.BAK beside NAME.EXT, in the letter case of the name.
std::string backupPathOf(const std::string& targetPath) {
  std::string name = baseNameOf(targetPath);
  const size_t dot = name.find_last_of('.');
  if (dot != std::string::npos && dot > 0) name.resize(dot);
  const bool lower = name.find_first_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos &&
                     name.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string::npos;
  const std::string directory = directoryOf(targetPath);
  return (directory == "/" ? "" : directory) + "/" + name + (lower ? ".bak" : ".BAK");
}

// Keeps the current target under backupPath: the old backup goes, and the
// target's data get a second name, so the target itself is never missing.
void keepPrevious(const std::string& targetPath, const std::string& backupPath) {
  struct stat target;
  if (::lstat(targetPath.c_str(), &target) != 0 || !S_ISREG(target.st_mode)) return;
  struct stat backup;
  if (::lstat(backupPath.c_str(), &backup) == 0) {
    if (backup.st_ino == target.st_ino && backup.st_dev == target.st_dev) return;
    if (!S_ISREG(backup.st_mode) || ::unlink(backupPath.c_str()) != 0) return;
  }
  if (::link(targetPath.c_str(), backupPath.c_str()) == 0) noteCreatedFile(backupPath);
}

// Records the host error behind a failure and returns the error number.
int failed(ReplacingFile& file, int systemError, int error) {
  file.systemError = systemError;
  return error;
}

// The same for a failed host call on path, taken from errno before anything changes it.
int hostFailure(ReplacingFile& file, const std::string& path) {
  file.systemError = errno;
  return errorFromErrno(file.systemError, path);
}

// Flushes the buffered text and, for a file on the disk, the file itself, then closes it. A
// pipe or a device has no disk copy to sync.
int finishOutput(ReplacingFile& file, const std::string& path) {
  std::FILE* handle = file.output.handle;
  file.output.handle = nullptr;
  int error = errNone;
  if (std::fflush(handle) != 0 || std::ferror(handle) ||
      (!file.direct && ::fsync(::fileno(handle)) != 0))
    error = hostFailure(file, path);
  if (std::fclose(handle) != 0 && error == errNone) error = hostFailure(file, path);
  return error;
}

// Opens an existing target that is not a regular file for writing in place.
int openDirect(const std::string& targetPath, ReplacingFile& file) {
  const int fd = ::open(targetPath.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return hostFailure(file, targetPath);
  std::FILE* handle = ::fdopen(fd, "wb");
  if (!handle) {
    const int error = hostFailure(file, targetPath);
    ::close(fd);
    return error;
  }
  file.output.handle = handle;
  file.targetPath = targetPath;
  file.direct = true;
  return errNone;
}

}  // namespace

ReplacingFile::~ReplacingFile() { abandonReplacing(*this); }

int openReplacing(std::string_view dosName, ReplacingFile& file) {
  abandonReplacing(file);
  std::string targetPath;
  if (int error = resolveDosName(dosName, targetPath)) return failed(file, 0, error);
  return openReplacingPath(targetPath, file);
}

int openReplacingPath(const std::string& hostPath, ReplacingFile& file) {
  abandonReplacing(file);
  file.systemError = 0;
  file.direct = false;
  std::string targetPath = hostPath;
  // A link is followed, as writing the file in place would follow it.
  char real[PATH_MAX];
  struct stat st;
  if (::lstat(targetPath.c_str(), &st) == 0 && S_ISLNK(st.st_mode) &&
      ::realpath(targetPath.c_str(), real))
    targetPath = real;
  if (::stat(targetPath.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return failed(file, EISDIR, errPathAccess);
    // A write-protected file stays protected, as it would against writing in place.
    if (::access(targetPath.c_str(), W_OK) != 0) return failed(file, errno, errPermissionDenied);
    if (!S_ISREG(st.st_mode)) return openDirect(targetPath, file);
  }
  const std::string directory = directoryOf(targetPath);
  if (::stat(directory.c_str(), &st) != 0) return failed(file, errno, errPathNotFound);
  if (!S_ISDIR(st.st_mode)) return failed(file, ENOTDIR, errPathNotFound);

  std::string pattern = directory + "/." + baseNameOf(targetPath) + ".XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return hostFailure(file, targetPath);
  const std::string temporaryPath(name.data());
  ::fchmod(fd, permissionsFor(targetPath));
  std::FILE* handle = ::fdopen(fd, "wb");
  if (!handle) {
    const int error = hostFailure(file, temporaryPath);
    ::close(fd);
    ::unlink(temporaryPath.c_str());
    return error;
  }
  file.output.handle = handle;
  file.targetPath = targetPath;
  file.temporaryPath = temporaryPath;
  return errNone;
}

int writeReplacing(ReplacingFile& file, std::string_view text) {
  if (!file.output.handle) return failed(file, EBADF, errBadFileMode);
  const int error = writeText(file.output, text);
  if (error != errNone) file.systemError = errno;
  return error;
}

int commitReplacing(ReplacingFile& file, bool keepBackup) {
  if (file.output.handle && file.direct) return finishOutput(file, file.targetPath);
  if (!file.output.handle || file.temporaryPath.empty()) return failed(file, EBADF, errBadFileMode);
  if (int error = finishOutput(file, file.temporaryPath)) {
    abandonReplacing(file);
    return error;
  }
  if (keepBackup) keepPrevious(file.targetPath, backupPathOf(file.targetPath));
  if (::rename(file.temporaryPath.c_str(), file.targetPath.c_str()) != 0) {
    const int error = hostFailure(file, file.targetPath);
    abandonReplacing(file);
    return error;
  }
  file.temporaryPath.clear();
  noteCreatedFile(file.targetPath);
  syncDirectory(directoryOf(file.targetPath));
  return errNone;
}

void abandonReplacing(ReplacingFile& file) {
  if (file.output.handle) {
    std::fclose(file.output.handle);
    file.output.handle = nullptr;
  }
  if (!file.temporaryPath.empty()) ::unlink(file.temporaryPath.c_str());
  file.temporaryPath.clear();
}
