#include "curvenumber/area_units.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "curvenumber/land_use_entry.h"
#include "curvenumber/weighted_cn.h"
#include "record/shared_data.h"

// Conversion of every land-use area between acres, square miles and percent.

namespace {

struct AreaUnitsTest : testing::Test {
  int questions = 0;
  std::string lastQuestion;
  bool answer = true;
  std::function<bool(const std::string&)> confirm = [this](const std::string& question) {
    ++questions;
    lastQuestion = question;
    return answer;
  };

  void SetUp() override { initializeSharedData(); }

  // Gives subarea the entries (areas with curve number 70) and its totals.
  static void landUse(int subarea, const std::vector<std::string>& areas) {
    shared.landUseCount[subarea] = static_cast<int16_t>(areas.size());
    for (std::size_t k = 0; k < areas.size(); ++k) {
      shared.landUseArea[subarea][k + 1] = areas[k];
      shared.landUseCode[subarea][k + 1] = {0, 1, static_cast<int16_t>(19 + k), 70};
    }
    updateSubareaTotal(subarea);
  }
  static std::vector<std::string> areasOf(int subarea) {
    std::vector<std::string> areas;
    for (int k = 1; k <= shared.landUseCount[subarea]; ++k)
      areas.push_back(shared.landUseArea[subarea][k]);
    return areas;
  }
};

TEST_F(AreaUnitsTest, FourCharacterTexts) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {100.0 / 640, ".156"},
      {5.0 / 640, ".008"},
      {0.156 * 640, "99.8"},
      {0.008 * 640, "5.12"},
      {960, "960"},
      {787.2, "787."},
      {75, "75"},
      {25, "25"},
      {9999.999, "9999"},
      {1234.56, "1234"},
      {99.97, "100."},
      {9.9996, "10.0"},
      {0.00001, ".000"},
      {0.0004, ".000"},
      {0.0005, ".001"},
      {1.0 / 3, ".333"},
      {2.0 / 3, ".667"},
      {12.345, "12.3"},
      {12.35, "12.4"},
      {0, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(fourCharacterArea(c.value), c.text);
  }
}

TEST_F(AreaUnitsTest, AcresToSquareMilesAndBack) {
  landUse(1, {"100", "5"});
  AreaUnitsChange change = convertAreaUnits('s', confirm);
  EXPECT_TRUE(change.changed);
  EXPECT_EQ(change.message, "");
  EXPECT_EQ(shared.areaUnits, 2);
  EXPECT_EQ(shared.areaUnitsText, "Sq miles");
  EXPECT_EQ(areasOf(1), (std::vector<std::string>{".156", ".008"}));
  EXPECT_FLOAT_EQ(shared.subareaArea[1], 0.164f);
  EXPECT_EQ(shared.subareaCN[1], 70);

  // Back from the values behind the texts: what was typed.
  change = convertAreaUnits('A', confirm);
  EXPECT_EQ(shared.areaUnitsText, "Acres");
  EXPECT_EQ(areasOf(1), (std::vector<std::string>{"100", "5"}));
  EXPECT_FLOAT_EQ(shared.subareaArea[1], 105);
  EXPECT_EQ(questions, 0);
}

// The land-use page recomputes a subarea on every entry and on Esc: from the precise areas
// behind the converted texts it comes to the number it had.
TEST_F(AreaUnitsTest, ARecomputedSubareaKeepsItsWeightedNumber) {
  struct Case {
    int units;
    std::vector<std::string> typed;
    char letter;
  };
  const Case cases[] = {
      {1, {"3"}, 'S'},       // .0047 sq mi, a total of .005
      {1, {"10"}, 'S'},      // .0156, a total of .016
      {1, {"3", "5"}, 'S'},  // 55.5, a half that stays one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.front());
    initializeSharedData();
    shared.areaUnits = static_cast<int16_t>(c.units);
    shared.landUseCount[3] = static_cast<int16_t>(c.typed.size());
    for (std::size_t k = 0; k < c.typed.size(); ++k) {
      shared.landUseArea[3][k + 1] = c.typed[k];
      shared.landUseCode[3][k + 1] = {0, 1, static_cast<int16_t>(19 + k),
                                      static_cast<int16_t>(43 + 20 * k)};
    }
    updateSubareaTotal(3);
    const int16_t typedNumber = shared.subareaCN[3];
    convertAreaUnits(c.letter, confirm);
    EXPECT_EQ(updateSubareaTotal(3), "");
    EXPECT_EQ(shared.subareaCN[3], typedNumber);
  }
}

TEST_F(AreaUnitsTest, TypedSquareMilesToAcres) {
  shared.areaUnits = 2;
  shared.areaUnitsText = "Sq miles";
  landUse(1, {".156", ".008"});
  convertAreaUnits('A', confirm);
  EXPECT_EQ(areasOf(1), (std::vector<std::string>{"99.8", "5.12"}));
  EXPECT_FLOAT_EQ(shared.subareaArea[1], 104.96f);
}

