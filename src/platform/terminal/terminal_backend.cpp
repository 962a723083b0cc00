#include "platform/terminal_backend.h"

#include <curses.h>
#include <langinfo.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cwchar>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/colour_scheme.h"
#include "platform/cp437.h"
#include "platform/key_decoder.h"
#include "platform/keys.h"
#include "platform/terminal/cell_style.h"
#include "platform/terminal/cell_writer.h"
#include "platform/terminal/job_control.h"
#include "platform/terminal/terminal_restore.h"
#include "platform/terminal/terminal_stream.h"

namespace {

static_assert(COLOR_BLACK == 0 && COLOR_RED == 1 && COLOR_GREEN == 2 && COLOR_YELLOW == 3 &&
                  COLOR_BLUE == 4 && COLOR_MAGENTA == 5 && COLOR_CYAN == 6 && COLOR_WHITE == 7,
              "cell styles use the curses colour numbers");

bool backendAlive = false;

// Longest single wait for input, so that a resized window is seen soon.
constexpr long resizeCheckMs = 100;

long monotonicMs() {
  using namespace std::chrono;
  return static_cast<long>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

struct CursesKey {
  int code;
  int key;
};
const CursesKey cursesKeys[] = {
    {KEY_HOME, keyHome},     {KEY_A1, keyHome},
    {KEY_UP, keyUp},         {KEY_PPAGE, keyPgUp},
    {KEY_A3, keyPgUp},       {KEY_LEFT, keyLeft},
    {KEY_RIGHT, keyRight},   {KEY_END, keyEnd},
    {KEY_C1, keyEnd},        {KEY_DOWN, keyDown},
    {KEY_NPAGE, keyPgDn},    {KEY_C3, keyPgDn},
    {KEY_IC, keyIns},        {KEY_DC, keyDel},
    {KEY_BTAB, keyShiftTab}, {KEY_BACKSPACE, keyBackspace},
    {KEY_ENTER, keyEnter},
};

int keyOfCursesCode(int code) {
  if (code >= KEY_F(1) && code <= KEY_F(10)) return keyF1 - (code - KEY_F(1));
  for (const CursesKey& k : cursesKeys) {
    if (k.code == code) return k.key;
  }
  return keyNone;
}

// Sequences common terminals send that a terminal description may lack.
struct FallbackKey {
  const char* sequence;
  int code;
};
const FallbackKey fallbackKeys[] = {
    {"\033OP", KEY_F(1)},   {"\033OQ", KEY_F(2)},    {"\033OR", KEY_F(3)},   {"\033OS", KEY_F(4)},
    {"\033[11~", KEY_F(1)}, {"\033[12~", KEY_F(2)},  {"\033[13~", KEY_F(3)}, {"\033[14~", KEY_F(4)},
    {"\033[15~", KEY_F(5)}, {"\033[17~", KEY_F(6)},  {"\033[18~", KEY_F(7)}, {"\033[19~", KEY_F(8)},
    {"\033[20~", KEY_F(9)}, {"\033[21~", KEY_F(10)}, {"\033[[A", KEY_F(1)},  {"\033[[B", KEY_F(2)},
    {"\033[[C", KEY_F(3)},  {"\033[[D", KEY_F(4)},   {"\033[[E", KEY_F(5)},  {"\033[A", KEY_UP},
    {"\033[B", KEY_DOWN},   {"\033[C", KEY_RIGHT},   {"\033[D", KEY_LEFT},   {"\033OA", KEY_UP},
    {"\033OB", KEY_DOWN},   {"\033OC", KEY_RIGHT},   {"\033OD", KEY_LEFT},   {"\033[H", KEY_HOME},
    {"\033[F", KEY_END},    {"\033OH", KEY_HOME},    {"\033OF", KEY_END},    {"\033[1~", KEY_HOME},
    {"\033[4~", KEY_END},   {"\033[7~", KEY_HOME},   {"\033[8~", KEY_END},   {"\033[2~", KEY_IC},
    {"\033[3~", KEY_DC},    {"\033[5~", KEY_PPAGE},  {"\033[6~", KEY_NPAGE}, {"\033[Z", KEY_BTAB},
    {"\033OM", KEY_ENTER},
};

// Line-drawing stand-ins where the locale cannot show Unicode: the terminal's
// alternate characters (named by their VT100 letters; double lines drawn single),
// else ASCII.
struct NarrowGlyph {
  const char* codes;  // CP437 codes
  char acs;
};
const NarrowGlyph narrowGlyphs[] = {
    {"\xB3\xBA", 'x'},
    {"\xC4\xCD", 'q'},
    {"\xDA\xC9\xD5\xD6", 'l'},
    {"\xBF\xBB\xB8\xB7", 'k'},
    {"\xC0\xC8\xD4\xD3", 'm'},
    {"\xD9\xBC\xBE\xBD", 'j'},
    {"\xC3\xCC\xC6\xC7", 't'},
    {"\xB4\xB9\xB5\xB6", 'u'},
    {"\xC2\xCB\xD1\xD2", 'w'},
    {"\xC1\xCA\xCF\xD0", 'v'},
    {"\xC5\xCE\xD7\xD8", 'n'},
    {"\xB0", 'h'},
    {"\xB1\xB2", 'a'},
    {"\xDB\xDC\xDD\xDE\xDF\xFE", '0'},
    {"\x18\x1E", '-'},
    {"\x19\x1F", '.'},
    {"\x1A\x10", '+'},
    {"\x1B\x11", ','},
    {"\xF8", 'f'},
    {"\xF1", 'g'},
    {"\xF3", 'y'},
    {"\xF2", 'z'},
    {"\xE3", '{'},
    {"\x9C", '}'},
    {"\xF9\xFA\x07", '~'},
};

chtype narrowGlyph(uint8_t code) {
  for (const NarrowGlyph& g : narrowGlyphs) {
    if (std::strchr(g.codes, static_cast<char>(code)) != nullptr && code != 0) {
      return NCURSES_ACS(g.acs);
    }
  }
  return static_cast<unsigned char>(cp437ToAscii(code));
}

// Reset sequences of the current terminal, for the signal handler.
std::string resetSequences() {
  std::string bytes;
  for (const char* name : {"sgr0", "cnorm", "rmkx", "rmcup"}) {
    char* text = tigetstr(const_cast<char*>(name));
    if (text != nullptr && text != reinterpret_cast<char*>(-1)) bytes += text;
  }
  return bytes;
}

// Breaks text into lines of at most width characters at blanks (longer words are cut).
void wrapText(const std::string& text, int width, std::vector<std::string>& lines) {
  std::string line;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(at, end - at);
    at = end + 1;
    if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  lines.push_back(line);
}

// True when the locale named by the environment is a UTF-8 one, even if it is not
// installed (then C.UTF-8 stands in for its character set).
bool environmentWantsUtf8() {
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] == '\0') continue;
    std::string text(value);
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text.find("utf-8") != std::string::npos || text.find("utf8") != std::string::npos;
  }
  return false;
}

