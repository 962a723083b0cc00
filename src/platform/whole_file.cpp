/*
 * Chains the system calls of a file replacement so that the first failure skips the later steps
 * and supplies the returned reason. The path helpers put the temporary file in the target's own
 * directory, because rename cannot move a file between file systems.
 */
#include "platform/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

std::string directoryOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string baseNameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string systemReason() { return std::strerror(errno); }

bool writeAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(fd, content.data(), content.size());
    // A signal that arrives before any byte is written is no failure: the same bytes are tried
    // again.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    content.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

}  // namespace

std::string writeWholeFile(const std::string& hostPath, std::string_view content) {
  struct stat target;
  if (::stat(hostPath.c_str(), &target) == 0 && S_ISDIR(target.st_mode)) return "is a directory";
  std::string temporary = directoryOf(hostPath) + "/." + baseNameOf(hostPath) + ".XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return systemReason();
  // mkstemp creates the file for its owner alone; the result gets the usual permissions.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  bool done = ::fchmod(fd, 0666 & ~mask) == 0 && writeAll(fd, content) && ::fsync(fd) == 0;
  // The reason is taken before close and unlink, which may overwrite errno.
  std::string reason = done ? "" : systemReason();
  // The descriptor is closed after a failure too, but a close error counts only when nothing
  // failed earlier.
  if (::close(fd) != 0 && done) {
    done = false;
    reason = systemReason();
  }
  if (done && ::rename(temporary.c_str(), hostPath.c_str()) != 0) {
    done = false;
    reason = systemReason();
  }
  if (!done) ::unlink(temporary.c_str());
  return reason;
}
