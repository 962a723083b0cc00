#pragma once

#include <string>
#include <string_view>
#include <vector>

// Typed values of the Tc and Tt screens: the checks that refuse or warn, the
// storing of the text, the inputs a change clears and the recomputation.

/// Place of a value in its segment's line.
enum SegmentField {
  segFieldLength = 1,
  segFieldSlope = 2,
  segFieldCode = 3,  // surface code, or Manning's n on a channel line
  segFieldArea = 4,
  segFieldWp = 5,
  segFieldVelocity = 6,
};

/// Result of a check: refused (nothing may be stored) or not, and the message to show
/// ("" for none; a warning begins with "1").
struct SegmentCheck {
  bool refused = false;
  std::string message;
};

/// Check of a typed 2-year 24-hour rainfall (inches): above 12 is refused.
SegmentCheck checkRain2yr(std::string_view text);
/// Check of a typed value at `field` of segment k of subarea s against the limits of
/// its kind; reads the other sheet length and the channel's area or Wp from `shared`.
SegmentCheck checkSegmentField(int s, int k, int field, std::string_view text);

/// What accepting a typed value did.
struct SegmentEntryResult {
  bool refused = false;
  std::vector<std::string> messages;  // the check's message, then the totals' warnings
  bool velocityCleared = false;       // the channel's velocity text was emptied
  bool channelInputsCleared = false;  // the channel's slope, n, area and Wp were emptied
};

/// Checks and stores the 2-year rainfall text of subarea s; a non-empty text recomputes
/// both sheet segments, an empty one sets their times to 0; then the Tc total.
SegmentEntryResult acceptRain2yr(int s, std::string_view text);
/// Checks and stores a value of segment k of subarea s, clears the inputs of the other
/// way of computing a channel (velocity typed, or slope, n, area or Wp typed),
/// recomputes the segment and then its total (a time of 0 only when the total was above 0).
SegmentEntryResult acceptSegmentField(int s, int k, int field, std::string_view text);
