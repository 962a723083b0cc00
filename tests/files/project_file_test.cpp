/*
 * Checks the project file's text format and its loader by writing a record to a temporary drive,
 * reading the bytes back, editing them where a case needs it, and loading the result into the
 * global `shared`. savedText writes any record passed to it, whereas loadText changes `shared`, so
 * the tests copy that record before a load and compare or restore it afterwards. Most records come
 * from fillProject, and several edits search for texts that it or a new project puts in the file.
 * A refused load must report its error code and leave `shared` equal to the copy.
 */
#include "files/project_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <vector>

#include "files/project_fixture.h"
#include "platform/errors.h"
#include "support/shell_session.h"
#include "support/worked_examples.h"

namespace {

// The file text written for data, through the platform's output file.
std::string savedText(const TempDrive& drive, const SharedProjectData& data) {
  // EXPECT is used rather than ASSERT because a fatal assertion returns without a value, which a
  // function that returns the text cannot do. The file must be closed before it is read back
  // through the drive.
  OutputFile file;
  EXPECT_EQ(openOutput("E:P.40", file), 0);
  EXPECT_EQ(writeProject(file, data), 0);
  EXPECT_EQ(closeOutput(file), 0);
  return drive.read("P.40");
}

// loadProject of content over `shared`.
int loadText(const TempDrive& drive, std::string_view content) {
  drive.write("L.40", content);
  InputFile file;
  EXPECT_EQ(openInput("E:L.40", file), 0);
  return loadProject(file);
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  // Steps over both characters of the line end, so "a\r\nb\r\n" gives "a" and "b" with start at 6,
  // the text's size. A lone LF does not split a line.
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  EXPECT_EQ(start, text.size()) << "text after the last CR LF";
  return lines;
}

TEST(ProjectFile, EveryProcedureSurvivesASaveAndALoadAndSavesAgainByteForByte) {
  for (const bool graphic : {true, false}) {
    SCOPED_TRACE(graphic ? "graphical project" : "tabular project");
    ShellSession session;
    // The load has to start from the same record the project was filled from: a section missing
    // from the file keeps what `shared` holds, and leftovers there would break the comparison with
    // project.
    const SharedProjectData fresh = shared;
    SharedProjectData project = fresh;
    fillProject(project, graphic, !graphic);
    const std::string first = savedText(session.drive, project);

    shared = fresh;
    ASSERT_EQ(loadText(session.drive, first), 0);
    EXPECT_TRUE(shared == project);
    // Catches what comparing floats cannot: the fixture's -0 equals 0, yet the two are written as
    // "-0" and "0".
    EXPECT_EQ(savedText(session.drive, shared), first);
  }
}

TEST(ProjectFile, ANewProjectWritesTheFixedLinesAndTheStorageLineOnly) {
  ShellSession session;
  const std::string blanks44(44, ' ');
  // The second line holds six texts and the 44-wide marks. Its second text is taken from the
  // record, so the test does not depend on what a new project puts there.
  std::string expected = "\" \",\" \",\"Version 2.00\",0,0,0\r\n\"\",\"" + shared.identData[2] +
                         "\",\"\",\"\",\"\",\"\",\"" + blanks44 + "\"\r\n";
  for (int k = 1; k <= 11; ++k) expected += k == 1 ? "\"\"" : ",\"\"";
  expected += "\r\n1,\"Acres\"\r\n";
  // One line for each of the eleven slots, then ten for the subareas' times. All the counts and
  // times are zero, so no land-use or segment lines follow, and with both states 0 the graphical
  // and tabular sections are absent too.
  for (int k = 1; k <= 11; ++k) expected += "0,0,0\r\n";
  for (int r = 1; r <= 10; ++r) expected += "0,0,\"\"\r\n";
  expected += "0,\"\",\"\",0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n";
  EXPECT_EQ(savedText(session.drive, shared), expected);
}

TEST(ProjectFile, SectionsFollowTheCountsTimesAndStates) {
  ShellSession session;
  SharedProjectData project = shared;
  project.landUseCount[5] = 3;
  // The comma would split an unquoted field, so this also shows that the area is written as quoted
  // text.
  project.landUseArea[5][2] = "1,5";
  // A travel time alone, without a Tc, is enough to bring in the segment lines.
  project.subareaTt[7] = 0.25f;
  project.tabularState = 1;
  project.hydroTimeCount = 3;
  const std::vector<std::string> lines = linesOf(savedText(session.drive, project));
  const size_t newProjectLines = 3 + 1 + 11 + 10 + 1;
  // Three land-use lines plus four more lines of four texts each. Slot 5 is at index 4 + 4 = 8,
  // its land uses are at 9 to 11, and the first of the four is at 12.
  const size_t landUses = 3 + 4;
  const size_t segments = 10 + 4;
  // The 32 time lines and 11 * 32 = 352 flow lines are written in full although hydroTimeCount is
  // 3. The section adds 406 lines, which makes 26 + 7 + 14 + 406 = 453 in total.
  const size_t tabular = 1 + 10 + 11 + 32 + 11 * 32;
  ASSERT_EQ(lines.size(), newProjectLines + landUses + segments + tabular);
  // Slot 5's line 5 is the fifth after line 4; its land uses follow it.
  EXPECT_EQ(lines[8], "3,0,0");
  EXPECT_EQ(lines[10], "0,0,0,\"1,5\"");
  EXPECT_EQ(lines[12], "\"**\",\"\",\"\",\"\"");
}

TEST(ProjectFile, AQuoteInATextIsWrittenAsAnApostropheAndACommaSurvives) {
  ShellSession session;
  SharedProjectData project = shared;
  project.identData[3] = "Lot 5, \"B\" block";
  const std::string text = savedText(session.drive, project);
  EXPECT_NE(text.find("\"Lot 5, 'B' block\""), std::string::npos);
  ASSERT_EQ(loadText(session.drive, text), 0);
  EXPECT_EQ(shared.identData[3], "Lot 5, 'B' block");
  // Had the comma ended the field, the rest of the text would have landed here.
  EXPECT_EQ(shared.identData[4], "");

  // An unquoted text of a file written elsewhere may hold one; it reads as an apostrophe.
  std::string edited = text;
  // The length 18 covers the sixteen characters and both quotes. The new text has no comma,
  // because outside quotes a comma would end the field.
  edited.replace(edited.find("\"Lot 5, 'B' block\""), 18, "Lot 5 \"B\"");
  ASSERT_EQ(loadText(session.drive, edited), 0);
  EXPECT_EQ(shared.identData[3], "Lot 5 'B'");
}

TEST(ProjectFile, NumbersAreShortAndReadBackToTheSameSingle) {
  const struct {
    float value;
    // The expected form uses the fewest digits that still read back to the same float, drops the
    // zero before the point and gives the exponent at least two digits: 1/3 is ".33333334" and
    // 1e-7 is "1E-07".
    const char* text;
  } cases[] = {
      {0, "0"},
      {0.5f, ".5"},
      {-0.5f, "-.5"},
      {1e-7f, "1E-07"},
      {250, "250"},
      {1.53f, "1.53"},
      {-0.0f, "-0"},
      {1234567, "1234567"},
      {3.4028235e38f, "3.4028235E+38"},
      {0.1f, ".1"},
      {1.0f / 3, ".33333334"},
  };
  for (const auto& c : cases) EXPECT_EQ(projectNumberText(c.value), c.text) << c.value;

  TempDrive drive;
  std::string content;
  std::vector<float> values;
  for (float v = 1e-30f; v < 1e30f; v *= 3.7f) {
    // The neighbour one step nearer zero usually needs more digits than a rounded value, so text
    // that is a digit too short would read back as a different float.
    values.push_back(std::nextafter(v, 0.0f));
    values.push_back(-v);
  }
  // The smallest positive float lies below the normal range, where a reader could easily round to
  // zero.
  values.push_back(std::numeric_limits<float>::denorm_min());
  for (float v : values) content += projectNumberText(v) + "\r\n";
  drive.write("N.40", content);
  InputFile file;
  ASSERT_EQ(openInput("E:N.40", file), 0);
  for (float v : values) {
    float read = 0;
    // The numbers are read in sequence from one open file, so a failed read ends the test before
    // later values are compared with the wrong lines.
    ASSERT_EQ(readNumber(file, read), 0);
    EXPECT_EQ(std::signbit(read), std::signbit(v));
    EXPECT_EQ(read, v) << projectNumberText(v);
  }
}

TEST(ProjectFile, ANumberThatIsNotFiniteFailsTheSave) {
  ShellSession session;
  SharedProjectData project = shared;
  // The storage line is part of every project, even a new one, so the writer is bound to meet this
  // value.
  project.storageRunoff = std::nanf("");
  OutputFile file;
  ASSERT_EQ(openOutput("E:P.40", file), 0);
  EXPECT_EQ(writeProject(file, project), errOverflow);
}

TEST(ProjectFile, ADamagedFileLoadsAsUnsuccessfulAndChangesNothing) {
  ShellSession session;
  SharedProjectData project = shared;
  fillProject(project, false, true);
  const std::string good = savedText(session.drive, project);
  const std::vector<std::string> lines = linesOf(good);
  // Swaps one whole line and joins the rest again with CR LF, so the damage stays within that
  // line. The index counts from 0.
  auto replaced = [&](size_t line, const std::string& text) {
    std::vector<std::string> copy = lines;
    copy[line] = text;
    std::string joined;
    for (const std::string& l : copy) joined += l + "\r\n";
    return joined;
  };
  // Indexes 0 to 3 are the fixed lines and slot 1 is at 4. The first land use of slot 2 is
  // therefore at slot2 + 1.
  const size_t slot2 = 5;  // line 5 of subarea 2, which has three land uses
  const struct {
    const char* what;
    std::string content;
    int error;
  } cases[] = {
      {"empty file", "", errInputPastEnd},
      {"ends in line 1", good.substr(0, 20), errInputPastEnd},
      {"ends in the land uses", good.substr(0, good.find("\"72%\"")), errInputPastEnd},
      {"ends before the last field", good.substr(0, good.rfind(',')), errInputPastEnd},
      {"no line end after the last field", good.substr(0, good.size() - 2), errDamagedFile},
      {"a last line ended by LF only", good.substr(0, good.size() - 2) + "\n", errDamagedFile},
      {"a field after the last", good + "1\r\n", errDamagedFile},
      {"a name of 256 characters", replaced(2, "\"" + std::string(256, 'n') + "\""),
       errItemTooLong},
      {"a file over the size limit", good + std::string(maxProjectFileBytes, ' '), errFileTooLarge},
      {"a state that is text", replaced(0, "\" \",\" \",\"V\",\"x\",2,2"), errTypeMismatch},
      {"a state of 3", replaced(0, "\" \",\" \",\"V\",0,3,2"), errOverflow},
      {"a negative state", replaced(0, "\" \",\" \",\"V\",-1,2,2"), errOverflow},
      {"sixteen land uses", replaced(slot2, "16,1,1"), errOverflow},
      {"a land-use count of 40000", replaced(slot2, "40000,1,1"), errOverflow},
      {"a cover page of 9", replaced(slot2 + 1, "9,19,61,\"12.5\""), errOverflow},
      {"a curve number of 1E9", replaced(slot2 + 1, "1,19,1E9,\"12.5\""), errOverflow},
      {"a number beyond a single", replaced(slot2, "3,1E39,1"), errOverflow},
      {"33 time points",
       good.substr(0, good.find(",32,\"*  *      \"")) + ",33" +
           good.substr(good.find(",\"*  *      \"")),
       errOverflow},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SharedProjectData before = shared;
    // These two marks differ from anything in the file. A load that stored fields as it read them,
    // or emptied the land uses before it had checked the whole file, would lose them.
    before.tabRainType = "kept";
    before.landUseArea[1][1] = "kept";
    shared = before;
    EXPECT_EQ(loadText(session.drive, c.content), c.error);
    EXPECT_TRUE(shared == before);
  }
  // Blank lines and the DOS end-of-file mark after the last line are no data.
  EXPECT_EQ(loadText(session.drive, good + "\r\n  \r\n\x1a"), errNone);
}

// A value no screen lets in, written as the writer writes whatever is in memory:
// the load refuses it as out of bounds and keeps the record as it was.
TEST(ProjectFile, AValueNoScreenAcceptsIsRefusedAndChangesNothing) {
  ShellSession session;
  const struct {
    const char* what;
    // The lambdas capture nothing, so they convert to plain function pointers. Each changes a
    // single field of a project that otherwise loads, which ties the refusal to that field.
    void (*edit)(SharedProjectData&);
  } cases[] = {
      {"a negative tabular area", [](SharedProjectData& d) { d.tabArea[3] = -5; }},
      {"a tabular area over five digits", [](SharedProjectData& d) { d.tabArea[1] = 100000; }},
      {"a graphical area of 1E30 acres", [](SharedProjectData& d) { d.graphicArea = 1e30f; }},
      {"a graphical area of 10001 square miles",
       [](SharedProjectData& d) { d.graphicArea = 10001 * 640; }},
      {"a negative curve-number area", [](SharedProjectData& d) { d.subareaArea[2] = -1; }},
      {"a storage area of 1E30 acres", [](SharedProjectData& d) { d.storageArea = 1e30f; }},
      {"a negative pond area", [](SharedProjectData& d) { d.pondAcres = -2.5f; }},
      {"a curve number of 101", [](SharedProjectData& d) { d.graphicCN = 101; }},
      {"a negative tabular curve number", [](SharedProjectData& d) { d.tabCN[2] = -75; }},
      {"a weighted curve number of 101", [](SharedProjectData& d) { d.subareaCN[4] = 101; }},
      {"a storage curve number of 101", [](SharedProjectData& d) { d.storageCN = 101; }},
      {"a negative Tc/Tt Tc", [](SharedProjectData& d) { d.subareaTc[1] = -0.84f; }},
      {"a negative segment time", [](SharedProjectData& d) { d.segTime[3][4] = -1; }},
      {"a graphical Tc of 10.5 hours", [](SharedProjectData& d) { d.graphicTc = 10.5f; }},
      {"a tabular Tc of 2.01 hours", [](SharedProjectData& d) { d.tabTc[5] = 2.01f; }},
      {"a negative travel time", [](SharedProjectData& d) { d.tabTt[2] = -0.1f; }},
      {"a negative peak inflow", [](SharedProjectData& d) { d.storagePeakInflow = -340; }},
      {"a negative peak outflow", [](SharedProjectData& d) { d.storagePeakOutflow = -1; }},
      {"a negative runoff volume", [](SharedProjectData& d) { d.storageRunoff = -2; }},
      {"a negative storage volume", [](SharedProjectData& d) { d.storageVolumeAcreFeet = -3; }},
      {"a pond mode of 4", [](SharedProjectData& d) { d.pondMode = 4; }},
      {"a rainfall type index of 6", [](SharedProjectData& d) { d.rainTypeIndex = 6; }},
      {"a storage area unit of 3", [](SharedProjectData& d) { d.storageAreaUnits = 3; }},
      {"a routing mode of -1", [](SharedProjectData& d) { d.storageRoutingMode = -1; }},
      {"an interpolation answer of 3", [](SharedProjectData& d) { d.tabInterpolate = 3; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SharedProjectData project = shared;
    // Both methods are filled because a section with state 0 is not written, and a bad value in it
    // would never reach the file.
    fillProject(project, true, true);
    c.edit(project);
    // Saving succeeds here, since the writer refuses numbers that are not finite but does not
    // check bounds; the load does that.
    const std::string text = savedText(session.drive, project);
    SharedProjectData before = shared;
    before.tabRainType = "kept";
    before.landUseArea[1][1] = "kept";
    shared = before;
    EXPECT_EQ(loadText(session.drive, text), errOverflow);
    EXPECT_TRUE(shared == before);
  }
}

// The widest values the screens let in, by typing or by a take-over, and the worked
// examples load as they were saved.
TEST(ProjectFile, TheValuesTheScreensLetInLoad) {
  ShellSession session;
  // Several values sit right at the bounds that the refusal cases above step over: 10000 square
  // miles loads and 10001 does not, as with curve numbers 100 and 101, pond modes 3 and 4, and
  // type indexes 5 and 6.
  const struct {
    const char* what;
    void (*edit)(SharedProjectData&);
  } cases[] = {
      {"nothing entered",
       [](SharedProjectData& d) {
         d.graphicArea = d.graphicTc = d.tabArea[1] = d.tabTc[1] = d.tabTt[1] = 0;
         d.graphicCN = d.tabCN[1] = d.storageCN = d.subareaCN[1] = 0;
       }},
      {"the widest areas",
       [](SharedProjectData& d) {
         d.graphicArea = 10000 * 640;
         d.pondAcres = 10000 * 640;
         d.pondSqMi = 10000;
         d.pondPercent = 100;
         d.tabArea[1] = 99999;
         // The product is worked out in int before it becomes a float: 639,993,600 still fits in
         // 32 bits, but a factor four times larger would overflow.
         d.storageArea = 10 * 99999 * 640;
         d.subareaArea[1] = 1e9f;
       }},
      {"the widest curve numbers and times",
       [](SharedProjectData& d) {
         d.graphicCN = d.tabCN[1] = d.storageCN = d.subareaCN[1] = 100;
         d.graphicTc = 10;
         d.tabTc[1] = d.tabTt[1] = 2;
         d.subareaTc[1] = 172.162f;
         d.segTime[1][1] = 172.162f;
       }},
      {"the last codes",
       [](SharedProjectData& d) {
         d.pondMode = 3;
         d.graphicAreaUnits = d.storageAreaUnits = d.tabInterpolate = d.storageRunoffMode = 2;
         d.rainTypeIndex = d.storageTypeIndex = 5;
         d.storageRoutingMode = 3;
       }},
      {"the worked examples",
       [](SharedProjectData& d) {
         // The enter functions work on `shared`, so the filled record is copied in before them and
         // the result copied out.
         shared = d;
         enterGraphicWorkedExample();
         enterTabularWorkedExample();
         enterStorageWorkedExample();
         d = shared;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const SharedProjectData fresh = shared;
    SharedProjectData project = fresh;
    fillProject(project, true, true);
    c.edit(project);
    const std::string text = savedText(session.drive, project);
    shared = fresh;
    ASSERT_EQ(loadText(session.drive, text), errNone);
    EXPECT_TRUE(shared == project);
    // The next case takes its fresh copy from `shared`, so this one's data must be gone by then.
    shared = fresh;
  }
}

TEST(ProjectFile, AnAbsentSectionKeepsItsDataAndTheLoadEmptiesLandUsesAndSegments) {
  ShellSession session;
  SharedProjectData saved = shared;
  saved.graphicState = 2;
  saved.graphicArea = 10;
  const std::string text = savedText(session.drive, saved);

  // The saved text has no tabular section, land uses or segments, while `shared` now holds all
  // three, so whatever the load keeps or empties shows.
  fillProject(shared, false, true);
  const SharedProjectData before = shared;
  ASSERT_EQ(loadText(session.drive, text), 0);
  // The state comes from the first line and drops to 0, but the tabular fields themselves stay as
  // they were.
  EXPECT_EQ(shared.tabularState, 0);
  EXPECT_EQ(shared.tabRainType, before.tabRainType);
  EXPECT_EQ(shared.hydroFlow, before.hydroFlow);
  EXPECT_EQ(shared.graphicState, 2);
  EXPECT_EQ(shared.graphicArea, 10);
  EXPECT_EQ(shared.landUseCount[2], 0);
  EXPECT_EQ(shared.landUseArea[2][1], "");
  EXPECT_EQ(shared.landUseCode[2][1][3], 0);
  // Emptying restores the new-project value, which is "**" in the first text and not a blank; the
  // fixture had "85" here.
  EXPECT_EQ(shared.urbanLandUse[2][3][1], "**");
  EXPECT_EQ(shared.urbanLandUse[2][3][2], "");
  EXPECT_EQ(shared.segLength[1][1], "");
  EXPECT_EQ(shared.segTime[1][4], 0);
  EXPECT_EQ(shared.subareaTc[1], 0);
}

TEST(ProjectFile, FixedWidthMarksAreKeptAtTheirWidth) {
  ShellSession session;
  SharedProjectData saved = shared;
  // Without a tabular state the 10-wide marks would not be in the text, and the search for them
  // below would fail.
  saved.tabularState = 2;
  std::string text = savedText(session.drive, saved);
  const std::string blanks44 = "\"" + std::string(44, ' ') + "\"";
  text.replace(text.find(blanks44), blanks44.size(), "\"**\"");
  const std::string blanks10 = "\"" + std::string(10, ' ') + "\"";
  text.replace(text.find(blanks10), blanks10.size(), "\"" + std::string(12, '*') + "\"");
  ASSERT_EQ(loadText(session.drive, text), 0);
  // A short text is padded with blanks to 44 characters, and below, one of twelve is cut to 10.
  EXPECT_EQ(shared.computedMarks, "**" + std::string(42, ' '));
  EXPECT_EQ(shared.tabularMarks, std::string(10, '*'));
}

}  // namespace
