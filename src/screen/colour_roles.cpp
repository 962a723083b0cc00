#include "screen/colour_roles.h"

#include "platform/console.h"
#include "record/shared_data.h"

namespace {

constexpr int blink = 16;

}  // namespace

void setColour(ColourRole role) {
  switch (role) {
    case ColourRole::normal:
      consoleColor(shared.colorNormalFg, shared.colorBg);
      return;
    case ColourRole::highlight:
      consoleColor(shared.colorHighlightFg, shared.colorBg);
      return;
    case ColourRole::key:
      consoleColor(shared.colorKeyFg, shared.colorBg);
      return;
    case ColourRole::message:
      consoleColor(shared.colorMessageFg, shared.colorMessageBg);
      return;
    case ColourRole::keyOnMessage:
      consoleColor(shared.colorKeyFg, shared.colorMessageBg);
      return;
    case ColourRole::blinkingNormal:
      consoleColor(shared.colorNormalFg + blink, shared.colorBg);
      return;
    case ColourRole::blinkingHighlight:
      consoleColor(shared.colorHighlightFg + blink, shared.colorBg);
      return;
    case ColourRole::insertCursor:
      consoleColor(shared.colorBg + blink, shared.colorMessageBg);
      return;
  }
}
