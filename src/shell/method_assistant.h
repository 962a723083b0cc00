#pragma once

#include "shell/menu_request.h"

// Main-menu item 1: up to three yes/no questions about the watershed that
// name the procedure to use, which the user can then start.

/// Asks the questions on its own screen. Returns no request on Esc, on an empty
/// answer or when no method applies (after 4 seconds); otherwise a key other than
/// Esc asks to run menu item 4 (GRAPHIC) or 5 (TABULAR), as the menu's Enter does.
MenuRequest runMethodAssistant();
