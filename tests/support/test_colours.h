#pragma once

// Colours for every screen test, each role apart so that a wrong one shows:
// normal 7 on 1, highlight 15, keys 14, messages 4 on 7.
namespace testColours {
constexpr int normalFg = 7, background = 1, highlightFg = 15, keyFg = 14, messageFg = 4,
              messageBg = 7;
/// The colour record of a configuration file that sets them.
inline constexpr const char* configRecord = "Color Scheme                 7 1 15 14 4 7\r\n";
}  // namespace testColours

/// Sets the shared record's six colour settings to the test colours.
void useTestColours();
/// Sets the shared record's method titles (items 1-6) and version text as start-up does.
void useMethodTitles();
