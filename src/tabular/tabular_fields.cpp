/*
 * Connects the tabular input fields with the shared record in both directions. checkTabularField
 * takes a typed text, finds its checker by field number and stores an accepted value in the
 * record; fillTabularTexts goes the other way and rebuilds the texts from the record. The
 * frequency and rain checks also rewrite the texts of other fields, so the caller's texts can
 * change beyond the field being checked. The table builder expands one described subarea row into
 * ten, and its order must match the field numbers used everywhere else here.
 */
#include "tabular/tabular_fields.h"

#include <optional>

#include "platform/errors.h"
#include "platform/number_text.h"
#include "platform/text_case.h"
#include "record/computed_marks.h"
#include "record/county_rainfall.h"
#include "record/shared_data.h"
#include "screen/field_editor.h"

namespace {

constexpr int textRowCount = 19;
// Text rows 1 to 18 are fields 1 to 11 plus the seven fields of subarea row 1; row 19 describes
// the park field.
constexpr int firstRowFieldCount = 18;
constexpr float maxRain = 26;
constexpr float maxTc = 2;

// Marker position of a subarea value: area 4k-3, CN 4k-2, Tc 4k-1, travel time 4k.
int markPosition(int k, SubareaColumn column) {
  // Subarea 3 uses positions 9 to 12. Name, downstream and rain have no marker, and their 0 tells
  // checkTabularField to leave the marks alone.
  switch (column) {
    case SubareaColumn::area:
      return 4 * k - 3;
    case SubareaColumn::curveNumber:
      return 4 * k - 2;
    case SubareaColumn::tc:
      return 4 * k - 1;
    case SubareaColumn::travelTime:
      return 4 * k;
    default:
      return 0;
  }
}

std::string cutText(std::string text, const FieldTable& fields, int field) {
  // Zero stands for a value not entered, so it shows as an empty field.
  if (text == "0") return "";
  return text.substr(0, static_cast<std::size_t>(fields.fields[field].length));
}

// The rain of every subarea, and the text of its field, from the watershed's 24-hour rain.
void spreadRain(float rain, const std::string& text, std::vector<std::string>& texts) {
  // All ten rows are overwritten, unnamed ones included, and a rain typed for a single subarea is
  // lost.
  for (int k = 1; k <= subareaRowCount; ++k) {
    shared.tabRain[k] = rain;
    texts[subareaField(k, SubareaColumn::rain)] = text;
  }
}

std::string rainExceeded() {
  return " 24-Hour Rainfall exceeds maximum of 26 inches" + shared.entryIgnored;
}

FieldCheck checkRainType(HydrographTable& table, std::string& text) {
  const std::string upper = upperCased(text);
  if (!upper.empty()) {
    const int status = openHydrographTable(table, upper, 0);
    if (status != errNone) return fieldRefused(hydrographTableFailure(upper, status));
  }
  // Reached with a type whose table has opened, or with an empty text, which clears the type
  // without opening a table.
  shared.tabRainType = upper;
  text = upper;
  return fieldAccepted();
}

FieldCheck checkFrequency(const std::string& text, std::vector<std::string>& texts) {
  if (text.empty()) {
    shared.tabFrequency.clear();
    return fieldAccepted();
  }
  const float years = leadingNumber(text);
  if (years < 1 || years > 100)
    return fieldRefused(" Frequency is outside 1 to 100 year range" + shared.entryIgnored);
  shared.tabFrequency = text;
  // The county's rainfall of the same return period is the default of every subarea.
  if (const std::optional<float> rain = countyRainfall(years)) {
    // The field holds four characters: a text of 5.125 shows as 5.12, while the record keeps the
    // full value.
    const std::string rainText = numberText(*rain).substr(0, 4);
    shared.tabRain24 = *rain;
    texts[rain24Field] = rainText;
    spreadRain(*rain, rainText, texts);
  }
  return fieldAccepted();
}

FieldCheck checkRain24(const std::string& text, std::vector<std::string>& texts) {
  if (text.empty()) {
    // Clearing the watershed's rain leaves the rain of the subareas as it is.
    shared.tabRain24 = 0;
    return fieldAccepted();
  }
  const float rain = leadingNumber(text);
  if (rain > maxRain) {
    shared.tabRain24 = 0;
    return fieldRefused(rainExceeded());
  }
  shared.tabRain24 = rain;
  spreadRain(rain, text, texts);
  return fieldAccepted();
}

FieldCheck checkInterpolate(std::string& text) {
  const std::string answer = upperCased(text);
  if (answer.empty()) {
    // The codes are 0 for no answer, 1 for Y and 2 for N; fillTabularTexts reads the same ones
    // back.
    shared.tabInterpolate = 0;
  } else if (answer == "Y" || answer == "N") {
    shared.tabInterpolate = answer == "Y" ? 1 : 2;
  } else {
    return fieldRefused(" Interpolation question requires 'Y' or 'N'" + shared.entryIgnored);
  }
  text = answer;
  return fieldAccepted();
}

FieldCheck checkName(int k, const std::string& text) {
  const std::string wanted = upperCased(text);
  // Names are compared without regard to case, and row k is skipped so that a name can be entered
  // again in its own row. An empty name skips the loop, since several rows may be unnamed.
  for (int j = 1; j <= subareaRowCount && !text.empty(); ++j)
    if (j != k && upperCased(shared.subareaName[j]) == wanted)
      return fieldRefused(" Subarea name has already been used" + shared.entryIgnored);
  shared.subareaName[k] = text;
  return fieldAccepted();
}

// No subarea may be more than five times larger or smaller than another.
FieldCheck checkArea(int k, float area) {
  int failing = 0;
  for (int j = 1; j <= subareaRowCount; ++j) {
    const float other = shared.tabArea[j];
    if (j == k || other == 0) continue;
    // Beside an area of 10, the values 2 to 50 pass. The loop runs on after a conflict, so the
    // message names the last conflicting row.
    if (area < other / 5 || area > 5 * other) failing = j;
  }
  if (failing != 0)
    return fieldRefused(" Subarea " + std::to_string(k) + " <> Subarea " + std::to_string(failing) +
                        " by a factor of 5" + shared.entryIgnored);
  shared.tabArea[k] = area;
  return fieldAccepted();
}

FieldCheck checkCurveNumber(int k, float number) {
  // Both limits pass. The number is tested as typed, before its conversion to an integer, so 39.9
  // is refused.
  if (number < 40 || number > 98)
    return fieldRefused(" Runoff Curve Number not in Range 40 to 98 ");
  shared.tabCN[k] = toInt16(number);
  return fieldAccepted();
}

FieldCheck checkTc(int k, float tc) {
  if (tc == 0 || tc > maxTc)
    return fieldRefused(" Subarea Time of Conc. must be >0 and <=2 hours" + shared.entryIgnored);
  // This check and checkTravelTime keep travel time at or below Tc from both sides. With a travel
  // time of 0.4, a Tc of 0.3 is refused until the travel time is lowered.
  if (tc < shared.tabTt[k])
    return fieldRefused(" Subarea Time of Conc. must be => Travel Time" + shared.entryIgnored);
  shared.tabTc[k] = tc;
  return fieldAccepted();
}

FieldCheck checkTravelTime(int k, float travel) {
  // An unset Tc counts as 0, so a positive travel time is accepted only after Tc has been entered.
  if (travel > shared.tabTc[k])
    return fieldRefused(" Travel time must be <= Subarea Time of Conc." + shared.entryIgnored);
  shared.tabTt[k] = travel;
  return fieldAccepted();
}

FieldCheck checkDownstream(int k, const std::string& text) {
  if (!text.empty() && text == shared.subareaName[k])
    return fieldRefused(" Downstream subarea may not be itself" + shared.entryIgnored);
  shared.tabDownstream[k] = text;
  return fieldAccepted();
}

FieldCheck checkSubareaRain(int k, float rain, std::vector<std::string>& texts) {
  if (rain > maxRain) return fieldRefused(rainExceeded());
  shared.tabRain[k] = rain;
  // A rain of its own for one subarea: the watershed no longer has one rain.
  if (rain != shared.tabRain24) {
    // The other rows keep their rain: with 5 inches everywhere, typing 4.5 in one row blanks the
    // watershed field and leaves 5 in the rest.
    shared.tabRain24 = 0;
    texts[rain24Field].clear();
  }
  return fieldAccepted();
}

FieldCheck checkSubareaValue(int k, SubareaColumn column, const std::string& text,
                             std::vector<std::string>& texts) {
  // For the numeric columns an empty text is stored as 0, meaning not entered, and bypasses the
  // range checks.
  const float value = leadingNumber(text);
  switch (column) {
    case SubareaColumn::name:
      return checkName(k, text);
    case SubareaColumn::downstream:
      return checkDownstream(k, text);
    case SubareaColumn::area:
      if (text.empty()) shared.tabArea[k] = 0;
      return text.empty() ? fieldAccepted() : checkArea(k, value);
    case SubareaColumn::curveNumber:
      if (text.empty()) shared.tabCN[k] = 0;
      return text.empty() ? fieldAccepted() : checkCurveNumber(k, value);
    case SubareaColumn::tc:
      if (text.empty()) shared.tabTc[k] = 0;
      return text.empty() ? fieldAccepted() : checkTc(k, value);
    case SubareaColumn::travelTime:
      if (text.empty()) shared.tabTt[k] = 0;
      return text.empty() ? fieldAccepted() : checkTravelTime(k, value);
    default:
      if (text.empty()) shared.tabRain[k] = 0;
      return text.empty() ? fieldAccepted() : checkSubareaRain(k, value, texts);
  }
}

}  // namespace

