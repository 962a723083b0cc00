/*
 * Checks what the graphical method's form does with a typed entry by calling the field check
 * directly, without a screen. A call takes the field, the typed text, the texts of the form and
 * the field the cursor is heading for. Accepted values land in the global shared record and in the
 * texts, while the returned FieldCheck carries the verdict, the message and, where the cursor
 * should be redirected, the next field. Record and texts outlive a single entry, so the table
 * loops put back the starting values they depend on before each case. The closing test covers the
 * opposite direction, from numbers in the record to field texts.
 */
#include "graphic/graphic_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hydrology/unit_peak.h"
#include "platform/number_text.h"
#include "record/shared_data.h"
#include "support/county_periods.h"

namespace {

// Tail of several refusals. The check takes it from the record, so SetUp stores this same text
// there and the expected messages are built from it; the blanks at both ends belong to the
// comparison.
const std::string ignored = " - entry ignored ";

// A fresh record, the standard rainfall types plus a user type "X1", and the
// 30 field texts of the form.
class GraphicFields : public testing::Test {
 protected:
  // The record is a global, so it is rebuilt for every test. The marks need real blanks, because
  // the tests overwrite and read single positions of that string.
  void SetUp() override {
    shared = SharedProjectData{};
    shared.entryIgnored = ignored;
    shared.computedMarks = std::string(44, ' ');
    ASSERT_EQ(parseStandardTypes(builtInUnitPeakText, table), 0);
    table.userRainType = "X1";
    // One coefficient row makes the user type available. With a row count of 0 the name "X1" is
    // refused, as the rainfall type test shows at its end.
    table.iapRowCount[userRainTypeIndex] = 1;
    table.iapTable[userRainTypeIndex][1] = {0.1f, 2.5f, -0.6f, -0.1f};
  }
  // Leaves a blank record behind, so that other tests of the same program do not start from these
  // entries.
  void TearDown() override { shared = SharedProjectData{}; }

  static bool refused(const FieldCheck& check) { return check.verdict == FieldCheck::refused; }
  // Enters a text as if the cursor were leaving the field. A newField of 0 stands for the
  // following field; tests of skipping or of moving up name the target themselves. The
  // confirmation of a question is not passed here, so a test that answers Y calls
  // checkGraphicField directly.
  FieldCheck enter(int field, const std::string& text, int newField = 0) {
    return checkGraphicField(table, field, text, texts, newField == 0 ? field + 1 : newField);
  }
  // Drainage area in acres, accepted.
  void area(const std::string& acres) { ASSERT_FALSE(refused(enter(areaAcresField, acres))); }

  UnitPeakTable table;
  // One element more than there are fields, so that the field numbers, which start at 1, index it
  // directly.
  std::vector<std::string> texts = std::vector<std::string>(graphicFieldCount + 1);
};

// Both limits are tested at the last accepted and the first refused value. An empty text is
// accepted and stores 0, although 0 lies outside either range. Curve numbers become whole with
// halves going to the even neighbour: 74.5 is kept as 74 and 75.5 as 76.
TEST_F(GraphicFields, CurveNumberAndTcLimits) {
  const std::string cnRefusal = " Runoff Curve Number not in Range 40 to 98 ";
  const std::string tcRefusal = " Time of Concentration out of range .1 to 10 - ignored ";
  struct Case {
    int field;
    const char* text;
    const std::string* refusal;  // null: accepted
    float stored;                // the value kept afterwards (previous value 60 / 2.5)
  };
  const Case cases[] = {
      {curveNumberField, "39", &cnRefusal, 60}, {curveNumberField, "40", nullptr, 40},
      {curveNumberField, "98", nullptr, 98},    {curveNumberField, "99", &cnRefusal, 60},
      {curveNumberField, "74.5", nullptr, 74},  {curveNumberField, "75.5", nullptr, 76},
      {curveNumberField, "", nullptr, 0},       {tcField, ".09", &tcRefusal, 2.5f},
      {tcField, "0.1", nullptr, 0.1f},          {tcField, "10", nullptr, 10},
      {tcField, "10.1", &tcRefusal, 2.5f},      {tcField, "", nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.field) + " " + c.text);
    // Known values from before the entry: a refusal has to leave exactly these, together with the
    // text "old".
    shared.graphicCN = 60;
    shared.graphicTc = 2.5f;
    texts[c.field] = "old";
    // Marks the first three values as supplied by another procedure. Positions here count from 0
    // while graphicMark counts from 1, so mark 2 is the curve number and mark 3 the Tc.
    shared.computedMarks.replace(0, 3, "***");
    const FieldCheck outcome = enter(c.field, c.text);
    EXPECT_EQ(refused(outcome), c.refusal != nullptr);
    EXPECT_EQ(outcome.message, c.refusal ? *c.refusal : "");
    const float stored = c.field == curveNumberField ? shared.graphicCN : shared.graphicTc;
    EXPECT_FLOAT_EQ(stored, c.stored);
    EXPECT_EQ(texts[c.field], c.refusal ? "old" : c.text);
    // Only an accepted value loses the mark of a supplied one.
    const int mark = c.field == curveNumberField ? 2 : 3;
    EXPECT_EQ(graphicMark(mark), c.refusal ? '*' : ' ');
    // Mark 1 belongs to the drainage area and has to survive an entry in either of these two
    // fields.
    EXPECT_EQ(graphicMark(1), '*');
  }
}

