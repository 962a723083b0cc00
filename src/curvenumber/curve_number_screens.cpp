/*
 * Paints the introduction, the subarea selection and the land-use pages, and redraws the figures
 * on them. On a land-use page the cover lines decide the rest: they are printed, their curve
 * numbers go to pageCN, the form's field table is laid out along them, and the stored areas fill
 * the fields up to the park slot. Areas and weighted curve numbers are read from the shared
 * record, so totals have to be updated before the draw functions run.
 */
#include "curvenumber/curve_number_screens.h"

#include <string>
#include <vector>

#include "curvenumber/cover_pages.h"
#include "curvenumber/cover_table.h"
#include "curvenumber/land_use_entry.h"
#include "curvenumber/urban_land_use.h"
#include "platform/console.h"
#include "platform/number_text.h"
#include "record/shared_data.h"
#include "screen/field_editor.h"
#include "screen/painter.h"

namespace {

constexpr int fieldTableEntry = 81;
constexpr int tableRows = 22;
constexpr int selectionParkField = 18;
constexpr int introScreen = 10, selectionScreen = 11, landUseScreen = 12;
constexpr int firstSummaryRow = 13;
constexpr int totalRow = 22;

std::string pad(int count) { return std::string(static_cast<std::size_t>(count), shared.padChar); }

// The soil-group columns of the curve numbers in brackets: 48, 57, 66, 75.
int bracketColumn(int soilGroup) { return 9 * soilGroup + 39; }

// A single character moves to the right: "7" becomes " 7".
std::string twoWide(const std::string& text) {
  return text.size() == 1 ? " " + text : text.substr(0, 2);
}

// Fields 19 up to the park slot follow the lines of the page: four per line with
// curve numbers; the last four step down to the next field, the park slot ends the page.
int layOutFields(FieldTable& table, const std::vector<CoverLine>& lines) {
  const FieldRow park = table.fields[selectionParkField];
  // These values hold for a page without curve numbers: the park slot then becomes field 19 on row
  // 20.
  int last = firstEntryField - 1;
  int lastRow = 20;
  for (const CoverLine& line : lines) {
    if (line.firstField == 0) continue;
    for (int group = 0; group < 4; ++group) {
      FieldRow& row = table.fields[static_cast<std::size_t>(line.firstField + group)];
      row = table.fields[static_cast<std::size_t>(firstEntryField + group)];
      row.row = line.place.row;
    }
    // Three lines with curve numbers use fields 19 to 30, so last ends at 30 and the slot is field
    // 31.
    last = line.firstField + 3;
    lastRow = line.place.row;
  }
  for (int field = std::max(firstEntryField, last - 3); field <= last; ++field)
    table.fields[static_cast<std::size_t>(field)].down = 1;
  FieldRow& slot = table.fields[static_cast<std::size_t>(last + 1)];
  slot = park;
  slot.row = lastRow;
  slot.column = 79;
  return last + 1;
}

// The form keeps its table from page to page, so the rows, down steps and park slot that
// layOutFields wrote for the page before are put back to those of the fresh table.
void resetEntryFields(FieldTable& table, const FieldTable& fresh) {
  for (int field = firstEntryField; field <= cnFieldCount; ++field)
    table.fields[static_cast<std::size_t>(field)] = fresh.fields[static_cast<std::size_t>(field)];
}

void paintCoverLine(const CoverLine& line) {
  setNormalColor();
  consolePrintAt(line.place.row, 1, coverLineText(line.place.record));
  if (line.firstField == 0) return;
  for (int group = 1; group <= 4; ++group)
    consolePrintAt(line.place.row, bracketColumn(group),
                   "(" + coverCurveNumber(line.place.record, group) + ")");
}

// Covers what paintCoverLine printed: the text of row 12 is blanked up to column 42, where a label
// goes, and the brackets on row 11 take the user's curve numbers. pageCN gets the same numbers, so
// that an area typed in fields 27 to 30 is committed with them.
void paintUrbanBlock(CurveNumberRun& run) {
  const int subarea = shared.currentSubarea;
  setNormalColor();
  consolePrintAt(urbanLandUseRow + 1, 1, std::string(42, ' '));
  for (int group = 1; group <= 4; ++group) {
    const std::string& cn = shared.urbanLandUse[subarea][group][1];
    run.pageCN[static_cast<std::size_t>(urbanLandUseFirstField + group - 1)] = cn;
    setNormalColor();
    consolePrintAt(urbanLandUseRow, bracketColumn(group), "(" + twoWide(cn) + ")");
    drawUrbanLandUse(group);
  }
}

void paintLandUsePage(CurveNumberRun& run) {
  FieldForm& editor = run.form.editor;
  const int page = landUsePageOf(run.form.page);
  const int subarea = shared.currentSubarea;
  run.landUsePage = page;
  if (selectsSubareas(run)) shared.returnLabel = "Select";

  setNormalColor();
  consoleClear();
  paintScreen(landUseScreen);
  setColour(ColourRole::highlight);
  consolePrintAt(1, 16, shared.identData[3]);
  if (selectsSubareas(run)) {
    setNormalColor();
    consolePrintAt(2, 1, "Subarea # " + numberText(static_cast<float>(subarea)));
    consolePrintAt(2, 14, "- ");
    setColour(ColourRole::highlight);
    consolePrintAt(2, 16, shared.subareaName[subarea]);
  }
  setColour(ColourRole::highlight);
  consolePrintAt(2, 38, shared.areaUnitsText);

  static const FieldTable fresh = curveNumberFieldTable();
  resetEntryFields(editor.table, fresh);
  const std::vector<CoverLine> lines = coverPageLines(page);
  // Fields beyond this page's lines must not keep the numbers of the page before.
  run.pageCN.fill("");
  for (const CoverLine& line : lines) {
    paintCoverLine(line);
    for (int group = 0; group < 4 && line.firstField != 0; ++group)
      run.pageCN[static_cast<std::size_t>(line.firstField + group)] =
          coverCurveNumber(line.place.record, group + 1);
  }
  // Comes after the cover lines because it prints over them and replaces their pageCN numbers.
  if (page == urbanLandUsePage && hasUrbanLandUse(subarea)) paintUrbanBlock(run);
  const int park = layOutFields(editor.table, lines);

  // Cleared up to the last field, since a page with fewer lines than the one before would
  // otherwise keep old texts past its park slot.
  for (int field = firstEntryField; field <= cnFieldCount; ++field)
    editor.values[static_cast<std::size_t>(field)].clear();
  for (int field = firstEntryField; field < park; ++field)
    editor.values[static_cast<std::size_t>(field)] = landUseAreaText(subarea, page, field);
  editor.values[static_cast<std::size_t>(park)] = pad(1);
  drawLandUseTotal(page);
  showFields(editor.table, editor.values, firstEntryField, park);
  setNormalColor();
}

void paintSelection(CurveNumberRun& run) {
  FieldForm& editor = run.form.editor;
  // Undoes the "Select" a land-use page may have set.
  shared.returnLabel = run.caller;
  paintScreen(selectionScreen);
  editor.values[7] = shared.areaUnitsText.substr(0, 1);
  for (int subarea = 1; subarea <= 10; ++subarea)
    editor.values[static_cast<std::size_t>(7 + subarea)] = shared.subareaName[subarea];
  showFields(editor.table, editor.values, 1, selectionParkField);
  drawSelectionSummary();
}

}  // namespace

