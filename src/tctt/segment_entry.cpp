/*
 * Takes a typed value through check, storage and recomputation. The accept functions return on a
 * refusal before anything is written, while a warning lets the entry go on. Storage comes before
 * recomputation because computeSegmentTime reads its inputs back from the shared record, and the
 * total comes last because it sums the stored segment times. Messages gather in the same order,
 * the check's first.
 */
#include "tctt/segment_entry.h"

#include "platform/number_text.h"
#include "record/shared_data.h"
#include "tctt/segment_time.h"
#include "tctt/tc_totals.h"

namespace {

constexpr std::string_view entryIgnoredSuffix = " - entry ignored ";

SegmentCheck refusal(std::string_view text) {
  return {true, std::string(text) + std::string(entryIgnoredSuffix)};
}

SegmentCheck warning(std::string_view text) { return {false, std::string(text)}; }

// The total a segment belongs to is recomputed after its time changed; a time of 0
// only matters when the total was above 0.
void updateTotal(int s, int k, float time, std::vector<std::string>& messages) {
  // Segments 1 to 6 make up the Tc, 7 to 10 the travel time.
  bool tc = k <= 6;
  float total = tc ? shared.subareaTc[s] : shared.subareaTt[s];
  // A line still being filled in would otherwise rerun the total, and with it the method states,
  // for nothing. A total above 0 has to be redone, since the segment's old time may be part of it.
  if (time == 0 && !(total > 0)) return;
  std::vector<std::string> warnings = tc ? computeTcTotal(s) : computeTtTotal(s);
  messages.insert(messages.end(), warnings.begin(), warnings.end());
}

}  // namespace

SegmentCheck checkRain2yr(std::string_view text) {
  if (leadingNumber(text) > 12) return refusal(" 2yr 24 hour rain is > 12 inches");
  return {};
}

SegmentCheck checkSegmentField(int s, int k, int field, std::string_view text) {
  float value = leadingNumber(text);
  int kind = segmentKind(k);
  if (field == segFieldLength) {
    // 3 - k is the other sheet segment: with 150 stored there, 200 typed here makes 350 and is
    // refused, while 150 makes 300 and passes.
    if (kind == 1 && value + leadingNumber(shared.segLength[3 - k][s]) > 300) {
      return refusal(" Total Sheet Flow length  > 300 feet");
    }
    if (kind == 2 && value > 1000) {
      return warning("1Warning - length value appears long for Shallow Concentrated flow ");
    }
    return {};
  }
  if (field == segFieldSlope) {
    // An emptied slope is let through before the range tests, which judge typed numbers.
    if (text.empty()) return {};
    if (kind == 2 && (value > 0.5f || value < 0.005f)) {
      return warning("1Slope outside Fig 3.1 range of .005 to .5 - velocity extrapolated ");
    }
    if (kind != 2 && value > 1.0f) {
      return warning("1Slope value is higher than would normally be expected ");
    }
    return {};
  }
  if (kind != 3) return {};
  int c = channelSlot(k);
  if (field == segFieldCode && value > 0.2f) {
    return warning("1MANNING's n value is higher than would normally be expected ");
  }
  // The typed value is paired with its stored partner, and the ratio is formed only when both are
  // above 0, which rules out a division by zero. Area 10 with Wp 50 gives 0.2 and a warning.
  if (field == segFieldArea || field == segFieldWp) {
    float area = field == segFieldArea ? value : leadingNumber(shared.chanArea[c][s]);
    float wp = field == segFieldWp ? value : leadingNumber(shared.chanWp[c][s]);
    if (area > 0 && wp > 0 && (area / wp < 0.25f || area / wp > 20)) {
      return warning("1Area and Wp relationship is outside what is normal ");
    }
  }
  return {};
}

SegmentEntryResult acceptRain2yr(int s, std::string_view text) {
  SegmentEntryResult result;
  SegmentCheck check = checkRain2yr(text);
  if (!check.message.empty()) result.messages.push_back(check.message);
  if (check.refused) {
    result.refused = true;
    return result;
  }
  shared.rain2yr[s] = std::string(text);
  // Only whether this sum is 0 matters to updateTotal; the total itself is summed anew from the
  // record.
  float time = 0;
  for (int k = 1; k <= 2; ++k) {
    if (text.empty()) {
      shared.segTime[k][s] = 0;
    } else {
      time += computeSegmentTime(s, k);
    }
  }
  updateTotal(s, 1, time, result.messages);
  return result;
}

SegmentEntryResult acceptSegmentField(int s, int k, int field, std::string_view text) {
  SegmentEntryResult result;
  SegmentCheck check = checkSegmentField(s, k, field, text);
  if (!check.message.empty()) result.messages.push_back(check.message);
  if (check.refused) {
    result.refused = true;
    return result;
  }
  // 0 for sheet and shallow segments, for which channel values are then neither stored nor
  // cleared.
  int c = channelSlot(k);
  std::string value(text);
  switch (field) {
    case segFieldLength:
      shared.segLength[k][s] = value;
      break;
    case segFieldSlope:
      shared.segSlope[k][s] = value;
      break;
    case segFieldCode:
      shared.segCode[k][s] = value;
      break;
    case segFieldArea:
      if (c > 0) shared.chanArea[c][s] = value;
      break;
    case segFieldWp:
      if (c > 0) shared.chanWp[c][s] = value;
      break;
    case segFieldVelocity:
      if (c > 0) shared.chanVelocity[c][s] = value;
      break;
    default:
      break;
  }
  // A channel line keeps only the inputs of one way of computing its velocity.
  if (c > 0 && field == segFieldVelocity) {
    shared.segSlope[k][s].clear();
    shared.segCode[k][s].clear();
    shared.chanArea[c][s].clear();
    shared.chanWp[c][s].clear();
    result.channelInputsCleared = true;
  } else if (c > 0 && field >= segFieldSlope && field <= segFieldWp) {
    // channelFlowTime prefers a velocity above 0, so an old one left here would hide the newly
    // typed slope, n, area or Wp.
    shared.chanVelocity[c][s].clear();
    result.velocityCleared = true;
  }
  float time = computeSegmentTime(s, k);
  updateTotal(s, k, time, result.messages);
  return result;
}
