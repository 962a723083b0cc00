#include "platform/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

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
  bool refused = false;   // a write failed: text was lost, whatever the command does next
  long faultAfter = -1;   // capture bytes before an out-of-paper fault (-1: none)
};

PrinterState printer;

void closeFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

using Clock = std::chrono::steady_clock;

// How often the waits below look again at the command.
constexpr int checkEveryMs = 10;

void pause() { ::poll(nullptr, 0, checkEveryMs); }

bool waitedLongerThanTimeout(Clock::time_point since) {
  return Clock::now() - since > std::chrono::milliseconds(printer.timeoutMs);
}

// Reaps the command at once; errDeviceFault unless it exited with status 0, -1 while it runs.
int reapCommand(int options) {
  int status = 0;
  pid_t done;
  while ((done = ::waitpid(printer.child, &status, options)) < 0 && errno == EINTR) {
  }
  if (done == 0) return -1;
  printer.child = -1;
  if (done < 0) return errDeviceIo;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? errNone : errDeviceFault;
}

// Stops the command and everything it started, and reaps it.
void stopCommand() {
  if (printer.child < 0) return;
  ::kill(-printer.child, SIGKILL);
  ::kill(printer.child, SIGKILL);
  reapCommand(0);
}

// Waits for the command to end, at most the printer timeout; errDeviceFault unless it exited
// with status 0, errDeviceTimeout (the command then stopped) when it did not end in time.
int waitForCommand() {
  if (printer.child < 0) return errNone;
  const Clock::time_point start = Clock::now();
  for (;;) {
    const int result = reapCommand(WNOHANG);
    if (result >= 0) return result;
    if (waitedLongerThanTimeout(start)) {
      stopCommand();
      return errDeviceTimeout;
    }
    pause();
  }
}

// Bytes sent to the command that it has not read yet (0 when that cannot be told).
int unreadBytes() {
  int count = 0;
  return ::ioctl(printer.input, FIONREAD, &count) == 0 ? count : 0;
}

// True when the command no longer holds its standard input open.
bool readerGone() {
  pollfd ready{printer.input, POLLOUT, 0};
  return ::poll(&ready, 1, 0) > 0 && (ready.revents & POLLERR) != 0;
}

// Waits until the command has read every byte sent: errDeviceFault when it let go of its input
// with text unread, errDeviceTimeout when it read nothing for the printer timeout.
int waitUntilTaken() {
  Clock::time_point progress = Clock::now();
  for (int left = unreadBytes(); left > 0; pause()) {
    if (readerGone()) return errDeviceFault;
    if (waitedLongerThanTimeout(progress)) return errDeviceTimeout;
    const int now = unreadBytes();
    if (now < left) progress = Clock::now();
    left = now;
  }
  return errNone;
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
    // A group of its own, so that a command stopped for a timeout takes what it started along.
    ::setpgid(0, 0);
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
  ::setpgid(child, child);
  printer.child = child;
  int execError = 0;
  ssize_t got;
  while ((got = ::read(report[0], &execError, sizeof execError)) < 0 && errno == EINTR) {
  }
  ::close(report[0]);
  if (got > 0) {
    ::close(data[1]);
    reapCommand(0);
    return errDeviceUnavailable;
  }
  // Non-blocking, so that a command that stops reading cannot hang the program.
  ::fcntl(data[1], F_SETFL, ::fcntl(data[1], F_GETFL) | O_NONBLOCK);
  printer.input = data[1];
  printer.stuck = false;
  printer.refused = false;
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
      printer.refused = true;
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
  // The print is done only when the command took every byte and then ended with status 0.
  const int error = printer.stuck     ? errDeviceTimeout
                    : printer.refused ? errDeviceFault
                                      : waitUntilTaken();
  closeFd(printer.input);
  if (error != errNone) {
    stopCommand();
    return error;
  }
  return waitForCommand();
}

void setPrinterTimeout(int milliseconds) { printer.timeoutMs = milliseconds; }
