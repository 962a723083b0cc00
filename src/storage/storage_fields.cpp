/*
 * Checks what is typed into the storage form and keeps the shared record and the field texts in
 * step. checkStorageField hands each field to its checker, which refuses the text or stores it and
 * clears what the new value makes stale. storageRunoffMode tells where the runoff comes from: 0
 * nothing, 1 rain and curve number, 2 given directly. storageRoutingMode tells what was given for
 * the basin: 0 nothing, 1 outflow, 2 inches, 3 acre-feet. linkStorageFrequency fills fields from a
 * storm or the county rainfall, and fillStorageTexts rebuilds the texts from the record.
 */
#include "storage/storage_fields.h"

#include <optional>

#include "hydrology/runoff.h"
#include "platform/blank_trim.h"
#include "platform/number_text.h"
#include "record/computed_marks.h"
#include "record/county_rainfall.h"
#include "record/shared_data.h"
#include "record/units.h"

namespace {

// Both marks go together: a newly typed curve number or runoff also blanks the mark of the area.
void clearCurveNumberMarks() {
  setStorageMark(storageAreaMark, ' ');
  setStorageMark(storageCNMark, ' ');
}

// A given storage volume was cleared: without it nothing is given any more.
void dropGivenVolume() {
  shared.storageVolumeInches = 0;
  shared.storageVolumeAcreFeet = 0;
  // Mode 1 stays, because there the outflow was given and not a volume.
  if (shared.storageRoutingMode == 2 || shared.storageRoutingMode == 3)
    shared.storageRoutingMode = 0;
}

// A new drainage area invalidates what was given for the old one.
void areaChanged(std::vector<std::string>& texts) {
  // Outflow and both volumes go, in the texts as well as in the record. Rain, runoff, curve number
  // and peak inflow do not depend on the area here and stay.
  texts[storageOutflowField].clear();
  texts[storageInchesField].clear();
  texts[storageAcreFeetField].clear();
  shared.storagePeakOutflow = 0;
  shared.storageVolumeInches = 0;
  shared.storageVolumeAcreFeet = 0;
  shared.storageRoutingMode = 0;
  setStorageMark(storageAreaMark, ' ');
}

FieldCheck checkArea(int field, const std::string& text, std::vector<std::string>& texts,
                     int newField) {
  const bool inAcres = field == storageAcresField;
  const float number = leadingNumber(text);
  // The limits apply to the number as typed, before any conversion, so 9999 passes in square miles
  // as well as in acres. An empty text passes so that the field can be blanked.
  if (!text.empty() && (number < 0.001f || number > 9999))
    return fieldRefused(inAcres ? " drainage area invalid, < .001 or > 9999 acres - ignored"
                                : " drainage area invalid, < .001 or > 9999 Sq Mi - ignored");
  // The record holds the area in acres whichever field was used; 2 square miles are stored as 2 *
  // acresPerSqMi. The unit code remembers the field, so that fillStorageTexts can show the area
  // there again.
  shared.storageArea = inAcres ? number : number * acresPerSqMi;
  shared.storageAreaUnits = static_cast<int16_t>(text.empty() ? 0 : (inAcres ? 1 : 2));
  texts[field] = text;
  // Only the field typed last keeps its text, so the two area fields cannot contradict each other.
  texts[inAcres ? storageSqMiField : storageAcresField].clear();
  areaChanged(texts);
  FieldCheck check;
  // With acres given, a move to the square-mile field would only invite a second area, so the
  // cursor goes on to the rainfall type. Other targets are left as the caller had them.
  if (inAcres && shared.storageArea > 0 && newField == storageSqMiField)
    check.nextField = storageTypeField;
  return check;
}

FieldCheck checkType(const StorageCoefficients& table, std::string& text,
                     std::vector<std::string>& texts) {
  std::string typed = text;
  // Only i and a are raised, which is enough for the standard names: "ia" becomes "IA". Other
  // letters keep their case, and the look-up compares exactly, so a user type must be typed with
  // the case its name has in the table.
  for (char& c : typed) {
    if (c == 'i') c = 'I';
    if (c == 'a') c = 'A';
  }
  if (!typed.empty()) {
    const int index = storageTypeIndexOf(table, typed);
    if (index == 0)
      return fieldRefused(" Rainfall type is not one available" + shared.entryIgnored);
    shared.storageTypeIndex = static_cast<int16_t>(index);
  }
  shared.storageTypeName = typed;
  texts[storageTypeField] = typed;
  // The caller's text gets the raised spelling too, so it agrees with the stored field text.
  text = typed;
  return {};
}

FieldCheck checkFrequency(const std::string& text, std::vector<std::string>& texts, int newField) {
  const float years = leadingNumber(text);
  if (!text.empty() && (years < 1 || years > 100))
    return fieldRefused(" Frequency is outside 1 to 100 year range" + shared.entryIgnored);
  // The frequency is kept as text because linkStorageFrequency compares it with the storm texts.
  // It must be stored before that call, which reads it from the shared record.
  shared.storageFrequency = text;
  texts[storageFrequencyField] = text;
  FieldCheck check;
  if (!text.empty()) check.nextField = linkStorageFrequency(texts, newField);
  return check;
}

FieldCheck checkRain(const std::string& text, std::vector<std::string>& texts) {
  const float inches = leadingNumber(text);
  // The negated comparison refuses 0 and would also refuse a value that is not a number; 26 itself
  // is accepted.
  if (!text.empty() && (!(inches > 0) || inches > 26))
    return fieldRefused(" 24-Hour Rainfall is outside 0 to 26 inch range" + shared.entryIgnored);
  if (text.empty()) {
    shared.storageRain24 = 0;
    shared.storageRunoff = 0;
    shared.storageRunoffMode = 0;
  } else {
    shared.storageRain24 = inches;
    shared.storageRunoffMode = 1;
    // Needs the new rain depth in the record. Without a curve number the runoff comes out as 0,
    // and mode 1 still marks it as computed, ready for the curve number to follow.
    computeStorageRunoff();
  }
  texts[storageRainField] = text;
  // The runoff field shows only a given runoff. A computed one is kept in the record alone, so an
  // older entry is cleared here.
  texts[storageRunoffField].clear();
  return {};
}

FieldCheck checkRunoff(const std::string& text, std::vector<std::string>& texts) {
  const float inches = leadingNumber(text);
  if (inches > 25.76f)
    return fieldRefused(" Runoff Volume must be greater than 0 and less than 25.76 - ignored ");
  shared.storageRunoff = text.empty() ? 0 : inches;
  shared.storageRunoffMode = static_cast<int16_t>(text.empty() ? 0 : 2);
  // A given runoff and the pair of rain and curve number exclude each other, so both are dropped
  // from the record and from their fields. This also happens when the runoff field is emptied.
  shared.storageRain24 = 0;
  shared.storageCN = 0;
  texts[storageRunoffField] = text;
  texts[storageRainField].clear();
  texts[storageCNField].clear();
  clearCurveNumberMarks();
  return {};
}

FieldCheck checkCurveNumber(const std::string& text, std::vector<std::string>& texts) {
  const float number = leadingNumber(text);
  if (!text.empty() && (number < 40 || number > 98))
    return fieldRefused(" Runoff Curve Number not in Range 40 to 98 ");
  if (text.empty()) {
    // The rain depth is kept, so a curve number typed later can be combined with it at once.
    shared.storageCN = 0;
    shared.storageRunoff = 0;
    shared.storageRunoffMode = 0;
  } else {
    shared.storageCN = toInt16(number);
    shared.storageRunoffMode = 1;
    computeStorageRunoff();
  }
  texts[storageCNField] = text;
  texts[storageRunoffField].clear();
  clearCurveNumberMarks();
  return {};
}

FieldCheck checkInflow(const std::string& text, std::vector<std::string>& texts) {
  const float cfs = leadingNumber(text);
  if (!text.empty() && (!(cfs > 0) || cfs > 9999))
    return fieldRefused(" Peak Inflow must be positive and less than 10000 cfs" +
                        shared.entryIgnored);
  shared.storagePeakInflow = text.empty() ? 0 : cfs;
  texts[storageInflowField] = text;
  if (!text.empty()) {
    // checkOutflow tested the outflow against the old inflow, so a new inflow makes it void.
    // Volumes given in mode 2 or 3 do not depend on the inflow and stay.
    texts[storageOutflowField].clear();
    shared.storagePeakOutflow = 0;
    // The outflow given for the old inflow is gone: nothing is given any more.
    if (shared.storageRoutingMode == 1) shared.storageRoutingMode = 0;
  }
  return {};
}

FieldCheck checkOutflow(const std::string& text, std::vector<std::string>& texts) {
  const float cfs = leadingNumber(text);
  // The peak inflow is 0 until one is entered, so a positive outflow is refused before that. An
  // outflow equal to the inflow is accepted.
  if (cfs > shared.storagePeakInflow)
    return fieldRefused(" Peak Outflow greater than PEAK INFLOW" + shared.entryIgnored);
  shared.storagePeakOutflow = text.empty() ? 0 : cfs;
  shared.storageRoutingMode = static_cast<int16_t>(text.empty() ? 0 : 1);
  texts[storageOutflowField] = text;
  // Outflow and storage volume are alternatives: giving the one clears the other, and checkInches
  // and checkAcreFeet do the reverse.
  texts[storageInchesField].clear();
  texts[storageAcreFeetField].clear();
  shared.storageVolumeInches = 0;
  shared.storageVolumeAcreFeet = 0;
  return {};
}

// The refusal of a storage volume above the runoff volume.
std::string volumeAboveRunoff(const char* enteredRunoffText) {
  // A computed runoff does not stand in its field, so the message quotes it, cut to six
  // characters. For a given runoff the caller's fixed text is enough.
  if (shared.storageRunoffMode == 1)
    return " DBS Volume > than computed runoff volume of " +
           printedNumber(shared.storageRunoff).substr(0, 6) + " - ignored ";
  return enteredRunoffText;
}

FieldCheck checkInches(const std::string& text, std::vector<std::string>& texts) {
  const float inches = leadingNumber(text);
  if (inches > shared.storageRunoff)
    return fieldRefused(volumeAboveRunoff(" DBS Volume > than entered Runoff Volume - ignored "));
  shared.storageVolumeInches = text.empty() ? 0 : inches;
  shared.storageRoutingMode = static_cast<int16_t>(text.empty() ? 0 : 2);
  // Inches over the area divided by 12 give acre-feet: 2 inches on 60 acres are 10 acre-feet.
  // Without an area the result is 0.
  shared.storageVolumeAcreFeet = shared.storageVolumeInches * shared.storageArea / 12;
  shared.storagePeakOutflow = 0;
  texts[storageInchesField] = text;
  texts[storageOutflowField].clear();
  texts[storageAcreFeetField].clear();
  return {};
}

FieldCheck checkAcreFeet(std::string& text, std::vector<std::string>& texts) {
  // The conversion below divides by the area, so a volume in acre-feet cannot be taken before
  // there is one. The typed text is emptied along with the refusal.
  if (!text.empty() && shared.storageArea == 0) {
    text.clear();
    texts[storageAcreFeetField].clear();
    return fieldRefused(" Enter a Drainage Area prior to filling this field ");
  }
  const float acreFeet = leadingNumber(text);
  // The runoff is a depth, so the volume is turned into inches before the comparison: 10 acre-feet
  // on 60 acres are 10 * 12 / 60 = 2 inches.
  const float inches = text.empty() ? 0 : acreFeet * 12 / shared.storageArea;
  if (inches > shared.storageRunoff) {
    // Unlike the refusals in the other checks, this one also drops a volume given earlier, in the
    // record and in the inches field.
    dropGivenVolume();
    texts[storageInchesField].clear();
    return fieldRefused(
        volumeAboveRunoff(" DBS Volume (acft) greater than entered Runoff Volume - ignored "));
  }
  shared.storageVolumeInches = inches;
  shared.storageVolumeAcreFeet = text.empty() ? 0 : acreFeet;
  shared.storageRoutingMode = static_cast<int16_t>(text.empty() ? 0 : 3);
  shared.storagePeakOutflow = 0;
  texts[storageAcreFeetField] = text;
  texts[storageOutflowField].clear();
  texts[storageInchesField].clear();
  return {};
}

}  // namespace

