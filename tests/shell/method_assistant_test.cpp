/*
 * Plays yes and no answers into the method assistant, first by itself and then from the menu, and
 * checks the method it recommends. The assistant starts no method: it returns a MenuRequest, which
 * the menu carries out as if the user had picked that item, including the question before data are
 * lost. Tests that call it directly read the request from assistantRequest; those that go through
 * menuForever judge by the screen and the shared record.
 */
#include "shell/method_assistant.h"

#include <gtest/gtest.h>

#include <utility>

#include "support/shell_session.h"

namespace {

const int highlight = 0x1F;  // 15 on 1

// runHeadless is given procedures without a result, so the wrapper below keeps the request here.
// It is set only when the assistant returns; a script that ends inside it leaves the value of the
// run before.
MenuRequest assistantRequest;
void assistant() { assistantRequest = runMethodAssistant(); }

// The row that reads "The method selected is ", 0 when none does.
int resultRow(const ScreenBuffer& screen) {
  for (int row = 1; row <= 25; ++row)
    if (screenTextAt(screen, row, 1, 23) == "The method selected is ") return row;
  return 0;
}

TEST(MethodAssistant, PaintsItsScreenAndFirstQuestion) {
  ShellSession session;
  // The assistant must put its own number, 1, in place of this one.
  shared.currentMethod = 6;  // another procedure ran before
  const HeadlessRun run = runHeadless("", assistant);
  const ScreenBuffer& screen = run.lastScreen;
  // The heading fills the row exactly: 20 blanks, 37 characters of title, 11 blanks and 12 of
  // version make 80.
  EXPECT_EQ(screenTextAt(screen, 1, 1, 80), std::string(20, ' ') +
                                                "QW-40 ASSISTANCE FOR METHOD SELECTION" +
                                                std::string(11, ' ') + "Version 2.00");
  EXPECT_EQ(screenTextAt(screen, 2, 17, 44), "(Answer each question Y for yes or N for no)");
  EXPECT_EQ(screenTextAt(screen, 5, 1, 54),
            "Are data available to estimate Time of Concentration? ");
  EXPECT_EQ(screenTextAt(screen, 23, 25, 27), "Press ESC to return to menu");
  EXPECT_EQ(shared.currentMethod, 1);
}

TEST(MethodAssistant, DecisionTable) {
  struct Case {
    const char* answers;
    const char* method;
    int row;
  };
  // The answers are, in order, time of concentration available, hydrograph required, subareas
  // required. A yes to the second settles on TABULAR at once, with the result on row 13. A no
  // brings the third question, whose answer decides between the methods, and the result moves down
  // to row 18.
  const Case cases[] = {
      {"YY", "TABULAR", 13}, {"YNY", "TABULAR", 18}, {"YNN", "GRAPHIC", 18},
      {"yy", "TABULAR", 13}, {"yny", "TABULAR", 18}, {"ynn", "GRAPHIC", 18},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers);
    ShellSession session;
    const HeadlessRun run = runHeadless(std::string(c.answers) + "{Esc}", assistant);
    EXPECT_FALSE(run.scriptEnded);  // Esc after the result returns
    EXPECT_EQ(assistantRequest.kind, MenuRequest::none);
    // The last snapshot is taken as Esc is read, when the recommendation is complete and waiting
    // for a key.
    const ScreenBuffer& result = run.snapshots.back();
    ASSERT_EQ(resultRow(result), c.row);
    // The lead-in takes 23 columns, so the method's name starts in column 24; both names have
    // seven letters.
    EXPECT_EQ(screenTextAt(result, c.row, 24, 7), c.method);
    EXPECT_EQ(attributeAt(result, c.row, 24), highlight);
    EXPECT_EQ(screenTextAt(result, 23, 7, 67),
              "Press ESC to return to menu, any other key invokes selected process");
    const bool subareasAsked = c.row == 18;
    // Row 13 holds either the subareas question or the result, so the comparison must be true in
    // the longer dialogue and false in the shorter one.
    EXPECT_EQ(screenTextAt(result, 13, 1, 23) == "Are subareas required? ", subareasAsked);
    if (subareasAsked) {
      EXPECT_EQ(screenTextAt(result, 11, 1, 65),
                "condition are NOT uniformly distributed throughout the watershed.");
    }
    // Any other key asks for the method's menu item.
    runHeadless(std::string(c.answers) + "x", assistant);
    EXPECT_EQ(assistantRequest.kind, MenuRequest::runItem);
    // The items are those of the main menu: 4 is the graphical method, 5 the tabular one.
    EXPECT_EQ(assistantRequest.item, std::string(c.method) == "GRAPHIC" ? 4 : 5);
  }
}

TEST(MethodAssistant, NoTimeOfConcentrationIsNotApplicable) {
  for (const char* keys : {"N", "n"}) {
    SCOPED_TRACE(keys);
    ShellSession session;
    const HeadlessRun run = runHeadless(keys, assistant);
    EXPECT_FALSE(run.scriptEnded);  // no key read after the answer
    EXPECT_EQ(screenTextAt(run.lastScreen, 10, 25, 19), "QW40 NOT APPLICABLE");
    // Row 7 is where the hydrograph question would stand; it must stay blank, since a no to the
    // first question ends the dialogue.
    EXPECT_EQ(screenTextAt(run.lastScreen, 7, 1, 26), std::string(26, ' '));
    EXPECT_GE(run.elapsedSeconds, 3.0);
    EXPECT_LE(run.elapsedSeconds, 4.1);
  }
}

