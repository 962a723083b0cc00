/*
 * Checks the text typed into a form field, stores an accepted value in the global shared record
 * and rewrites the field texts that depend on it. checkGraphicField picks the check by field
 * number. The area and pond checks are tied together by shared.pondMode, which tells what the pond
 * values derive from: 1 acres, 2 square miles, 3 percent, 0 no pond. When the drainage area
 * changes, the kept entry stays and the others are worked out again. The fill functions go the
 * other way, from record to texts, and alignPondsWithArea repeats the pond derivation for an area
 * that did not pass through these checks.
 */
#include "graphic/graphic_fields.h"

#include <cmath>
#include <optional>

#include "platform/number_text.h"
#include "platform/text_case.h"
#include "record/computed_marks.h"
#include "record/county_rainfall.h"
#include "record/shared_data.h"
#include "record/units.h"

const char* const pondWarningText = "1Warning - Maximum swamp adjustment occurs at 5% ";
const char* const shrinkQuestionText =
    " New drainage area less than existing pondage area - type (Y) if ok. ";

namespace {

constexpr int fieldWidth = 4;
// Positions in the computed marks for area, curve number and Tc; each check blanks its own once it
// has stored a typed value.
constexpr int areaMark = 1;
constexpr int cnMark = 2;
constexpr int tcMark = 3;

constexpr int pondPauseSeconds = 5;

// Exactly 5 percent passes without a warning. The warning does not hold back the value: the
// callers store it all the same.
void warnAbove5(float percent, FieldCheck& outcome) {
  if (percent > 5) {
    outcome.verdict = FieldCheck::warning;
    outcome.message = pondWarningText;
    outcome.pauseSeconds = pondPauseSeconds;
  }
}

// Square miles of a pond area in acres; the 5 ten-thousandths make the
// 4-character field show the value rounded at its third decimal instead of cut.
float pondSqMiOf(float acres) {
  // Zero must stay zero, as the rounding would turn it into .0005. With 640 acres to the square
  // mile, 101 acres give 1578.125 + 5, cut to 1583, so .1583: four characters show .158 where the
  // plain .1578 would show .157.
  if (acres == 0) return 0;
  return std::floor(acres * 10000 / acresPerSqMi + 5) / 10000;
}

void showPonds(std::vector<std::string>& texts) {
  texts[pondAcresField] = fieldNumberText(shared.pondAcres, fieldWidth);
  texts[pondSqMiField] = fieldNumberText(shared.pondSqMi, fieldWidth);
  texts[pondPercentField] = fieldNumberText(shared.pondPercent, fieldWidth);
}

// Mode and values are reset together, so that a later change of area does not derive anything from
// a pond that is gone.
void clearPonds() {
  shared.pondMode = 0;
  shared.pondAcres = shared.pondSqMi = shared.pondPercent = 0;
}

// Pond acres and square miles from the kept percentage of the drainage area.
void pondsFromPercent() {
  // Reads shared.graphicArea, so a new drainage area must be stored before the call. 2 percent of
  // 200 acres gives 4 acres.
  shared.pondAcres = shared.graphicArea * shared.pondPercent / 100;
  shared.pondSqMi = pondSqMiOf(shared.pondAcres);
  shared.pondMode = 3;
}

// The drainage area as the pond refusal names it: in the units it was entered
// in.
std::string pondRangeRefusal(bool inSqMi) {
  const float area = inSqMi ? shared.graphicArea / acresPerSqMi : shared.graphicArea;
  return " Pond and Swamp Area out of range  0 to " + std::string(area < 0 ? "" : " ") +
         numberText(area) + (inSqMi ? " sq.mi. - ignored " : " acres - ignored ");
}

// A kept percentage gives new pond areas, a kept pond area gives a new percentage, and an emptied
// area field drops the pond. The record holds the area in acres whichever field was typed.
FieldCheck checkArea(int field, const std::string& text, std::vector<std::string>& texts,
                     int newField, bool shrinkConfirmed) {
  FieldCheck outcome;
  const bool inAcres = field == areaAcresField;
  const float typed = leadingNumber(text);
  const float area = inAcres ? typed : typed * acresPerSqMi;
  if (text.empty()) {
    clearPonds();
  } else if (shared.pondMode == 3) {
    // Stored ahead of the common assignment below because pondsFromPercent works from the record.
    shared.graphicArea = area;
    pondsFromPercent();
    warnAbove5(shared.pondPercent, outcome);
  } else if (shared.pondMode == 1 || shared.pondMode == 2) {
    // Compared and divided in acres, from the unit the pond was typed in: the
    // derived value carries the display rounding, which would shift the
    // percentage of a small watershed across a row of the factor table.
    const float pond = shared.pondMode == 1 ? shared.pondAcres : shared.pondSqMi * acresPerSqMi;
    if (area >= pond) {
      // A pond of 2 acres in 40 gives 5 percent and no warning, in 30 acres 6.67 percent and a
      // warning. The test on area avoids dividing by zero.
      shared.pondPercent = area > 0 ? pond * 100 / area : 0;
      warnAbove5(shared.pondPercent, outcome);
    } else if (!shrinkConfirmed) {
      // Returns before anything is stored, so the same text can be checked again with
      // shrinkConfirmed set; that second pass clears the pond and takes the area.
      return fieldQuestion(shrinkQuestionText);
    } else {
      clearPonds();
    }
  }
  shared.graphicArea = area;
  // The units follow the field that was typed in; an area of 0 has none.
  shared.graphicAreaUnits = static_cast<int16_t>(area == 0 ? 0 : (inAcres ? 1 : 2));
  texts[field] = text;
  // Only the typed field keeps a text, matching the units just stored.
  texts[inAcres ? areaSqMiField : areaAcresField].clear();
  showPonds(texts);
  setGraphicMark(areaMark, ' ');
  // With the area given in acres, a cursor on its way to the square mile field goes on to the
  // curve number.
  if (inAcres && area > 0 && newField == areaSqMiField) outcome.nextField = curveNumberField;
  return outcome;
}

FieldCheck checkCurveNumber(const std::string& text, std::vector<std::string>& texts) {
  const float number = leadingNumber(text);
  // Tested before the conversion to a whole number, so 98.4 is refused. An empty text is accepted
  // and stored as 0; checkTc treats its field the same way.
  if (!text.empty() && (number < 40 || number > 98))
    return fieldRefused(" Runoff Curve Number not in Range 40 to 98 ");
  shared.graphicCN = text.empty() ? 0 : toInt16(number);
  texts[curveNumberField] = text;
  setGraphicMark(cnMark, ' ');
  return {};
}

FieldCheck checkTc(const std::string& text, std::vector<std::string>& texts) {
  const float number = leadingNumber(text);
  if (!text.empty() && (number < 0.1f || number > 10))
    return fieldRefused(" Time of Concentration out of range .1 to 10 - ignored ");
  shared.graphicTc = text.empty() ? 0 : number;
  texts[tcField] = text;
  setGraphicMark(tcMark, ' ');
  return {};
}

FieldCheck checkPond(int field, const std::string& text, std::vector<std::string>& texts,
                     int newField) {
  FieldCheck outcome;
  const float number = leadingNumber(text);
  // The limit is the drainage area, so with no area entered a positive pond area is refused, while
  // a percentage is still accepted. The message uses the units of the area; without units it uses
  // those of the pond field.
  if (field == pondAcresField && number > shared.graphicArea)
    return fieldRefused(pondRangeRefusal(shared.graphicAreaUnits == 2));
  if (field == pondSqMiField && number > shared.graphicArea / acresPerSqMi)
    return fieldRefused(pondRangeRefusal(shared.graphicAreaUnits != 1));
  if (field == pondPercentField && number > 100)
    return fieldRefused(" Pond and Swamp % outside 0 to 100% range" + shared.entryIgnored);
  // A value of 0 removes the pond whichever of the three fields it was typed in.
  if (number == 0) {
    clearPonds();
    showPonds(texts);
    return outcome;
  }
  if (field == pondPercentField) {
    shared.pondPercent = number;
    pondsFromPercent();
    warnAbove5(shared.pondPercent, outcome);
  } else {
    if (field == pondAcresField) {
      shared.pondAcres = number;
      shared.pondMode = 1;
      shared.pondSqMi = pondSqMiOf(number);
    } else {
      shared.pondSqMi = number;
      shared.pondMode = 2;
      // The added half thousandth makes the kept acres slightly too large: .01 square mile, at 640
      // acres each, becomes 6.4005. That is why checkArea goes back to the square miles in mode 2.
      shared.pondAcres = number * acresPerSqMi + 0.0005f;
    }
    if (shared.graphicArea != 0) {
      shared.pondPercent = shared.pondAcres * 100 / shared.graphicArea;
      warnAbove5(shared.pondPercent, outcome);
    }
    // The other units follow from this one: the cursor skips them.
    if (newField > field && newField < firstParkField) outcome.nextField = firstParkField;
  }
  showPonds(texts);
  // Must follow showPonds, which rewrites all three pond fields from the record; this puts the
  // entry back as it was typed.
  texts[field] = text;
  return outcome;
}

FieldCheck checkRainType(const UnitPeakTable& table, const std::string& text,
                         std::vector<std::string>& texts) {
  // Small and capital letters are searched and stored alike; the refusal still quotes the text as
  // typed.
  const std::string upper = upperCased(text);
  if (!upper.empty()) {
    // An index of 0 means that the table has no such type.
    const int16_t index = findRainType(table, upper);
    if (index == 0)
      return fieldRefused(" Rainfall type " + text + " is not available" + shared.entryIgnored);
    shared.rainTypeIndex = index;
  }
  shared.rainTypeName = upper;
  texts[rainTypeField] = upper;
  return {};
}

FieldCheck checkFrequency(int storm, const std::string& text, std::vector<std::string>& texts) {
  const float years = leadingNumber(text);
  if (!text.empty() && (years < 1 || years > 100))
    return fieldRefused(" Frequency is outside 1 to 100 year range" + shared.entryIgnored);
  shared.stormFrequency[storm] = text;
  texts[stormFrequencyField(storm)] = text;
  // Emptying a frequency leaves the storm's rainfall as it is.
  if (text.empty()) return {};
  // The county's rainfall of the same return period is the default.
  if (const std::optional<float> rain = countyRainfall(years)) {
    // Replaces a rainfall already entered for this storm, and cuts the text to the width of the
    // field without rounding.
    shared.stormRain[storm] = numberText(*rain).substr(0, fieldWidth);
    texts[stormRainField(storm)] = shared.stormRain[storm];
  }
  return {};
}

FieldCheck checkRain(int storm, const std::string& text, std::vector<std::string>& texts) {
  if (leadingNumber(text) > 26)
    return fieldRefused(" 24-Hour Rainfall exceeds maximum of 26 inches" + shared.entryIgnored);
  shared.stormRain[storm] = text;
  texts[stormRainField(storm)] = text;
  return {};
}

}  // namespace

