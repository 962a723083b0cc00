/*
 * Keeps the land-use entries of a subarea as a packed list in the shared record, slots 1 to
 * landUseCount of three parallel arrays: code, area text and exact value. A commit turns away
 * unusable input first, then looks the field up by page and number and adds, rewrites or removes
 * its entry. The look-up scans just the counted slots, so the count and the arrays have to change
 * together.
 */
#include "curvenumber/land_use_entry.h"

#include "platform/number_text.h"
#include "record/shared_data.h"

namespace {

// The entry of subarea on page in field (first match), 0 when there is none.
int findEntry(int subarea, int page, int field) {
  for (int k = 1; k <= shared.landUseCount[subarea]; ++k)
    if (shared.landUseCode[subarea][k][1] == page && shared.landUseCode[subarea][k][2] == field)
      return k;
  return 0;
}

// Fills the gap with the last entry, so order is not kept: removing slot 2 of 5 moves entry 5 to
// slot 2 and leaves 4.
void removeEntry(int subarea, int k) {
  int16_t& count = shared.landUseCount[subarea];
  if (k != count) {
    shared.landUseCode[subarea][k] = shared.landUseCode[subarea][count];
    shared.landUseArea[subarea][k] = shared.landUseArea[subarea][count];
    shared.landUseExact[subarea][k] = shared.landUseExact[subarea][count];
  }
  shared.landUseCode[subarea][count] = {};
  shared.landUseArea[subarea][count].clear();
  shared.landUseExact[subarea][count] = 0;
  --count;
}

}  // namespace

FieldCheck commitLandUseEntry(int subarea, int page, int field, const std::string& pageCN,
                              const std::string& text) {
  if (pageCN == "**")
    return fieldRefused(" No curve number for this cover/HSG combination" + shared.entryIgnored);
  if (!text.empty() && leadingNumber(text) == 0)
    return fieldRefused(" Cover value of 0 not allowed" + shared.entryIgnored);
  int k = findEntry(subarea, page, field);
  if (k == 0) {
    if (text.empty()) return fieldAccepted();
    if (shared.landUseCount[subarea] >= landUseLimit)
      return fieldRefused(" Maximum of 15 entries per subarea - entry not acceptable ");
    k = ++shared.landUseCount[subarea];
    // Empties the text of the new slot so that the comparison below finds a difference and resets
    // the exact value too.
    shared.landUseArea[subarea][k].clear();
  } else if (text.empty()) {
    removeEntry(subarea, k);
    return fieldAccepted();
  }
  shared.landUseCode[subarea][k] = {0, static_cast<int16_t>(page), static_cast<int16_t>(field),
                                    static_cast<int16_t>(leadingNumber(pageCN))};
  // A text typed anew is its own value; one left as it was keeps the value behind it.
  if (shared.landUseArea[subarea][k] != text) shared.landUseExact[subarea][k] = 0;
  shared.landUseArea[subarea][k] = text;
  return fieldAccepted();
}

std::string landUseAreaText(int subarea, int page, int field) {
  const int k = findEntry(subarea, page, field);
  return k == 0 ? std::string() : shared.landUseArea[subarea][k];
}