// A frequency found among the county pairs also replaces the rainfall of its storm. One that is
// not there, such as 10, leaves the old 4.0 standing, and so does an emptied frequency. A typed
// rainfall does not touch the frequency.
TEST_F(GraphicFields, StormLimitsAndTheCountyDefault) {
  const std::string frequencyRefusal = " Frequency is outside 1 to 100 year range" + ignored;
  const std::string rainRefusal = " 24-Hour Rainfall exceeds maximum of 26 inches" + ignored;
  struct Case {
    int field;
    const char* text;
    const std::string* refusal;
    const char* frequency;  // stormFrequency(3) and stormRain(3) afterwards
    const char* rain;
  };
  const Case cases[] = {
      {stormFrequencyField(3), "1", nullptr, "1", "4.0"},
      {stormFrequencyField(3), "100", nullptr, "100", "10.2"},  // county default, cut to 4
      {stormFrequencyField(3), "2", nullptr, "2", "3.1"},       // first of two pairs for 2
      {stormFrequencyField(3), "10", nullptr, "10", "4.0"},     // not in the county file
      {stormFrequencyField(3), "0.5", &frequencyRefusal, "25", "4.0"},
      {stormFrequencyField(3), "101", &frequencyRefusal, "25", "4.0"},
      {stormFrequencyField(3), "", nullptr, "", "4.0"},
      {stormRainField(3), "26", nullptr, "25", "26"},
      {stormRainField(3), "26.5", &rainRefusal, "25", "4.0"},
      {stormRainField(3), "", nullptr, "25", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.field) + " " + c.text);
    shared.countyFreqCount = 3;
    // Pairs of return period and rainfall. Period 2 occurs twice to show that the first pair wins,
    // 3.1 and not 3.3. The 10.25 has five characters and reaches the field as "10.2", cut and not
    // rounded.
    const float county[] = {2, 3.1f, 2, 3.3f, 100, 10.25f};
    // The record's array is filled from index 1, so pair n sits at 2n-1 and 2n.
    for (int i = 0; i < 6; ++i) shared.countyRain[i + 1] = county[i];
    shared.stormFrequency[3] = "25";
    shared.stormRain[3] = "4.0";
    // The form texts start equal to the record, because after the entry both are compared with the
    // same expected strings.
    texts[stormFrequencyField(3)] = "25";
    texts[stormRainField(3)] = "4.0";
    const FieldCheck outcome = enter(c.field, c.text);
    EXPECT_EQ(refused(outcome), c.refusal != nullptr);
    EXPECT_EQ(outcome.message, c.refusal ? *c.refusal : "");
    EXPECT_EQ(shared.stormFrequency[3], c.frequency);
    EXPECT_EQ(shared.stormRain[3], c.rain);
    EXPECT_EQ(texts[stormFrequencyField(3)], c.frequency);
    EXPECT_EQ(texts[stormRainField(3)], c.rain);
  }
}

