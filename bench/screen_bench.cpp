// Painting a full 80x25 screen into the console grid, and painting plus
// sending it through the terminal backend to an xterm-256color on an 80x25
// pseudo-terminal.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/console.h"
#include "platform/terminal/terminal_stream.h"

namespace {

// A form-like screen: a box, text rows with pad characters, a key bar. The
// variant changes every character and colour, so nothing can be skipped.
void paintScreen(int variant) {
  consoleColor(7, variant % 2 == 0 ? 1 : 0);
  consoleClear();
  consoleLocate(1, 1);
  consolePrint("\xC9" + std::string(78, '\xCD') + "\xBB");
  for (int row = 2; row <= 22; ++row) {
    consoleLocate(row, 1);
    consoleColor(7 + variant % 2, variant % 2 == 0 ? 1 : 0);
    consolePrint("\xBA Subarea " + std::to_string(row - 1 + variant % 2) + " curve number ");
    consoleColor(15 - variant % 2, 4);
    consolePrint(std::string(46, static_cast<char>(variant % 2 == 0 ? '\xFA' : '\xB0')));
  }
  consoleLocate(23, 1);
  consolePrint("\xC8" + std::string(78, '\xCD') + "\xBC");
  consoleColor(14, 0);
  consoleLocate(25, 1);
  consolePrint(" F1 Help  F2 Print  F3 Load  F4 Save  F5 Quit  F6 Reset  PgUp PgDn  Esc Menu ");
}

void paintIntoBuffer(benchmark::State& state) {
  int variant = 0;
  for (auto _ : state) {
    paintScreen(variant++);
    benchmark::DoNotOptimize(consoleBuffer().cells[24][79]);
  }
}
BENCHMARK(paintIntoBuffer);

// The terminal backend on a pseudo-terminal of 80x25, as a user's window is. A
// thread reads and drops what reaches the terminal, so that present() never
// waits for a full pty buffer. A backend that sees a smaller terminal shows the
// size notice and presents nothing: then the benchmark stops with an error.
class PtyTerminal {
 public:
  PtyTerminal() {
    winsize size{};
    size.ws_row = screenRows;
    size.ws_col = screenColumns;
    int terminal = -1;
    if (openpty(&master_, &terminal, nullptr, nullptr, &size) != 0) fail("openpty failed");
    setenv("LC_ALL", "C.UTF-8", 1);
    // The size must come from the pty itself.
    unsetenv("LINES");
    unsetenv("COLUMNS");
    output_ = fdopen(terminal, "w");
    input_ = fdopen(dup(terminal), "r");
    if (output_ == nullptr || input_ == nullptr) fail("cannot open the pty's streams");
    reader_ = std::thread([this] { drain(); });
    backend = makeTerminalBackendOn(output_, input_, "xterm-256color");
  }
  ~PtyTerminal() {
    backend.reset();
    std::fclose(output_);
    std::fclose(input_);
    stopping_ = true;
    reader_.join();
    close(master_);
  }
  PtyTerminal(const PtyTerminal&) = delete;
  PtyTerminal& operator=(const PtyTerminal&) = delete;

  // Presents screen and checks that the terminal received it and not the size notice.
  void presentChecked(const ScreenBuffer& screen) {
    const long before = bytes_;
    backend->present(screen);
    settle();
    std::lock_guard<std::mutex> lock(seenMutex_);
    if (seen_.find("needs a terminal of at least") != std::string::npos)
      fail("the backend shows the size notice: nothing would be measured");
    if (bytes_ == before) fail("present() sent nothing to the terminal");
  }

  std::unique_ptr<Backend> backend;

 private:
  [[noreturn]] static void fail(const char* why) {
    std::fprintf(stderr, "screen benchmark: %s\n", why);
    std::exit(1);
  }
  void drain() {
    char buffer[8192];
    while (!stopping_) {
      pollfd fd{master_, POLLIN, 0};
      if (poll(&fd, 1, 20) <= 0) continue;
      const ssize_t n = read(master_, buffer, sizeof buffer);
      if (n <= 0) return;
      bytes_ += n;
      std::lock_guard<std::mutex> lock(seenMutex_);
      if (seen_.size() < keptBytes) seen_.append(buffer, static_cast<size_t>(n));
    }
  }
  // Waits until what was written has been read off the pty.
  void settle() {
    long last = -1;
    while (bytes_ != last) {
      last = bytes_;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }

  static constexpr size_t keptBytes = 1 << 16;  // the start of the output, where a notice is
  int master_ = -1;
  std::FILE* output_ = nullptr;
  std::FILE* input_ = nullptr;
  std::thread reader_;
  std::atomic<bool> stopping_{false};
  std::atomic<long> bytes_{0};
  std::mutex seenMutex_;
  std::string seen_;
};

void paintAndPresentWholeScreen(benchmark::State& state) {
  PtyTerminal terminal;
  paintScreen(1);
  terminal.presentChecked(consoleBuffer());
  int variant = 0;
  for (auto _ : state) {
    paintScreen(variant++);
    terminal.backend->present(consoleBuffer());
  }
}
BENCHMARK(paintAndPresentWholeScreen);

void presentOneTypedCharacter(benchmark::State& state) {
  PtyTerminal terminal;
  paintScreen(0);
  terminal.presentChecked(consoleBuffer());
  int column = 0;
  for (auto _ : state) {
    consoleLocate(10, 20 + column);
    consoleColor(15, 1);
    consolePrint(std::string(1, static_cast<char>('0' + column)));
    consoleColor(7 + 16, 1);
    consolePrint("\xB0");
    terminal.backend->present(consoleBuffer());
    column = (column + 1) % 10;
  }
}
BENCHMARK(presentOneTypedCharacter);

}  // namespace