class TerminalBackend : public Backend {
 public:
  TerminalBackend(std::FILE* output, std::FILE* input, const char* terminalType);
  ~TerminalBackend() override;

  void present(const ScreenBuffer& screen) override;
  int readKey(int timeoutMs) override;
  void discardTypeahead() override;
  int shiftState() override { return 0; }
  void tone(int hz, double ticks) override;
  ClockTime now() override;
  void idle() override;

 private:
  void drawCell(const Cell& cell);
  void showCursor(const ScreenBuffer& screen);
  void flushOutput();
  void clearScreen();
  void beforeLibraryOutput();
  void drawNotice();
  void resized();
  void suspend();
  void followJobControl();

  SCREEN* screen_ = nullptr;
  bool utf8_ = false;
  bool monochrome_ = false;
  int colorCount_ = 0;
  CellWriter writer_;
  bool wideOk_[256] = {};
  ScreenBuffer shown_;
  bool shownValid_ = false;
  ScreenBuffer latest_;
  bool haveLatest_ = false;
  bool tooSmall_ = false;
  int cursorMode_ = -1;  // what curs_set was last given
  int schemeVersion_ = -1;
  int outputFd_ = -1;
  std::string sizeBack_;  // the request that gives the window its size back, "" when none
  KeyDecoder decoder_;
};

