#include "platform/replacing_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "platform/dos_files.h"
#include "platform/errors.h"
#include "platform/file_identity.h"
#include "platform/temporary_files.h"

namespace {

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
std::string backupPathOf(const std::string& targetPath, bool keepExtension) {
  std::string name = lastPartOfPath(targetPath);
  const size_t dot = name.find_last_of('.');
  if (!keepExtension && dot != std::string::npos && dot > 0) name.resize(dot);
  const bool lower = name.find_first_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos &&
                     name.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string::npos;
  const std::string directory = directoryOfPath(targetPath);
  return (directory == "/" ? "" : directory) + "/" + name + (lower ? ".bak" : ".BAK");
}

// What the temporary backup of a save is called: the save's own temporary name and
// this suffix, so that it goes with it.
constexpr std::string_view backupSuffix = ".BAK";

// Copies the file at from into the new file to; false when any of it failed.
bool copyFile(const std::string& from, const std::string& to) {
  const int in = ::open(from.c_str(), O_RDONLY);
  if (in < 0) return false;
  const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  bool whole = out >= 0;
  char buffer[65536];
  for (ssize_t n; whole && (n = ::read(in, buffer, sizeof buffer)) != 0;) {
    whole = n > 0;
    for (ssize_t done = 0; whole && done < n;) {
      const ssize_t written = ::write(out, buffer + done, static_cast<size_t>(n - done));
      whole = written > 0;
      done += written;
    }
  }
  if (out >= 0) {
    struct stat st;
    if (::fstat(in, &st) == 0) ::fchmod(out, st.st_mode & 07777);
    whole = whole && ::fsync(out) == 0;
    whole = ::close(out) == 0 && whole;
  }
  ::close(in);
  return whole;
}

// Keeps the current target under backupPath before the new file takes its place: a
// second name for its data (a copy where the disk has no links) is made beside it and
// renamed over the older backup, so that some backup is there at every moment. False
// when a target existed and no backup of it could be made.
bool keepPrevious(const std::string& targetPath, const std::string& backupPath,
                  const std::string& temporaryPath) {
  struct stat target;
  if (::lstat(targetPath.c_str(), &target) != 0 || !S_ISREG(target.st_mode)) return true;
  struct stat backup;
  if (::lstat(backupPath.c_str(), &backup) == 0 && backup.st_ino == target.st_ino &&
      backup.st_dev == target.st_dev)
    return true;
  const std::string pending = temporaryPath + std::string(backupSuffix);
  const int slot = registerTemporary(pending);
  const bool made =
      ::link(targetPath.c_str(), pending.c_str()) == 0 || copyFile(targetPath, pending);
  const bool kept = made && ::rename(pending.c_str(), backupPath.c_str()) == 0;
  if (kept) noteCreatedFile(backupPath);
  if (!kept) ::unlink(pending.c_str());
  releaseTemporary(slot);
  return kept;
}

// True when name is prefix followed by the six characters mkstemp adds.
bool isTemporaryName(const std::string& name, const std::string& prefix) {
  if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) return false;
  for (size_t i = prefix.size(); i < name.size(); ++i) {
    const char c = name[i];
    if (!(c >= '0' && c <= '9') && !(c >= 'A' && c <= 'Z') && !(c >= 'a' && c <= 'z')) return false;
  }
  return true;
}

// A temporary file that no live process holds locked is a leftover of one that was killed.
bool abandoned(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return errno == ENOENT;
  struct stat st;
  const bool free =
      ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  ::close(fd);
  return free;
}