TEST(MethodAssistant, NotApplicableIsOnTheTerminalDuringThePause) {
  ShellSession session;
  const std::vector<ScreenBuffer> shown = screensShownWhilePausing({'N'}, assistant);
  // At about 18 ticks a second, three seconds give 3 * 18 = 54 screens.
  ASSERT_GE(shown.size(), 54u);  // three seconds or more of ticks
  for (const ScreenBuffer& screen : {shown.front(), shown.back()})
    EXPECT_EQ(screenTextAt(screen, 10, 25, 19), "QW40 NOT APPLICABLE");
}

TEST(MethodAssistant, EmptyAnswersReturnAtOnce) {
  // Esc or Enter in place of an answer leaves from whichever question is showing. No method is
  // then recommended, and there is no pause as there is after N.
  for (const char* keys : {"{Esc}", "{Enter}", "Y{Esc}", "Y{Enter}", "YN{Esc}"}) {
    SCOPED_TRACE(keys);
    ShellSession session;
    const HeadlessRun run = runHeadless(keys, assistant);
    EXPECT_FALSE(run.scriptEnded);
    EXPECT_EQ(resultRow(run.lastScreen), 0);
    EXPECT_LT(run.elapsedSeconds, 1.0);
  }
}

TEST(MethodAssistant, FromTheMenuAndBack) {
  ShellSession session;
  const HeadlessRun run = runHeadless("1{Enter}Y{Esc}", menuForever);
  ASSERT_TRUE(run.scriptEnded);
  // Four keys, four snapshots: the last is taken as Esc is read, after Y has brought up the second
  // question.
  ASSERT_EQ(run.snapshots.size(), 4u);
  EXPECT_EQ(screenTextAt(run.snapshots[3], 7, 1, 26), "Is a hydrograph required? ");
  EXPECT_EQ(screenTextAt(run.lastScreen, 7, 21, 26), " 1 = HELP TO SELECT METHOD");
  EXPECT_EQ(shared.menuSelection, 1);
}

TEST(MethodAssistant, LastKeyRunsTheMethodAsTheMenuDoes) {
  struct Case {
    const char* keys;
    int graphic, tabular;
    const char* message;
  };
  // The record holds data of the method that is not recommended: YNY leads to TABULAR over graphic
  // data, YNN to GRAPHIC over tabular data. The key after the answers accepts the recommendation
  // and so brings up the menu's question.
  const Case cases[] = {
      {"1{Enter}YNYx", 1, 0, " TABULAR execution will force system initialization. Type (Y) if OK"},
      {"1{Enter}YNN{Enter}", 0, 2,
       " GRAPHIC execution will force system initialization. Type (Y) if OK"},
  };
  // Neither method holds data: the recommended one starts at once.
  for (const auto& [keys, title] : {std::pair{"1{Enter}ynnx", "GRAPHICAL PEAK DISCHARGE METHOD"},
                                    std::pair{"1{Enter}YYx", "TABULAR HYDROGRAPH METHOD"}}) {
    SCOPED_TRACE(keys);
    ShellSession session;
    const HeadlessRun started = runHeadless(keys, menuForever);
    ASSERT_TRUE(started.scriptEnded);
    EXPECT_NE(screenTextAt(started.lastScreen, 1, 1, 80).find(title), std::string::npos);
  }

  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    ShellSession session;
    shared.graphicState = static_cast<int16_t>(c.graphic);
    shared.tabularState = static_cast<int16_t>(c.tabular);
    // The added N answers that question, which makes the last snapshot the screen with the
    // question on it.
    const HeadlessRun run = runHeadless(std::string(c.keys) + "N", menuForever);
    ASSERT_TRUE(run.scriptEnded);
    // The question stands on the assistant's screen; N leaves the data and returns.
    EXPECT_EQ(messageLine(run.snapshots.back()), c.message);
    // A result row that is still there shows that the question was put without drawing the menu
    // first.
    EXPECT_NE(resultRow(run.snapshots.back()), 0);
    EXPECT_EQ(shared.graphicState, c.graphic);
    EXPECT_EQ(shared.tabularState, c.tabular);
    EXPECT_EQ(messageLine(run.lastScreen), "");
  }
}

TEST(MethodAssistant, SwitchAnsweredYReinitializes) {
  ShellSession session;
  shared.graphicState = 2;
  // YY recommends TABULAR, x accepts it and Y agrees to lose the graphic data. The run then ends
  // on the menu with item 1 selected, not in the tabular procedure.
  const HeadlessRun run = runHeadless("1{Enter}YYxY", menuForever);
  ASSERT_TRUE(run.scriptEnded);
  EXPECT_EQ(shared.graphicState, 0);
  EXPECT_GE(run.elapsedSeconds, 2.0);
  EXPECT_EQ(screenTextAt(run.lastScreen, 19, 22, 13), "SELECTION = 1");
}

}  // namespace
