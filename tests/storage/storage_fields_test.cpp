/*
 * Feeds typed texts to the check of the storage screen's fields and looks at what each one does to
 * the shared record, to the other fields' texts and to the cursor. A check can accept or refuse a
 * text, empty items that no longer fit, and name another field to go to. The record and the texts
 * carry over from one check to the next, so the order of calls within a test is part of what it
 * proves. The last tests cover the moves between fields and the filling of the texts from a
 * record.
 */
#include "storage/storage_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "storage/storage_record.h"
#include "support/county_periods.h"

namespace {

class StorageFields : public StorageRecordTest {
 protected:
  // The base class comes first because it provides the drive, and reload follows the write so that
  // the table includes the user type MINE. Tests with several cases call this again to start from
  // a fresh record; the texts member is not reset by it.
  void SetUp() override {
    StorageRecordTest::SetUp();
    drive.write("VOLUME.RF", "MINE,0.7,-1.5,1.2,-0.5\r\n");
    reload();
  }
  // The text is a copy, so what was kept is to be read from texts or the shared record. newField
  // is the field the cursor is heading for, and the result's nextField is 0 when the check names
  // no other.
  FieldCheck check(int field, std::string text, int newField = 0) {
    return checkStorageField(table, field, text, texts, newField);
  }
  // Graphical storms of 2, 10 and 100 years and a county record of 2, 10 and 100
  // years (3, 5.5, 8 inches).
  void stormsAndCounty(int16_t graphicState) {
    // Storm and county depths differ on purpose, 5.6 against 5.5 inches for 10 years, so a result
    // shows which of the two was used.
    shared.graphicState = graphicState;
    const char* const years[] = {"2", "10", "100"};
    const char* const rains[] = {"3.1", "5.6", "8.1"};
    for (int k = 1; k <= 3; ++k) {
      shared.stormFrequency[k] = years[k - 1];
      shared.stormRain[k] = rains[k - 1];
      // Runoff k and peak 100k make each storm recognizable: the 10-year storm, k = 2, gives 2
      // inches and 200 cfs.
      shared.stormRunoff[k] = static_cast<float>(k);
      shared.stormPeak[k] = 100.0f * static_cast<float>(k);
    }
    shared.countyFreqCount = 3;
    // Pairs of year and depth: the pair of period k lies in slots 2k - 1 and 2k of countyRain.
    const float county[] = {2, 3, 10, 5.5f, 100, 8};
    for (int i = 1; i <= 6; ++i) shared.countyRain[i] = county[i - 1];
  }

