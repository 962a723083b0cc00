/*
 * Runs acceptIdentField over scratch drives and checks what it leaves in the global shared record,
 * on the message line and in the beep count. IdentSession::enter passes a typed text and a field
 * number and hands back the cursor target the handler chose. Entering a county (field 4) or a
 * state (field 5) starts a look-up in a county rainfall file, so a test that wants a single
 * look-up presets the other field directly in shared.identData. The files are written to the
 * scratch drives before the entry that needs them.
 */
#include "screen/ident_fields.h"

#include <gtest/gtest.h>

#include <utility>

#include "platform/backend.h"
#include "platform/blank_trim.h"
#include "record/shared_data.h"
#include "support/drive_list.h"
#include "support/screen_session.h"
#include "support/temp_drive.h"

namespace {

// The message line as shown (columns 2-71), trailing blanks dropped.
std::string messageLine() { return trailingBlanksDropped(ScreenSession::row(24, 2, 71)); }

// A message text as the line shows it: a leading "1" shows as a blank.
std::string shown(std::string text) {
  if (!text.empty() && text[0] == '1') text[0] = ' ';
  return trailingBlanksDropped(std::move(text));
}

// Identification fields over two scratch drives: devices F: (not mapped), E:, G:.
struct IdentSession : ScreenSession {
  // Two drives let a test put the state's file and the fallback file on different devices, which
  // is what shows the search order.
  TempDrive e{'E'};
  TempDrive g{'G'};
  IdentSession() : ScreenSession("") {
    const int16_t days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // daysInMonth counts months from 1, so element 2 takes days[1], which is 28. A date entry can
    // change that element, and it is set afresh here for each session.
    for (int m = 1; m <= 12; ++m) shared.daysInMonth[m] = days[m - 1];
    // The unmapped F: stands first in the list, so a look-up that gave up at a missing device
    // would fail the tests that find a file on E: or G:.
    useDriveList("FEG");
  }
  // The field handler as the editor calls it; returns the cursor target.
  std::pair<int, int> enter(int field, const std::string& text) {
    // 9 is the number of no field entered in these tests. Getting it back means the handler left
    // the target alone, while a refused date gives back its own field number, 2.
    int newField = 9;
    int newPosition = 1;
    acceptIdentField(text, field, newField, newPosition);
    return {newField, newPosition};
  }
};

// The first line gives the number of periods and then the periods themselves; each later line is a
// county with one rainfall per period. The odd entries serve particular tests: a quoted name with
// a blank in it, a rainfall of five characters (10.25), one without a leading zero (.75), and a
// county name in mixed case.
constexpr const char* virginia =
    "6,2,5,10,25,50,100\r\n"
    "FAIRFAX,3.2,4.1,4.8,5.9,6.8,7.7\r\n"
    "\"PRINCE WILLIAM\",3.3,4.2,5,6.1,10.25,.75\r\n"
    "Arlington,3.1,4,4.7,5.8,6.7,7.6\r\n";

TEST(IdentFields, DateChecks) {
  struct Case {
    const char* text;
    bool accepted;
    const char* message;
  };
  const char* const yearMessage = " Year value out of range 00 to 99 - entry ignored";
  // February's limit follows the year: 02-29-88 passes, while 02-29-89 is refused with 28 as the
  // upper limit. The empty text lacks both month and year and gets the month message, so the month
  // is reported ahead of the year.
  const Case cases[] = {
      {"02-29-88", true, ""},
      {"12-31-99", true, ""},
      {"01-01-85", true, ""},
      // Every two-digit year: 00..84 are this century.
      {"01-15-84", true, ""},
      {"02-29-00", true, ""},
      {"06-15-26", true, ""},
      {"12/24/26", true, ""},
      {"02-29-89", false, " Day value out of range 1 to  28 - entry ignored"},
      {"02-29-25", false, " Day value out of range 1 to  28 - entry ignored"},
      {"04-31-90", false, " Day value out of range 1 to  30 - entry ignored"},
      {"01-00-90", false, " Day value out of range 1 to  31 - entry ignored"},
      {"13-01-90", false, " Month value out of range 1 to 12+ - entry ignored"},
      {"00-10-90", false, " Month value out of range 1 to 12+ - entry ignored"},
      // A date without its two year digits is no date.
      {"06-15", false, yearMessage},
      {"06-15-9", false, yearMessage},
      {"06-15-9x", false, yearMessage},
      // A cleared date has no month: the stored date stays.
      {"", false, " Month value out of range 1 to 12+ - entry ignored"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    IdentSession session;
    // A known earlier date is put in place so that a refused entry can be seen to leave it
    // untouched.
    shared.identData[2] = "06-15-94";
    const auto [field, position] = session.enter(2, c.text);
    if (c.accepted) {
      // The text is kept as typed, separators included: 12/24/26 is not rewritten with hyphens.
      EXPECT_EQ(shared.identData[2], c.text);
      EXPECT_EQ(field, 9);  // the editor's own target stands
      EXPECT_EQ(session.beeps(), 0);
    } else {
      EXPECT_EQ(shared.identData[2], "06-15-94");
      // A refusal sends the cursor back to the date field, with one beep from the message.
      EXPECT_EQ(field, 2);
      EXPECT_EQ(messageLine(), c.message);
      EXPECT_EQ(session.beeps(), 1);
    }
  }
}

TEST(IdentFields, LeapYearSetsFebruaryForTheYearChecked) {
  // One session serves all the dates, so February has to go down again as well as up: 29 for 88,
  // back to 28 for 89, then 29 for 00. Year 00 has to count as 2000, since 1900 was not a leap
  // year.
  IdentSession session;
  const std::pair<const char*, int> cases[] = {
      {"03-01-88", 29}, {"03-01-89", 28}, {"03-01-00", 29}, {"03-01-24", 29}, {"03-01-26", 28}};
  for (const auto& [date, february] : cases) {
    SCOPED_TRACE(date);
    session.enter(2, date);
    EXPECT_EQ(shared.daysInMonth[2], february);
  }
}

// Fields 1, 3 and 6 take any of these texts without a check: lower case and quotes come through
// unchanged and nothing beeps.
TEST(IdentFields, TextFieldsAreStoredAsTyped) {
  IdentSession session;
  session.enter(1, "abc");
  session.enter(3, "Pond 'A' study");
  session.enter(6, "second run");
  EXPECT_EQ(shared.identData[1], "abc");
  EXPECT_EQ(shared.identData[3], "Pond 'A' study");
  EXPECT_EQ(shared.identData[6], "second run");
  EXPECT_EQ(session.beeps(), 0);
}

TEST(IdentFields, StateBeforeCountyThenCountyFindsTheRecord) {
  IdentSession session;
  session.e.write("COUNTY.VA", virginia);
  // No county has been entered yet, so the state's file is there but no record in it can match.
  // The message starts with the code "1", which is why no beep is expected.
  session.enter(5, "VA");
  EXPECT_EQ(shared.countyFreqCount, 0);
  EXPECT_EQ(messageLine(),
            shown("1No rainfall/freq values found for this county/state combination "));
  EXPECT_EQ(session.beeps(), 0);

  // The record is found although it is written FAIRFAX, yet the field keeps the lower-case
  // spelling that was typed.
  session.enter(4, "fairfax");  // typed in lower case
  EXPECT_EQ(shared.identData[4], "fairfax");
  ASSERT_EQ(shared.countyFreqCount, 6);
  const char* frequencies[] = {"2", "5", "10", "25", "50", "100"};
  const char* rains[] = {"3.2", "4.1", "4.8", "5.9", "6.8", "7.7"};
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(shared.stormFrequency[k], frequencies[k - 1]);
    EXPECT_EQ(shared.stormRain[k], rains[k - 1]);
    // countyRain holds period and rainfall side by side. For storm 6 the rainfall 7.7 is in
    // element 12 and its period, 100, in element 11.
    EXPECT_FLOAT_EQ(shared.countyRain[2 * k], std::stof(rains[k - 1]));
  }
  EXPECT_FLOAT_EQ(shared.countyRain[11], 100);
  EXPECT_EQ(shared.rain2yrDefault, "3.2");
}

// Computed graphical peaks belong to the storms they were computed for: storms
// replaced by a county record (from any procedure's screen) need a new compute
// before the report can print them.
TEST(IdentFields, CountyStormsOverComputedStormsAskForANewCompute) {
  struct Case {
    int16_t before;
    const char* frequency;  // storm 1 as it stood
    const char* rain;
    int16_t after;
  };
  // State 2 drops to 1 when the county record changes a storm, as when 10/5 becomes 2/3.2, and
  // stays 2 when the record brings the same values. States 1 and 0 stay as they are even though
  // storm 1 is replaced.
  for (const Case& c :
       {Case{2, "10", "5", 1}, Case{2, "2", "3.2", 2}, Case{1, "10", "5", 1}, Case{0, "", "", 0}}) {
    SCOPED_TRACE(testing::Message() << c.before << " " << c.frequency);
    IdentSession session;
    session.e.write("COUNTY.VA", virginia);
    // Setting the state directly avoids a first look-up, so the entry of the county below is the
    // one that may change the storms.
    shared.identData[5] = "VA";
    // A record with storm 1 of the county already in place leaves storms 2-6 to differ.
    const std::string rains[] = {"3.2", "4.1", "4.8", "5.9", "6.8", "7.7"};
    const std::string frequencies[] = {"2", "5", "10", "25", "50", "100"};
    // Storms 2 to 6 are given the values the FAIRFAX record will bring, so storm 1 alone decides
    // whether the look-up changes anything.
    for (int k = 2; k <= 6; ++k) {
      shared.stormFrequency[k] = frequencies[k - 1];
      shared.stormRain[k] = rains[k - 1];
    }
    shared.stormFrequency[1] = c.frequency;
    shared.stormRain[1] = c.rain;
    shared.graphicState = c.before;
    session.enter(4, "FAIRFAX");
    ASSERT_EQ(shared.countyFreqCount, 6);
    EXPECT_EQ(shared.graphicState, c.after);
  }
}

// 10.25 has five characters and is stored as 10.2, while 5 and .75 fit and keep the form they have
// in the file. With six periods, slot 7 stays empty.
TEST(IdentFields, StormTextsKeepFourCharacters) {
  IdentSession session;
  session.e.write("COUNTY.VA", virginia);
  shared.identData[5] = "VA";
  session.enter(4, "Prince William");
  ASSERT_EQ(shared.countyFreqCount, 6);
  EXPECT_EQ(shared.stormRain[3], "5");
  EXPECT_EQ(shared.stormRain[5], "10.2");
  EXPECT_EQ(shared.stormRain[6], ".75");
  EXPECT_EQ(shared.stormFrequency[6], "100");
  EXPECT_EQ(shared.stormFrequency[7], "");
}

// Even the exact spelling Arlington fails. The typed name is compared in upper case and the name
// in the file as it stands, so a county must be in capitals in the file to be found.
TEST(IdentFields, MixedCaseRecordNeverMatches) {
  for (const char* typed : {"Arlington", "ARLINGTON", "arlington"}) {
    SCOPED_TRACE(typed);
    IdentSession session;
    session.e.write("COUNTY.VA", virginia);
    shared.identData[5] = "VA";
    session.enter(4, typed);
    EXPECT_EQ(shared.countyFreqCount, 0);
    EXPECT_EQ(messageLine(),
              shown("1No rainfall/freq values found for this county/state combination "));
  }
}

TEST(IdentFields, StateFileOnAnyDeviceBeatsTheFallback) {
  IdentSession session;
  // The fallback lies on E:, which is listed before G: with the state's own file. A search that
  // tried both names on one device before going to the next would store 9.9 instead of 3.2.
  session.e.write("COUNTY.RF", "1,2\r\nFAIRFAX,9.9\r\n");
  session.g.write("COUNTY.VA", virginia);
  shared.identData[4] = "FAIRFAX";
  session.enter(5, "VA");
  ASSERT_EQ(shared.countyFreqCount, 6);
  EXPECT_EQ(shared.stormRain[1], "3.2");
}

TEST(IdentFields, FallbackFileWhenTheStateHasNone) {
  IdentSession session;
  session.g.write("COUNTY.RF", "3,2,10,100\r\nWAKE,3.6,5.4,7.9\r\n");
  // A file for another state is present too and must not be taken for NC.
  session.e.write("COUNTY.VA", virginia);
  shared.identData[4] = "WAKE";
  session.enter(5, "NC");
  ASSERT_EQ(shared.countyFreqCount, 3);
  EXPECT_EQ(shared.stormFrequency[2], "10");
  EXPECT_EQ(shared.stormRain[3], "7.9");
  EXPECT_EQ(shared.rain2yrDefault, "3.6");
}

// The state is stored even though the look-up fails; the missing file costs a message and a beep,
// not the entry.
TEST(IdentFields, NoFileOnAnyDevice) {
  IdentSession session;
  shared.identData[4] = "WAKE";
  session.enter(5, "NC");
  EXPECT_EQ(shared.identData[5], "NC");
  EXPECT_EQ(shared.countyFreqCount, 0);
  EXPECT_EQ(messageLine(), " No County Rainfall file located : RETURN");
  EXPECT_EQ(session.beeps(), 1);
}

TEST(IdentFields, FewerPeriodsLeaveNoEarlierStormsBehind) {
  IdentSession session;
  session.e.write("COUNTY.VA", virginia);
  session.e.write("COUNTY.MD", "2,10,100\r\nHOWARD,5.1,7.4\r\n");
  shared.identData[4] = "FAIRFAX";
  session.enter(5, "VA");
  ASSERT_EQ(shared.countyFreqCount, 6);
  shared.identData[4] = "HOWARD";
  session.enter(5, "MD");
  ASSERT_EQ(shared.countyFreqCount, 2);
  EXPECT_EQ(shared.stormFrequency[1], "10");
  EXPECT_EQ(shared.stormRain[2], "7.4");
  // The second county has two periods, so slots 3 to 6, filled by the first county, have to be
  // emptied, or old storms would be mixed with the new ones.
  for (int k = 3; k <= 7; ++k) {
    EXPECT_EQ(shared.stormFrequency[k], "");
    EXPECT_EQ(shared.stormRain[k], "");
  }
  // No 2-year period: the default of the county before does not stay.
  EXPECT_EQ(shared.rain2yrDefault, "");
}

TEST(IdentFields, EmptyCountyClearsTheCountyDataWithoutLookUp) {
  IdentSession session;
  session.e.write("COUNTY.VA", virginia);
  shared.identData[5] = "VA";
  session.enter(4, "FAIRFAX");
  ASSERT_EQ(shared.countyFreqCount, 6);
  session.enter(4, "");
  EXPECT_EQ(shared.countyFreqCount, 0);
  // A look-up that found no match would have put its message here, so the blank line shows that
  // the empty name started none.
  EXPECT_EQ(messageLine(), "");
}

TEST(IdentFields, UnreadableItemsIgnoreTheFile) {
  // Each file goes wrong at a different point of the reading. In the fourth, the LOUDOUN record is
  // complete and is passed over before the FAIRFAX record runs out after one of its two rainfalls.
  const char* files[] = {
      "two,2,5\r\nFAIRFAX,1,2\r\n",             // the count
      "2,2,five\r\nFAIRFAX,1,2\r\n",            // a period
      "2,2,5\r\nFAIRFAX,1,\"x\"\r\n",           // a rainfall
      "2,2,5\r\nLOUDOUN,1,2\r\nFAIRFAX,1\r\n",  // a record cut short
      "",                                       // nothing at all
  };
  for (const char* content : files) {
    SCOPED_TRACE(content);
    IdentSession session;
    session.e.write("COUNTY.VA", content);
    shared.identData[4] = "FAIRFAX";
    session.enter(5, "VA");
    EXPECT_EQ(shared.countyFreqCount, 0);
    EXPECT_EQ(messageLine(), " Error while reading COUNTY.VA file - data ignored");
    EXPECT_EQ(session.beeps(), 1);
    EXPECT_NE(shared.errorCode, 0);
  }
}

TEST(IdentFields, ReadErrorNamesTheFallbackExtension) {
  IdentSession session;
  session.e.write("COUNTY.RF", "1,2\r\nWAKE,x\r\n");
  shared.identData[4] = "WAKE";
  session.enter(5, "NC");
  // The message carries the extension of the file that was opened, RF, and not the state that was
  // typed.
  EXPECT_EQ(messageLine(), " Error while reading COUNTY.RF file - data ignored");
}

TEST(IdentFields, BadFrequencyCountEndsTheProgram) {
  // The count must lie from 1 to 7. The second text does list eight periods, so it is the count
  // that is refused and not a lack of data.
  for (const char* content : {"0\r\n", "8,1,2,3,4,5,6,7,8\r\n", "-1\r\n"}) {
    SCOPED_TRACE(content);
    IdentSession session;
    session.e.write("COUNTY.VA", content);
    shared.identData[4] = "FAIRFAX";
    EXPECT_THROW(session.enter(5, "VA"), ProgramExit);
    // This text has 72 characters and reaches column 73, so messageLine(), which stops at column
    // 71, would lose its end.
    EXPECT_EQ(ScreenSession::row(24, 2, 73),
              " Invalid number of frequencies in county rainfall file - program aborted");
    EXPECT_EQ(session.beeps(), 1);
  }
}

TEST(IdentFields, SevenPeriodsAreTheMost) {
  IdentSession session;
  session.e.write("COUNTY.VA", "7,1,2,5,10,25,50,100\r\nFAIRFAX,2.7,3.2,4.1,4.8,5.9,6.8,7.7\r\n");
  shared.identData[4] = "FAIRFAX";
  session.enter(5, "VA");
  ASSERT_EQ(shared.countyFreqCount, 7);
  EXPECT_EQ(shared.stormFrequency[7], "100");
  EXPECT_EQ(shared.stormRain[7], "7.7");
  // The default comes from the period that equals 2, not from the first column: here that is the
  // second rainfall, 3.2, and not the 1-year value 2.7.
  EXPECT_EQ(shared.rain2yrDefault, "3.2");
}

}  // namespace
