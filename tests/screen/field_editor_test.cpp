#include "screen/field_editor.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "screen/messages.h"
#include "support/screen_session.h"

namespace {

// Screen 1: the identification block, then an unsigned, a signed, a sheet-code and
// a shallow-code field and the park field; screen 2: one numeric field and its park field.
const std::vector<std::string_view> formRows = {
    "3,6,4,0,0,1,2,1, 3,71,8,-1,0,1,3,3, 5,9,30,-1,-2,1,3,1,",
    "5,51,20,-1,-2,1,2,1, 5,78,2,-1,-3,1,1,1, 7,10,65,-1,-3,1,1,1|",
    "11,15,4,-1,-1,1,1,2, 13,21,4,-1,-2,1,1,7, 15,23,1,-1,-1,1,1,5, 15,30,1,-1,-1,1,1,6,",
    "22,41,1,-1,-1,1,1,4,",
    "5,10,4,1,0,1,1,2, 22,41,1,-1,-1,-1,-1,4",
};
// Field numbers count from 1 in the order of the rows above. A row reads row, column, length, then
// the offsets previous, up, next and down, then the type. The offsets are relative: Down in field
// 1 adds 2 and lands on field 3, and Down there adds 3 and lands on field 6. Inserting a row
// therefore shifts these constants and may break offsets that jump over it.
constexpr int fieldUser = 1, fieldDateNo = 2, fieldProject = 3, fieldCounty = 4;
constexpr int fieldArea = 7, fieldSigned = 8, fieldSheet = 9, fieldShallow = 10, fieldPark1 = 11;
constexpr int fieldRain = 12, fieldPark2 = 13;

// What the hooks saw.
struct HookLog {
  std::vector<std::pair<int, std::string>> handled;  // field, text
  std::vector<int> pageKeys;
  std::vector<int> functionKeys;
};
// Global because the hooks' parameters leave no room for a log. Code that runs the editor resets
// it first.
HookLog hookLog;

// Refuses the text "bad", like a method's range check; upper-cases "up"; sends
// the cursor one field further for "skip".
void recordingHandler(FieldForm&, int field, std::string& text, int& newField, int& newPosition) {
  // Logged before the text can be rewritten, so the log shows what the editor passed in: "up" is
  // logged although "UP" gets stored.
  hookLog.handled.emplace_back(field, text);
  if (text == "bad") {
    showMessage(" Bad value - entry ignored ");
    // Naming the same field as the new one is how a handler refuses an entry: the cursor stays and
    // the text is not stored.
    newField = field;
    newPosition = 1;
  } else if (text == "far") {
    // Like a date check that points past a short text.
    showMessage(" Far value - entry ignored ");
    newField = field;
    // Position 7 lies behind the three letters of "far". The test of refused entries expects the
    // editor not to use it as it is.
    newPosition = 7;
  } else if (text == "up") {
    text = "UP";
  } else if (text == "skip") {
    // Counted from the field being left, not from the key's target: Enter in field 1 would go to
    // 2, "skip" makes it 3.
    newField = field + 2;
  }
}
// Changes between fields 6 and 7, so a test can tell by the topic alone that the editor asked for
// the current field and not for the one it started in.
int topicOf(const FieldForm&, int field) { return field <= 6 ? 34 : 35; }
// The two park fields get different messages: 4 tells the user to page on, 5 announces the last
// screen.
std::string parkCode(const FieldForm&, int field) {
  return messageText(field == fieldPark1 ? 4 : 5);
}
void switchToOtherPage(FieldForm& form, int key) {
  hookLog.pageKeys.push_back(key);
  // The page is flipped first because the next line picks the first field of the page just
  // entered. The hook has to set page, field and position together; a field of the other screen
  // would leave the cursor where the page does not show it.
  form.page = form.page == 1 ? 2 : 1;
  form.field = form.page == 1 ? 1 : fieldRain;
  form.position = 1;
}
void recordFunctionKey(FieldForm&, int key) { hookLog.functionKeys.push_back(key); }

// The null entries are hooks the form does without. With no function key hook, F8 gives the "not
// currently defined" message; tests that need a further hook copy this object and fill in the
// entry.
const FieldEditorHooks hooks = {recordingHandler,  topicOf, parkCode,
                                switchToOtherPage, nullptr, nullptr,
                                nullptr,           nullptr, nullptr};

FieldTable formTable() {
  FieldTable table;
  // EXPECT and not ASSERT, since ASSERT returns without a value and cannot stand in a function
  // that returns a table.
  EXPECT_TRUE(parseFieldTable(formRows, 13, table));
  return table;
}

// Runs the editor over the form from field, position 1, until the script ends.
FieldForm runForm(ScreenSession&, int field, const std::vector<std::pair<int, std::string>>& values,
                  int16_t& state, bool insertAtStart = false) {
  // Emptied here so that the checks after a run see the calls of that run alone.
  hookLog = HookLog{};
  FieldForm form;
  form.table = formTable();
  // Has to come before the loop below, which indexes the values by field number and needs an
  // element for each field.
  form.values = initialFieldValues(form.table);
  for (const auto& [f, text] : values) form.values[f] = text;
  form.field = field;
  // Page and field have to agree: the page hook flips the page number, so a wrong start value
  // would make PgDn lead to the screen the cursor is already on.
  form.page = field >= fieldRain ? 2 : 1;
  // The form keeps a pointer to the caller's variable, which is why the state is passed by
  // reference: it has to outlive the returned form.
  form.methodState = &state;
  form.insertMode = insertAtStart;
  // Running out of keys is the normal end of most scripts. The exception is caught here so that
  // the form can be returned as the last key left it; a script that sets done ends without it.
  try {
    runFieldEditor(form, hooks);
  } catch (const ScriptEnded&) {
  }
  return form;
}

// Character 250 fills the unused cells of a field and is also the text held by a park field.
std::string pad(int count) { return std::string(count, static_cast<char>(250)); }

TEST(FieldTable, ParsesRowsAcrossTexts) {
  const FieldTable table = formTable();
  ASSERT_EQ(fieldCount(table), 13);
  // Field 2 is written as 3,71,8,-1,0,1,3,3. All eight values are checked, so two columns swapped
  // in the parser would show up here.
  const FieldRow& date = table.fields[fieldDateNo];
  EXPECT_EQ(date.row, 3);
  EXPECT_EQ(date.column, 71);
  EXPECT_EQ(date.length, 8);
  EXPECT_EQ(date.previous, -1);
  EXPECT_EQ(date.up, 0);
  EXPECT_EQ(date.next, 1);
  EXPECT_EQ(date.down, 3);
  EXPECT_EQ(date.type, fieldDate);
  EXPECT_TRUE(isParkField(table, fieldPark1));
  EXPECT_FALSE(isParkField(table, fieldRain));
  // The last park's next offset points back, from 13 to 12, so it must be read as a signed number.
  EXPECT_EQ(table.fields[fieldPark2].next, -1);
}

TEST(FieldTable, RefusesShortOrMalformedRows) {
  FieldTable table;
  // Seven numbers where a row needs eight.
  EXPECT_FALSE(parseFieldTable({"3,6,4,0,0,1,2"}, 1, table));
  // A refused text leaves no half-read row behind.
  EXPECT_EQ(fieldCount(table), 0);
  EXPECT_FALSE(parseFieldTable({"3,6,4,0,0,1,2,x"}, 1, table));
  EXPECT_FALSE(parseFieldTable({"3,6,4,0,0,1,2,1.5"}, 1, table));
  // An entry's end ends a number: "2" and "1" are two items, not "21".
  EXPECT_TRUE(parseFieldTable({"3,6,4,0,0,1,2", "1"}, 1, table));
  EXPECT_EQ(table.fields[1].type, 1);
  // Numbers past the wanted rows are not read.
  EXPECT_TRUE(parseFieldTable({"3,6,4,0,0,1,2,1,99|00|text"}, 1, table));
  EXPECT_EQ(fieldCount(table), 1);
}

TEST(FieldTable, ReadingFromTheScreenTableRefusesWhatIsNoFieldTable) {
  EXPECT_THROW(readFieldTable(9999, 1), std::logic_error);  // no such entry
  EXPECT_THROW(readFieldTable(48, 1), std::logic_error);    // the main menu's text
}

// One table for typing, editing and cursor keys. A position is the column within the field,
// counted from 1; after typing it stands one behind the text, so a full field of length 4 ends at
// position 5. In these cases a refused key beeps once and leaves text and position as they were.
TEST(FieldEditor, TypingAndCursorKeys) {
  struct Case {
    const char* what;
    int startField;
    std::vector<std::pair<int, std::string>> values;
    const char* script;
    int field;
    int position;
    std::string buffer;
    std::string message;  // row 24 from column 2 ("" = blank line)
    int beeps;
  };
  const std::string fieldFull = " Field full, enter data by pressing tab, cursor, or enter keys ";
  const std::string nonNumeric = " Non-numeric value not valid in numeric field - ignored";
  const std::string secondPoint =
      " Numeric values may contain one decimal point - second point ignored ";
  const std::string badInsert =
      " Invalid insert, field full or cursor in last position - entry ignored ";
  // Some cases hang on the exact column. Left from position 1 enters the previous field on the
  // last letter, so "Proj" gives 4 and not 5. A point may replace the point it stands on, since
  // the text still has just one, but is refused when inserted beside it or typed elsewhere.
  // {Ins}{Right}x turns "ab" into "ax", because the cursor key has ended insert mode and x
  // overtypes the b. Typing in a park field empties the buffer, while Ins there leaves the pad
  // character in it.
  const Case cases[] = {
      {"typing moves on", fieldUser, {}, "ab", fieldUser, 3, "ab", "", 0},
      {"full length reaches length+1", fieldUser, {}, "abcd", fieldUser, 5, "abcd", "", 0},
      {"one more is refused", fieldUser, {}, "abcde", fieldUser, 5, "abcd", fieldFull, 1},
      {"overtype replaces",
       fieldUser,
       {{fieldUser, "abcd"}},
       "{Right}X",
       fieldUser,
       3,
       "aXcd",
       "",
       0},
      {"double quote becomes apostrophe", fieldUser, {}, "a\"", fieldUser, 3, "a'", "", 0},
      {"overtyping the point with a point",
       fieldArea,
       {{fieldArea, "1.5"}},
       "{Right}.",
       fieldArea,
       3,
       "1.5",
       "",
       0},
      {"inserting a second point",
       fieldArea,
       {{fieldArea, "1.5"}},
       "{Right}{Ins}.",
       fieldArea,
       2,
       "1.5",
       secondPoint,
       1},
      {"a second point elsewhere",
       fieldArea,
       {{fieldArea, "1.5"}},
       "{Right}{Right}.",
       fieldArea,
       3,
       "1.5",
       secondPoint,
       1},
      {"letter in numeric field", fieldArea, {}, "1a", fieldArea, 2, "1", nonNumeric, 1},
      {"minus in unsigned field", fieldArea, {}, "-", fieldArea, 1, "", nonNumeric, 1},
      {"signed field takes minus", fieldSigned, {}, "-1.5", fieldSigned, 5, "-1.5", "", 0},
      {"signed field refuses letters", fieldSigned, {}, "\"", fieldSigned, 1, "", nonNumeric, 1},
      {"date digits and separators",
       fieldDateNo,
       {},
       "06-15/94",
       fieldDateNo,
       9,
       "06-15/94",
       "",
       0},
      {"digit at a separator place",
       fieldDateNo,
       {},
       "061",
       fieldDateNo,
       3,
       "06",
       " Digit not valid at this position of a date - ignored ",
       1},
      {"separator at a digit place",
       fieldDateNo,
       {},
       "0/",
       fieldDateNo,
       2,
       "0",
       " - or / not valid at this position of date - ignored ",
       1},
      {"other date character",
       fieldDateNo,
       {},
       "x",
       fieldDateNo,
       1,
       "",
       " Invalid Date character (not 0-9,/,-) - character ignored ",
       1},
      {"sheet code j", fieldSheet, {}, "j", fieldSheet, 2, "j", "", 0},
      {"sheet code k",
       fieldSheet,
       {},
       "k",
       fieldSheet,
       1,
       "",
       " Only letters  A thru J are valid - entry ignored ",
       1},
      {"shallow code P", fieldShallow, {}, "P", fieldShallow, 2, "P", "", 0},
      {"shallow code x",
       fieldShallow,
       {},
       "x",
       fieldShallow,
       1,
       "",
       " Only U,u,P,p are valid - entry ignored ",
       1},
      {"insert in the middle",
       fieldUser,
       {{fieldUser, "ac"}},
       "{Right}{Ins}b",
       fieldUser,
       3,
       "abc",
       "",
       0},
      {"insert into a full field",
       fieldUser,
       {{fieldUser, "abcd"}},
       "{Ins}x",
       fieldUser,
       1,
       "abcd",
       badInsert,
       1},
      {"insert at the last position",
       fieldUser,
       {{fieldUser, "abc"}},
       "{Right}{Right}{Right}{Ins}x",
       fieldUser,
       4,
       "abc",
       badInsert,
       1},
      {"insert ends with a cursor key",
       fieldUser,
       {{fieldUser, "ab"}},
       "{Ins}{Right}x",
       fieldUser,
       3,
       "ax",
       "",
       0},
      {"backspace", fieldUser, {}, "abc{Backspace}", fieldUser, 3, "ab", "", 0},
      {"backspace at position 1",
       fieldUser,
       {{fieldUser, "ab"}},
       "{Backspace}",
       fieldUser,
       1,
       "ab",
       "",
       1},
      {"delete closes the gap",
       fieldUser,
       {{fieldUser, "abc"}},
       "{Del}",
       fieldUser,
       1,
       "bc",
       "",
       0},
      {"left within the field", fieldUser, {}, "ab{Left}", fieldUser, 2, "ab", "", 0},
      {"left at 1 goes to the previous text's end",
       fieldCounty,
       {{fieldProject, "Proj"}},
       "{Left}",
       fieldProject,
       4,
       "Proj",
       "",
       0},
      {"left at 1 into an empty field", fieldCounty, {}, "{Left}", fieldProject, 1, "", "", 0},
      {"left at 1 without a previous field",
       fieldUser,
       {{fieldUser, "ab"}},
       "{Left}",
       fieldUser,
       1,
       "ab",
       "",
       0},
      {"right past the text",
       fieldUser,
       {{fieldUser, "ab"}},
       "{Right}{Right}",
       fieldUser,
       3,
       "ab",
       "",
       0},
      {"right beyond the text leaves",
       fieldUser,
       {{fieldUser, "ab"}},
       "{Right}{Right}{Right}",
       fieldDateNo,
       1,
       "",
       "",
       0},
      {"right at the last position leaves",
       fieldUser,
       {{fieldUser, "abcd"}},
       "{Right}{Right}{Right}{Right}",
       fieldDateNo,
       1,
       "",
       "",
       0},
      {"shift tab to column 1", fieldUser, {}, "ab{ShiftTab}", fieldUser, 1, "ab", "", 0},
      {"shift tab at 1 to the previous field",
       fieldProject,
       {},
       "{ShiftTab}",
       fieldDateNo,
       1,
       "",
       "",
       0},
      {"enter and tab", fieldUser, {}, "{Enter}{Tab}", fieldProject, 1, "", "", 0},
      {"up and down offsets", fieldUser, {}, "{Down}{Down}{Up}", fieldProject, 1, "", "", 0},
      {"home", fieldArea, {}, "{Home}", fieldUser, 1, "", "", 0},
      {"end shows the park message",
       fieldUser,
       {},
       "{End}",
       fieldPark1,
       1,
       pad(1),
       " Press PgDn to proceed to next input screen ",
       0},
      {"home and end on the second screen", fieldRain, {}, "{End}{Home}", fieldRain, 1, "", "", 0},
      {"last screen's park message",
       fieldRain,
       {},
       "{Enter}",
       fieldPark2,
       1,
       pad(1),
       " Last input screen, press a cursor/page/function key to continue ",
       0},
      {"typing in the park field", fieldPark1, {}, "x", fieldPark1, 1, "", "", 1},
      {"ins in the park field", fieldPark1, {}, "{Ins}", fieldPark1, 1, pad(1), "", 0},
      {"unhooked function key",
       fieldUser,
       {},
       "{F8}",
       fieldUser,
       1,
       "",
       " Function key F8 is not currently defined ",
       1},
      {"refused by the handler",
       fieldUser,
       {{fieldUser, "ok"}},
       "{Del}{Del}bad{Enter}",
       fieldUser,
       1,
       "bad",
       " Bad value - entry ignored ",
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScreenSession session(c.script);
    int16_t state = 0;
    const FieldForm form = runForm(session, c.startField, c.values, state);
    EXPECT_EQ(form.field, c.field);
    EXPECT_EQ(form.position, c.position);
    EXPECT_EQ(form.buffer, c.buffer);
    std::string message = c.message;
    // Columns 2 to 71 are 70 cells. Filling up with blanks also proves that no rest of a longer,
    // earlier message is left behind the expected one, and that the line is empty where no message
    // is expected.
    message.resize(70, ' ');
    EXPECT_EQ(ScreenSession::row(24, 2, 71), message);
    EXPECT_EQ(session.beeps(), c.beeps);
  }
}

// The handler asks for position 7, which "far" does not have. Tab has already moved the cursor to
// column 1, and that column is kept. The further keys show that editing goes on from there:
// inserting 9 gives "9far", overtyping gives "9ar", and "fix" replaces all three letters and ends
// at position 4.
TEST(FieldEditor, ARefusedEntryKeepsTheColumnTheKeyMovedToOnTheText) {
  struct Case {
    const char* what;
    const char* script;
    int position;
    std::string buffer;
    bool insertMode;
  };
  const Case cases[] = {
      {"Tab's column", "far{Tab}", 1, "far", false},
      {"inserting there", "far{Tab}{Ins}9", 2, "9far", true},
      {"overtyping there", "far{Tab}9", 2, "9ar", false},
      {"retyping the whole text", "far{Tab}fix", 4, "fix", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScreenSession session(c.script);
    int16_t state = 0;
    // The Project field is 30 long, so "9far" fits and a refusal can come from the handler alone,
    // not from a full field.
    const FieldForm form = runForm(session, fieldProject, {}, state);
    EXPECT_EQ(form.field, fieldProject);
    EXPECT_EQ(form.position, c.position);
    EXPECT_EQ(form.buffer, c.buffer);
    EXPECT_EQ(form.insertMode, c.insertMode);
    // The field shows the buffer, the cursor cell right after the typed text.
    EXPECT_EQ(ScreenSession::row(5, 9, 8 + static_cast<int>(c.buffer.size())), c.buffer);
    EXPECT_TRUE(cursorInPlace(form));
  }
}

TEST(FieldEditor, KeysWithoutAUseBeep) {
  // A control character, a character above 126, keypad 5, Num Lock and Scroll Lock.
  ScreenSession session(std::vector<int>{1, 0xE1, -76, -69, -70, 'a'});
  int16_t state = 0;
  const FieldForm form = runForm(session, fieldUser, {}, state);
  // Six keys and five beeps: the 'a' at the end is taken, and its standing alone in the buffer
  // shows that none of the others left a character.
  EXPECT_EQ(session.beeps(), 5);
  EXPECT_EQ(form.buffer, "a");
}

// Separates the text being edited from the stored one. Leaving an ordinary field stores the
// trimmed text and sets the state to 1, even if nothing was changed, but the handler runs just for
// changed text. A refusal, a move within the field and leaving a park field all keep the state at
// 0.
TEST(FieldEditor, LeavingAFieldStoresItsTextAndSetsTheMethodState) {
  struct Case {
    const char* what;
    int startField;
    std::vector<std::pair<int, std::string>> values;
    const char* script;
    int checkedField;
    std::string stored;
    std::vector<std::pair<int, std::string>> handled;
    int16_t state;
    int endField;
  };
  // The park field differs in two ways: its handler runs although nothing was typed, and it gets
  // an empty text while the stored value stays the pad character. For "ab{Left}{Left}" the cursor
  // goes from 3 back to 1 without leaving, so the stored text is still empty and no handler has
  // run.
  const Case cases[] = {
      {"unchanged field",
       fieldUser,
       {{fieldUser, "JD"}},
       "{Enter}",
       fieldUser,
       "JD",
       {},
       1,
       fieldDateNo},
      {"changed field, trimmed",
       fieldProject,
       {},
       "  my job  {Tab}",
       fieldProject,
       "my job",
       {{fieldProject, "my job"}},
       1,
       fieldCounty},
      {"apostrophe stored",
       fieldUser,
       {},
       "\"x\"{Enter}",
       fieldUser,
       "'x'",
       {{fieldUser, "'x'"}},
       1,
       fieldDateNo},
      {"handler rewrites the text",
       fieldUser,
       {},
       "up{Enter}",
       fieldUser,
       "UP",
       {{fieldUser, "up"}},
       1,
       fieldDateNo},
      {"handler sends the cursor on",
       fieldUser,
       {},
       "skip{Enter}",
       fieldUser,
       "skip",
       {{fieldUser, "skip"}},
       1,
       fieldProject},
      {"refused text is not stored",
       fieldUser,
       {{fieldUser, "ok"}},
       "{Del}{Del}bad{Enter}",
       fieldUser,
       "ok",
       {{fieldUser, "bad"}},
       0,
       fieldUser},
      {"moving inside a field leaves nothing",
       fieldUser,
       {},
       "ab{Left}{Left}",
       fieldUser,
       "",
       {},
       0,
       fieldUser},
      {"the park field's handler runs on every leave",
       fieldPark1,
       {},
       "{Up}",
       fieldPark1,
       pad(1),
       {{fieldPark1, ""}},
       0,
       fieldShallow},
      {"typing in the park field keeps it empty",
       fieldPark1,
       {},
       "xy{Up}",
       fieldPark1,
       pad(1),
       {{fieldPark1, ""}},
       0,
       fieldShallow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScreenSession session(c.script);
    int16_t state = 0;
    const FieldForm form = runForm(session, c.startField, c.values, state);
    EXPECT_EQ(form.values[c.checkedField], c.stored);
    EXPECT_EQ(hookLog.handled, c.handled);
    EXPECT_EQ(form.field, c.endField);
    EXPECT_EQ(state, c.state);
  }
}

// A page key counts as leaving the field: the edited text goes through the handler before the page
// hook is called, and a refusal keeps the hook from being called at all. Otherwise a value could
// be lost or stored unchecked by changing the screen.
TEST(FieldEditor, PageKeysCommitTheEditedTextFirst) {
  struct Case {
    const char* what;
    const char* script;
    int pageSwitches;
    int field;
    std::string storedUser;
    std::string buffer;
  };
  // "{Del}new" on "old" deletes the o, overtypes "ld" with "ne" and adds the w. The refused case
  // deletes all three letters first, so the buffer holds exactly "bad" while the stored text is
  // still "old".
  const Case cases[] = {
      {"unchanged text switches at once", "{PgDn}", 1, fieldRain, "old", ""},
      {"changed text is committed", "{Del}new{PgDn}", 1, fieldRain, "new", ""},
      {"refused text keeps the page", "{Del}{Del}{Del}bad{PgDn}", 0, fieldUser, "old", "bad"},
      {"there and back", "{PgDn}{PgUp}", 2, fieldUser, "old", "old"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScreenSession session(c.script);
    int16_t state = 0;
    const FieldForm form = runForm(session, fieldUser, {{fieldUser, "old"}}, state);
    EXPECT_EQ(static_cast<int>(hookLog.pageKeys.size()), c.pageSwitches);
    EXPECT_EQ(form.field, c.field);
    EXPECT_EQ(form.values[fieldUser], c.storedUser);
    // The new page's field is entered: its text is in the buffer.
    EXPECT_EQ(form.buffer, c.buffer);
  }
}

// Field 4 is the last row and its next offset is 1, which would lead to a field 5 that does not
// exist. The page key must get the cursor out through the hook, without following that offset and
// without being held back by a typed or deleted character.
TEST(FieldEditor, PageKeysLeaveAParkFieldWhateverWasTypedThere) {
  // Two screens of one field each; the last park's next offset leads out of the table.
  const std::vector<std::string_view> twoScreens = {
      "3,6,4,0,0,1,1,1, 22,41,1,-1,-1,1,1,4, 5,10,4,-1,0,1,1,2, 22,41,1,-1,-1,1,1,4"};
  const char* scripts[] = {"{PgUp}", "x{PgUp}", "{Del}{PgUp}", "x{Del}{PgUp}"};
  for (const char* script : scripts) {
    SCOPED_TRACE(script);
    ScreenSession session(script);
    int16_t state = 0;
    hookLog = HookLog{};
    FieldForm form;
    ASSERT_TRUE(parseFieldTable(twoScreens, 4, form.table));
    form.values = initialFieldValues(form.table);
    form.field = 4;
    form.page = 2;
    form.methodState = &state;
    // A copy, as the shared hooks are constant and their page switch knows the field numbers of
    // the other form.
    FieldEditorHooks pageHooks = hooks;
    pageHooks.pageSwitch = [](FieldForm& f, int key) {
      hookLog.pageKeys.push_back(key);
      f.page = 1;
      f.field = 1;
      f.position = 1;
    };
    try {
      runFieldEditor(form, pageHooks);
    } catch (const ScriptEnded&) {
    }
    EXPECT_EQ(hookLog.pageKeys, std::vector<int>{keyPgUp});
    EXPECT_EQ(form.page, 1);
    EXPECT_EQ(form.field, 1);
    // Typing and deleting must not replace the pad character stored for the park field.
    EXPECT_EQ(form.values[4], pad(1));
  }
}

// While introPage is set, keys do not reach a field: 'a', Enter and F7 beep, which makes the three
// beeps, and PgDn goes to the page hook.
TEST(FieldEditor, IntroductionPageTakesOnlyPgDnF1AndEsc) {
  ScreenSession session("a{Enter}{F7}{PgDn}");
  int16_t state = 0;
  hookLog = HookLog{};
  FieldForm form;
  form.table = formTable();
  form.values = initialFieldValues(form.table);
  form.introPage = true;
  form.methodState = &state;
  FieldEditorHooks introHooks = hooks;
  introHooks.pageSwitch = [](FieldForm& f, int key) {
    hookLog.pageKeys.push_back(key);
    // The hook itself has to clear the flag and choose the field; the checks below read both back.
    f.introPage = false;
    f.field = fieldUser;
  };
  try {
    runFieldEditor(form, introHooks);
  } catch (const ScriptEnded&) {
  }
  EXPECT_EQ(session.beeps(), 3);
  EXPECT_EQ(hookLog.pageKeys, std::vector<int>{keyPgDn});
  EXPECT_FALSE(form.introPage);
  EXPECT_EQ(form.field, fieldUser);
}

// Esc sets done with message "2", and F6 confirmed with y sets it with "reinit". Answering n to F5
// or F6 leaves the form running and the message empty. The other listed function keys are passed
// to the hook in the order they were pressed.
TEST(FieldEditor, EscZeroAndFunctionKeysEndOrReachTheMethod) {
  struct Case {
    const char* script;
    bool done;
    const char* message;
    std::vector<int> functionKeys;
  };
  const Case cases[] = {
      {"{Esc}", true, "2", {}},
      {"{F6}y", true, "reinit", {}},
      {"{F6}n", false, "", {}},
      {"{F5}n", false, "", {}},
      {"{F2}{F3}{F4}{F7}{F9}{F10}", false, "", {keyF2, keyF3, keyF4, keyF7, keyF9, keyF10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    ScreenSession session(c.script);
    int16_t state = 0;
    hookLog = HookLog{};
    FieldForm form;
    form.table = formTable();
    form.values = initialFieldValues(form.table);
    form.methodState = &state;
    FieldEditorHooks withKeys = hooks;
    // Without this hook the keys would be answered with the "not currently defined" message and
    // the log would stay empty.
    withKeys.functionKey = recordFunctionKey;
    try {
      runFieldEditor(form, withKeys);
    } catch (const ScriptEnded&) {
    }
    EXPECT_EQ(form.done, c.done);
    EXPECT_EQ(shared.message, c.message);
    EXPECT_EQ(hookLog.functionKeys, c.functionKeys);
  }
}

// Six times Enter follows the next offsets from field 1 to field 7, the first one with topic 35.
// The help page is expected to follow the cursor although F1 is not pressed.
TEST(FieldEditor, HelpStartsAtTheTopicOfTheCurrentField) {
  ScreenSession session("{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}");
  int16_t state = 0;
  const FieldForm form = runForm(session, fieldUser, {}, state);
  EXPECT_EQ(form.field, fieldArea);
  EXPECT_EQ(form.helpPage, 35);
}

// A global counter for the same reason as the hook log; the test sets it back to 0 before its run.
int repaints = 0;
void countRepaint(FieldForm&) { ++repaints; }
int keyHelpTopic(const FieldForm&, int) { return 2; }

// Help reads its keys from the same script: F1 opens it, PgDn and Esc are used up by the help
// pages, and the c arrives in the field again. Esc therefore does not end the form here. Snapshot
// 3 is the screen at the fourth key, PgDn, counted from 0.
TEST(FieldEditor, F1ShowsHelpThenRepaintsAndKeepsTheEditedText) {
  ScreenSession session("ab{F1}{PgDn}{Esc}c");
  int16_t state = 0;
  hookLog = HookLog{};
  repaints = 0;
  FieldForm form;
  form.table = formTable();
  form.values = initialFieldValues(form.table);
  form.methodState = &state;
  FieldEditorHooks helpHooks = hooks;
  helpHooks.helpTopic = keyHelpTopic;
  helpHooks.repaint = countRepaint;
  try {
    runFieldEditor(form, helpHooks);
  } catch (const ScriptEnded&) {
  }
  // The help pages were on screen while PgDn and Esc were read.
  EXPECT_NE(screenRowText(session.keys->snapshots().at(3), 1).find("QW-40 MAIN MENU HELP"),
            std::string::npos);
  EXPECT_EQ(repaints, 1);
  EXPECT_EQ(form.field, fieldUser);
  // The c goes behind "ab", so neither the buffer nor the cursor position was lost while help
  // covered the screen.
  EXPECT_EQ(form.buffer, "abc");
  EXPECT_EQ(ScreenSession::row(3, 6, 8), "abc");
  // Opening help is not leaving the field, so the method state stays 0.
  EXPECT_EQ(state, 0);
}

// Row 3 from column 6: the User field of length 4 and the cell after it.
struct CellsCase {
  const char* what;
  const char* script;
  std::vector<std::pair<int, std::string>> values;
  std::string text;
  std::string foreground;
  std::string background;
};

// Compares five cells although the field has four, because the cursor of a full field stands in
// the cell behind it. Each string holds one character per cell, so text and both colours can be
// read side by side.
TEST(FieldEditor, DrawsTheFieldWithPadCharactersAndItsOwnCursorCell) {
  const std::string dot = pad(1);
  const std::string shade(1, static_cast<char>(176));
  // On a blank or unused cell the cursor is drawn as character 176; on a letter the letter stays
  // and its background changes. Insert mode changes both colours and leaves the pad character in
  // place. In "a b{Left}{Left}" the cursor goes from 4 to 2, the blank between the letters, which
  // is why the shade appears in the middle.
  const CellsCase cases[] = {
      {"empty field, cursor at 1", "", {}, shade + dot + dot + dot + " ", "77777", "B1111"},
      {"text with the cursor on it",
       "",
       {{fieldUser, "ab"}},
       "ab" + dot + dot + " ",
       "FF777",
       "B1111"},
      {"cursor behind the text", "ab", {}, "ab" + shade + dot + " ", "FF777", "11B11"},
      {"cursor on a blank", "a b{Left}{Left}", {}, "a" + shade + "b" + dot + " ", "F7F77", "1B111"},
      {"insert mode shows an inverse cell",
       "ab{Left}{Ins}",
       {},
       "ab" + dot + dot + " ",
       "F1777",
       "1H111"},
      {"insert mode behind the text", "ab{Ins}", {}, "ab" + dot + dot + " ", "FF177", "11H11"},
      {"cursor after a full field", "abcd", {}, "abcd" + shade, "FFFF7", "1111B"},
      {"a field left is drawn plain", "ab{Enter}", {}, "ab" + dot + dot + " ", "FF777", "11111"},
  };
  for (const CellsCase& c : cases) {
    SCOPED_TRACE(c.what);
    ScreenSession session(c.script);
    int16_t state = 0;
    runForm(session, fieldUser, c.values, state);
    EXPECT_EQ(ScreenSession::row(3, 6, 10), c.text);
    // A grid row takes 81 characters, so row 3, column 6 starts at 2 * 81 + 5 = 167.
    EXPECT_EQ(foregroundGrid(consoleBuffer()).substr(2 * 81 + 5, 5), c.foreground);
    EXPECT_EQ(backgroundGrid(consoleBuffer()).substr(2 * 81 + 5, 5), c.background);
  }
}

// Drawing starts at the given field and ends with the park field: from Area it runs 7, 8, 9, 10,
// 11 and does not go on to Rain, field 12. Rain's cells lie within those of the Project field, but
// that one comes before the start and is not drawn either.
TEST(FieldEditor, ShowFieldsFollowsTheNextOffsetsToThePark) {
  ScreenSession session("");
  const FieldTable table = formTable();
  std::vector<std::string> values = initialFieldValues(table);
  values[fieldArea] = "12.5";
  values[fieldRain] = "3";
  showFields(table, values, fieldArea, 0);
  EXPECT_EQ(ScreenSession::row(11, 15, 19), "12.5 ");
  EXPECT_EQ(ScreenSession::row(22, 41, 42), pad(1) + " ");
  EXPECT_EQ(ScreenSession::row(5, 10, 13), "    ");  // the next screen is not drawn
  showFields(table, values, fieldRain, fieldRain);
  // The single digit is followed by three pad characters up to the length of 4 and then a blank
  // cell.
  EXPECT_EQ(ScreenSession::row(5, 10, 14), "3" + pad(3) + " ");
}

// The text has to fit the field's length. Zero gives an empty text, and the zero before the point
// is dropped, so 0.123 fits into four cells as ".123".
TEST(FieldEditor, FormatFieldNumber) {
  struct Case {
    float value;
    int length;
    const char* text;
  };
  // The length decides how many decimals remain: 1234.56 gives "1234" in four cells and "1234.6"
  // in six. 99.999 in five cells rounds up to "100" without a point. 0.4 in one cell leaves no
  // room for a digit behind the point and gives an empty text.
  const Case cases[] = {
      {0.123f, 4, ".123"},
      {12.5f, 5, "12.5"},
      {250, 4, "250"},
      {0, 4, ""},
      {0.015625f, 4, ".015"},
      {2.5f, 3, "2.5"},
      {99.999f, 5, "100"},
      {1234.56f, 4, "1234"},
      {1234.56f, 6, "1234.6"},
      {0.4f, 1, ""},
      {-3, 4, "-3"},
      {-0.00001f, 4, ""},
      {-1.25f, 5, "-1.25"},
      {0.000012f, 8, ".000062"},
      {7, 1, "7"},
      {10, 2, "10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    FieldTable table;
    // Becomes field 1 of the table, with the same type as the Area field. The length is the one
    // value that changes between the cases.
    table.fields.push_back(FieldRow{1, 1, c.length, 0, 0, 0, 0, 2});
    EXPECT_EQ(formatFieldNumber(table, 1, c.value), c.text);
  }
}

}  // namespace

namespace {

// The graphical procedure's own table: Home and End reach the first field and the
// park field of the screen the cursor is on (fields 1-14 and 15-30).
TEST(FieldEditor, HomeAndEndOnTheGraphicalTable) {
  struct Case {
    int start;
    const char* script;
    int field;
  };
  // A park field belongs to the screen it closes: Home in 14 goes to 1, and End in 30 stays there.
  // Stopping at a wrong park would send 20 to 14 or 9 to 30.
  const Case cases[] = {{9, "{Home}", 1},  {9, "{End}", 14},  {20, "{Home}", 15},
                        {20, "{End}", 30}, {14, "{Home}", 1}, {30, "{End}", 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.start) + c.script);
    ScreenSession session(c.script);
    int16_t state = 0;
    FieldForm form;
    form.table = readFieldTable(127, 30);
    form.values = initialFieldValues(form.table);
    // The page is left at its default for both screens, so the different targets for 9 and 20 have
    // to come from the field and the table.
    form.field = c.start;
    form.methodState = &state;
    try {
      // With no hooks at all, Home and End must still work.
      runFieldEditor(form, FieldEditorHooks{});
    } catch (const ScriptEnded&) {
    }
    EXPECT_EQ(form.field, c.field);
  }
}

}  // namespace