// Walks the whole county table, so a search that stops before the last pair is noticed. k counts
// from 1 as rainText expects, hence the k - 1 for the array of years.
TEST_F(GraphicFields, EveryCountyPeriodUpToTheSeventhGivesItsRainfall) {
  countyPeriods::fill();
  for (int k = 1; k <= countyPeriods::count; ++k) {
    SCOPED_TRACE(k);
    EXPECT_FALSE(refused(enter(stormFrequencyField(2), countyPeriods::years[k - 1])));
    EXPECT_EQ(shared.stormRain[2], countyPeriods::rainText(k));
    EXPECT_EQ(texts[stormRainField(2)], countyPeriods::rainText(k));
  }
}

// The name is compared after upper-casing, and the upper-case form is what the record and the
// field keep. A refused type leaves both name and index alone. An emptied type clears the name but
// not the index, so the index by itself does not tell whether a type is entered.
TEST_F(GraphicFields, RainfallTypeIsUpperCasedAndMustBeAvailable) {
  struct Case {
    const char* text;
    const char* refusal;  // "" accepted
    const char* name;
    int index;
  };
  const Case cases[] = {
      {"ii", "", "II", 3}, {"Ia", "", "IA", 2},
      {"x1", "", "X1", 5}, {"IV", " Rainfall type IV is not available - entry ignored ", "III", 4},
      {"", "", "", 4},  // an empty type keeps the index
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    shared.rainTypeName = "III";
    // Index 4 belongs to "III"; the cases expect 2 for IA, 3 for II and 5 for the user type.
    shared.rainTypeIndex = 4;
    texts[rainTypeField] = "III";
    const FieldCheck outcome = enter(rainTypeField, c.text);
    EXPECT_EQ(outcome.message, c.refusal);
    EXPECT_EQ(shared.rainTypeName, c.name);
    EXPECT_EQ(texts[rainTypeField], c.name);
    EXPECT_EQ(shared.rainTypeIndex, c.index);
  }
  // Without rows the user type's name is not a type.
  table.iapRowCount[userRainTypeIndex] = 0;
  EXPECT_TRUE(refused(enter(rainTypeField, "X1")));
}

// The area is kept in acres whichever unit was typed: 1.5 square miles become 1.5 x 640 = 960. The
// units value remembers the field used, 1 for acres and 2 for square miles, and falls back to 0
// when the area is 0.
TEST_F(GraphicFields, AreaInEitherUnitEmptiesTheOtherAndSkipsTheSquareMiles) {
  shared.computedMarks[0] = '*';
  texts[areaSqMiField] = "2";
  FieldCheck outcome = enter(areaAcresField, "640", areaSqMiField);
  // A nextField other than 0 redirects the cursor. Going from filled acres to the square miles
  // leads on to the curve number; 0 means the requested target stands.
  EXPECT_EQ(outcome.nextField, curveNumberField);
  EXPECT_FLOAT_EQ(shared.graphicArea, 640);
  EXPECT_EQ(shared.graphicAreaUnits, 1);
  EXPECT_EQ(texts[areaSqMiField], "");
  EXPECT_EQ(graphicMark(1), ' ');

  outcome = enter(areaSqMiField, "1.5", curveNumberField);
  EXPECT_EQ(outcome.nextField, 0);
  EXPECT_FLOAT_EQ(shared.graphicArea, 960);
  EXPECT_EQ(shared.graphicAreaUnits, 2);
  EXPECT_EQ(texts[areaAcresField], "");
  EXPECT_EQ(texts[areaSqMiField], "1.5");

  // Moving up from the acres does not skip.
  EXPECT_EQ(enter(areaAcresField, "5", 3).nextField, 0);
  enter(areaAcresField, "0", areaSqMiField);
  EXPECT_EQ(shared.graphicAreaUnits, 0);
}