TerminalBackend::TerminalBackend(std::FILE* output, std::FILE* input, const char* terminalType) {
  if (backendAlive) throw std::runtime_error("a terminal is already in use");
  std::setlocale(LC_ALL, "");
  utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  if (!utf8_ && environmentWantsUtf8() && std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr) {
    utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  }
  const char* noColor = std::getenv("NO_COLOR");
  monochrome_ = noColor != nullptr && noColor[0] != '\0';
  const int outputFd = fileno(output);
  const char* type = terminalType != nullptr ? terminalType : std::getenv("TERM");

  // Many terminals open at 80x24: ask for 80x25 before starting (emulators that allow
  // window changes follow the request; the Linux console has no window to change).
  winsize size{};
  if (ioctl(outputFd, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 &&
      (size.ws_row < screenRows || size.ws_col < screenColumns) &&
      (type == nullptr || std::strcmp(type, "linux") != 0)) {
    const char request[] = "\033[8;25;80t";
    if (write(outputFd, request, sizeof request - 1) < 0) {
      // Nothing to do: the notice below tells the user instead.
    }
    // On the way out the window is asked for the size it had.
    sizeBack_ = "\033[8;" + std::to_string(size.ws_row) + ";" + std::to_string(size.ws_col) + "t";
  }
  outputFd_ = outputFd;

  rememberTerminal(fileno(input));
  // The size is the terminal's own: LINES and COLUMNS left in the environment by
  // another window would override it.
  use_env(TRUE);
  use_tioctl(TRUE);
  catchJobControl();
  screen_ = newterm(terminalType, output, input);
  if (screen_ == nullptr) {
    releaseJobControl();
    throw std::runtime_error(std::string("cannot use the terminal of type ") +
                             (type != nullptr ? type : "(none)"));
  }
  // A terminal that cannot place the cursor (TERM=dumb) would show every screen as
  // a stream of lines.
  const char* cursorAddress = tigetstr(const_cast<char*>("cup"));
  if (cursorAddress == nullptr || cursorAddress == reinterpret_cast<char*>(-1)) {
    endwin();
    delscreen(screen_);
    releaseJobControl();
    throw std::runtime_error(std::string("the terminal of type ") + (type != nullptr ? type : "") +
                             " cannot place the cursor; a full-screen terminal is needed");
  }
  backendAlive = true;
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  set_escdelay(static_cast<int>(escapeWaitMs));
  leaveok(stdscr, TRUE);
  decoder_.utf8 = utf8_;

  // The screens are drawn by the cell writer, which sets colours itself; the
  // library only reads keys, switches screens and shows the size notice.
  if (!monochrome_ && has_colors()) colorCount_ = tigetnum(const_cast<char*>("colors"));
  setConsoleInColour(!monochrome_ && colorCount_ >= 8);
  writer_.load();
  for (const FallbackKey& key : fallbackKeys) {
    if (key_defined(key.sequence) == 0) define_key(key.sequence, key.code);
  }
  for (int code = 0; code < 256; ++code) {
    wideOk_[code] = wcwidth(static_cast<wchar_t>(cp437ToUnicode(static_cast<uint8_t>(code)))) == 1;
  }
  armTerminalRestore(outputFd, (resetSequences() + sizeBack_).c_str());

  tooSmall_ = LINES < screenRows || COLS < screenColumns;
  if (tooSmall_) {
    drawNotice();
  } else {
    clearScreen();  // the program's own screen, cleared, before the first cell
  }
}

TerminalBackend::~TerminalBackend() {
  beforeLibraryOutput();
  curs_set(1);
  endwin();
  if (!sizeBack_.empty() && write(outputFd_, sizeBack_.data(), sizeBack_.size()) < 0) {
    // The terminal has gone: nothing to give back.
  }
  disarmTerminalRestore();
  delscreen(screen_);
  releaseJobControl();
  backendAlive = false;
}

void TerminalBackend::drawCell(const Cell& cell) {
  const CellStyle style = cellStyle(cell.attribute, colorCount_, monochrome_, &colourScheme());
  if (utf8_ && wideOk_[cell.character]) {
    const char32_t c = cp437ToUnicode(cell.character);
    std::string text;
    if (c < 0x80) {
      text += static_cast<char>(c);
    } else if (c < 0x800) {
      text += static_cast<char>(0xC0 | (c >> 6));
      text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      text += static_cast<char>(0xE0 | (c >> 12));
      text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      text += static_cast<char>(0x80 | (c & 0x3F));
    }
    writer_.put(style, text, false);
    return;
  }
  const chtype glyph = utf8_ ? static_cast<unsigned char>(cp437ToAscii(cell.character))
                             : narrowGlyph(cell.character);
  writer_.put(style, std::string(1, static_cast<char>(glyph & A_CHARTEXT)),
              (glyph & A_ALTCHARSET) != 0);
}

void TerminalBackend::showCursor(const ScreenBuffer& screen) {
  const int mode = screen.cursorVisible ? 1 : 0;
  if (mode != cursorMode_) {
    flushOutput();
    curs_set(mode);
    cursorMode_ = mode;
  }
  if (screen.cursorVisible) {
    writer_.moveTo(std::clamp(screen.cursorRow, 1, screenRows) - 1,
                   std::clamp(screen.cursorColumn, 1, screenColumns) - 1);
    return;
  }
  // A hidden cursor waits on the first blinking cell, the field cursor, where the
  // next change is most likely: typing then needs no move.
  for (int row = 0; row < screenRows; ++row)
    for (int column = 0; column < screenColumns; ++column)
      if (screen.cells[row][column].attribute & 0x80) {
        writer_.moveTo(row, column);
        return;
      }
}

void TerminalBackend::flushOutput() {
  const std::string bytes = writer_.take();
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(outputFd_, bytes.data() + done, bytes.size() - done);
    if (n <= 0) break;  // a terminal that has gone takes nothing more
    done += static_cast<size_t>(n);
  }
}

