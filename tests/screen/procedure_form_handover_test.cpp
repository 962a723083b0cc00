/*
 * Feeds one F9 key to a small form and checks that the hand-over callback and the takeOver hook
 * run only when handOverAllowed agrees.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"
#include "screen/procedure_form.h"
#include "support/screen_session.h"

namespace {

// A one-page form of a number field and its park field, with an F9 hand-over that a
// flag allows or not.
const std::vector<std::string_view> rows = {"5,10,4,0,0,1,1,2, 6,10,1,-1,-1,0,0,4"};
constexpr int parkField = 2;

// A plain function cannot capture the form, so the count lives outside it and the GatedForm
// constructor sets it back to zero.
int handOvers = 0;
void fakeCurveNumber() {
  ++handOvers;
  shared.returnLabel = "CN";
}

struct GatedForm {
  ProcedureDescription description;
  ProcedureForm form;
  bool allowed = false;
  int takenOver = 0;

  GatedForm() {
    handOvers = 0;
    description.name = "GATED";
    description.handOverLabel = "Gated";
    description.curveNumber = fakeCurveNumber;
    description.pages = {{.firstField = 1}};
    ProcedureHooks& hooks = description.hooks;
    hooks.paint = [](ProcedureForm& form) {
      showFields(form.editor.table, form.editor.values, 1, parkField);
    };
    // This hook and takeOver capture this, so a GatedForm has to stay where it was built; the
    // hooks of a copy would still use the first object.
    hooks.handOverAllowed = [this](const ProcedureForm&, int key) {
      return key == keyF9 && allowed;
    };
    hooks.takeOver = [this](ProcedureForm&, int) {
      ++takenOver;
      return 1;
    };
    FieldTable table;
    EXPECT_TRUE(parseFieldTable(rows, 2, table));
    openProcedureForm(form, description, table);
  }

  void run() {
    showFormPage(form, 0);
    // F9 does not leave the form, so the run ends with the exception raised when the script has no
    // more keys.
    try {
      runProcedureForm(form);
    } catch (const ScriptEnded&) {
    }
  }
};

TEST(ProcedureFormHandOver, HandOverOnlyWhenAllowed) {
  for (const bool allowed : {false, true}) {
    SCOPED_TRACE(allowed);
    ScreenSession session("{F9}");
    shared.returnLabel = "Menu";
    GatedForm gated;
    gated.allowed = allowed;
    gated.run();
    EXPECT_EQ(handOvers, allowed ? 1 : 0);
    EXPECT_EQ(gated.takenOver, allowed ? 1 : 0);
    // The callback wrote "CN" here; finding "Menu" shows that the form puts the caller's label
    // back.
    EXPECT_EQ(shared.returnLabel, "Menu");
    // Columns 2 to 43 are 42 cells, just the length of the refusal text.
    EXPECT_EQ(ScreenSession::row(24, 2, 43),
              allowed ? std::string(42, ' ') : " Function key F9 is not currently defined ");
  }
}

}  // namespace
