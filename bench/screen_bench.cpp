// Painting a full 80x25 screen into the console grid, and painting plus
// sending it through the terminal backend to an xterm-256color on /dev/null.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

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

struct NullTerminal {
  std::FILE* output = std::fopen("/dev/null", "w");
  std::FILE* input = std::fopen("/dev/null", "r");
  std::unique_ptr<Backend> backend;
  NullTerminal() {
    setenv("LC_ALL", "C.UTF-8", 1);
    // /dev/null has no window size; without these curses takes the 80x24 of the
    // terminal description and shows the too-small notice instead.
    setenv("LINES", "25", 1);
    setenv("COLUMNS", "80", 1);
    backend = makeTerminalBackendOn(output, input, "xterm-256color");
  }
  ~NullTerminal() {
    backend.reset();
    std::fclose(output);
    std::fclose(input);
  }
};

void paintAndPresentWholeScreen(benchmark::State& state) {
  NullTerminal terminal;
  int variant = 0;
  for (auto _ : state) {
    paintScreen(variant++);
    terminal.backend->present(consoleBuffer());
  }
}
BENCHMARK(paintAndPresentWholeScreen);

void presentOneTypedCharacter(benchmark::State& state) {
  NullTerminal terminal;
  paintScreen(0);
  terminal.backend->present(consoleBuffer());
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