FieldCheck checkStorageField(const StorageCoefficients& table, int field, std::string& text,
                             std::vector<std::string>& texts, int newField) {
  // One element more than the field count, so that storageFieldCount itself is a valid index.
  if (static_cast<int>(texts.size()) <= storageFieldCount) texts.resize(storageFieldCount + 1);
  switch (field) {
    case storageAcresField:
    case storageSqMiField:
      return checkArea(field, text, texts, newField);
    case storageTypeField:
      return checkType(table, text, texts);
    case storageFrequencyField:
      return checkFrequency(text, texts, newField);
    case storageRainField:
      return checkRain(text, texts);
    case storageRunoffField:
      return checkRunoff(text, texts);
    case storageCNField:
      return checkCurveNumber(text, texts);
    case storageInflowField:
      return checkInflow(text, texts);
    case storageOutflowField:
      return checkOutflow(text, texts);
    case storageInchesField:
      return checkInches(text, texts);
    case storageAcreFeetField:
      return checkAcreFeet(text, texts);
    default:
      return {};
  }
}

int storageTypeIndexOf(const StorageCoefficients& table, const std::string& name) {
  static const char* const standard[] = {"I", "IA", "II", "III"};
  // "I" gives 1 and "III" gives 4. The standard names are tried first and therefore win over a
  // user type of the same name.
  for (int index = 1; index <= 4; ++index)
    if (name == standard[index - 1]) return index;
  // The name in the table is trimmed, so blanks padding it do not prevent a match. An empty name
  // never selects the user type.
  if (table.hasUserType && !name.empty() && name == trimmedBlanks(table.userStorageType))
    return userStorageTypeIndex;
  return 0;
}

