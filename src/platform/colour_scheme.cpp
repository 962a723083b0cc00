#include "platform/colour_scheme.h"

namespace {

ColourScheme current;
int version = 0;

}  // namespace

const ColourScheme& colourScheme() { return current; }

void setColourScheme(const ColourScheme& scheme) {
  current = scheme;
  ++version;
}

int colourSchemeVersion() { return version; }
