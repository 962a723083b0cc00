#include "platform/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/errors.h"

namespace {

struct PrinterState {
  std::vector<std::string> command{"lp"};
  std::string* capture = nullptr;
  bool open = false;
  bool capturing = false;  // this open writes into capture
  pid_t child = -1;
  int input = -1;         // our end of the command's standard input (non-blocking)
  int timeoutMs = 30000;  // longest wait for the command to take more text
  bool stuck = false;     // a write timed out: the command is stopped at close
  long faultAfter = -1;   // capture bytes before an out-of-paper fault (-1: none)
};

PrinterState printer;

void closeFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

// Waits for the command; errDeviceFault unless it exited with status 0.
int waitForCommand() {
  if (printer.child < 0) return errNone;
  int status = 0;
  pid_t done;
  while ((done = ::waitpid(printer.child, &status, 0)) < 0 && errno == EINTR) {
  }
  printer.child = -1;
  if (done < 0) return errDeviceIo;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? errNone : errDeviceFault;
}

// Starts the command with a pipe on its standard input. An exec failure in the
// child comes back through a close-on-exec pipe, so a missing command is told
// apart from a command that runs and fails.
int startCommand() {
  if (printer.command.empty() || printer.command[0].empty()) return errDeviceUnavailable;
  // A command that quits early must not kill the program when we write to it.
  ::signal(SIGPIPE, SIG_IGN);

  std::vector<char*> argv;
  for (std::string& arg : printer.command) argv.push_back(arg.data());
  argv.push_back(nullptr);

  int data[2], report[2];
  if (::pipe2(data, O_CLOEXEC) != 0) return errDeviceUnavailable;
  if (::pipe2(report, O_CLOEXEC) != 0) {
    ::close(data[0]);
    ::close(data[1]);
    return errDeviceUnavailable;
  }
  const int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  const pid_t child = ::fork();
  if (child == 0) {
    // Only async-signal-safe calls until exec. The command's own output would
    // scribble over the full-screen display, so it goes to /dev/null.
    ::signal(SIGPIPE, SIG_DFL);
    ::dup2(data[0], STDIN_FILENO);
    if (devNull >= 0) {
      ::dup2(devNull, STDOUT_FILENO);
      ::dup2(devNull, STDERR_FILENO);
    }
    ::execvp(argv[0], argv.data());
    const int error = errno;
    [[maybe_unused]] ssize_t ignored = ::write(report[1], &error, sizeof error);
    ::_exit(127);
  }
  if (devNull >= 0) ::close(devNull);
  ::close(data[0]);
  ::close(report[1]);
  if (child < 0) {
    ::close(data[1]);
    ::close(report[0]);
    return errDeviceUnavailable;
  }
  printer.child = child;
  int execError = 0;
  ssize_t got;
  while ((got = ::read(report[0], &execError, sizeof execError)) < 0 && errno == EINTR) {
  }
  ::close(report[0]);
  if (got > 0) {
    ::close(data[1]);
    waitForCommand();
    return errDeviceUnavailable;
  }
  // Non-blocking, so that a command that stops reading cannot hang the program.
  ::fcntl(data[1], F_SETFL, ::fcntl(data[1], F_GETFL) | O_NONBLOCK);
  printer.input = data[1];
  printer.stuck = false;
  return errNone;
}

}  // namespace

void setPrinterCommand(std::vector<std::string> argv) { printer.command = std::move(argv); }

void setPrinterCapture(std::string* capture) { printer.capture = capture; }

void setPrinterCaptureFault(long afterBytes) { printer.faultAfter = afterBytes; }

int printerOpen() {
  if (printer.open) printerClose();
  if (printer.capture) {
    printer.capturing = true;
  } else if (int error = startCommand()) {
    return error;
  }
  printer.open = true;
  return errNone;
}

int printerWrite(std::string_view text) {
  if (!printer.open) return errBadFileMode;
  if (printer.capturing) {
    if (!printer.capture) return errNone;
    if (printer.faultAfter >= 0 &&
        printer.capture->size() + text.size() > static_cast<size_t>(printer.faultAfter)) {
      printer.faultAfter = -1;
      return errDeviceFault;
    }
    printer.capture->append(text);
    return errNone;
  }
  while (!text.empty()) {
    const ssize_t written = ::write(printer.input, text.data(), text.size());
    if (written >= 0) {
      text.remove_prefix(static_cast<size_t>(written));
      continue;
    }
    if (errno == EINTR) continue;
    if (errno != EAGAIN) {
      // EPIPE: the command stopped reading (it quit or failed).
      return errno == EPIPE ? errDeviceFault : errDeviceIo;
    }
    pollfd ready{printer.input, POLLOUT, 0};
    int got;
    while ((got = ::poll(&ready, 1, printer.timeoutMs)) < 0 && errno == EINTR) {
    }
    if (got == 0) {
      printer.stuck = true;
      return errDeviceTimeout;
    }
  }
  return errNone;
}

int printerClose() {
  if (!printer.open) return errNone;
  printer.open = false;
  if (printer.capturing) {
    printer.capturing = false;
    return errNone;
  }
  closeFd(printer.input);
  if (printer.stuck && printer.child > 0) ::kill(printer.child, SIGKILL);
  const int error = waitForCommand();
  return printer.stuck ? errDeviceTimeout : error;
}

void setPrinterTimeout(int milliseconds) { printer.timeoutMs = milliseconds; }
