/*
 * Leads the user through up to three yes/no questions and turns the answers into a request to run
 * menu item 4 or 5. An empty answer leaves at once with an empty request, so each later question
 * can rely on the earlier ones having been answered. No procedure is started here; the caller acts
 * on the request.
 */
#include "shell/method_assistant.h"

#include <string>

#include "platform/console.h"
#include "platform/keys.h"
#include "platform/text_case.h"
#include "record/shared_data.h"
#include "screen/colour_roles.h"
#include "screen/messages.h"
#include "screen/painter.h"

namespace {

constexpr int assistantScreen = 7;

// One yes/no answer typed at (row, column), upper-cased; "" after Esc or an
// Enter before a letter.
std::string askYesNo(int row, int column) {
  int endKey = 0;
  return upperCased(readPromptLine("YN", row, column, 1, ColourRole::normal, "", endKey));
}

}  // namespace

MenuRequest runMethodAssistant() {
  // The heading shows item 1's title, which the screen's own heading covers whole.
  shared.currentMethod = 1;
  paintScreen(assistantScreen);

  std::string answer = askYesNo(5, 55);
  if (answer.empty()) return {};
  if (answer == "N") {
    consolePrintAt(10, 25, "QW40 NOT APPLICABLE");
    delaySeconds(4);
    return {};
  }

  // TABULAR stands unless both remaining answers are N: no hydrograph and no subareas give
  // GRAPHIC, while a required hydrograph skips the subarea question.
  std::string method = "TABULAR";
  int resultRow = 13;
  consolePrintAt(7, 1, "Is a hydrograph required? ");
  answer = askYesNo(7, 27);
  if (answer.empty()) return {};
  if (answer == "N") {
    consolePrintAt(9, 1, "Watershed must be broken into subareas if the variation in");
    consolePrintAt(10, 1, "hydrologic soil group, land use, treatment or practice, or hydrologic");
    consolePrintAt(11, 1, "condition are NOT uniformly distributed throughout the watershed.");
    consolePrintAt(13, 1, "Are subareas required? ");
    answer = askYesNo(13, 24);
    if (answer.empty()) return {};
    // Row 13 now holds the subarea question, so the result moves down to row 18.
    resultRow = 18;
    if (answer == "N") method = "GRAPHIC";
  }

  consolePrintAt(resultRow, 1, "The method selected is ");
  setColour(ColourRole::highlight);
  consolePrint(method);
  setNormalColor();
  consolePrintAt(23, 7, "Press ESC to return to menu, any other key invokes selected process");
  if (pollKey() == keyEsc) return {};
  return {MenuRequest::runItem, method == "GRAPHIC" ? 4 : 5};
}
