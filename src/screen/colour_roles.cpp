/*
 * Reads the record's colours anew at each call, so a changed setting shows from the next drawing
 * on, and passes them to the role mapping.
 */
#include "screen/colour_roles.h"

#include "platform/console.h"
#include "record/shared_data.h"

ColourScheme configuredColours() {
  return {shared.colorNormalFg, shared.colorBg,        shared.colorHighlightFg,
          shared.colorKeyFg,    shared.colorMessageFg, shared.colorMessageBg};
}

uint8_t colourAttribute(ColourRole role) { return roleAttribute(configuredColours(), role); }

void setColour(ColourRole role) {
  const ColourPair pair = roleColours(configuredColours(), role);
  consoleColor(pair.foreground, pair.background);
}
