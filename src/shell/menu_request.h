#pragma once

// What the main menu or the method assistant asks the program to do next; the
// menu entry point acts on it, so no procedure runs nested inside another screen.
struct MenuRequest {
  enum Kind {
    none,          // nothing: back to the menu entry point
    stayInMenu,    // the menu loop goes on with the menu as it stands
    runItem,       // run menu item `item`
    reinitialize,  // discard all data
  };
  Kind kind = none;
  int item = 0;
};