FieldCheck checkGraphicField(const UnitPeakTable& table, int field, const std::string& text,
                             std::vector<std::string>& texts, int newField, bool shrinkConfirmed) {
  // The texts are numbered from 1, so field 30 needs 31 entries; checks can then write to other
  // fields without testing the size.
  if (static_cast<int>(texts.size()) <= graphicFieldCount) texts.resize(graphicFieldCount + 1);
  switch (field) {
    case areaAcresField:
    case areaSqMiField:
      return checkArea(field, text, texts, newField, shrinkConfirmed);
    case curveNumberField:
      return checkCurveNumber(text, texts);
    case tcField:
      return checkTc(text, texts);
    case pondAcresField:
    case pondSqMiField:
    case pondPercentField:
      return checkPond(field, text, texts, newField);
    case rainTypeField:
      return checkRainType(table, text, texts);
    default:
      break;
  }
  if (field > rainTypeField && field < lastParkField) {
    // Even fields hold frequencies and odd ones rainfalls. Field 20 gives (20 - 15 + 1) / 2 = 3,
    // whose frequency field is 20; field 21 also gives 3, by whole-number division, and is that
    // storm's rainfall.
    const int storm = (field - rainTypeField + 1) / 2;
    return field == stormFrequencyField(storm) ? checkFrequency(storm, text, texts)
                                               : checkRain(storm, text, texts);
  }
  return {};
}

