#include "screen/procedure_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"
#include "screen/messages.h"
#include "support/screen_session.h"

namespace {

// A two-page toy procedure: page 0 holds a text field, a number field and its
// park field; page 1 a number field and its park field.
const std::vector<std::string_view> toyRows = {
    "5,10,6,0,0,1,1,1, 6,10,4,-1,-1,1,1,2, 7,10,1,-1,-1,0,0,4,",
    "5,20,4,0,0,1,1,2, 6,20,1,-1,-1,0,0,4",
};
constexpr int nameField = 1, numberField = 2, firstPark = 3, otherField = 4;

struct Toy {
  ProcedureDescription description;
  ProcedureForm form;
  std::vector<int> actions;    // function keys the procedure handled
  std::vector<int> displayed;  // keys typed on the display page
  int16_t state = 0;

  // withDisplay adds page 2, a display page that F7 shows and Esc leaves for page 0.
  explicit Toy(bool withDisplay = false) {
    description.name = "TOY";
    description.state = &state;
    description.pages = {{.firstField = nameField}, {.firstField = otherField}};
    if (withDisplay) description.pages.push_back({.display = true});
    ProcedureHooks& hooks = description.hooks;
    hooks.paint = [](ProcedureForm& form) {
      consoleClear();
      if (form.page == 2) return;
      const int first = form.page == 0 ? nameField : otherField;
      showFields(form.editor.table, form.editor.values, first, first + (form.page == 0 ? 2 : 1));
    };
    hooks.check = [](ProcedureForm&, int, std::string& text, int) {
      if (std::stof(text) > 100) return fieldRefused(" Too big" + shared.entryIgnored);
      return fieldAccepted();
    };
    hooks.parkMessage = [](const ProcedureForm&, int) { return messageText(4); };
    hooks.action = [this](ProcedureForm& form, int key) {
      if (key != keyF7) return false;
      actions.push_back(key);
      if (form.description->pages.size() > 2) showFormPage(form, 2);
      return true;
    };
    hooks.displayKey = [this](ProcedureForm& form, int key) {
      displayed.push_back(key);
      if (key == keyEsc) showFormPage(form, 0);
    };
    FieldTable table;
    EXPECT_TRUE(parseFieldTable(toyRows, 5, table));
    openProcedureForm(form, description, table);
  }