FieldTable buildTabularFieldTable(const FieldTable& rows) {
  FieldTable table;
  for (int field = 1; field <= firstRowFieldCount; ++field)
    table.fields.push_back(rows.fields[field]);
  for (int field = firstRowFieldCount + 1; field < subareaParkField; ++field) {
    // The source is the row just built, seven fields back, so the shift adds up: field 19 copies
    // field 12 one screen row lower, and field 26 copies field 19, two rows below the first.
    FieldRow row = table.fields[static_cast<std::size_t>(field - subareaRowFields)];
    row.row += 1;
    table.fields.push_back(row);
  }
  table.fields.push_back(rows.fields[textRowCount]);
  for (int c = 0; c < subareaRowFields; ++c) {
    // These links are changed only after the copying; done earlier, rows 2 to 10 would inherit row
    // 1's missing link upwards.
    table.fields[static_cast<std::size_t>(firstSubareaField + c)].up = 0;
    table.fields[static_cast<std::size_t>(subareaField(subareaRowCount, SubareaColumn::name) + c)]
        .down = 1;
  }
  table.fields[firstSubareaField].previous = 0;
  return table;
}

FieldTable tabularFieldTable() {
  return buildTabularFieldTable(readFieldTable(tabularFieldTableEntry, textRowCount));
}

