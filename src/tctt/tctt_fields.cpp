/*
 * Connects numbered screen fields with the shared record. A field number is resolved to a segment
 * and a place in its line, the entry goes to the accept functions, and the texts of the whole line
 * are then read back, so screen and record agree after an entry that cleared other inputs. The
 * outcome is reduced to one of accepted, warned or refused; a refused entry leaves the texts
 * unchanged.
 */
#include "tctt/tctt_fields.h"

#include "platform/one_based.h"
#include "record/shared_data.h"
#include "screen/messages.h"
#include "tctt/segment_entry.h"
#include "tctt/segment_time.h"
#include "tctt/tc_totals.h"

namespace {

// Index 0 is unused. Sheet and shallow segments take three fields and channels six, so the numbers
// run on without a gap except for park field 43.
constexpr Array1<int, 10> firstFields = {0, 19, 22, 25, 28, 31, 37, 44, 47, 50, 56};

// The value at place 1..6 of segment k as the record holds it.
std::string storedValue(int s, int k, int place) {
  // 0 unless k is a channel; callers keep place within placesOf(k), so the channel arrays are read
  // for channels only.
  const int c = channelSlot(k);
  switch (place) {
    case segFieldLength:
      return shared.segLength[k][s];
    case segFieldSlope:
      return shared.segSlope[k][s];
    case segFieldCode:
      return shared.segCode[k][s];
    case segFieldArea:
      return shared.chanArea[c][s];
    case segFieldWp:
      return shared.chanWp[c][s];
    default:
      return shared.chanVelocity[c][s];
  }
}

int placesOf(int k) { return segmentKind(k) == 3 ? 6 : 3; }

FieldCheck checkName(int field, const std::string& text, std::vector<std::string>& texts) {
  const int slot = field - firstNameField + 1;
  // Set before the name is checked, so a refused name also makes its subarea the current one;
  // field 9 is slot 3.
  shared.currentSubarea = static_cast<int16_t>(slot);
  if (!text.empty() && subareaNameInUse(text, slot))
    return fieldRefused(" Subarea name has already been used" + shared.entryIgnored);
  shared.subareaName[slot] = text;
  texts[field] = text;
  return fieldAccepted();
}

// The messages of an accepted entry follow each other on the message line; the
// last one is what stays.
FieldCheck outcomeOf(const SegmentEntryResult& result) {
  // A refused result holds its check's message, so front() has one to read.
  if (result.refused) return fieldRefused(result.messages.front());
  if (result.messages.empty()) return fieldAccepted();
  return fieldWarning(result.messages.back());
}

}  // namespace

int segmentFirstField(int k) { return k >= 1 && k <= 10 ? firstFields[k] : 0; }

int segmentOfField(int field) {
  if (field < firstFields[1] || field >= ttParkField || field == tcParkField) return 0;
  const int first = field < firstTtField ? 1 : 7;
  const int last = field < firstTtField ? 6 : 10;
  // The last segment starting at or before the field wins: 33 lies between 31 and 37, hence
  // segment 5, and its place is 33 - 31 + 1 = 3.
  int segment = first;
  for (int k = first; k <= last; ++k)
    if (firstFields[k] <= field) segment = k;
  return segment;
}

int segmentField(int k, int place) { return segmentFirstField(k) + place - 1; }

void loadSegmentTexts(int s, std::vector<std::string>& texts) {
  texts[rainField] = shared.rain2yr[s];
  for (int k = 1; k <= 10; ++k)
    for (int place = 1; place <= placesOf(k); ++place)
      texts[segmentField(k, place)] = storedValue(s, k, place);
}

FieldCheck checkTcTtField(int s, int field, const std::string& text,
                          std::vector<std::string>& texts) {
  if (field >= firstNameField && field <= lastNameField) return checkName(field, text, texts);
  if (field == rainField) {
    const SegmentEntryResult result = acceptRain2yr(s, text);
    if (!result.refused) texts[field] = text;
    return outcomeOf(result);
  }
  const int k = segmentOfField(field);
  if (k == 0) return fieldAccepted();
  const int place = field - segmentFirstField(k) + 1;
  const SegmentEntryResult result = acceptSegmentField(s, k, place, text);
  if (result.refused) return outcomeOf(result);
  // What the entry cleared in the record is cleared on the screen.
  for (int p = 1; p <= placesOf(k); ++p) texts[segmentField(k, p)] = storedValue(s, k, p);
  return outcomeOf(result);
}

void recomputeSheetFlowAfterCountyChange() {
  bool twoYear = false;
  for (int i = 1; i <= 13; i += 2)
    if (shared.countyRain[i] == 2.0f) twoYear = true;
  if (!twoYear) return;
  for (int s = 1; s <= 10; ++s) {
    bool recomputed = false;
    for (int k = 1; k <= 2; ++k) {
      // A time of 0 is left alone, so only segments that already had a time are refreshed.
      if (shared.segTime[k][s] == 0) continue;
      computeSegmentTime(s, k);
      recomputed = true;
    }
    if (!recomputed) continue;
    float times[6];
    for (int k = 1; k <= 6; ++k) times[k - 1] = shared.segTime[k][s];
    // computeTcTotal also rewrites the mark and sets a method state above 0 to 1, so it runs only
    // when the Tc differs. The comparison can be exact because computeTcTotal stores the result of
    // the same rounding.
    if (roundedTotal(times, 6) != shared.subareaTc[s]) computeTcTotal(s);
  }
}