  // One more than the number of fields, so that a field number is the index and slot 0 stays
  // unused.
  std::vector<std::string> texts = std::vector<std::string>(storageFieldCount + 1);
};

TEST_F(StorageFields, RainfallTypes) {
  struct Case {
    const char* typed;
    const char* kept;  // "" with refused
    int index;
  };
  const Case cases[] = {
      {"i", "I", 1},
      {"ia", "IA", 2},
      {"iI", "II", 3},
      {"iii", "III", 4},
      {"MINE", "MINE", 5},
      // Only i and a are raised: "mine" is not the user type.
      {"mine", "", 0},
      {"IV", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // A value no case types, which shows that a refusal leaves the record as it was.
    shared.storageTypeName = "old";
    const FieldCheck result = check(storageTypeField, c.typed);
    if (c.index == 0) {
      EXPECT_EQ(result.verdict, FieldCheck::refused);
      EXPECT_EQ(result.message, " Rainfall type is not one available - entry ignored ");
      EXPECT_EQ(shared.storageTypeName, "old");
    } else {
      EXPECT_EQ(result.verdict, FieldCheck::accepted);
      EXPECT_EQ(shared.storageTypeName, c.kept);
      EXPECT_EQ(shared.storageTypeIndex, c.index);
      EXPECT_EQ(texts[storageTypeField], c.kept);
    }
  }
}

TEST_F(StorageFields, FrequencyLinksToAStormByTextOrToTheCounty) {
  struct Case {
    const char* name;
    int16_t graphicState;
    int16_t cn;
    const char* typed;
    float rain, runoff, inflow;
    int16_t runoffMode;
    int cursor;
  };
  // A graphicState of 2 makes the storm supply runoff and peak inflow, which leaves rainfall and
  // CN at 0 and sends the cursor to the outflow. With 1 only the storm's rainfall is taken. CN 75
  // then gives S = 1000 / 75 - 10 = 3.333 and a runoff of (5.6 - 0.667)^2 / (5.6 + 2.667) = 2.944
  // inches. Without a matching storm the county is asked, and a year found in neither is still
  // accepted, with no rainfall.
  const Case cases[] = {
      {"computed storm 2", 2, 0, "10", 0, 2, 200, 2, storageOutflowField},
      {"computed storm, CN dropped", 2, 75, "10", 0, 2, 200, 2, storageOutflowField},
      // The texts are compared: "10." is no storm and falls back to the county.
      {"10. is no storm", 2, 0, "10.", 5.5f, 0, 0, 0, storageCNField},
      {"storm not computed", 1, 0, "10", 5.6f, 0, 0, 0, storageCNField},
      {"storm not computed, CN kept", 1, 75, "10", 5.6f, 2.9441f, 0, 1, storageInflowField},
      {"no graphical data", 0, 0, "100", 8, 0, 0, 0, storageCNField},
      {"no county year", 0, 0, "25", 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    stormsAndCounty(c.graphicState);
    // Set before the check, which computes the runoff from it when a rainfall is found.
    shared.storageCN = c.cn;
    const FieldCheck result = check(storageFrequencyField, c.typed, storageRainField + 1);
    EXPECT_EQ(result.verdict, FieldCheck::accepted);
    EXPECT_EQ(shared.storageFrequency, c.typed);
    EXPECT_FLOAT_EQ(shared.storageRain24, c.rain);
    EXPECT_NEAR(shared.storageRunoff, c.runoff, 0.0005);
    EXPECT_FLOAT_EQ(shared.storagePeakInflow, c.inflow);
    EXPECT_EQ(shared.storageRunoffMode, c.runoffMode);
    EXPECT_EQ(result.nextField, c.cursor);
  }
}

TEST_F(StorageFields, EveryCountyPeriodUpToTheSeventhGivesItsRainfall) {
  countyPeriods::fill();
  for (int k = 1; k <= countyPeriods::count; ++k) {
    SCOPED_TRACE(k);
    // Cleared each time, or a period that is not found could pass on the depth of the one before.
    shared.storageRain24 = 0;
    check(storageFrequencyField, countyPeriods::years[k - 1], storageRainField);
    EXPECT_FLOAT_EQ(shared.storageRain24, countyPeriods::rain(k));
  }
}

TEST_F(StorageFields, LinkedStormFillsTheFieldsCut) {
  stormsAndCounty(2);
  // These replace the round values of stormsAndCounty, so they must come after it. Digits are cut,
  // not rounded: 2.449307 is shown as 2.44.
  shared.stormRunoff[2] = 2.449307f;
  shared.stormPeak[2] = 653.7512f;
  check(storageFrequencyField, "10");
  EXPECT_EQ(texts[storageRunoffField], "2.44");
  EXPECT_EQ(texts[storageInflowField], "653.75");
  EXPECT_EQ(texts[storageRainField], "");
  EXPECT_EQ(texts[storageCNField], "");
}

TEST_F(StorageFields, FrequencyOutsideItsRangeIsRefused) {
  // Values on both sides of the range of 1 to 100 years; .5 shows that a fraction below 1 is not
  // rounded up into it.
  for (const char* typed : {"0", "101", ".5"}) {
    SCOPED_TRACE(typed);
    const FieldCheck result = check(storageFrequencyField, typed);
    EXPECT_EQ(result.verdict, FieldCheck::refused);
    EXPECT_EQ(shared.storageFrequency, "");
  }
}

TEST_F(StorageFields, RunoffFollowsRainfallAndCurveNumber) {
  // A rainfall alone already sets the mode to 1, runoff computed, although the runoff stays 0
  // until the CN is there.
  check(storageRainField, "5");
  EXPECT_EQ(shared.storageRunoffMode, 1);
  EXPECT_EQ(shared.storageRunoff, 0);  // no CN yet
  check(storageCNField, "75");
  // S = 3.333, so the runoff is (5 - 0.667)^2 / (5 + 2.667) = 2.449 inches.
  EXPECT_NEAR(shared.storageRunoff, 2.4493, 0.0001);
  EXPECT_EQ(texts[storageRunoffField], "");

  // A typed runoff replaces both and their marks.
  setStorageMark(storageAreaMark, '*');
  setStorageMark(storageCNMark, '*');
  // A typed 0 counts as a given runoff: the mode tells it from an empty field, the value does not.
  check(storageRunoffField, "0");
  EXPECT_EQ(shared.storageRunoffMode, 2);
  EXPECT_EQ(shared.storageRunoff, 0);
  EXPECT_EQ(shared.storageRain24, 0);
  EXPECT_EQ(shared.storageCN, 0);
  EXPECT_EQ(texts[storageRainField], "");
  EXPECT_EQ(texts[storageCNField], "");
  EXPECT_EQ(storageMark(storageAreaMark), ' ');
  EXPECT_EQ(storageMark(storageCNMark), ' ');

  check(storageRunoffField, "");
  EXPECT_EQ(shared.storageRunoffMode, 0);
}

TEST_F(StorageFields, AreaChangeEmptiesTheGivenItems) {
  // The runoff is the upper limit for a volume: 3 acre-feet over 20 acres are 3 * 12 / 20 = 1.8
  // inches and pass below 2.
  shared.storageRunoff = 2;
  check(storageAcresField, "20");
  check(storageAcreFeetField, "3");
  // The routing mode records which item was given: 1 the peak outflow, 2 the inches, 3 the
  // acre-feet, 0 none.
  EXPECT_EQ(shared.storageRoutingMode, 3);
  EXPECT_FLOAT_EQ(shared.storageVolumeInches, 1.8f);
  setStorageMark(storageAreaMark, '*');
  const FieldCheck result = check(storageSqMiField, "1", storageTypeField);
  EXPECT_EQ(result.nextField, 0);
  // The area is held in acres whatever the unit typed, 1 square mile being 640 acres; the units
  // value 2 remembers the square miles. Inches and acre-feet are tied together by the area, so a
  // new area empties both.
  EXPECT_EQ(shared.storageArea, 640);
  EXPECT_EQ(shared.storageAreaUnits, 2);
  EXPECT_EQ(texts[storageAcresField], "");
  EXPECT_EQ(texts[storageAcreFeetField], "");
  EXPECT_EQ(shared.storageVolumeInches, 0);
  EXPECT_EQ(shared.storageVolumeAcreFeet, 0);
  EXPECT_EQ(shared.storageRoutingMode, 0);
  EXPECT_EQ(storageMark(storageAreaMark), ' ');
  // Acres typed: the move to the square miles goes on to the type.
  EXPECT_EQ(check(storageAcresField, "5", storageSqMiField).nextField, storageTypeField);
  // With the acres emptied the square miles are open again, so the move is not redirected.
  EXPECT_EQ(check(storageAcresField, "", storageSqMiField).nextField, 0);
  EXPECT_EQ(shared.storageAreaUnits, 0);
}

TEST_F(StorageFields, StorageVolumesAgainstTheRunoff) {
  shared.storageArea = 20;
  shared.storageRunoff = 2;
  shared.storageRunoffMode = 2;
  // Equal to the runoff is accepted; the acre-feet follow.
  EXPECT_EQ(check(storageInchesField, "2").verdict, FieldCheck::accepted);
  EXPECT_EQ(shared.storageRoutingMode, 2);
  // 2 inches over 20 acres are 2 * 20 / 12 = 3.333 acre-feet.
  EXPECT_NEAR(shared.storageVolumeAcreFeet, 3.3333, 0.0001);
  // 30 acre-feet over 20 acres are 18 inches: refused, and both volumes are gone.
  const FieldCheck refused = check(storageAcreFeetField, "30");
  EXPECT_EQ(refused.verdict, FieldCheck::refused);
  EXPECT_EQ(refused.message, " DBS Volume (acft) greater than entered Runoff Volume - ignored ");
  EXPECT_EQ(shared.storageVolumeInches, 0);
  EXPECT_EQ(shared.storageVolumeAcreFeet, 0);
  EXPECT_EQ(shared.storageRoutingMode, 0);
  // A peak outflow empties the volumes, a volume the outflow.
  shared.storagePeakInflow = 100;
  check(storageOutflowField, "40");
  EXPECT_EQ(shared.storageRoutingMode, 1);
  check(storageInchesField, "1");
  EXPECT_EQ(shared.storagePeakOutflow, 0);
  EXPECT_EQ(texts[storageOutflowField], "");
  // A new peak inflow takes the outflow given for the old one with it.
  check(storageOutflowField, "40");
  check(storageInflowField, "200");
  EXPECT_EQ(shared.storagePeakOutflow, 0);
  EXPECT_EQ(shared.storageRoutingMode, 0);
}

TEST_F(StorageFields, PeakOutflowUpToThePeakInflow) {
  struct Case {
    const char* typed;
    bool refused;
  };
  // The limit itself is accepted, since outflow may equal the inflow of 100.
  const Case cases[] = {{"99.9", false}, {"100", false}, {"100.1", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    SetUp();
    shared.storagePeakInflow = 100;
    const FieldCheck result = check(storageOutflowField, c.typed);
    EXPECT_EQ(result.verdict, c.refused ? FieldCheck::refused : FieldCheck::accepted);
    EXPECT_EQ(result.message,
              c.refused ? " Peak Outflow greater than PEAK INFLOW - entry ignored " : "");
    EXPECT_FLOAT_EQ(shared.storagePeakOutflow, c.refused ? 0 : std::stof(c.typed));
    EXPECT_EQ(shared.storageRoutingMode, c.refused ? 0 : 1);
  }
}

TEST_F(StorageFields, VolumeAboveAComputedRunoffNamesIt) {
  shared.storageRain24 = 5;
  shared.storageCN = 75;
  shared.storageRunoffMode = 1;
  // Called directly because the record was filled without the field checks. It gives 2.449 inches,
  // just under the 2.5 typed below.
  computeStorageRunoff();
  EXPECT_EQ(check(storageInchesField, "2.5").message,
            " DBS Volume > than computed runoff volume of  2.449 - ignored ");
}

TEST_F(StorageFields, MovesByRunoffMode) {
  struct Case {
    int16_t mode;
    // The field left, the field asked for and the field the cursor ends on.
    int from, to, target;
  };
  // In mode 1 field 12, the runoff, is passed over: from 11 the cursor lands on 13, and from 13
  // back on 11. Coming back from 14 it stops at 13, the first open field on the way. In mode 2
  // field 13, the CN, is passed over, so 12 leads to 14 and both 14 and 15 lead back to 12. Mode 0
  // passes over nothing.
  const Case cases[] = {
      {0, 11, 12, 12}, {0, 12, 13, 13}, {0, 14, 13, 13}, {1, 11, 12, 13}, {1, 13, 12, 11},
      {1, 10, 12, 13}, {1, 14, 12, 13}, {1, 12, 13, 13}, {2, 12, 13, 14}, {2, 11, 13, 14},
      {2, 14, 13, 12}, {2, 15, 13, 12}, {2, 11, 12, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mode << ": " << c.from << " -> " << c.to);
    shared.storageRunoffMode = c.mode;
    EXPECT_EQ(storageMoveTarget(c.from, c.to), c.target);
  }
}

TEST_F(StorageFields, FieldTextsFromTheRecord) {
  // Units 2 puts the area into the square miles field as 1280 / 640 = 2 and leaves the acres
  // empty.
  shared.storageArea = 1280;
  shared.storageAreaUnits = 2;
  shared.storageRunoff = 2.449307f;
  shared.storageRunoffMode = 1;
  shared.storagePeakInflow = 653.7512f;
  shared.storageVolumeInches = 0.5f;
  fillStorageTexts(texts);
  EXPECT_EQ(texts[storageAcresField], "");
  EXPECT_EQ(texts[storageSqMiField], "2");
  EXPECT_EQ(texts[storageRunoffField], "");  // computed: not shown in the field
  EXPECT_EQ(texts[storageInflowField], "653.75");
  EXPECT_EQ(texts[storageInchesField], ".5");
  // An item that is 0 in the record gives an empty text, not a "0".
  EXPECT_EQ(texts[storageOutflowField], "");
  // The same runoff, now marked as typed, appears in its field.
  shared.storageRunoffMode = 2;
  fillStorageTexts(texts);
  EXPECT_EQ(texts[storageRunoffField], "2.44");
}

}  // namespace
