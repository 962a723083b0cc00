// Every test starts from an empty shared record, whatever the test before it
// left there, so that no result depends on the order the tests run in.
#include <gtest/gtest.h>

#include "record/shared_data.h"

namespace {

class FreshRecord : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { shared = SharedProjectData{}; }
};

const bool registered = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new FreshRecord);
  return true;
}();

}  // namespace