std::string graphicTcText(float hours, int width) {
  // 1.2E-03 becomes .0012: two digits behind the zeros.
  const std::string text = fractionWithoutExponent(numberText(hours), 2);
  if (text == "0") return "";
  // Cut, not rounded: .0012 in four characters shows as .001.
  return text.substr(0, static_cast<std::size_t>(width));
}

void fillGraphicAreaTexts(std::vector<std::string>& texts) {
  if (static_cast<int>(texts.size()) <= graphicFieldCount) texts.resize(graphicFieldCount + 1);
  texts[areaAcresField].clear();
  texts[areaSqMiField].clear();
  // The record keeps acres for both units, so the area is divided only for the square mile field.
  if (shared.graphicAreaUnits == 1)
    texts[areaAcresField] = fieldNumberText(shared.graphicArea, fieldWidth);
  if (shared.graphicAreaUnits == 2)
    texts[areaSqMiField] = fieldNumberText(shared.graphicArea / acresPerSqMi, fieldWidth);
  texts[curveNumberField] = fieldNumberText(shared.graphicCN, 2);
  texts[tcField] = graphicTcText(shared.graphicTc, fieldWidth);
  showPonds(texts);
}

void fillGraphicStormTexts(std::vector<std::string>& texts) {
  if (static_cast<int>(texts.size()) <= graphicFieldCount) texts.resize(graphicFieldCount + 1);
  texts[rainTypeField] = shared.rainTypeName;
  for (int storm = 1; storm <= 7; ++storm) {
    texts[stormFrequencyField(storm)] = shared.stormFrequency[storm];
    texts[stormRainField(storm)] = shared.stormRain[storm];
  }
}

bool alignPondsWithArea() {
  // A percentage stays valid for any drainage area, so this case needs no comparison and comes
  // first.
  if (shared.pondMode == 3) {
    pondsFromPercent();
    return shared.pondPercent > 5;
  }
  if (shared.pondMode != 1 && shared.pondMode != 2) return false;
  // A pond as large as the drainage area is kept, at 100 percent. The zero test must come before
  // the division below.
  if (shared.graphicArea == 0 || shared.pondAcres > shared.graphicArea) {
    clearPonds();
    return false;
  }
  shared.pondPercent = shared.pondAcres * 100 / shared.graphicArea;
  // Only the result of the comparison is returned; unlike in the field checks, no message or pause
  // is set here.
  return shared.pondPercent > 5;
}

char graphicMark(int position) { return computedMark(position); }

void setGraphicMark(int position, char mark) { setComputedMark(position, mark); }
