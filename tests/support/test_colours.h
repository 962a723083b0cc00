#pragma once

// Colours for the screen tests, each role apart so that a wrong one shows:
// normal 7 on 0, highlight 14, keys 12, messages 15 on 1.
namespace testColours {
constexpr int normalFg = 7, background = 0, highlightFg = 14, keyFg = 12, messageFg = 15,
              messageBg = 1;
}  // namespace testColours

/// Sets the shared record's six colour settings to the test colours.
void useTestColours();
/// Sets the shared record's method titles (items 1-6) and version text as start-up does.
void useMethodTitles();
