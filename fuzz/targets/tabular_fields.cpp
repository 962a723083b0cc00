// Tabular field entries: each line is one entry, its first byte choosing the field (7..81),
// the rest the text typed. After every entry, accepted or refused, the subarea data keep
// the limits the checks stand for.
#include "tabular/tabular_fields.h"

#include <string>
#include <vector>

#include "fuzz_support.h"
#include "fuzz_targets.h"
#include "platform/blank_trim.h"
#include "platform/text_case.h"
#include "record/shared_data.h"

namespace {

// Looks at the shared record alone, with rows counted from 1, so it holds whichever field was
// entered last.
void checkLimits() {
  for (int k = 1; k <= subareaRowCount; ++k) {
    const int16_t cn = shared.tabCN[k];
    fuzzCheck(cn == 0 || (cn >= 40 && cn <= 98), "a curve number outside 40 to 98");
    fuzzCheck(shared.tabTc[k] >= 0 && shared.tabTc[k] <= 2, "a Tc outside 0 to 2 hours");
    // A travel time is compared only once the row has a Tc, as entries come in an arbitrary order.
    fuzzCheck(shared.tabTc[k] == 0 || shared.tabTt[k] <= shared.tabTc[k],
              "a travel time above its Tc");
    fuzzCheck(shared.tabRain[k] <= 26, "a subarea rain above 26 inches");
    for (int j = 1; j <= subareaRowCount; ++j) {
      if (j == k) continue;
      const float a = shared.tabArea[k];
      const float b = shared.tabArea[j];
      // An area of 0 is left out of the comparison. Areas of 1 and 5 pass, 1 and 6 fail.
      fuzzCheck(a == 0 || b == 0 || (a <= 5 * b && b <= 5 * a), "areas apart by more than 5");
      // Letter case does not tell names apart: "East" and "EAST" clash. Empty names may repeat.
      fuzzCheck(shared.subareaName[k].empty() ||
                    upperCased(shared.subareaName[k]) != upperCased(shared.subareaName[j]),
                "two subareas of one name");
    }
  }
  fuzzCheck(shared.tabRain24 <= 26, "a watershed rain above 26 inches");
  fuzzCheck(shared.tabInterpolate >= 0 && shared.tabInterpolate <= 2, "an unknown answer");
}

}  // namespace

// The shared record, the table and the texts last for the whole run, so each entry is checked
// against what the earlier ones left behind.
void fuzzTabularFields(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  shared = SharedProjectData{};
  shared.entryIgnored = " - entry ignored ";
  freshFuzzDrive();
  HydrographTable table;
  std::vector<std::string> texts(tabularFieldCount + 1);
  // An empty line ends the run even when more input follows, so line[0] below is there to read.
  for (std::string_view line = input.line(); !line.empty(); line = input.line()) {
    // Without the cast, a byte above 127 could be negative where char is signed and give a field
    // below rainTypeField.
    const int field =
        rainTypeField + static_cast<uint8_t>(line[0]) % (subareaParkField - rainTypeField);
    std::string text = trimmedBlanks(line.substr(1));
    // Copied before the check, which is handed the texts themselves, so that a change made during
    // a refusal shows.
    const std::string before = texts[static_cast<std::size_t>(field)];
    const FieldCheck check = checkTabularField(table, field, text, texts);
    fuzzCheck(check.verdict != FieldCheck::refused || !check.message.empty(),
              "a refusal without a reason");
    fuzzCheck(
        check.verdict != FieldCheck::refused || texts[static_cast<std::size_t>(field)] == before,
        "a refusal changed the field's text");
    // Stored here so that later checks see the accepted text; a refused entry leaves the earlier
    // one standing.
    if (check.verdict != FieldCheck::refused) texts[static_cast<std::size_t>(field)] = text;
    checkLimits();
  }
  closeHydrographTable(table);
}
