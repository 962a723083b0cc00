#include "graphic/graphic_takeover.h"

#include <gtest/gtest.h>

#include <string>

#include "graphic/graphic_fields.h"
#include "record/shared_data.h"

namespace {

const std::string areaRefusal = " Acreage returned from RCN to large, value ignored ";
const std::string tcRefusal = " TcTt-generated Tc value is greater than 10, ignored by Graphic ";

// Slot 1 as the curve-number and Tc/Tt procedures leave it, over typed values
// of 50 acres, CN 70 and Tc 1 hour.
void handBack(const char* marks, int16_t units, float area, int16_t cn, float tc) {
  shared = SharedProjectData{};
  shared.computedMarks = std::string(44, ' ');
  shared.computedMarks.replace(0, 4, marks);
  shared.areaUnits = units;
  shared.subareaArea[1] = area;
  shared.subareaCN[1] = cn;
  shared.subareaTc[1] = tc;
  shared.graphicArea = 50;
  shared.graphicAreaUnits = 1;
  shared.graphicCN = 70;
  shared.graphicTc = 1;
}

TEST(GraphicTakeOver, AreaAndCurveNumberByTheirMarksAndLimits) {
  struct Case {
    const char* name;
    const char* marks;
    int16_t units;
    float area;
    const std::string* refusal;
    float graphicArea;
    int16_t graphicUnits;
    int16_t cn;
    const char* marksAfter;
  };
  const Case cases[] = {
      {"acres", "**  ", 1, 100, nullptr, 100, 1, 80, "**  "},
      {"just below 10000 acres", "**  ", 1, 9999.9f, nullptr, 9999.9f, 1, 80, "**  "},
      {"10000 acres", "**  ", 1, 10000, &areaRefusal, 0, 1, 80, " *  "},
      {"square miles", "**  ", 2, 2, nullptr, 1280, 2, 80, "**  "},
      {"10000 sq mi", "* * ", 2, 10000, &areaRefusal, 0, 2, 70, "  * "},
      {"percent has no area", "**  ", 3, 40, nullptr, 0, 0, 80, " *  "},
      {"CN only", " *  ", 1, 100, nullptr, 50, 1, 80, " *  "},
      {"nothing marked", "    ", 1, 100, nullptr, 50, 1, 70, "    "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    handBack(c.marks, c.units, c.area, 80, 2);
    const TakeOverOutcome outcome = takeOverCurveNumberValues();
    EXPECT_EQ(outcome.message, c.refusal ? *c.refusal : "");
    EXPECT_FLOAT_EQ(shared.graphicArea, c.graphicArea);
    EXPECT_EQ(shared.graphicAreaUnits, c.graphicUnits);
    EXPECT_EQ(shared.graphicCN, c.cn);
    EXPECT_EQ(shared.computedMarks.substr(0, 4), c.marksAfter);
    EXPECT_FLOAT_EQ(shared.graphicTc, 1);  // the Tc is a take-over of its own
  }
}

TEST(GraphicTakeOver, TcAboveTenHoursIsRefused) {
  struct Case {
    const char* marks;
    float tc;
    const std::string* refusal;
    float graphicTc;
    char mark;
  };
  const Case cases[] = {
      {"  * ", 2.5f, nullptr, 2.5f, '*'}, {"  * ", 10, nullptr, 10, '*'},
      {"  * ", 12, &tcRefusal, 1, ' '},   {"  * ", 0.05f, nullptr, 0.05f, '*'},
      {"    ", 2.5f, nullptr, 1, ' '},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tc);
    handBack(c.marks, 1, 100, 80, c.tc);
    EXPECT_EQ(takeOverTcValue(), c.refusal ? *c.refusal : "");
    EXPECT_FLOAT_EQ(shared.graphicTc, c.graphicTc);
    EXPECT_EQ(graphicMark(3), c.mark);
  }
}

TEST(GraphicTakeOver, PondEntriesFollowATakenArea) {
  struct Case {
    const char* name;
    int16_t mode;
    float acres, percent;  // the pond entries for the typed 50 acres
    float area;            // the area taken
    int16_t modeAfter;
    float acresAfter, percentAfter;
    bool warning;
  };
  const Case cases[] = {
      {"acres kept", 1, 2.5f, 5, 1000, 1, 2.5f, 0.25f, false},
      {"percent kept", 3, 5, 10, 200, 3, 20, 10, true},
      {"ponds larger than the new area", 1, 40, 80, 30, 0, 0, 0, false},
      // The same area taken again on the next entry changes nothing and warns
      // of nothing.
      {"same area again", 3, 5, 10, 50, 3, 5, 10, false},
      // A refused area leaves no area to measure the ponds against: they stay
      // for the next area typed, and the refusal is not hidden by a warning.
      {"area refused, acres kept", 1, 2.5f, 5, 10000, 1, 2.5f, 5, false},
      {"area refused, percent kept", 3, 5, 10, 10000, 3, 5, 10, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    handBack("*   ", 1, c.area, 80, 2);
    shared.pondMode = c.mode;
    shared.pondAcres = c.acres;
    shared.pondPercent = c.percent;
    EXPECT_EQ(takeOverCurveNumberValues().pondWarning, c.warning);
    EXPECT_EQ(shared.pondMode, c.modeAfter);
    EXPECT_FLOAT_EQ(shared.pondAcres, c.acresAfter);
    EXPECT_FLOAT_EQ(shared.pondPercent, c.percentAfter);
  }
}

}  // namespace