TEST_F(AreaUnitsTest, ChangesAndTheirReversesGiveBackWhatWasTyped) {
  struct Case {
    int units;
    std::vector<std::string> typed;
    const char* letters;
    std::vector<std::string> between;  // the texts after the first change
  };
  const Case cases[] = {
      {1, {"96", "36.8"}, "SA", {".150", ".058"}},
      {1, {"96", "36.8"}, "SASASA", {".150", ".058"}},
      {2, {".007", "1.23"}, "AS", {"4.48", "787."}},
      {1, {"9000", "1"}, "SA", {"14.1", ".002"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.letters);
    initializeSharedData();
    shared.areaUnits = static_cast<int16_t>(c.units);
    landUse(2, c.typed);
    const float typedTotal = shared.subareaArea[2];
    for (const char* letter = c.letters; *letter != 0; ++letter) {
      convertAreaUnits(*letter, confirm);
      if (letter == c.letters) {
        EXPECT_EQ(areasOf(2), c.between);
      }
    }
    EXPECT_EQ(shared.areaUnits, c.units);
    EXPECT_EQ(areasOf(2), c.typed);
    EXPECT_FLOAT_EQ(shared.subareaArea[2], typedTotal);
    EXPECT_EQ(shared.subareaCN[2], 70);
  }
}

TEST_F(AreaUnitsTest, AcresToSquareMilesToPercentToAcres) {
  landUse(1, {"100", "5"});
  convertAreaUnits('S', confirm);
  convertAreaUnits('P', confirm);
  // 100 and 5 of 105 acres, whatever the texts in square miles showed.
  EXPECT_EQ(areasOf(1), (std::vector<std::string>{"95.2", "4.76"}));
  EXPECT_FLOAT_EQ(shared.subareaArea[1], 100);
  EXPECT_EQ(shared.subareaCN[1], 70);
  EXPECT_EQ(questions, 0);
  // Percent carries no area: back to acres only by erasing the land use.
  const AreaUnitsChange change = convertAreaUnits('A', confirm);
  EXPECT_TRUE(change.changed);
  EXPECT_EQ(questions, 1);
  EXPECT_EQ(shared.areaUnitsText, "Acres");
  EXPECT_EQ(shared.landUseCount[1], 0);
  EXPECT_EQ(shared.subareaArea[1], 0);
}

// Entries whose rounded percentages add up to more than 100: the subarea is still whole.
TEST_F(AreaUnitsTest, PercentOfAWholeSubareaIsAHundred) {
  const std::vector<std::vector<std::string>> subareas = {
      {"10.2", "7680"}, {"1", "1", "1"}, {"2", "2", "2", "1", "1", "1"}, {"6.66", "3.33", "9999"}};
  for (std::size_t i = 0; i < subareas.size(); ++i) landUse(static_cast<int>(i + 1), subareas[i]);
  convertAreaUnits('P', confirm);
  EXPECT_EQ(areasOf(1), (std::vector<std::string>{".133", "99.9"}));
  EXPECT_EQ(areasOf(2), (std::vector<std::string>{"33.3", "33.3", "33.3"}));
  for (std::size_t i = 0; i < subareas.size(); ++i) {
    const int s = static_cast<int>(i + 1);
    SCOPED_TRACE(s);
    EXPECT_FLOAT_EQ(shared.subareaArea[s], 100);
    // The total a leave check recomputes is accepted.
    EXPECT_EQ(updateSubareaTotal(s), "");
    EXPECT_FLOAT_EQ(shared.subareaArea[s], 100);
  }
}

// Percentages without the values behind them (as a project file gives them back) count
// as a whole subarea while their total is within the rounding of their four characters.
TEST_F(AreaUnitsTest, APercentTotalWithinTheRoundingOfItsTextsIsAccepted) {
  struct Case {
    std::vector<std::string> texts;
    bool refused;
  };
  const Case cases[] = {
      {{".133", "99.9"}, false},          // 100.033, each text half a unit from its value
      {{"33.4", "33.3", "33.4"}, false},  // 100.1 within .15
      {{"33.4", "33.4", "33.4"}, true},   // 100.2 beyond it
      {{"50.1", "50"}, true},             // a whole number is what was typed
      {{"60", "50"}, true},
      {{"99.9", "1.01"}, true},  // 100.91 is beyond .05 + .005
      {{"100", ".001"}, true},   // .001 stands for .0005 at least
  };
  shared.areaUnits = 3;
  shared.areaUnitsText = "Percent";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.texts.front() + " " + c.texts.back());
    landUse(1, c.texts);
    EXPECT_EQ(updateSubareaTotal(1),
              c.refused ? " Total subarea cover description exceeds 100% - please adjust " : "");
  }
}