// The library writes as if its own last output stood: give it plain attributes,
// and afterwards know nothing of the terminal's state.
void TerminalBackend::beforeLibraryOutput() {
  writer_.plain();
  flushOutput();
  writer_.forget();
}

void TerminalBackend::present(const ScreenBuffer& screen) {
  latest_ = screen;
  haveLatest_ = true;
  if (tooSmall_) return;
  // Colours read anew may show other roles in the same cells.
  if (schemeVersion_ != colourSchemeVersion()) {
    schemeVersion_ = colourSchemeVersion();
    shownValid_ = false;
  }
  for (int row = 0; row < screenRows; ++row) {
    for (int column = 0; column < screenColumns; ++column) {
      const Cell& cell = screen.cells[row][column];
      Cell& sent = shown_.cells[row][column];
      if (shownValid_ && cell.character == sent.character && cell.attribute == sent.attribute) {
        continue;
      }
      writer_.moveTo(row, column);
      drawCell(cell);
      sent = cell;
    }
  }
  shownValid_ = true;
  showCursor(screen);
  flushOutput();
}

void TerminalBackend::drawNotice() {
  beforeLibraryOutput();
  werase(stdscr);
  clearok(curscr, TRUE);
  if (cursorMode_ != 0) {
    curs_set(0);
    cursorMode_ = 0;
  }
  leaveok(stdscr, TRUE);
  const std::string text[] = {
      "QW-40 needs a terminal of at least 80 columns and 25 rows.",
      "This one has " + std::to_string(COLS) + " columns and " + std::to_string(LINES) + " rows.",
      "Please enlarge the window, or press Ctrl-C to end the program.",
  };
  std::vector<std::string> lines;
  for (const std::string& paragraph : text) wrapText(paragraph, std::max(COLS, 1), lines);
  const int count = static_cast<int>(lines.size());
  const int top = std::max(0, (LINES - count) / 2);
  for (int i = 0; i < count && top + i < LINES; ++i) {
    const int width = std::min(static_cast<int>(lines[i].size()), COLS);
    mvwaddnstr(stdscr, top + i, std::max(0, (COLS - width) / 2), lines[i].c_str(), width);
  }
  wrefresh(stdscr);
  writer_.forget();
  shownValid_ = false;
}

void TerminalBackend::resized() {
  tooSmall_ = LINES < screenRows || COLS < screenColumns;
  if (tooSmall_) {
    drawNotice();
    return;
  }
  // Everything is drawn afresh: the area outside 80x25 may hold old text.
  clearScreen();
  if (haveLatest_) present(latest_);
}

void TerminalBackend::clearScreen() {
  beforeLibraryOutput();
  werase(stdscr);
  clearok(curscr, TRUE);
  wrefresh(stdscr);
  writer_.forget();
  shownValid_ = false;
}

