/*
 * Maps colour roles to the numbers of a scheme and keeps the current scheme. setColourScheme also
 * raises a counter, even for equal colours, so comparing counters reveals a call.
 */
#include "platform/colour_scheme.h"

#include "platform/console.h"

namespace {

// Added to a foreground 0-15 to make it blink: bright white 15 becomes 31.
constexpr int blink = 16;

ColourScheme current;
int version = 0;

}  // namespace

ColourPair roleColours(const ColourScheme& s, ColourRole role) {
  switch (role) {
    case ColourRole::normal:
      return {s.normalFg, s.background};
    case ColourRole::highlight:
      return {s.highlightFg, s.background};
    case ColourRole::key:
      return {s.keyFg, s.background};
    case ColourRole::message:
      return {s.messageFg, s.messageBg};
    case ColourRole::keyOnMessage:
      return {s.keyFg, s.messageBg};
    case ColourRole::blinkingNormal:
      return {s.normalFg + blink, s.background};
    case ColourRole::blinkingHighlight:
      return {s.highlightFg + blink, s.background};
    case ColourRole::insertCursor:
      // The background colour serves as foreground here; the defaults give 16 on 7.
      return {s.background + blink, s.messageBg};
  }
  // Reached for a value outside the enumeration; gives ColourPair's defaults, 7 on 0.
  return {};
}

uint8_t roleAttribute(const ColourScheme& scheme, ColourRole role) {
  const ColourPair pair = roleColours(scheme, role);
  return textAttribute(pair.foreground, pair.background);
}

const ColourScheme& colourScheme() { return current; }

void setColourScheme(const ColourScheme& scheme) {
  current = scheme;
  ++version;
}

int colourSchemeVersion() { return version; }
