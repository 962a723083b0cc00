/*
 * Sets the three compute states on a fresh shared record, row by row, and compares the text
 * printRefusal returns for the method number with the expected one.
 */
#include "screen/print_checks.h"

#include <gtest/gtest.h>

#include "record/shared_data.h"

// The checks made where F2 is pressed, before the print dialog opens.

namespace {

const std::string none;
const std::string noData = " No data has been entered - print aborted ";
const std::string changed =
    " New data entered since last compute. Please compute before printing. ";
std::string computeFirst(const char* method) {
  return std::string(" Please run a ") + method + " method compute before printing ";
}

TEST(PrintChecks, EachScreenTestsTheStatesItDependsOn) {
  struct Case {
    int method;
    int16_t graphic, tabular, storage;
    std::string refusal;
  };
  // The rows also fix which state is tested first. With all three at 1, method 1 names GRAPHIC;
  // method 6 with graphic 1 and tabular 1 names TABULAR; method 5 with tabular 1 and storage 1
  // names STORAGE.
  const Case cases[] = {
      {1, 0, 0, 0, none},
      {1, 1, 1, 1, computeFirst("GRAPHIC")},
      {1, 2, 1, 1, computeFirst("TABULAR")},
      {1, 2, 0, 1, computeFirst("STORAGE")},
      {2, 0, 0, 1, computeFirst("STORAGE")},
      {3, 0, 0, 1, none},
      {3, 0, 1, 0, computeFirst("TABULAR")},
      {4, 0, 0, 0, noData},
      {4, 1, 0, 0, changed},
      {4, 2, 0, 0, none},
      {4, 2, 0, 1, computeFirst("STORAGE")},
      {4, 0, 0, 1, computeFirst("STORAGE")},
      {4, 1, 0, 2, changed},
      {4, 2, 0, 2, none},
      {4, 0, 0, 2, noData},
      {5, 0, 2, 2, none},
      {5, 0, 1, 1, computeFirst("STORAGE")},
      {5, 0, 0, 2, noData},
      {6, 0, 0, 0, noData},
      {6, 0, 0, 1, changed},
      {6, 2, 0, 2, none},
      {6, 1, 0, 2, computeFirst("GRAPHIC")},
      {6, 0, 1, 2, computeFirst("TABULAR")},
      {6, 1, 1, 0, computeFirst("TABULAR")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "method " << c.method << " states " << c.graphic << c.tabular << c.storage);
    // A new record for each row, so that no state of the row before can decide the answer.
    shared = SharedProjectData{};
    shared.message = "kept";
    shared.graphicState = c.graphic;
    shared.tabularState = c.tabular;
    shared.storageState = c.storage;
    EXPECT_EQ(printRefusal(c.method), c.refusal);
    // The refusal is only returned: showing it is left to the caller, and a message already set
    // must survive the check.
    EXPECT_EQ(shared.message, "kept");
  }
  // shared is global, so the states of the last row are cleared before another test runs.
  shared = SharedProjectData{};
}

}  // namespace
