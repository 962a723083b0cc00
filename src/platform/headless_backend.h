#pragma once

#include <functional>
#include <vector>

#include "platform/backend.h"

// A backend without a terminal, for tests and `--headless`: keys come from a
// script, time from a fake clock, and the screen is kept as snapshots.

/// Where the fake clock starts: 15 June 1994, 10:00:00 (a date the Date field accepts).
constexpr ClockTime headlessStartTime{1994, 6, 15, 10, 0, 0};

/// One tone asked of the speaker.
struct ToneRecord {
  int hz = 0;
  double ticks = 0;
};

/// Gives the next key of a session (a code of platform/keys.h); false when there is none left.
using KeySource = std::function<bool(int& key)>;

class HeadlessBackend : public Backend {
 public:
  /// A session that will read keys in this order.
  explicit HeadlessBackend(std::vector<int> keys);
  /// A session that takes each key from source only when the program reads it.
  explicit HeadlessBackend(KeySource source);

  /// Counts the call; nothing is shown.
  void present(const ScreenBuffer& screen) override;
  /// Snapshots consoleBuffer() (or shows it to the key observer) and returns the next key at
  /// once, whatever timeoutMs; throws ScriptEnded (without a snapshot) when the script has no
  /// key left.
  int readKey(int timeoutMs) override;
  /// No-op: a script's keys are never typed ahead.
  void discardTypeahead() override;
  int shiftState() override;
  /// Records the tone and moves the clock on by its length.
  void tone(int hz, double ticks) override;
  /// headlessStartTime plus the fake time elapsed, to the second.
  ClockTime now() override;
  /// Moves the fake clock on by one timer tick (1/18.2 s).
  void idle() override;

  /// Hands the screen at each key read, with that key, to observer instead of keeping it
  /// in snapshots(), and keeps no tones: a long session then needs no memory per key.
  void setKeyObserver(std::function<void(const ScreenBuffer& screen, int key)> observer) {
    observer_ = std::move(observer);
  }
  /// Sets what shiftState() returns (shiftNumLock | shiftCapsLock), 0 at the start.
  void setShiftState(int bits) { shiftBits_ = bits; }
  /// Screens as they stood at each key read; snapshots()[i] preceded key i + 1.
  const std::vector<ScreenBuffer>& snapshots() const { return snapshots_; }
  /// Number of keys handed out so far.
  int keysRead() const { return keysRead_; }
  /// The keys handed out, in order (none kept in a session with a key observer).
  const std::vector<int>& keysHandedOut() const { return handedOut_; }
  /// The tones asked for (none kept in a session with a key observer).
  const std::vector<ToneRecord>& tones() const { return tones_; }
  long toneCount() const { return toneCount_; }
  int presentCount() const { return presents_; }
  /// Fake time elapsed since headlessStartTime, in seconds.
  double elapsedSeconds() const { return elapsed_; }

 private:
  KeySource source_;
  int keysRead_ = 0;
  std::vector<int> handedOut_;
  std::vector<ScreenBuffer> snapshots_;
  std::function<void(const ScreenBuffer&, int)> observer_;
  std::vector<ToneRecord> tones_;
  long toneCount_ = 0;
  int shiftBits_ = 0;
  int presents_ = 0;
  double elapsed_ = 0;
};

/// Adds seconds (>= 0) to a clock reading, carrying into minutes, hours and the calendar.
ClockTime addSeconds(const ClockTime& start, long seconds);
