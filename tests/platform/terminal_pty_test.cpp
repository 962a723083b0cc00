// Runs the terminal backend in a child process on a pseudo-terminal of 80x25
// and checks what reaches the terminal: how many bytes a small change costs,
// and that the terminal is put back when the backend ends or is killed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/terminal_backend.h"
#include "plot/plot_chart.h"
#include "record/shared_data.h"
#include "screen/plot_view.h"
#include "tabular/hydrograph_plot.h"

namespace {

// Written straight to the terminal between steps; curses never sends these bytes.
constexpr char markA[] = "\x1bP<qw40 mark A>\x1b\\";
constexpr char markB[] = "\x1bP<qw40 mark B>\x1b\\";
constexpr char markC[] = "\x1bP<qw40 mark C>\x1b\\";
constexpr char markD[] = "\x1bP<qw40 mark D>\x1b\\";

void writeMark(const char* mark) {
  std::fflush(stdout);
  if (write(STDOUT_FILENO, mark, std::strlen(mark)) < 0) _exit(90);
}

struct PtyRun {
  std::string output;    // everything the child wrote to the terminal
  int status = -1;       // from waitpid
  std::string report;    // bytes the child sent on its report pipe
  termios finalModes{};  // the terminal's modes once the child had ended
};

struct PtyOptions {
  unsigned short rows = 25;
  unsigned short columns = 80;
  // Runs in the parent the first time the child writes on the report pipe.
  std::function<void(pid_t pid, int master)> onReady = nullptr;
  // Runs in the parent after every read of output or report.
  std::function<void(int master, const PtyRun& soFar)> onProgress = nullptr;
};

// Runs child(reportFd) in a new process on a pseudo-terminal and reads until it ends.
PtyRun runOnPty(const std::function<int(int)>& child, const PtyOptions& options = {}) {
  int report[2];
  if (pipe(report) != 0) ADD_FAILURE() << "pipe failed";
  winsize size{};
  size.ws_row = options.rows;
  size.ws_col = options.columns;
  int master = -1;
  const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
  if (pid == 0) {
    close(report[0]);
    setenv("TERM", "xterm-256color", 1);
    setenv("LANG", "C.UTF-8", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    unsetenv("NO_COLOR");
    unsetenv("ESCDELAY");
    _exit(child(report[1]));
  }
  close(report[1]);
  PtyRun run;
  if (pid < 0) {
    ADD_FAILURE() << "forkpty failed: " << std::strerror(errno);
    return run;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  bool masterOpen = true;
  bool reportOpen = true;
  while (masterOpen || reportOpen) {
    if (std::chrono::steady_clock::now() > deadline) {
      ADD_FAILURE() << "the child did not finish";
      kill(pid, SIGKILL);
      break;
    }
    pollfd fds[2] = {{masterOpen ? master : -1, POLLIN, 0},
                     {reportOpen ? report[0] : -1, POLLIN, 0}};
    if (poll(fds, 2, 200) <= 0) continue;
    char buffer[4096];
    if (masterOpen && (fds[0].revents & (POLLIN | POLLHUP | POLLERR))) {
      const ssize_t n = read(master, buffer, sizeof buffer);
      if (n > 0) {
        run.output.append(buffer, static_cast<size_t>(n));
      } else {
        masterOpen = false;  // EIO once the child's side is closed
      }
    }
    if (reportOpen && (fds[1].revents & (POLLIN | POLLHUP | POLLERR))) {
      const ssize_t n = read(report[0], buffer, sizeof buffer);
      if (n > 0) {
        const std::string got(buffer, static_cast<size_t>(n));
        const bool first = run.report.empty();
        run.report += got;
        if (first && options.onReady) options.onReady(pid, master);
      } else {
        reportOpen = false;
      }
    }
    if (options.onProgress) options.onProgress(master, run);
  }
  waitpid(pid, &run.status, 0);
  // On the master side the modes are those of the terminal the child used.
  tcgetattr(master, &run.finalModes);
  close(master);
  close(report[0]);
  return run;
}

// A full screen of text as a form shows it, with the field editor's blinking cursor cell
// at row 10, column 21.
void paintForm() {
  consoleColor(7, 1);
  consoleClear();
  for (int row = 1; row <= 23; ++row) {
    consoleLocate(row, 1);
    consolePrint("Row " + std::to_string(row) +
                 " \xB3 Drainage area (acres) ........ \xFA\xFA\xFA\xFA\xFA");
  }
  consoleColor(15, 1);
  consoleLocate(10, 21);
  consoleColor(7 + 16, 1);
  consolePrint("\xB0");
  consoleColor(14, 4);
  consoleLocate(25, 1);
  consolePrint("F1 Help  F2 Print  F3 Load  F4 Save  F5 Quit  F6 Reset  PgDn Next screen");
}

std::string between(const std::string& text, const char* from, const char* to) {
  const size_t start = text.find(from);
  const size_t end = text.find(to);
  if (start == std::string::npos || end == std::string::npos || end < start) return "<no marks>";
  return text.substr(start + std::strlen(from), end - start - std::strlen(from));
}

// The physical need of a typed character: the character, an attribute change
// and the field cursor's cell one place on. The cursor waits on that cell, so
// the next character needs no move.
TEST(TerminalPty, TypingCharactersInAFieldSendsFewBytes) {
  const PtyRun run = runOnPty([](int) {
    auto terminal = makeTerminalBackend();
    paintForm();
    terminal->present(consoleBuffer());
    const char* const marks[] = {markA, markB, markC, markD};
    writeMark(marks[0]);
    // Each typed character takes the cursor cell; the cursor moves one cell on.
    for (int typed = 0; typed < 3; ++typed) {
      consoleColor(15, 1);
      consoleLocate(10, 21 + typed);
      consolePrint(std::string(1, static_cast<char>('7' + typed)));
      consoleColor(7 + 16, 1);
      consolePrint("\xB0");
      terminal->present(consoleBuffer());
      writeMark(marks[typed + 1]);
    }
    return 0;
  });
  ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.status;
  EXPECT_NE(run.output.find("Drainage area"), std::string::npos);
  const char* const marks[] = {markA, markB, markC, markD};
  for (int typed = 0; typed < 3; ++typed) {
    SCOPED_TRACE(typed);
    const std::string change = between(run.output, marks[typed], marks[typed + 1]);
    EXPECT_NE(change.find(static_cast<char>('7' + typed)), std::string::npos) << change;
    EXPECT_NE(change.find("\u2591"), std::string::npos) << change;
    EXPECT_LE(change.size(), 24u) << change;
  }
}

TEST(TerminalPty, PresentingAnUnchangedScreenSendsNothing) {
  const PtyRun run = runOnPty([](int) {
    auto terminal = makeTerminalBackend();
    paintForm();
    terminal->present(consoleBuffer());
    writeMark(markA);
    terminal->present(consoleBuffer());
    writeMark(markB);
    return 0;
  });
  ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.status;
  EXPECT_EQ(between(run.output, markA, markB), "");
}

bool sameModes(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

// The alternate screen is left after it was entered.
bool leftAlternateScreen(const std::string& output) {
  const size_t entered = output.rfind("\x1b[?1049h");
  const size_t left = output.rfind("\x1b[?1049l");
  return entered != std::string::npos && left != std::string::npos && left > entered;
}

TEST(TerminalPty, ModesComeBackWhenTheBackendEnds) {
  const PtyRun run = runOnPty([](int) {
    termios before{}, during{}, after{};
    tcgetattr(STDIN_FILENO, &before);
    {
      auto terminal = makeTerminalBackend();
      paintForm();
      terminal->present(consoleBuffer());
      tcgetattr(STDIN_FILENO, &during);
    }
    tcgetattr(STDIN_FILENO, &after);
    if (sameModes(before, during)) return 3;  // the backend never changed the modes
    return sameModes(before, after) ? 0 : 4;
  });
  ASSERT_TRUE(WIFEXITED(run.status)) << run.status;
  EXPECT_EQ(WEXITSTATUS(run.status), 0);
  EXPECT_TRUE(leftAlternateScreen(run.output));
}

// Nothing is left changed: no meta mode is switched on, and a window asked to
// grow gets its own size back, on a normal end and on a kill.
TEST(TerminalPty, TheTerminalIsLeftAsItWasFound) {
  for (bool killed : {false, true}) {
    SCOPED_TRACE(killed ? "killed" : "ended");
    const PtyRun run = runOnPty(
        [killed](int reportFd) {
          {
            auto terminal = makeTerminalBackend();
            paintForm();
            terminal->present(consoleBuffer());
            if (write(reportFd, "ready", 5) < 0) return 91;
            if (killed)
              for (;;) pause();
          }
          return 0;
        },
        {.rows = 24, .onReady = [killed](pid_t pid, int) {
           if (killed) kill(pid, SIGTERM);
         }});
    EXPECT_EQ(run.output.find("\x1b[?1034h"), std::string::npos);
    ASSERT_TRUE(leftAlternateScreen(run.output));
    const size_t grow = run.output.find("\x1b[8;25;80t");
    const size_t back = run.output.rfind("\x1b[8;24;80t");
    ASSERT_NE(grow, std::string::npos);
    ASSERT_NE(back, std::string::npos);
    EXPECT_GT(back, run.output.rfind("\x1b[?1049l"));
  }
}

TEST(TerminalPty, ModesComeBackWhenTheProgramIsKilled) {
  for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGSEGV}) {
    SCOPED_TRACE(strsignal(signal));
    const PtyRun run = runOnPty(
        [](int reportFd) {
          const rlimit noCore{0, 0};
          setrlimit(RLIMIT_CORE, &noCore);
          termios before{};
          tcgetattr(STDIN_FILENO, &before);
          auto terminal = makeTerminalBackend();
          paintForm();
          terminal->present(consoleBuffer());
          // One write below the pipe's atomic size: the parent reads it whole.
          if (write(reportFd, &before, sizeof before) < 0) return 91;
          for (;;) pause();
        },
        {.onReady = [signal](pid_t pid, int) { kill(pid, signal); }});
    ASSERT_TRUE(WIFSIGNALED(run.status)) << run.status;
    EXPECT_EQ(WTERMSIG(run.status), signal);
    ASSERT_EQ(run.report.size(), sizeof(termios));
    termios before{};
    std::memcpy(&before, run.report.data(), sizeof before);
    EXPECT_TRUE(sameModes(before, run.finalModes));
    EXPECT_TRUE(leftAlternateScreen(run.output));
  }
}

TEST(TerminalPty, KeysTypedOnTheTerminal) {
  const PtyRun run = runOnPty(
      [](int reportFd) {
        auto terminal = makeTerminalBackend();
        terminal->present(consoleBuffer());
        if (write(reportFd, "ready", 5) < 0) return 91;
        std::string keys;
        try {
          for (int i = 0; i < 20; ++i) keys += " " + std::to_string(terminal->readKey(5000));
        } catch (const ProgramExit& exit) {
          keys += " exit " + std::to_string(exit.status);
        }
        if (write(reportFd, keys.data(), keys.size()) < 0) return 91;
        return 0;
      },
      {.onReady = [](pid_t, int master) {
        // Sequences as xterm sends them; Alt+1 is Esc 1. The lone Esc is settled by the
        // Ctrl-C after it, so no timing is involved.
        const char typed[] =
            "a\x1bOP\x1b"
            "1\x1b[A\x1b[6~\xc3\xa9\x1b[Z\x7f\r\x1b\x03";
        if (write(master, typed, sizeof typed - 1) < 0) ADD_FAILURE() << "cannot type";
      }});
  ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.status;
  EXPECT_EQ(run.report, "ready 97 -59 -59 -72 -81 130 -15 8 13 27 exit 130");
}

// The program's side of a job under a shell played by the test: in a process group of its
// own in the foreground it shows the form, writes ready on readyFd, and reports on reportFd
// the next key it reads (0 when none comes within 15 seconds).
[[noreturn]] void runFormAsJob(int readyFd, const char* ready, int reportFd) {
  setpgid(0, 0);
  tcsetpgrp(STDIN_FILENO, getpid());
  signal(SIGTTOU, SIG_DFL);
  auto terminal = makeTerminalBackend();
  paintForm();
  terminal->present(consoleBuffer());
  if (write(readyFd, ready, std::strlen(ready)) < 0) _exit(91);
  const std::string key = std::to_string(terminal->readKey(15000)) + " ";
  if (write(reportFd, key.data(), key.size()) < 0) _exit(91);
  _exit(0);
}

// Ctrl-Z under a shell: the program stops with the terminal as it was found, and
// once continued it takes the terminal back and shows its screen again. The
// child plays the shell; the program runs in a process group of its own.
TEST(TerminalPty, CtrlZSuspendsAndResumes) {
  bool suspended = false;
  bool typed = false;
  const PtyRun run = runOnPty(
      [](int reportFd) {
        termios before{};
        tcgetattr(STDIN_FILENO, &before);
        signal(SIGTTOU, SIG_IGN);
        const pid_t program = fork();
        if (program == 0) runFormAsJob(reportFd, "ready ", reportFd);
        setpgid(program, program);
        int status = 0;
        waitpid(program, &status, WUNTRACED);
        termios during{};
        tcgetattr(STDIN_FILENO, &during);
        tcsetpgrp(STDIN_FILENO, getpgrp());
        std::string seen = WIFSTOPPED(status) ? "stopped " : "not stopped ";
        seen += sameModes(before, during) ? "restored " : "modes left ";
        if (write(reportFd, seen.data(), seen.size()) < 0) return 91;
        tcsetpgrp(STDIN_FILENO, program);
        kill(-program, SIGCONT);
        waitpid(program, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
      },
      {.onReady =
           [](pid_t, int master) {
             if (write(master, "\x1a", 1) < 0) ADD_FAILURE() << "cannot type";
           },
       .onProgress =
           [&](int master, const PtyRun& soFar) {
             if (!suspended && soFar.report.find("stopped") != std::string::npos) suspended = true;
             // The screen shown again after the stop: then a key for the program.
             const size_t stop = soFar.output.find("\x1b[?1049l");
             if (suspended && !typed && stop != std::string::npos &&
                 soFar.output.find("Drainage area", stop) != std::string::npos) {
               if (write(master, "q", 1) < 0) ADD_FAILURE() << "cannot type";
               typed = true;
             }
           }});
  ASSERT_TRUE(WIFEXITED(run.status)) << run.status;
  EXPECT_EQ(WEXITSTATUS(run.status), 0);
  EXPECT_EQ(run.report, "ready stopped restored 113 ");
}

// A stop from outside the program, as `kill -TSTP` or `kill -STOP` and then `fg` give it:
// once continued the program shows its whole screen again. SIGTSTP also gives the
// terminal back while stopped, as Ctrl-Z does. The child plays the shell.
TEST(TerminalPty, AStopFromOutsideRedrawsTheScreenOnContinue) {
  for (int stopSignal : {SIGTSTP, SIGSTOP}) {
    SCOPED_TRACE(stopSignal);
    bool typed = false;
    const PtyRun run = runOnPty(
        [stopSignal](int reportFd) {
          termios before{};
          tcgetattr(STDIN_FILENO, &before);
          signal(SIGTTOU, SIG_IGN);
          int ready[2];
          if (pipe(ready) != 0) return 92;
          const pid_t program = fork();
          if (program == 0) runFormAsJob(ready[1], "r", reportFd);
          setpgid(program, program);
          char byte = 0;
          if (read(ready[0], &byte, 1) != 1) return 93;
          kill(program, stopSignal);
          int status = 0;
          waitpid(program, &status, WUNTRACED);
          termios during{};
          tcgetattr(STDIN_FILENO, &during);
          tcsetpgrp(STDIN_FILENO, getpgrp());
          std::string seen = WIFSTOPPED(status) ? "stopped " : "not stopped ";
          if (stopSignal == SIGTSTP)
            seen += sameModes(before, during) ? "restored " : "modes left ";
          if (write(reportFd, seen.data(), seen.size()) < 0) return 91;
          writeMark(markA);
          tcsetpgrp(STDIN_FILENO, program);
          kill(-program, SIGCONT);
          waitpid(program, &status, 0);
          return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
        },
        {.onProgress = [&](int master, const PtyRun& soFar) {
          // The screen shown again after the stop: then a key for the program.
          const size_t stop = soFar.output.find(markA);
          if (!typed && stop != std::string::npos &&
              soFar.output.find("Drainage area", stop) != std::string::npos) {
            if (write(master, "q", 1) < 0) ADD_FAILURE() << "cannot type";
            typed = true;
          }
        }});
    ASSERT_TRUE(WIFEXITED(run.status)) << run.status;
    EXPECT_EQ(WEXITSTATUS(run.status), 0);
    EXPECT_EQ(run.report, stopSignal == SIGTSTP ? "stopped restored 113 " : "stopped 113 ");
  }
}

// A pause (the idle loop of a seconds delay) reads no key, yet Ctrl-C typed during it
// ends the program at once instead of after the pause.
TEST(TerminalPty, CtrlCEndsAPauseAtOnce) {
  const PtyRun run = runOnPty(
      [](int reportFd) {
        auto terminal = makeTerminalBackend();
        terminal->present(consoleBuffer());
        if (write(reportFd, "ready", 5) < 0) return 91;
        std::string result;
        try {
          // Three seconds of idling, as a 3-second delay does.
          const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
          while (std::chrono::steady_clock::now() < end) terminal->idle();
          result += " idled " + std::to_string(terminal->readKey(0));
        } catch (const ProgramExit& exit) {
          result += " exit " + std::to_string(exit.status);
        }
        if (write(reportFd, result.data(), result.size()) < 0) return 91;
        return 0;
      },
      {.onReady = [](pid_t, int master) {
        if (write(master, "q\x03", 2) < 0) ADD_FAILURE() << "cannot type";
      }});
  ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.status;
  EXPECT_EQ(run.report, "ready exit 130");
}

TEST(TerminalPty, SmallTerminalShowsANoticeUntilEnlarged) {
  bool resized = false;
  bool typed = false;
  const PtyRun run = runOnPty(
      [](int reportFd) {
        auto terminal = makeTerminalBackend();
        paintForm();
        terminal->present(consoleBuffer());
        if (write(reportFd, "ready ", 6) < 0) return 91;
        // Typed while the notice shows: not for the program.
        const std::string first = std::to_string(terminal->readKey(1000)) + " ";
        if (write(reportFd, first.data(), first.size()) < 0) return 91;
        const std::string next = std::to_string(terminal->readKey(10000));
        if (write(reportFd, next.data(), next.size()) < 0) return 91;
        return 0;
      },
      {.rows = 24,
       .columns = 70,
       .onReady =
           [](pid_t, int master) {
             if (write(master, "x", 1) < 0) ADD_FAILURE() << "cannot type";
           },
       .onProgress =
           [&](int master, const PtyRun& soFar) {
             // Once the first key was refused, the window grows; once the form is shown, a key.
             if (!resized && soFar.report.size() > 6) {
               winsize size{};
               size.ws_row = 25;
               size.ws_col = 80;
               ioctl(master, TIOCSWINSZ, &size);
               resized = true;
             }
             if (resized && !typed && soFar.output.find("Drainage area") != std::string::npos) {
               if (write(master, "q", 1) < 0) ADD_FAILURE() << "cannot type";
               typed = true;
             }
           }});
  ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.status;
  EXPECT_EQ(run.report, "ready 0 113");
  // The request to grow, then the notice with the size, all before the form.
  const size_t request = run.output.find("\x1b[8;25;80t");
  const size_t notice = run.output.find("needs a terminal of at least 80 columns and 25 rows");
  const size_t form = run.output.find("Drainage area");
  EXPECT_NE(run.output.find("70 columns and 24 rows"), std::string::npos);
  EXPECT_LT(request, notice);
  EXPECT_LT(notice, form);
  EXPECT_NE(form, std::string::npos);
}

// LINES and COLUMNS from another window, small or absurd, do not hide the size
// of the terminal itself.
TEST(TerminalPty, StaleSizeInTheEnvironmentIsIgnored) {
  for (const char* size : {"10", "40", "99999999999"}) {
    SCOPED_TRACE(size);
    const PtyRun run = runOnPty([size](int) {
      setenv("LINES", size, 1);
      setenv("COLUMNS", size, 1);
      try {
        auto terminal = makeTerminalBackend();
        paintForm();
        terminal->present(consoleBuffer());
      } catch (const std::exception&) {
        return 3;
      }
      return 0;
    });
    ASSERT_TRUE(WIFEXITED(run.status)) << run.status;
    EXPECT_EQ(WEXITSTATUS(run.status), 0);
    EXPECT_NE(run.output.find("Drainage area"), std::string::npos);
    EXPECT_EQ(run.output.find("needs a terminal"), std::string::npos);
  }
}

TEST(TerminalPty, TerminalThatCannotPlaceTheCursorIsRefused) {
  const PtyRun run = runOnPty([](int reportFd) {
    setenv("TERM", "dumb", 1);
    termios before{}, after{};
    tcgetattr(STDIN_FILENO, &before);
    std::string got = "started";
    try {
      auto terminal = makeTerminalBackend();
    } catch (const std::exception& failure) {
      got = failure.what();
    }
    tcgetattr(STDIN_FILENO, &after);
    if (!sameModes(before, after)) got += " (modes changed)";
    if (write(reportFd, got.data(), got.size()) < 0) return 91;
    return 0;
  });
  ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.status;
  EXPECT_EQ(run.report,
            "the terminal of type dumb cannot place the cursor; a full-screen "
            "terminal is needed");
}

// Keys other than Ctrl-C are held back while the notice shows, so Ctrl-C is the way out
// of a terminal that cannot grow (the Linux console).
TEST(TerminalPty, CtrlCEndsTheProgramWhileTheNoticeShows) {
  const PtyRun run = runOnPty(
      [](int reportFd) {
        auto terminal = makeTerminalBackend();
        if (write(reportFd, "ready ", 6) < 0) return 91;
        std::string got;
        try {
          got = std::to_string(terminal->readKey(10000));
        } catch (const ProgramExit& exit) {
          got = "exit " + std::to_string(exit.status);
        }
        if (write(reportFd, got.data(), got.size()) < 0) return 91;
        return 0;
      },
      {.rows = 24, .columns = 80, .onReady = [](pid_t, int master) {
         if (write(master, "\x1b\x03", 2) < 0) ADD_FAILURE() << "cannot type";
       }});
  ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.status;
  EXPECT_EQ(run.report, "ready exit 130");
  EXPECT_NE(run.output.find("press Ctrl-C to end the program"), std::string::npos);
}

// Parameters of every SGR sequence (ESC [ ... m) in the output.
std::vector<int> sgrParameters(const std::string& output) {
  std::vector<int> parameters;
  const std::regex sgr("\x1b\\[([0-9;]*)m");
  for (auto it = std::sregex_iterator(output.begin(), output.end(), sgr);
       it != std::sregex_iterator(); ++it) {
    std::stringstream list((*it)[1].str());
    for (std::string item; std::getline(list, item, ';');) {
      if (!item.empty()) parameters.push_back(std::stoi(item));
    }
  }
  return parameters;
}

bool hasColour(const std::vector<int>& parameters) {
  for (int p : parameters) {
    if ((p >= 30 && p <= 49) || (p >= 90 && p <= 107)) return true;
  }
  return false;
}

bool hasNonAscii(const std::string& output) {
  for (char c : output) {
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  }
  return false;
}

TEST(TerminalPty, BoxesAndColoursFallBack) {
  struct Case {
    const char* name;
    const char* locale;
    const char* noColor;
    bool unicode, colour;
  };
  const Case cases[] = {
      {"utf-8 in colour", "C.UTF-8", nullptr, true, true},
      {"line drawing without utf-8", "C", nullptr, false, true},
      {"utf-8 locale that is not installed", "xx_YY.UTF-8", nullptr, true, true},
      {"NO_COLOR", "C.UTF-8", "1", true, false},
      {"empty NO_COLOR keeps colour", "C.UTF-8", "", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PtyRun run = runOnPty([&c](int) {
      setenv("LC_ALL", c.locale, 1);
      if (c.noColor != nullptr) setenv("NO_COLOR", c.noColor, 1);
      auto terminal = makeTerminalBackend();
      paintForm();
      terminal->present(consoleBuffer());
      return 0;
    });
    ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.status;
    EXPECT_EQ(hasNonAscii(run.output), c.unicode);
    // The form's bar (bright on red) is bold only where colours are missing.
    const std::vector<int> parameters = sgrParameters(run.output);
    EXPECT_EQ(hasColour(parameters), c.colour);
    if (c.unicode) {
      EXPECT_NE(run.output.find("\u2502"), std::string::npos);  // 179
      EXPECT_NE(run.output.find("\u00B7"), std::string::npos);  // 250
    } else {
      EXPECT_NE(run.output.find("\x1b(0"), std::string::npos);  // line drawing on
    }
    if (!c.colour) {
      EXPECT_NE(std::find(parameters.begin(), parameters.end(), 1), parameters.end());
    }
  }
}

// A plot as the tabular results give it: the outlet and three subareas over 32 times,
// in the configured colours of the bundled configuration.
PlotGrid workedPlot() {
  shared.colorNormalFg = 7;
  shared.colorBg = 1;
  shared.colorHighlightFg = 15;
  shared.colorKeyFg = 14;
  HydrographPlot plot;
  HydrographCurve outlet{"Outlet", {}, PlotInk::primary, 0, true};
  for (int t = 0; t < 32; ++t) {
    const double hours = 11 + 0.5 * t;
    outlet.points.emplace_back(hours, 1955 * std::exp(-std::pow((hours - 12.5) / 1.2, 2)) + 40);
  }
  plot.outlet.push_back(outlet);
  for (int k = 1; k <= 3; ++k) {
    HydrographCurve subarea{"Subarea " + std::to_string(k),
                            {},
                            seriesInk(k),
                            static_cast<uint8_t>(subareaMarks[k - 1]),
                            false};
    for (const auto& [hours, cfs] : outlet.points)
      subarea.points.emplace_back(hours, cfs * (0.2 + 0.1 * k));
    plot.subareas.push_back(subarea);
  }
  return drawChart(hydrographChart(plot, 0), true);
}

// A plot is drawn cell by cell in colour runs: about as many bytes as a full form, and
// the terminal tells the program whether it shows colours.
TEST(TerminalPty, APlotCostsAtMostTwiceAFullRepaint) {
  for (const bool noColor : {false, true}) {
    SCOPED_TRACE(noColor);
    const PtyRun run = runOnPty([noColor](int report) {
      if (noColor) setenv("NO_COLOR", "1", 1);
      auto terminal = makeTerminalBackend();
      const char shown = consoleInColour() ? 'C' : 'M';
      if (write(report, &shown, 1) != 1) return 91;
      consoleColor(7, 0);
      consoleClear();
      terminal->present(consoleBuffer());
      writeMark(markA);
      paintForm();
      terminal->present(consoleBuffer());
      writeMark(markB);
      paintPlot(workedPlot());
      terminal->present(consoleBuffer());
      writeMark(markC);
      return 0;
    });
    ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.status;
    EXPECT_EQ(run.report, noColor ? "M" : "C");
    const std::string form = between(run.output, markA, markB);
    const std::string plot = between(run.output, markB, markC);
    EXPECT_NE(plot.find("1995 cfs at 12.5 h"), std::string::npos);
    EXPECT_NE(plot.find("\u2580"), std::string::npos);  // half blocks
    EXPECT_GT(form.size(), 1500u);
    EXPECT_LE(plot.size(), 2 * form.size()) << form.size();
  }
}

// The program itself on the bundled data: Ctrl-C ends it with status 130 and, once the
// terminal is restored, nothing more is written to it.
// An Esc typed while "QW40 NOT APPLICABLE" shows is not read by the menu after it as a
// request to quit.
TEST(TerminalPty, KeysTypedDuringATimedWaitAreDiscarded) {
  int step = 0;
  size_t waitShown = 0;
  const PtyRun run = runOnPty(
      [](int) {
        if (chdir(QW40_SOURCE_DATA_DIR) != 0) return 126;
        execl(QW40_BINARY, "qw40", static_cast<char*>(nullptr));
        return 127;
      },
      {.onProgress = [&](int master, const PtyRun& soFar) {
        const auto type = [master](const char* keys) {
          if (write(master, keys, std::strlen(keys)) < 0) ADD_FAILURE() << "cannot type";
        };
        if (step == 0 && soFar.output.find("QW-40") != std::string::npos) {
          type(" 1\r");
          ++step;
        } else if (step == 1 && soFar.output.find("available") != std::string::npos) {
          type("N");
          ++step;
        } else if (step == 2 &&
                   (waitShown = soFar.output.find("APPLICABLE")) != std::string::npos) {
          type("\x1b");
          ++step;
        } else if (step == 3 && soFar.output.find("SELECTION", waitShown) != std::string::npos) {
          type("\x03");
          ++step;
        }
      }});
  ASSERT_EQ(step, 4) << run.output;
  ASSERT_TRUE(WIFEXITED(run.status)) << run.status;
  EXPECT_EQ(WEXITSTATUS(run.status), 130);
  EXPECT_EQ(run.output.find("Verify a return", waitShown), std::string::npos);
}

TEST(TerminalPty, CtrlCEndsTheProgramAndLeavesTheTerminalClean) {
  bool typed = false;
  const PtyRun run = runOnPty(
      [](int) {
        if (chdir(QW40_SOURCE_DATA_DIR) != 0) return 126;
        execl(QW40_BINARY, "qw40", static_cast<char*>(nullptr));
        return 127;
      },
      {.onProgress = [&](int master, const PtyRun& soFar) {
        if (!typed && soFar.output.find("QW-40") != std::string::npos) {
          if (write(master, "\x03", 1) < 0) ADD_FAILURE() << "cannot type";
          typed = true;
        }
      }});
  ASSERT_TRUE(typed) << run.output;
  ASSERT_TRUE(WIFEXITED(run.status)) << run.status;
  EXPECT_EQ(WEXITSTATUS(run.status), 130);
  ASSERT_TRUE(leftAlternateScreen(run.output));
  const std::string after = run.output.substr(run.output.rfind("\x1b[?1049l"));
  EXPECT_EQ(after.find("QW-40"), std::string::npos) << after;
  EXPECT_FALSE(hasNonAscii(after)) << after;
}

}  // namespace
