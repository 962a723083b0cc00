#include "platform/terminal_backend.h"

#include <curses.h>

#include <chrono>
#include <clocale>
#include <ctime>
#include <thread>

#include "platform/cp437.h"
#include "platform/keys.h"

namespace {

class TerminalBackend : public Backend {
 public:
  TerminalBackend() {
    std::setlocale(LC_ALL, "");
    initscr();
    raw();
    noecho();
    keypad(stdscr, TRUE);
    set_escdelay(25);
  }
  ~TerminalBackend() override { endwin(); }

  void present(const ScreenBuffer& screen) override {
    for (int r = 0; r < screenRows; ++r) {
      for (int c = 0; c < screenColumns; ++c) {
        wchar_t text[2] = {static_cast<wchar_t>(cp437ToUnicode(screen.cells[r][c].character)), 0};
        cchar_t cell;
        setcchar(&cell, text, A_NORMAL, 0, nullptr);
        mvwadd_wch(stdscr, r, c, &cell);
      }
    }
    refresh();
  }

  int readKey(int timeoutMs) override {
    timeout(timeoutMs);
    const int key = getch();
    return key == ERR ? keyNone : key;
  }

  void discardTypeahead() override { flushinp(); }
  int shiftState() override { return 0; }
  void tone(int hz, double) override {
    if (hz > 0) beep();
  }
  ClockTime now() override {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
  }
  void idle() override { std::this_thread::sleep_for(std::chrono::milliseconds(10)); }
};

}  // namespace

std::unique_ptr<Backend> makeTerminalBackend() { return std::make_unique<TerminalBackend>(); }
