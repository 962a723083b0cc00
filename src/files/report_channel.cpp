#include "files/report_channel.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "platform/errors.h"
#include "platform/printer.h"

namespace {

int errorOfErrno(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return errDiskFull;
    case ENOENT:
    case ENOTDIR:
      return errPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
      return errPermissionDenied;
    default:
      return errDeviceIo;
  }
}

void discardFile(ReportChannel& channel) {
  if (channel.file) std::fclose(channel.file);
  channel.file = nullptr;
  if (!channel.tempPath.empty()) ::unlink(channel.tempPath.c_str());
  channel.tempPath.clear();
}

}  // namespace

ReportChannel::~ReportChannel() { closeChannel(*this, false); }

int openPrinterChannel(ReportChannel& channel) {
  closeChannel(channel, false);
  if (int error = printerOpen()) return error;
  channel.toPrinter = true;
  channel.open = true;
  return errNone;
}

int openFileChannel(ReportChannel& channel, const std::string& hostPath) {
  closeChannel(channel, false);
  const std::filesystem::path target(hostPath);
  const std::filesystem::path directory =
      target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  std::string pattern = (directory / ".qw40-print-XXXXXX").string();
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) return errorOfErrno(errno);
  std::FILE* file = ::fdopen(fd, "wb");
  if (!file) {
    const int error = errno;
    ::close(fd);
    ::unlink(pattern.c_str());
    return errorOfErrno(error);
  }
  channel.toPrinter = false;
  channel.hostPath = hostPath;
  channel.tempPath = pattern;
  channel.file = file;
  channel.open = true;
  return errNone;
}

int writeChannel(ReportChannel& channel, std::string_view text) {
  if (!channel.open) return errBadFileMode;
  if (channel.toPrinter) return printerWrite(text);
  if (text.empty()) return errNone;
  if (std::fwrite(text.data(), 1, text.size(), channel.file) != text.size()) {
    return errorOfErrno(errno);
  }
  return errNone;
}

int closeChannel(ReportChannel& channel, bool keep) {
  if (!channel.open) return errNone;
  channel.open = false;
  if (channel.toPrinter) return printerClose();
  if (!keep) {
    discardFile(channel);
    return errNone;
  }
  int error = errNone;
  if (std::fflush(channel.file) != 0 || ::fsync(::fileno(channel.file)) != 0) {
    error = errorOfErrno(errno);
  }
  const int closed = std::fclose(channel.file);
  channel.file = nullptr;
  if (error == errNone && closed != 0) error = errorOfErrno(errno);
  // A new file gets the permissions a plainly created file would have.
  if (error == errNone) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(channel.tempPath.c_str(), 0666 & ~mask);
  }
  if (error == errNone && std::rename(channel.tempPath.c_str(), channel.hostPath.c_str()) != 0) {
    error = errorOfErrno(errno);
  }
  if (error != errNone) {
    ::unlink(channel.tempPath.c_str());
  }
  channel.tempPath.clear();
  return error;
}

int reopenChannel(ReportChannel& channel) {
  if (!channel.open || !channel.toPrinter) return errNone;
  printerClose();
  return printerOpen();
}
