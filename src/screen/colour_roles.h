#pragma once

#include <cstdint>

#include "platform/colour_scheme.h"

// The colour roles over the colours the record holds, as every screen uses them.

/// The record's six colours as a scheme.
ColourScheme configuredColours();
/// The PC text attribute of role in the record's colours.
uint8_t colourAttribute(ColourRole role);
/// Sets the console colour of role from the configured colours.
void setColour(ColourRole role);
/// The normal role, which every screen returns to.
inline void setNormalColor() { setColour(ColourRole::normal); }