// Removes the temporary files (and their pending backups) that saves of baseName in
// directory left when their process ended without cleaning up.
void removeLeftovers(const std::string& directory, const std::string& baseName) {
  DIR* dir = ::opendir(directory.c_str());
  if (!dir) return;
  const std::string prefix = "." + baseName + ".";
  std::vector<std::string> leftovers;
  while (const dirent* entry = ::readdir(dir)) {
    std::string name = entry->d_name;
    const bool pendingBackup =
        name.size() > backupSuffix.size() &&
        name.compare(name.size() - backupSuffix.size(), backupSuffix.size(), backupSuffix) == 0;
    const std::string owner =
        pendingBackup ? name.substr(0, name.size() - backupSuffix.size()) : name;
    if (isTemporaryName(owner, prefix) && abandoned(directory + "/" + owner))
      leftovers.push_back(directory + "/" + name);
  }
  ::closedir(dir);
  for (const std::string& path : leftovers) ::unlink(path.c_str());
}

// Gives up what keeps the temporary file: its lock and its signal slot.
void releaseHold(ReplacingFile& file) {
  releaseTemporary(file.registration);
  file.registration = -1;
  if (file.lockFd >= 0) ::close(file.lockFd);
  file.lockFd = -1;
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
  file.backupMissing = false;
  // A link is followed, as writing the file in place would follow it, also to a file not
  // made yet: the link stays and the file it names is made.
  const std::string targetPath = followedLinks(hostPath);
  struct stat st;
  if (::stat(targetPath.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return failed(file, EISDIR, errPathAccess);
    // A write-protected file stays protected, as it would against writing in place.
    if (::access(targetPath.c_str(), W_OK) != 0) return failed(file, errno, errPermissionDenied);
    if (!S_ISREG(st.st_mode)) return openDirect(targetPath, file);
  }
  const std::string directory = directoryOfPath(targetPath);
  if (::stat(directory.c_str(), &st) != 0) return failed(file, errno, errPathNotFound);
  if (!S_ISDIR(st.st_mode)) return failed(file, ENOTDIR, errPathNotFound);

  removeLeftovers(directory, lastPartOfPath(targetPath));
  std::string pattern = directory + "/." + lastPartOfPath(targetPath) + ".XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return hostFailure(file, targetPath);
  const std::string temporaryPath(name.data());
  file.registration = registerTemporary(temporaryPath);
  // The lock lives on a second descriptor until the rename: closing the file's own
  // descriptor to flush it must not yet make it look abandoned.
  file.lockFd = ::dup(fd);
  if (file.lockFd >= 0) ::flock(file.lockFd, LOCK_EX);
  ::fchmod(fd, permissionsFor(targetPath));
  std::FILE* handle = ::fdopen(fd, "wb");
  if (!handle) {
    const int error = hostFailure(file, temporaryPath);
    ::close(fd);
    ::unlink(temporaryPath.c_str());
    releaseHold(file);
    return error;
  }
  file.output.handle = handle;
  file.targetPath = targetPath;
  file.temporaryPath = temporaryPath;
  return errNone;
}

bool isFifoWithoutReader(const std::string& hostPath) {
  struct stat st;
  if (::stat(hostPath.c_str(), &st) != 0 || !S_ISFIFO(st.st_mode)) return false;
  // A writer that will not wait is refused with ENXIO exactly while no reader is there.
  const int fd = ::open(hostPath.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd >= 0) ::close(fd);
  return fd < 0 && errno == ENXIO;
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
  file.backupMissing =
      keepBackup &&
      !keepPrevious(file.targetPath, backupPathOf(file.targetPath, file.backupKeepsExtension),
                    file.temporaryPath);
  if (::rename(file.temporaryPath.c_str(), file.targetPath.c_str()) != 0) {
    const int error = hostFailure(file, file.targetPath);
    abandonReplacing(file);
    return error;
  }
  file.temporaryPath.clear();
  releaseHold(file);
  noteCreatedFile(file.targetPath);
  syncDirectory(directoryOfPath(file.targetPath));
  return errNone;
}

void abandonReplacing(ReplacingFile& file) {
  if (file.output.handle) {
    std::fclose(file.output.handle);
    file.output.handle = nullptr;
  }
  if (!file.temporaryPath.empty()) ::unlink(file.temporaryPath.c_str());
  file.temporaryPath.clear();
  releaseHold(file);
}
