#include "platform/terminal/cell_style.h"

namespace {

constexpr int pcToTerminal[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// Rough brightness of the PC colours 0-7 (bright foregrounds add 4), used to
// decide whether a cell reads as dark-on-light in monochrome.
constexpr int pcBrightness[8] = {0, 1, 4, 5, 2, 3, 3, 6};

}  // namespace

int terminalColor(int pcColor) { return pcToTerminal[pcColor & 7] + (pcColor & 8); }

CellStyle cellStyle(uint8_t attribute, int colorCount, bool monochrome, const ColourScheme* roles) {
  const int foreground = attribute & 0x0F;
  const int background = (attribute >> 4) & 7;
  const bool bright = foreground >= 8;
  CellStyle style;
  style.blink = (attribute & 0x80) != 0;
  style.underline = style.blink;
  if (monochrome || colorCount < 8) {
    style.foreground = -1;
    style.background = -1;
    if (roles != nullptr) {
      // Blinking or not, a cell in the colours of a role shows as that role.
      const auto is = [&](ColourRole role) {
        return (attribute & 0x7F) == (roleAttribute(*roles, role) & 0x7F);
      };
      if (is(ColourRole::normal)) return style;
      if (is(ColourRole::highlight)) {
        style.reverse = true;
        return style;
      }
      if (is(ColourRole::key)) {
        style.bold = true;
        return style;
      }
      if (is(ColourRole::message)) {
        style.bold = true;
        style.reverse = true;
        return style;
      }
    }
    style.bold = bright;
    const int foregroundLight = pcBrightness[foreground & 7] + (bright ? 4 : 0);
    style.reverse = pcBrightness[background] > foregroundLight;
    return style;
  }
  style.background = pcToTerminal[background];
  if (colorCount >= 16) {
    style.foreground = terminalColor(foreground);
  } else {
    style.foreground = pcToTerminal[foreground & 7];
    style.bold = bright;
  }
  return style;
}
