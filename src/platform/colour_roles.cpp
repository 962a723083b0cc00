/*
 * Holds the current colour roles and a counter that setColourRoles raises by one.
 */
#include "platform/colour_roles.h"

namespace {

ColourRoles current;
int version = 0;

}  // namespace

const ColourRoles& colourRoles() { return current; }

void setColourRoles(const ColourRoles& roles) {
  current = roles;
  ++version;
}

int colourRolesVersion() { return version; }