// Looks for a storm of the graphical method with this frequency and falls back on the county
// rainfall when none matches. Returns the field the cursor should go to, or 0 when the caller's
// own target may stand.
int linkStorageFrequency(std::vector<std::string>& texts, int newField) {
  if (static_cast<int>(texts.size()) <= storageFieldCount) texts.resize(storageFieldCount + 1);
  int cursor = 0;
  bool stormFound = false;
  if (shared.graphicState > 0) {
    // The texts are compared, not the numbers: "10." is not storm "10".
    for (int storm = 1; storm <= 7 && !stormFound; ++storm) {
      if (shared.stormFrequency[storm] != shared.storageFrequency) continue;
      stormFound = true;
      // In state 1 only the storm's rain is taken, so the curve number is still to be entered. In
      // a higher state its runoff and peak are taken as given values; rain and curve number are
      // zeroed, and the outflow is the next entry.
      if (shared.graphicState == 1) {
        shared.storageRunoff = 0;
        shared.storageRunoffMode = 0;
        shared.storagePeakInflow = 0;
        shared.storageRain24 = leadingNumber(shared.stormRain[storm]);
        cursor = storageCNField;
      } else {
        shared.storageRain24 = 0;
        shared.storageCN = 0;
        shared.storageRunoff = shared.stormRunoff[storm];
        shared.storagePeakInflow = shared.stormPeak[storm];
        shared.storageRunoffMode = 2;
        cursor = storageOutflowField;
      }
      texts[storageInflowField] = fieldNumberText(shared.storagePeakInflow, 6);
      texts[storageRunoffField] = fieldNumberText(shared.storageRunoff, 4);
    }
  }
  if (!stormFound) {
    // When there is no county value for the frequency, the rain depth already in the record stays.
    if (const std::optional<float> rain = countyRainfall(leadingNumber(shared.storageFrequency))) {
      shared.storageRain24 = *rain;
      cursor = storageCNField;
    }
  }
  // With a curve number at hand the runoff follows at once from the rain. After a storm that
  // supplied its runoff the curve number is 0, so this block is skipped and mode 2 stands.
  if (shared.storageCN != 0) {
    computeStorageRunoff();
    shared.storageRunoffMode = 1;
    texts[storageRunoffField].clear();
    // Rain and curve number are settled here, so a target beyond the rain field, whether chosen
    // above or asked for by newField, becomes the peak inflow.
    if ((cursor != 0 ? cursor : newField) > storageRainField) cursor = storageInflowField;
  }
  texts[storageRainField] = fieldNumberText(shared.storageRain24, 4);
  texts[storageCNField] = fieldNumberText(shared.storageCN, 2);
  return cursor;
}