// The value behind a text stays while the entry keeps its text and goes when another is typed.
TEST_F(AreaUnitsTest, ATypedTextIsItsOwnValue) {
  landUse(1, {"10.2", "7680"});  // entries in fields 19 and 20 of page 1
  convertAreaUnits('P', confirm);
  EXPECT_NEAR(landUseAreaValue(1, 1), 0.13264, 0.00001);
  commitLandUseEntry(1, 1, 20, "70", "99.9");
  EXPECT_NEAR(landUseAreaValue(1, 2), 99.8674, 0.0001);
  commitLandUseEntry(1, 1, 20, "70", "99.8");
  EXPECT_DOUBLE_EQ(landUseAreaValue(1, 2), 99.8);
  commitLandUseEntry(1, 1, 20, "70", "99.9");
  EXPECT_DOUBLE_EQ(landUseAreaValue(1, 2), 99.9);
  // An entry removed takes its value along: the one moved into its place keeps its own.
  commitLandUseEntry(1, 1, 19, "70", "");
  EXPECT_EQ(areasOf(1), (std::vector<std::string>{"99.9"}));
  EXPECT_DOUBLE_EQ(landUseAreaValue(1, 1), 99.9);
}

TEST_F(AreaUnitsTest, SquareMilesToAcresCutsFromAHundredOn) {
  shared.areaUnits = 2;
  shared.areaUnitsText = "Sq miles";
  landUse(4, {"1.5", "1.23"});
  convertAreaUnits('A', confirm);
  EXPECT_EQ(areasOf(4), (std::vector<std::string>{"960", "787."}));
  EXPECT_FLOAT_EQ(shared.subareaArea[4], 1747.2f);  // the total of the areas, not of the texts
}

TEST_F(AreaUnitsTest, AcresToPercentOfEachSubarea) {
  landUse(1, {"30", "10"});
  landUse(11, {"3"});
  convertAreaUnits('P', confirm);
  EXPECT_EQ(shared.areaUnits, 3);
  EXPECT_EQ(shared.areaUnitsText, "Percent");
  EXPECT_EQ(areasOf(1), (std::vector<std::string>{"75", "25"}));
  EXPECT_FLOAT_EQ(shared.subareaArea[1], 100);
  EXPECT_EQ(areasOf(11), (std::vector<std::string>{"100"}));
}

TEST_F(AreaUnitsTest, OverflowClearsOnlyThatSubarea) {
  shared.areaUnits = 2;
  shared.areaUnitsText = "Sq miles";
  landUse(1, {"1"});
  landUse(2, {"1", "20"});  // 20 sq mi is 12800 acres, more than 4 characters hold
  const AreaUnitsChange change = convertAreaUnits('A', confirm);
  EXPECT_EQ(change.message, " Conversion overflow on subarea # 2.  Subarea reinitialized ");
  EXPECT_EQ(areasOf(1), (std::vector<std::string>{"640"}));
  EXPECT_EQ(shared.landUseCount[2], 0);
  EXPECT_EQ(shared.subareaArea[2], 0);
  EXPECT_EQ(shared.subareaCN[2], 0);
  EXPECT_EQ(shared.computedMarks.substr(4, 2), "  ");
  EXPECT_EQ(shared.computedMarks.substr(0, 2), "**");
}

TEST_F(AreaUnitsTest, PercentToAnAreaUnitAsksFirst) {
  shared.areaUnits = 3;
  shared.areaUnitsText = "Percent";
  landUse(1, {"60", "30"});  // 90%: not a whole subarea
  answer = false;
  AreaUnitsChange change = convertAreaUnits('a', confirm);
  EXPECT_FALSE(change.changed);
  EXPECT_EQ(lastQuestion, " Conversion from % to Acres zeros land use, (Y) if ok, (N) to abort ");
  EXPECT_EQ(shared.areaUnits, 3);
  EXPECT_EQ(shared.areaUnitsText, "Percent");
  EXPECT_EQ(areasOf(1), (std::vector<std::string>{"60", "30"}));
  EXPECT_FLOAT_EQ(shared.subareaArea[1], 90);

  answer = true;
  change = convertAreaUnits('S', confirm);
  EXPECT_TRUE(change.changed);
  EXPECT_EQ(lastQuestion,
            " Conversion from % to Sq miles zeros land use, (Y) if ok, (N) to abort ");
  EXPECT_EQ(shared.areaUnits, 2);
  EXPECT_EQ(shared.landUseCount[1], 0);
  EXPECT_EQ(shared.landUseArea[1][1], "");
  EXPECT_EQ(shared.subareaArea[1], 0);
  EXPECT_EQ(shared.subareaCN[1], 0);
}

TEST_F(AreaUnitsTest, SameUnitsOrAnotherLetterChangeNothing) {
  landUse(1, {"30"});
  const char letters[] = {'a', 'A', 'x', ' '};
  for (char letter : letters) {
    SCOPED_TRACE(letter);
    const AreaUnitsChange change = convertAreaUnits(letter, confirm);
    EXPECT_FALSE(change.changed);
    const bool invalid = letter == 'x' || letter == ' ';
    EXPECT_EQ(change.refused, invalid);
    EXPECT_EQ(change.message, invalid ? " Invalid character, enter A, S, or P only " : "");
    EXPECT_EQ(shared.areaUnits, 1);
    EXPECT_EQ(areasOf(1), (std::vector<std::string>{"30"}));
  }
  EXPECT_EQ(questions, 0);
}

}  // namespace
