#include "screen/messages.h"

#include "platform/backend.h"
#include "platform/console.h"
#include "record/shared_data.h"
#include "screen/colour_roles.h"

namespace {

constexpr int messageRow = 24;
constexpr int messageColumn = 2;
constexpr int messageWidth = 70;  // columns 2-71; the NUM/CAPS indicator follows

}  // namespace

void showMessage(const std::string& text) {
  shared.message = text;
  std::string shown = text;
  if (!shown.empty() && shown[0] == '1') {
    shown[0] = ' ';
  } else if (!shown.empty() && shown[0] == ' ') {
    beep();
  }
  consoleLocate(messageRow, messageColumn);
  consolePrint(std::string(messageWidth, ' '));
  // A message longer than the line ran on in its colour over the indicator's cells: that
  // goes too (a lit indicator as well, which the next key poll draws again).
  const uint8_t overrun = colourAttribute(ColourRole::message);
  for (int column = messageColumn + messageWidth;
       column <= screenColumns && consoleAttributeAt(messageRow, column) == overrun; ++column)
    consolePrintAt(messageRow, column, " ");
  if (!shown.empty() && shown[0] == ' ') {
    consoleLocate(messageRow, messageColumn);
    setColour(ColourRole::message);
    consolePrint(shown);
    setColour(ColourRole::normal);
  }
  shared.message.clear();
}

std::string messageText(int code) {
  const std::string& name = shared.message;
  switch (code) {
    case 1:
      return " Please run a " + name + " method compute before printing ";
    case 2:
      return " No data has been entered - print aborted ";
    case 3:
      return " New data entered since last compute. Please compute before printing. ";
    case 4:
      return "1Press PgDn to proceed to next input screen ";
    case 5:
      return "1Last input screen, press a cursor/page/function key to continue ";
    case 6:
      return " Press (Y) to " + name + ", any other key cancels request ";
    case 7:
      return " Press (Y) to print " + name + ", any other key skips it ";
    case 8:
      return " Invalid insert, field full or cursor in last position" + shared.entryIgnored;
    case 10:
      return "1PLEASE WAIT WHILE " + name + " IS INITIALIZED ";
    case 20:
      return name + " - compute aborted ";
    case 21:
      return " Invalid response, press ESC, 1-6, F1-F6, \x18\x19, or \x11\xC4\xD9"
             "ENTER ";
    default:
      // Callers pass the scan code of F7..F10 (65..68) for keys without a function.
      return " Function key F" + std::to_string(code - 58) + " is not currently defined ";
  }
}

void buildMessage(int code) {
  const std::string text = messageText(code);
  if (!text.empty()) showMessage(text);
}

void beep() { backend().tone(shared.soundSetting, 0.7); }