  // Runs the form on page 0 until the keys run out; true when it left by itself.
  bool run() {
    showFormPage(form, 0);
    try {
      runProcedureForm(form);
    } catch (const ScriptEnded&) {
      return false;
    }
    return true;
  }
};

TEST(ProcedureForm, PageKeysReturnToTheFieldLastUsedOnEachPage) {
  ScreenSession session("{Tab}{PgDn}{Tab}{PgUp}");
  Toy toy;
  toy.run();
  EXPECT_EQ(toy.form.page, 0);
  EXPECT_EQ(toy.form.editor.field, numberField);
  EXPECT_EQ(toy.form.lastField[1], 5);  // page 1 was left on its park field
}

TEST(ProcedureForm, ParkFieldHoldsTheCursorOnForwardKeys) {
  ScreenSession session("{Tab}{Tab}{Tab}{Enter}{Down}{Right}");
  Toy toy;
  toy.run();
  EXPECT_EQ(toy.form.editor.field, firstPark);
  EXPECT_EQ(session.beeps(), 4);
  const std::string hint = messageText(4).substr(1);
  EXPECT_EQ(ScreenSession::row(24, 3, 2 + static_cast<int>(hint.size())), hint);
}

TEST(ProcedureForm, RefusedFieldKeepsTheCursorAndTheValue) {
  ScreenSession session("{Tab}500{Tab}");
  Toy toy;
  toy.run();
  EXPECT_EQ(toy.form.editor.field, numberField);
  EXPECT_EQ(toy.form.editor.values[numberField], "");
  EXPECT_EQ(toy.form.editor.buffer, "500");
  EXPECT_EQ(ScreenSession::row(24, 3, 25), "Too big - entry ignored");
  EXPECT_EQ(session.beeps(), 1);
}

TEST(ProcedureForm, AcceptedFieldIsKeptAndSetsTheMethodState) {
  ScreenSession session("{Tab}50{Tab}");
  Toy toy;
  toy.run();
  EXPECT_EQ(toy.form.editor.field, firstPark);
  EXPECT_EQ(toy.form.editor.values[numberField], "50");
  EXPECT_EQ(toy.state, 1);
  EXPECT_EQ(session.beeps(), 0);
}

TEST(ProcedureForm, FunctionKeysGoToTheProcedureOrAreNotDefined) {
  ScreenSession session("{F7}{F8}");
  Toy toy;
  toy.run();
  EXPECT_EQ(toy.actions, std::vector<int>{keyF7});
  EXPECT_NE(ScreenSession::row(24).find("F8"), std::string::npos);
}

TEST(ProcedureForm, DialogKeysOpenTheInstalledDialogOrSayItIsMissing) {
  static std::vector<std::string> opened;
  opened.clear();
  {
    ScreenSession session("{F3}");
    Toy toy;
    toy.run();
    EXPECT_EQ(ScreenSession::row(24, 3, 46), "LOAD dialog is not available in this version");
  }
  setFileDialogAction([](const std::string& mode) { opened.push_back(mode); });
  {
    ScreenSession session("{F2}{F3}{F4}");
    Toy toy;
    toy.run();
  }
  setFileDialogAction(nullptr);
  EXPECT_EQ(opened, (std::vector<std::string>{"PRINT", "LOAD", "SAVE"}));
}

TEST(ProcedureForm, DisplayPageTakesEveryKeyUntilItShowsAnInputPage) {
  ScreenSession session("{F7}x{Left}{F2}{Esc}9");
  Toy toy(true);
  toy.run();
  EXPECT_EQ(toy.displayed, (std::vector<int>{'x', keyLeft, keyF2, keyEsc}));
  EXPECT_EQ(toy.form.page, 0);
  EXPECT_EQ(toy.form.editor.field, nameField);
  EXPECT_EQ(toy.form.editor.buffer, "9");
  EXPECT_EQ(session.beeps(), 0);
}

// A dialog drops the text being typed; the cursor comes back within the
// accepted text, so that the next key edits the field instead of failing.
TEST(ProcedureForm, DialogDropsTheTypedTextAndPlacesTheCursorInTheField) {
  struct Case {
    const char* keys;
    const char* value;  // the number field's accepted text afterwards
  };
  setFileDialogAction([](const std::string&) {});
  for (const Case& c : {Case{"{Tab}12{F4}{Tab}", ""}, Case{"{Tab}12{F2}7{Tab}", "7"},
                        Case{"{Tab}12{F3}{Backspace}{ShiftTab}", ""}}) {
    SCOPED_TRACE(c.keys);
    ScreenSession session(c.keys);
    Toy toy;
    EXPECT_NO_THROW(toy.run());
    EXPECT_TRUE(cursorInPlace(toy.form.editor));
    EXPECT_EQ(toy.form.editor.values[numberField], c.value);
  }
  setFileDialogAction(nullptr);
}

// The one entry routine: enter chooses the start, F7 goes to the compute and not
// to the other keys, leave follows the loop; help screens follow the field list.
TEST(ProcedureForm, EntryComputeLeaveAndHelpComeFromTheDescription) {
  ScreenSession session("{F7}{Esc}");
  Toy toy;
  std::vector<std::string> steps;
  ProcedureHooks& hooks = toy.description.hooks;
  hooks.enter = [&steps](ProcedureForm& form) {
    steps.push_back("enter");
    form.editor.values[numberField] = "7";
    return FormStart{0, nameField};
  };
  hooks.compute = [&steps](ProcedureForm& form) {
    steps.push_back("compute in " + std::to_string(form.editor.field));
  };
  hooks.leave = [&steps](ProcedureForm&) { steps.push_back("leave"); };
  toy.description.fieldHelp = {{nameField, 71}, {numberField, 72}, {firstPark, 73}};
  FieldTable table;
  ASSERT_TRUE(parseFieldTable(toyRows, 5, table));
  runProcedure(toy.form, toy.description, table);
  EXPECT_EQ(steps, (std::vector<std::string>{"enter", "compute in 1", "leave"}));
  EXPECT_TRUE(toy.actions.empty());
  EXPECT_EQ(toy.form.editor.values[numberField], "7");
  const int helpOf[] = {0, 71, 72, 73, 73, 73};
  for (int field : {nameField, numberField, firstPark}) {
    showFormPage(toy.form, 0, field);
    EXPECT_EQ(toy.form.editor.helpPage, helpOf[field]) << field;
  }
  // Fields after the list take its last entry.
  showFormPage(toy.form, 1, otherField);
  EXPECT_EQ(toy.form.editor.helpPage, helpOf[otherField]);
}

TEST(ProcedureForm, EscLeavesWithNothingToShow) {
  ScreenSession session("{Esc}");
  Toy toy;
  EXPECT_TRUE(toy.run());
  EXPECT_EQ(shared.message, "2");
}

}  // namespace
