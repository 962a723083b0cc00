/*
 * Plays a session without a terminal: keys come from a callable, and time is a count of seconds
 * that moves only when the program idles or sounds a tone. Each key read also passes on the
 * screen, to the observer if one is set, else to the snapshot list.
 */
#include "platform/headless_backend.h"

#include <cmath>

#include "platform/console.h"

namespace {

constexpr double ticksPerSecond = 18.2;

bool leapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysIn(int month, int year) {
  static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && leapYear(year) ? 29 : days[month - 1];
}

}  // namespace

HeadlessBackend::HeadlessBackend(std::vector<int> keys)
    : source_([keys = std::move(keys), next = size_t{0}](int& key) mutable {
        if (next >= keys.size()) return false;
        key = keys[next++];
        return true;
      }) {}

HeadlessBackend::HeadlessBackend(KeySource source) : source_(std::move(source)) {}

void HeadlessBackend::present(const ScreenBuffer&) { ++presents_; }

int HeadlessBackend::readKey(int) {
  int key = 0;
  // Asked before anything is counted or recorded, so a read past the last key leaves the counter
  // and snapshots unchanged.
  if (!source_(key)) throw ScriptEnded{};
  ++keysRead_;
  if (observer_) {
    observer_(consoleBuffer(), key);
  } else {
    snapshots_.push_back(consoleBuffer());
    handedOut_.push_back(key);
  }
  return key;
}

void HeadlessBackend::discardTypeahead() {}

int HeadlessBackend::shiftState() { return shiftBits_; }

void HeadlessBackend::tone(int hz, double ticks) {
  ++toneCount_;
  if (!observer_) tones_.push_back({hz, ticks});
  if (ticks > 0) elapsed_ += ticks / ticksPerSecond;
}

ClockTime HeadlessBackend::now() {
  return addSeconds(headlessStartTime, static_cast<long>(std::floor(elapsed_)));
}

void HeadlessBackend::idle() { elapsed_ += 1.0 / ticksPerSecond; }

ClockTime addSeconds(const ClockTime& start, long seconds) {
  ClockTime t = start;
  long total = t.second + seconds;
  t.second = static_cast<int>(total % 60);
  total = t.minute + total / 60;
  t.minute = static_cast<int>(total % 60);
  total = t.hour + total / 60;
  t.hour = static_cast<int>(total % 24);
  // Whole days left after the hours are stepped one at a time, because month lengths differ.
  // Adding 50400 s to 15 June 10:00:00 makes hour 24, which becomes hour 0 and one day: 16 June
  // 00:00:00.
  for (long days = total / 24; days > 0; --days) {
    if (++t.day > daysIn(t.month, t.year)) {
      t.day = 1;
      if (++t.month > 12) {
        t.month = 1;
        ++t.year;
      }
    }
  }
  return t;
}
