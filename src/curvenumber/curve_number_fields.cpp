/*
 * Checks what is typed into the curve-number form and stores it in the shared record.
 * checkCurveNumberField sends a field to its check by number; a check answers with accepted,
 * warning or refused. The urban land use is asked for on the message line instead, and ends in the
 * same step as a typed area: the subarea's total is recomputed, and a message about it is shown
 * last.
 */
#include "curvenumber/curve_number_fields.h"

#include "curvenumber/area_units.h"
#include "curvenumber/cover_pages.h"
#include "curvenumber/curve_number_screens.h"
#include "curvenumber/land_use_entry.h"
#include "curvenumber/urban_land_use.h"
#include "curvenumber/weighted_cn.h"
#include "platform/number_text.h"
#include "platform/text_case.h"
#include "record/shared_data.h"
#include "screen/field_editor.h"
#include "screen/messages.h"

namespace {

FieldCheck checkAreaUnits(std::string& text) {
  // An empty field goes in as a blank, which is refused like any letter but A, S or P.
  const AreaUnitsChange change =
      convertAreaUnits(text.empty() ? ' ' : text[0], confirmedOnMessageLine);
  if (change.refused) return fieldRefused(change.message);
  // Taken from the units in force, so a declined question puts the old letter back.
  text = shared.areaUnitsText.substr(0, 1);
  return change.message.empty() ? fieldAccepted() : fieldWarning(change.message);
}

// The comparison ignores case and skips empty names, so several subareas may stay unnamed.
// Clearing a name also drops the subarea's land use count, area and curve number.
FieldCheck checkSubareaName(int subarea, const std::string& text) {
  const std::string wanted = upperCased(text);
  if (!text.empty())
    for (int other = 1; other <= 10; ++other)
      if (other != subarea && !shared.subareaName[other].empty() &&
          upperCased(shared.subareaName[other]) == wanted)
        return fieldRefused(" Subarea name has already been used" + shared.entryIgnored);
  shared.subareaName[subarea] = text;
  if (text.empty()) {
    shared.landUseCount[subarea] = 0;
    shared.subareaArea[subarea] = 0;
    shared.subareaCN[subarea] = 0;
  }
  return fieldAccepted();
}

FieldCheck checkLandUse(CurveNumberRun& run, int field, const std::string& text) {
  const int subarea = shared.currentSubarea;
  const FieldCheck check = commitLandUseEntry(subarea, run.landUsePage, field,
                                              run.pageCN[static_cast<std::size_t>(field)], text);
  // A refused entry leaves before the total is touched; otherwise a message about the total takes
  // the place of the check's own.
  if (check.verdict == FieldCheck::refused) return check;
  const std::string percent = updateSubareaTotal(subarea);
  return percent.empty() ? check : fieldWarning(percent);
}

// One answer on the message line; "" after Esc or Enter on nothing.
std::string ask(const std::string& question, std::string_view allowed, int column, int length) {
  showMessage(question);
  int answer = 0;
  return readPromptLine(allowed, 24, column, length, ColourRole::message, "", answer);
}

// The value of a typed whole number as it is kept: rounded, halves to even.
int typedValue(const std::string& text) { return toInt16(leadingNumber(text)); }

// Shows refusal and the page's fields again; true when there was one.
bool refusedWith(CurveNumberRun& run, const std::string& refusal) {
  if (refusal.empty()) return false;
  showMessage(refusal);
  const FieldForm& editor = run.form.editor;
  showFields(editor.table, editor.values, firstEntryField, 0);
  return true;
}

// An empty answer ends the sequence with a clear message line.
bool ended(const std::string& answer) {
  if (!answer.empty()) return false;
  showMessage("2");
  return true;
}

// One soil group's land use; false when the sequence ends.
bool defineOne(CurveNumberRun& run) {
  // Nothing is stored until the four answers are in, so Esc halfway leaves the land use as it was.
  // A refused value also ends the sequence rather than being asked again.
  const char* const digits = "1234567890";
  const std::string impervious =
      ask("1Enter % imperv area followed by carriage return or Esc to abort ", digits, 68, 3);
  if (ended(impervious) || refusedWith(run, imperviousRefusal(typedValue(impervious))))
    return false;
  const std::string unconnected =
      ask("1Enter % unconnected impervious area or press Esc ", digits, 53, 3);
  if (ended(unconnected) || refusedWith(run, unconnectedRefusal(typedValue(unconnected))))
    return false;
  const std::string group =
      ask("1Enter Hydrologic soil group (A,B,C,D) or press Esc ", "ABCD", 55, 1);
  if (ended(group)) return false;
  const std::string pervious = ask("1Enter a Pervious curve number or press Esc ", digits, 47, 2);
  if (ended(pervious) || refusedWith(run, perviousRefusal(typedValue(pervious)))) return false;

  // C gives soil group 3, whose curve number goes to field 27 + 3 - 1 = 29.
  const int soilGroup = upperCasedLetter(group[0]) - 'A' + 1;
  const std::string cn =
      defineUrbanLandUse(shared.currentSubarea, soilGroup, impervious, unconnected, pervious);
  run.pageCN[static_cast<std::size_t>(urbanLandUseFirstField + soilGroup - 1)] = cn;
  for (int other = 1; other <= 4; ++other) drawUrbanLandUse(other);
  // The total is recomputed before it is drawn, because the drawing reads the stored area and
  // curve number.
  const std::string percent = updateSubareaTotal(shared.currentSubarea);
  drawLandUseTotal(urbanLandUsePage);
  if (!percent.empty()) showMessage(percent);
  return true;
}

}  // namespace

bool confirmedOnMessageLine(const std::string& question) {
  showMessage(question);
  const bool yes = waitKeyUpper(1) == "Y";
  showMessage("2");
  return yes;
}

// Fields outside the three ranges are accepted untouched.
FieldCheck checkCurveNumberField(CurveNumberRun& run, int field, std::string& text) {
  if (field == areaUnitsField) return checkAreaUnits(text);
  if (field >= firstNameField && field <= lastNameField)
    return checkSubareaName(field - firstNameField + 1, text);
  if (field >= firstEntryField && field <= lastEntryField) return checkLandUse(run, field, text);
  return fieldAccepted();
}

void defineUrbanLandUses(CurveNumberRun& run) {
  // Page 3 must be showing before the first question: painting a page refills pageCN, and the
  // results are drawn at fixed rows of that page.
  if (run.landUsePage != urbanLandUsePage)
    showFormPage(run.form, formPageOf(urbanLandUsePage), firstEntryField);
  while (defineOne(run)) {
  }
}