// The typed unit sets the mode (1 acres, 2 square miles, 3 percent) and the other two values are
// derived. Conversions between acres and square miles add .0005 and cut after four decimals: 5 /
// 640 = .0078125 becomes .0083, and .01 x 640 becomes 6.4005. The warning starts above 5 percent.
TEST_F(GraphicFields, PondAreaInAcresSquareMilesAndPercent) {
  struct Case {
    const char* name;
    int field;
    const char* text;
    int16_t mode;
    float acres, sqMi, percent;
    const char *acresText, *sqMiText, *percentText;
    bool warning;
  };
  const Case cases[] = {
      {"5 acres in 100", pondAcresField, "5", 1, 5, 0.0083f, 5, "5", ".008", "5", false},
      {"6 acres warns", pondAcresField, "6", 1, 6, 0.0098f, 6, "6", ".009", "6", true},
      {"square miles", pondSqMiField, ".01", 2, 6.4005f, 0.01f, 6.4005f, "6.40", ".01", "6.40",
       true},
      {"percent", pondPercentField, "3", 3, 3, 0.0051f, 3, "3", ".005", "3", false},
      {"0 acres clears", pondAcresField, "0", 0, 0, 0, 0, "", "", "", false},
      {"empty percent clears", pondPercentField, "", 0, 0, 0, 0, "", "", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The fresh record has lost the tail of the refusals as well, so it is set again before
    // anything is entered.
    shared = SharedProjectData{};
    shared.entryIgnored = ignored;
    area("100");
    // With 100 acres known, 2 percent fills all three pond fields. Without that the two clearing
    // cases would pass on fields that were empty anyway.
    ASSERT_FALSE(refused(enter(pondPercentField, "2")));  // something to replace
    const FieldCheck outcome = enter(c.field, c.text);
    EXPECT_FALSE(refused(outcome));
    EXPECT_EQ(shared.pondMode, c.mode);
    EXPECT_FLOAT_EQ(shared.pondAcres, c.acres);
    EXPECT_FLOAT_EQ(shared.pondSqMi, c.sqMi);
    EXPECT_FLOAT_EQ(shared.pondPercent, c.percent);
    EXPECT_EQ(texts[pondAcresField], c.acresText);
    EXPECT_EQ(texts[pondSqMiField], c.sqMiText);
    EXPECT_EQ(texts[pondPercentField], c.percentText);
    EXPECT_EQ(outcome.verdict == FieldCheck::warning, c.warning);
    EXPECT_EQ(outcome.message, c.warning ? pondWarningText : "");
  }
}

// A pond given in acres or square miles sends the cursor past the remaining pond units to the
// first park field. A target behind the field is left alone, and the percentage, being the last
// unit, has nothing to skip.
TEST_F(GraphicFields, PondAreaSkipsItsOtherUnitsOnlyWhenGivenAsAnArea) {
  area("100");
  EXPECT_EQ(enter(pondAcresField, "5", pondSqMiField).nextField, firstParkField);
  EXPECT_EQ(enter(pondAcresField, "4", pondPercentField).nextField, firstParkField);
  EXPECT_EQ(enter(pondAcresField, "3", pondSqMiField - 2).nextField, 0);
  EXPECT_EQ(enter(pondSqMiField, ".005", pondPercentField).nextField, firstParkField);
  EXPECT_EQ(enter(pondPercentField, "2", firstParkField).nextField, 0);
}

// The limit is quoted in the unit of the drainage area, not of the pond: .2 square miles are 128
// acres and are refused against 100 acres. In the other direction .5 square miles are 320 acres,
// so 321 is the first whole number beyond them.
TEST_F(GraphicFields, PondAreaBeyondTheDrainageAreaIsRefusedInItsUnits) {
  struct Case {
    const char* areaSqMi;  // "" : 100 acres
    int field;
    const char* text;
    const char* refusal;
  };
  const Case cases[] = {
      {"", pondAcresField, "101", " Pond and Swamp Area out of range  0 to  100 acres - ignored "},
      {"", pondSqMiField, ".2", " Pond and Swamp Area out of range  0 to  100 acres - ignored "},
      {".5", pondAcresField, "321",
       " Pond and Swamp Area out of range  0 to  .5 sq.mi. - ignored "},
      {".5", pondSqMiField, ".6", " Pond and Swamp Area out of range  0 to  .5 sq.mi. - ignored "},
      {"", pondPercentField, "101", " Pond and Swamp % outside 0 to 100% range - entry ignored "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The cases share one record, so the mode is cleared to show that a refused pond did not set
    // it.
    shared.pondMode = 0;
    // An empty string selects the 100 acres; the test looks at the first character.
    if (*c.areaSqMi) {
      ASSERT_FALSE(refused(enter(areaSqMiField, c.areaSqMi)));
    } else {
      area("100");
    }
    const FieldCheck outcome = enter(c.field, c.text);
    EXPECT_TRUE(refused(outcome));
    EXPECT_EQ(outcome.message, c.refusal);
    EXPECT_EQ(shared.pondMode, 0);
    EXPECT_EQ(texts[c.field], "");
  }
  // No drainage area: any pond area is beyond it, a percentage is not.
  area("");
  // The limit is now 0 acres, which even 1 acre exceeds. A percentage is checked against 0 to 100
  // instead and needs no area.
  EXPECT_TRUE(refused(enter(pondAcresField, "1")));
  EXPECT_FALSE(refused(enter(pondPercentField, "1")));
}

// Mode 3 lets the percentage wait for its area. Once 100 acres arrive, 10 percent turn into 10
// acres and .0161 square miles, shown as .016. The warning comes with both entries, since 10
// percent is above 5 each time.
TEST_F(GraphicFields, PercentWithoutAreaIsKeptAndFillsTheAreaLater) {
  FieldCheck outcome = enter(pondPercentField, "10");
  EXPECT_EQ(shared.pondMode, 3);
  EXPECT_FLOAT_EQ(shared.pondPercent, 10);
  EXPECT_FLOAT_EQ(shared.pondAcres, 0);
  EXPECT_FLOAT_EQ(shared.pondSqMi, 0);
  EXPECT_EQ(texts[pondAcresField], "");
  EXPECT_EQ(texts[pondSqMiField], "");
  EXPECT_EQ(texts[pondPercentField], "10");
  EXPECT_TRUE(outcome.verdict == FieldCheck::warning);

  outcome = enter(areaAcresField, "100");
  EXPECT_FLOAT_EQ(shared.graphicArea, 100);
  EXPECT_FLOAT_EQ(shared.pondAcres, 10);
  EXPECT_FLOAT_EQ(shared.pondSqMi, 0.0161f);
  EXPECT_EQ(texts[pondAcresField], "10");
  EXPECT_EQ(texts[pondSqMiField], ".016");
  EXPECT_EQ(texts[pondPercentField], "10");
  EXPECT_TRUE(outcome.verdict == FieldCheck::warning);
}

TEST_F(GraphicFields, NewAreaAgainstAPondArea) {
  area("100");
  ASSERT_FALSE(refused(enter(pondAcresField, "60")));
  texts[areaAcresField] = "100";

  // Smaller than the ponds: only a question, nothing changes until it is
  // answered Y.
  FieldCheck outcome = enter(areaAcresField, "50");
  // A question is a verdict of its own and changes nothing: 50 acres cannot hold the 60 acres of
  // ponds, yet area, mode and text all stay.
  EXPECT_TRUE(outcome.verdict == FieldCheck::question);
  EXPECT_EQ(outcome.message, shrinkQuestionText);
  EXPECT_FLOAT_EQ(shared.graphicArea, 100);
  EXPECT_EQ(shared.pondMode, 1);
  EXPECT_EQ(texts[areaAcresField], "100");

  // The last argument stands for the answer Y. The new area is then stored and the ponds are
  // dropped rather than shrunk to fit.
  outcome = checkGraphicField(table, areaAcresField, "50", texts, curveNumberField, true);
  EXPECT_FALSE(outcome.verdict == FieldCheck::question);
  EXPECT_FLOAT_EQ(shared.graphicArea, 50);
  EXPECT_EQ(shared.pondMode, 0);
  EXPECT_FLOAT_EQ(shared.pondAcres, 0);
  EXPECT_EQ(texts[pondAcresField], "");
  EXPECT_EQ(texts[pondPercentField], "");

  // Not smaller: the percentage follows the new area.
  ASSERT_FALSE(refused(enter(pondAcresField, "2")));
  // 2 acres were 4 percent of 50 and are 1 percent of 200. The mode stays 1, because the acres are
  // still the value that was typed.
  outcome = enter(areaAcresField, "200");
  EXPECT_FLOAT_EQ(shared.pondPercent, 1);
  EXPECT_EQ(texts[pondPercentField], "1");
  EXPECT_EQ(shared.pondMode, 1);

  // Emptied: the ponds go without a question.
  outcome = enter(areaAcresField, "");
  EXPECT_FALSE(outcome.verdict == FieldCheck::question);
  EXPECT_FLOAT_EQ(shared.graphicArea, 0);
  EXPECT_EQ(shared.graphicAreaUnits, 0);
  EXPECT_EQ(shared.pondMode, 0);
  EXPECT_EQ(texts[pondAcresField], "");
}

TEST_F(GraphicFields, PondPercentOfAnAreaInSquareMilesComesFromThePondAsTyped) {
  // 1.2 acres in 0.1 sq mi (64 acres) are 1.875 %: the 1 % row of the factor
  // table. The square miles kept for the display (.0023) would give 2.3 % and
  // the 3 % row.
  ASSERT_FALSE(refused(enter(areaSqMiField, ".1")));
  ASSERT_FALSE(refused(enter(pondAcresField, "1.2")));
  EXPECT_FLOAT_EQ(shared.pondSqMi, 0.0023f);
  // Entering the same area again is not a shrink, so no question comes up and the percentage is
  // worked out anew.
  ASSERT_FALSE(refused(enter(areaSqMiField, ".1")));
  EXPECT_FLOAT_EQ(shared.pondPercent, 1.875f);
  EXPECT_FLOAT_EQ(pondSwampFactor(shared.pondMode, shared.pondPercent).factor, 0.87f);
}

// Zero is written as an empty text, and the zero before a decimal point is dropped. Longer numbers
// are cut at the width, not rounded: 1/64 = .015625 gives .015, and 12345 loses its last digit.
// The Tc text spells out small values without an exponent, so 1.2e-8 needs ten characters and
// shows just .000 in four.
TEST_F(GraphicFields, NumbersWrittenIntoFields) {
  EXPECT_EQ(fieldNumberText(0, 4), "");
  EXPECT_EQ(fieldNumberText(640, 4), "640");
  EXPECT_EQ(fieldNumberText(1.0f / 64, 4), ".015");
  EXPECT_EQ(fieldNumberText(12345, 4), "1234");
  EXPECT_EQ(graphicTcText(1.5f, 4), "1.5");
  EXPECT_EQ(graphicTcText(0, 4), "");
  EXPECT_EQ(graphicTcText(1.2e-8f, 10), ".000000012");
  EXPECT_EQ(graphicTcText(1.2e-8f, 4), ".000");

  // Units 2 with 10 acres: the record holds acres, and the text is converted to 10 / 640 =
  // .015625, cut to .015.
  shared.graphicArea = 10;
  shared.graphicAreaUnits = 2;
  shared.graphicCN = 75;
  shared.graphicTc = 0.25f;
  shared.pondPercent = 3;
  // A left-over text in the unit not in use has to be emptied by the fill, or the form would show
  // two areas.
  texts[areaAcresField] = "stale";
  fillGraphicAreaTexts(texts);
  EXPECT_EQ(texts[areaAcresField], "");
  EXPECT_EQ(texts[areaSqMiField], ".015");
  EXPECT_EQ(texts[curveNumberField], "75");
  EXPECT_EQ(texts[tcField], ".25");
  EXPECT_EQ(texts[pondAcresField], "");
  EXPECT_EQ(texts[pondPercentField], "3");
  shared.graphicAreaUnits = 1;
  shared.graphicArea = 640;
  fillGraphicAreaTexts(texts);
  EXPECT_EQ(texts[areaAcresField], "640");
  EXPECT_EQ(texts[areaSqMiField], "");
}

}  // namespace