FieldTable curveNumberFieldTable() {
  FieldTable table = readFieldTable(fieldTableEntry, tableRows);
  table.fields.resize(cnFieldCount + 1);
  // Fields 19 to 22 are the pattern: field 25 copies 19 + 6 % 4 = 21.
  for (int field = firstEntryField + 4; field <= lastEntryField; ++field)
    table.fields[static_cast<std::size_t>(field)] =
        table.fields[static_cast<std::size_t>(firstEntryField + (field - firstEntryField) % 4)];
  table.fields[firstEntryField].previous = 0;
  for (int field = firstEntryField; field < firstEntryField + 4; ++field)
    table.fields[static_cast<std::size_t>(field)].up = 0;
  // A full page of 16 lines takes fields 19 to 82, which leaves 83 for the park slot.
  table.fields[cnFieldCount] = table.fields[firstEntryField];
  return table;
}

void paintCurveNumberPage(CurveNumberRun& run) {
  if (run.form.page == cnIntroPage) {
    shared.returnLabel = run.caller;
    paintScreen(introScreen);
  } else if (run.form.page == cnSelectionPage) {
    paintSelection(run);
  } else {
    paintLandUsePage(run);
  }
  setNormalColor();
}

void drawSelectionSummary() {
  setColour(ColourRole::highlight);
  std::string units = shared.areaUnitsText;
  units.resize(12, ' ');  // up to "Weighted CN" at column 68
  consolePrintAt(11, 56, units);
  setNormalColor();
  for (int subarea = 1; subarea <= 10; ++subarea) {
    const int row = firstSummaryRow + subarea - 1;
    // Blanked first, so a subarea whose area is gone shows no old figures.
    consolePrintAt(row, 50, std::string(30, ' '));
    if (shared.subareaArea[subarea] <= 0) continue;
    consolePrintAt(row, 50, fittedPicture("#####.###", shared.subareaArea[subarea]));
    consolePrintAt(row, 71, printedNumber(static_cast<float>(shared.subareaCN[subarea])));
  }
}

void drawLandUseTotal(int landUsePage) {
  const int subarea = shared.currentSubarea;
  setNormalColor();
  consolePrintAt(totalRow, 6, printedNumber(static_cast<float>(landUsePage)));
  consolePrintAt(totalRow, 45, shared.areaUnitsText);
  setColour(ColourRole::highlight);
  if (shared.subareaArea[subarea] > 0) {
    consolePrintAt(totalRow, 35, fittedPicture("#####.###", shared.subareaArea[subarea]));
    consolePrintAt(totalRow, 75, printedNumber(static_cast<float>(shared.subareaCN[subarea])));
  } else {
    // Nine characters, as wide as the picture above, so an old area is covered whole.
    consolePrintAt(totalRow, 35, " " + pad(8));
    consolePrintAt(totalRow, 75, " " + pad(2) + " ");
  }
  setNormalColor();
}

// Item 1 is the curve number, on row 11 inside the brackets; items 2 to 4 follow on rows 12 to 14
// with their labels. For group 2 the column is 57 + 1 = 58. A curve number of "**" is shown as
// such, and the other items are then left blank.
void drawUrbanLandUse(int soilGroup) {
  const auto& use = shared.urbanLandUse[shared.currentSubarea][soilGroup];
  const int column = bracketColumn(soilGroup) + 1;
  setNormalColor();
  for (int item = 1; item <= 4; ++item) {
    const int row = urbanLandUseRow + item - 1;
    if (item > 1) consolePrintAt(row, 3, shared.impervLabel[item - 1]);
    // Two characters for item 1, because a wider blank would wipe out the closing bracket.
    consolePrintAt(row, column, std::string(item == 1 ? 2 : 4, ' '));
    if (item == 1 && use[1] == "**") {
      consolePrintAt(row, column, "**");
    } else if (use[1] != "**") {
      consolePrintAt(row, column, item == 1 ? twoWide(use[1]) : use[item]);
    }
  }
}
