/*
 * Checks which refusal tabularComputeRefusal gives, also when the input has several faults at
 * once. Each case resets the shared record, builds the field texts row by row and compares the
 * returned message, while one type II table file serves them all.
 */
#include "tabular/tabular_compute.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record/shared_data.h"
#include "support/drive_list.h"
#include "support/table_file_fixture.h"
#include "support/temp_drive.h"
#include "tabular/tabular_fields.h"

namespace {

using Column = SubareaColumn;

// A complete named row k in texts.
void completeRow(std::vector<std::string>& texts, int k) {
  // Travel time and downstream stay empty, so the complete cases also show that neither is
  // required.
  texts[subareaField(k, Column::name)] = "S" + std::to_string(k);
  texts[subareaField(k, Column::area)] = "1";
  texts[subareaField(k, Column::curveNumber)] = "75";
  texts[subareaField(k, Column::tc)] = ".5";
  texts[subareaField(k, Column::rain)] = "5";
}

TEST(TabularComputeRefusal, ChecksInTheirOrderBeforeTheCompute) {
  TempDrive drive{'T'};
  writeTableFile(drive, "TYPEII.TBL", tableRecords(TableContent{}));
  struct Case {
    const char* what;
    std::vector<int> rows;  // complete named rows
    int incompleteRow;      // a named row without CN, 0 none
    const char* type;
    const char* refusal;
  };
  // Rows 1 and 3 leave a gap at 2, yet an incomplete row 3, an empty type or type III without a
  // file is reported before it. With type II the gap itself is reported.
  const Case cases[] = {
      {"incomplete first", {}, 1, "", " Incomplete input for 1 or more subareas"},
      {"incomplete with a gap", {1}, 3, "II", " Incomplete input for 1 or more subareas"},
      {"no subarea", {}, 0, "II", " At least one subarea must be defined"},
      {"no type", {1, 3}, 0, "", " No rainfall distribution has been entered"},
      {"no table", {1, 3}, 0, "III", " Can't find TYPEIII rainfall distribution file"},
      {"gap", {1, 3}, 0, "II", " Gap between subareas not allowed "},
      {"complete", {1, 2, 3}, 0, "II", ""},
      {"travel time left empty", {1}, 0, "II", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    shared = SharedProjectData{};
    useDriveList("T");
    shared.tabRainType = c.type;
    HydrographTable table;
    // One item more than the field count, because fields are numbered from 1.
    std::vector<std::string> texts(tabularFieldCount + 1);
    for (int k : c.rows) completeRow(texts, k);
    if (c.incompleteRow != 0) {
      completeRow(texts, c.incompleteRow);
      texts[subareaField(c.incompleteRow, Column::curveNumber)].clear();
    }
    EXPECT_EQ(tabularComputeRefusal(table, texts), c.refusal);
    // The refusal goes back to the caller and is not put in the record's message.
    EXPECT_EQ(shared.message, "");
    closeHydrographTable(table);
  }
}

}  // namespace