// Ctrl-Z (a byte in raw mode) stops the program as the terminal driver would:
// the terminal is given back as it was found, the process group stops, and on
// resume the program takes the terminal again and shows the screen as it stood.
void TerminalBackend::suspend() {
  beforeLibraryOutput();
  endwin();
  if (!sizeBack_.empty() && write(outputFd_, sizeBack_.data(), sizeBack_.size()) < 0) {
    // The terminal has gone: nothing to give back.
  }
  struct sigaction stop {
  }, previous{};
  stop.sa_handler = SIG_DFL;
  sigemptyset(&stop.sa_mask);
  sigaction(SIGTSTP, &stop, &previous);
  kill(0, SIGTSTP);
  sigaction(SIGTSTP, &previous, nullptr);
  // Resumed (or never stopped, in a process group no shell looks after).
  if (!sizeBack_.empty()) {
    const char request[] = "\033[8;25;80t";
    if (write(outputFd_, request, sizeof request - 1) < 0) {
      // The notice tells the user if the window stays small.
    }
  }
  reset_prog_mode();
  cursorMode_ = -1;
  resized();
  takeContinued();  // this stop's continue: the screen is shown already
}

// A stop asked from outside is made as Ctrl-Z makes it; after a stop that could not be
// seen coming (SIGSTOP) the terminal is taken back and the whole screen shown again.
void TerminalBackend::followJobControl() {
  if (takeStopRequest()) {
    suspend();
  } else if (takeContinued()) {
    reset_prog_mode();
    cursorMode_ = -1;
    resized();
  }
}

int TerminalBackend::readKey(int timeoutMs) {
  const long deadline = monotonicMs() + std::max(timeoutMs, 0);
  for (;;) {
    followJobControl();
    for (int key = takeKey(decoder_); key != keyNone; key = takeKey(decoder_)) {
      // Ctrl-C arrives as a byte in raw mode; it ends the program like an interrupt.
      if (key == 3) throw ProgramExit{interruptedStatus};
      if (key == 26) {
        suspend();
        continue;
      }
      // Keys typed while the screen cannot be shown would act unseen.
      if (!tooSmall_) return key;
    }
    const long nowMs = monotonicMs();
    const long pending = pendingWaitMs(decoder_, nowMs);
    // A pending Esc is settled even when the caller only polls. Waits are cut into
    // slices: curses notices a window-size change only when a read begins.
    long wait = pending >= 0 ? pending : timeoutMs < 0 ? -1 : std::max(deadline - nowMs, 0L);
    if (wait < 0 || wait > resizeCheckMs) wait = resizeCheckMs;
    wtimeout(stdscr, static_cast<int>(wait));
    const int code = wgetch(stdscr);
    if (code == ERR) {
      feedSilence(decoder_, monotonicMs());
      if (decoder_.keys.empty() && decoder_.pending.empty() && timeoutMs >= 0 &&
          monotonicMs() >= deadline) {
        return keyNone;
      }
    } else if (code == KEY_RESIZE) {
      resized();
    } else if (code >= KEY_MIN) {
      feedKey(decoder_, keyOfCursesCode(code));
    } else {
      feedByte(decoder_, code, monotonicMs());
    }
  }
}

// A pause reads no key, but takes in what is typed meanwhile: Ctrl-C ends the program at
// once, a window-size change is seen, and other keys wait for the next read.
void TerminalBackend::idle() {
  followJobControl();
  wtimeout(stdscr, 10);
  const int code = wgetch(stdscr);
  if (code == KEY_RESIZE) {
    resized();
  } else if (code >= KEY_MIN) {
    feedKey(decoder_, keyOfCursesCode(code));
  } else if (code != ERR) {
    feedByte(decoder_, code, monotonicMs());
  }
  if (std::find(decoder_.keys.begin(), decoder_.keys.end(), 3) != decoder_.keys.end()) {
    throw ProgramExit{interruptedStatus};
  }
}

void TerminalBackend::discardTypeahead() {
  flushinp();
  decoder_.pending.clear();
  decoder_.keys.clear();
}

void TerminalBackend::tone(int hz, double) {
  if (hz > 0) beep();
}

ClockTime TerminalBackend::now() {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     local.tm_sec};
}

}  // namespace

std::unique_ptr<Backend> makeTerminalBackendOn(std::FILE* output, std::FILE* input,
                                               const char* terminalType) {
  return std::make_unique<TerminalBackend>(output, input, terminalType);
}

std::unique_ptr<Backend> makeTerminalBackend() {
  // Without a terminal on both sides no key could ever arrive: say so instead of waiting.
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    throw std::runtime_error(
        "standard input and output must be a terminal (--headless --keys FILE runs without one)");
  }
  return makeTerminalBackendOn(stdout, stdin, nullptr);
}