void computeStorageRunoff() {
  // Both values must be positive before the runoff formula is used; otherwise the runoff is 0,
  // which also removes an older result.
  shared.storageRunoff = shared.storageRain24 > 0 && shared.storageCN > 0
                             ? computeRunoff(shared.storageRain24, shared.storageCN).runoff
                             : 0;
}

// Steers the cursor past the field that the runoff mode rules out. In mode 1 a move to the runoff
// lands on the curve number, or on the rain when it starts from the curve number. In mode 2 a move
// to the curve number goes on to the inflow from a lower-numbered field and back to the runoff
// from the others.
int storageMoveTarget(int from, int to) {
  if (to == from) return to;
  if (shared.storageRunoffMode == 1 && to == storageRunoffField)
    return from == storageCNField ? storageRainField : storageCNField;
  if (shared.storageRunoffMode == 2 && to == storageCNField)
    return from < storageCNField ? storageInflowField : storageRunoffField;
  return to;
}

// Works in the opposite direction to the checks. The area appears only in the unit it was typed
// in, and unit code 0 leaves both area fields blank.
void fillStorageTexts(std::vector<std::string>& texts) {
  if (static_cast<int>(texts.size()) <= storageFieldCount) texts.resize(storageFieldCount + 1);
  texts[storageAcresField].clear();
  texts[storageSqMiField].clear();
  if (shared.storageAreaUnits == 1)
    texts[storageAcresField] = fieldNumberText(shared.storageArea, 4);
  if (shared.storageAreaUnits == 2)
    texts[storageSqMiField] = fieldNumberText(shared.storageArea / acresPerSqMi, 4);
  texts[storageTypeField] = shared.storageTypeName;
  texts[storageFrequencyField] = shared.storageFrequency;
  texts[storageRainField] = fieldNumberText(shared.storageRain24, 4);
  // A computed runoff stays hidden, in keeping with checkRain and checkCurveNumber, which clear
  // this field.
  texts[storageRunoffField] =
      shared.storageRunoffMode == 2 ? fieldNumberText(shared.storageRunoff, 4) : "";
  texts[storageCNField] = fieldNumberText(shared.storageCN, 2);
  texts[storageInflowField] = fieldNumberText(shared.storagePeakInflow, 6);
  texts[storageOutflowField] = fieldNumberText(shared.storagePeakOutflow, 6);
  texts[storageInchesField] = fieldNumberText(shared.storageVolumeInches, 4);
  texts[storageAcreFeetField] = fieldNumberText(shared.storageVolumeAcreFeet, 4);
}

// The marks are kept with the other computed marks of the record, not in a store of their own.
char storageMark(int position) { return computedMark(position); }

void setStorageMark(int position, char mark) { setComputedMark(position, mark); }
