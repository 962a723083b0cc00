#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/console.h"
#include "platform/headless_backend.h"
#include "platform/key_script.h"
#include "platform/screen_text.h"
#include "record/shared_data.h"
#include "support/headless_session.h"
#include "support/test_colours.h"

// A headless session over a key script with the shared record holding the test
// colours (support/test_colours.h), a beep of 440 Hz
// and the texts the screens use, on a screen cleared in the normal colour.
struct ScreenSession {
  HeadlessBackend* keys = nullptr;

  explicit ScreenSession(std::string_view script) : ScreenSession(parsed(script)) {}

  explicit ScreenSession(std::vector<int> codes) {
    auto backend = std::make_unique<HeadlessBackend>(codes);
    keys = backend.get();
    setBackend(std::move(backend));
    shared = SharedProjectData{};
    useTestColours();
    shared.soundSetting = 440;
    shared.padChar = static_cast<char>(250);
    shared.entryIgnored = " - entry ignored ";
    shared.currentSubarea = 1;
    consoleColor(7, 1);
    consoleClear();
  }
  ~ScreenSession() { setBackend(nullptr); }

  static std::vector<int> parsed(std::string_view script) {
    std::vector<int> codes;
    std::string error;
    EXPECT_TRUE(parseKeyScript(script, codes, error)) << error;
    return codes;
  }

  /// Row 1-25 of the screen as it stands, columns first..last.
  static std::string row(int r, int first = 1, int last = 80) {
    return screenTextAt(r, first, last - first + 1);
  }
  /// Number of beeps (tones) so far.
  int beeps() const { return static_cast<int>(keys->tones().size()); }
};
