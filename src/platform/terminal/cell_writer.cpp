/*
 * Collects terminal output in a string, leaving out what the terminal already has in effect. The
 * capabilities are loaded first; then each cell goes through a cursor move, a style change, a
 * character set change and its text, and the caller takes the collected bytes. Style changes
 * follow one of two paths, chosen at load: combined ANSI sequences or separate capability strings.
 * Both rely on the remembered style, character set and cursor place, which must be forgotten when
 * something else writes to the terminal.
 */
#include "platform/terminal/cell_writer.h"

#include <curses.h>
#include <term.h>

#include "platform/console.h"

namespace {

std::string capability(const char* name) {
  const char* text = tigetstr(const_cast<char*>(name));
  // tigetstr returns null for an absent capability and -1 for a name that is not a string
  // capability; both become "", which callers test for or append without effect.
  if (text == nullptr || text == reinterpret_cast<const char*>(-1)) return "";
  return text;
}

std::string withParameters(const std::string& pattern, int a, int b = 0) {
  if (pattern.empty()) return "";
  const char* text = tiparm(pattern.c_str(), a, b);
  return text != nullptr ? text : "";
}

bool sameStyle(const CellStyle& a, const CellStyle& b) {
  return a.foreground == b.foreground && a.background == b.background && a.bold == b.bold &&
         a.reverse == b.reverse && a.blink == b.blink && a.underline == b.underline;
}

// SGR numbers of colours in the ANSI form: 30-37 and 90-97 (40-47 background), 39/49 default.
int foregroundCode(int colour) {
  if (colour < 0) return 39;
  // Colour 1 gives 31 and colour 9 gives 91.
  return colour < 8 ? 30 + colour : 90 + (colour - 8);
}
int backgroundCode(int colour) { return colour < 0 ? 49 : 40 + (colour & 7); }

}  // namespace

void CellWriter::load() {
  cup_ = capability("cup");
  hpa_ = capability("hpa");
  cub1_ = capability("cub1");
  cuf1_ = capability("cuf1");
  sgr0_ = capability("sgr0");
  bold_ = capability("bold");
  reverse_ = capability("rev");
  blink_ = capability("blink");
  underline_ = capability("smul");
  setaf_ = capability("setaf");
  setab_ = capability("setab");
  smacs_ = capability("smacs");
  rmacs_ = capability("rmacs");
  // A terminal whose attribute and colour strings are the ANSI ones takes them
  // together in one sequence, with the ANSI codes that turn one attribute off.
  const auto either = [](const std::string& text, const char* ansi) {
    return text.empty() || text == ansi;
  };
  // Probes the colour strings with real values: colour 1 must give 31 and 41, and with 16 or more
  // colours, colour 9 must give 91, since foregroundCode produces just these forms. A terminal
  // without setaf passes.
  const bool ansiColours =
      setaf_.empty() ||
      (withParameters(setaf_, 1) == "\x1b[31m" && withParameters(setab_, 1) == "\x1b[41m" &&
       (tigetnum(const_cast<char*>("colors")) < 16 || withParameters(setaf_, 9) == "\x1b[91m"));
  ansi_ = ansiColours && sgr0_.find("\x1b[") != std::string::npos && either(bold_, "\x1b[1m") &&
          either(reverse_, "\x1b[7m") && either(blink_, "\x1b[5m") && either(underline_, "\x1b[4m");
  forget();
}

void CellWriter::forget() {
  styleKnown_ = false;
  placeKnown_ = false;
  alternate_ = false;
}

void CellWriter::moveTo(int row, int column) {
  if (placeKnown_ && row == row_ && column == column_) return;
  if (placeKnown_ && row == row_ && column == column_ - 1 && !cub1_.empty()) {
    out_ += cub1_;
  } else if (placeKnown_ && row == row_ && column == column_ + 1 && !cuf1_.empty()) {
    out_ += cuf1_;
  } else if (placeKnown_ && row == row_ && !hpa_.empty()) {
    out_ += withParameters(hpa_, column);
  } else {
    // Absolute addressing needs no known starting place. It also serves after a write in the last
    // column, where put leaves the place unknown.
    out_ += withParameters(cup_, row, column);
  }
  row_ = row;
  column_ = column;
  placeKnown_ = true;
}