FieldCheck checkTabularField(HydrographTable& table, int field, std::string& text,
                             std::vector<std::string>& texts) {
  // Texts are 1-based, so field 82 needs 83 entries.
  if (static_cast<int>(texts.size()) <= tabularFieldCount) texts.resize(tabularFieldCount + 1);
  switch (field) {
    case rainTypeField:
      return checkRainType(table, text);
    case frequencyField:
      return checkFrequency(text, texts);
    case rain24Field:
      return checkRain24(text, texts);
    case interpolateField:
      return checkInterpolate(text);
    default:
      break;
  }
  // Identification and park fields have nothing to check here and are accepted as they stand.
  if (field < firstSubareaField || field >= subareaParkField) return fieldAccepted();
  // Field 30 is 18 past the first subarea field: 18 / 7 + 1 gives row 3, and the remainder 4 gives
  // travel time, whose marker is 12.
  const int k = subareaOf(field);
  const SubareaColumn column = columnOf(field);
  shared.currentSubarea = static_cast<int16_t>(k);
  const FieldCheck check = checkSubareaValue(k, column, text, texts);
  // A value typed over a taken-over one is the user's own.
  const int mark = markPosition(k, column);
  // A refused entry keeps its marker because the taken-over value is still in the record.
  if (check.verdict != FieldCheck::refused && mark != 0) setComputedMark(mark, ' ');
  return check;
}

void fillTabularTexts(const FieldTable& fields, std::vector<std::string>& texts) {
  if (static_cast<int>(texts.size()) <= tabularFieldCount) texts.resize(tabularFieldCount + 1);
  texts[rainTypeField] = shared.tabRainType;
  texts[frequencyField] = cutText(shared.tabFrequency, fields, frequencyField);
  texts[rain24Field] = cutText(numberText(shared.tabRain24), fields, rain24Field);
  if (shared.tabInterpolate == 1) texts[interpolateField] = "Y";
  if (shared.tabInterpolate == 2) texts[interpolateField] = "N";
  for (int k = 1; k <= subareaRowCount; ++k) {
    // Each text of a row passes through cutText, so a zero in the record comes back as the empty
    // field that the checks store as zero.
    const auto put = [&](SubareaColumn column, const std::string& text) {
      const int field = subareaField(k, column);
      texts[field] = cutText(text, fields, field);
    };
    const auto fieldNumber = [&](SubareaColumn column, float value) {
      return formatFieldNumber(fields, subareaField(k, column), value);
    };
    put(SubareaColumn::name, shared.subareaName[k]);
    put(SubareaColumn::area, fieldNumber(SubareaColumn::area, shared.tabArea[k]));
    put(SubareaColumn::curveNumber, numberText(shared.tabCN[k]));
    put(SubareaColumn::tc, fieldNumber(SubareaColumn::tc, shared.tabTc[k]));
    put(SubareaColumn::travelTime, fieldNumber(SubareaColumn::travelTime, shared.tabTt[k]));
    put(SubareaColumn::downstream, shared.tabDownstream[k]);
    put(SubareaColumn::rain, numberText(shared.tabRain[k]));
  }
}