void CellWriter::put(const CellStyle& style, const std::string& text, bool alternate) {
  // Style goes before character set, because a reset in setStyleByCapabilities also returns to the
  // normal set; in the other order an alternate character would be shown as an ordinary one.
  setStyle(style);
  setCharset(alternate);
  out_ += text;
  // Past the last column the terminal may wait to wrap: the place is not known.
  if (++column_ >= screenColumns) placeKnown_ = false;
}

void CellWriter::plain() {
  if (!styleKnown_ || !sameStyle(style_, CellStyle{-1, -1})) {
    out_ += sgr0_;
    style_ = CellStyle{-1, -1};
    styleKnown_ = true;
  }
  setCharset(false);
}

// The remembered state already counts these bytes as sent, so the caller must write all of them,
// in the order taken.
std::string CellWriter::take() {
  std::string taken;
  taken.swap(out_);
  return taken;
}

void CellWriter::setStyle(const CellStyle& style) {
  if (styleKnown_ && sameStyle(style, style_)) return;
  if (ansi_) {
    setStyleAnsi(style);
  } else {
    setStyleByCapabilities(style);
  }
  style_ = style;
  styleKnown_ = true;
}

// The SGR codes that take the terminal from was (fresh: from plain after a reset) to style.
std::string ansiCodes(const CellStyle& style, const CellStyle& was, bool fresh) {
  std::string codes;
  const auto add = [&codes](int code) {
    if (!codes.empty()) codes += ';';
    codes += std::to_string(code);
  };
  if (fresh) add(0);
  if (style.bold != was.bold) add(style.bold ? 1 : 22);
  if (style.underline != was.underline) add(style.underline ? 4 : 24);
  if (style.blink != was.blink) add(style.blink ? 5 : 25);
  if (style.reverse != was.reverse) add(style.reverse ? 7 : 27);
  if (style.foreground != was.foreground) add(foregroundCode(style.foreground));
  if (style.background != was.background) add(backgroundCode(style.background));
  return "\x1b[" + codes + "m";
}

void CellWriter::setStyleAnsi(const CellStyle& style) {
  // A reset and what is set, or only what differs: whichever is shorter.
  const CellStyle plainStyle{-1, -1};
  const std::string fresh = ansiCodes(style, plainStyle, true);
  if (!styleKnown_) {
    out_ += fresh;
    return;
  }
  const std::string changed = ansiCodes(style, style_, false);
  // From bold yellow on blue to the same without bold, "22" beats "0;33;44"; from bold and
  // underlined to plain, "0" beats "22;24". A tie goes to the difference.
  out_ += changed.size() <= fresh.size() ? changed : fresh;
}

// Without the ANSI codes an attribute can only be turned off by turning all off.
void CellWriter::setStyleByCapabilities(const CellStyle& style) {
  const CellStyle was = styleKnown_ ? style_ : CellStyle{-1, -1};
  // Dropping one attribute, or going from a colour back to the default (-1), forces a reset; what
  // should remain is then set again below. From bold and reverse to bold, that is sgr0_ followed
  // by bold_.
  const bool off = !styleKnown_ || (was.bold && !style.bold) || (was.reverse && !style.reverse) ||
                   (was.blink && !style.blink) || (was.underline && !style.underline) ||
                   (was.foreground >= 0 && style.foreground < 0) ||
                   (was.background >= 0 && style.background < 0);
  CellStyle now = was;
  if (off) {
    out_ += sgr0_;
    now = CellStyle{-1, -1};
    // Some terminals leave the alternate characters with the attributes.
    alternate_ = true;
    // With alternate_ just set to true, this call cannot return early, so rmacs_ is sent whatever
    // the set was before.
    setCharset(false);
  }
  if (style.bold && !now.bold) out_ += bold_;
  if (style.reverse && !now.reverse) out_ += reverse_;
  if (style.blink && !now.blink) out_ += blink_;
  if (style.underline && !now.underline) out_ += underline_;
  if (style.foreground >= 0 && style.foreground != now.foreground)
    out_ += withParameters(setaf_, style.foreground);
  if (style.background >= 0 && style.background != now.background)
    out_ += withParameters(setab_, style.background);
}

void CellWriter::setCharset(bool alternate) {
  if (alternate == alternate_) return;
  out_ += alternate ? smacs_ : rmacs_;
  alternate_ = alternate;
}
