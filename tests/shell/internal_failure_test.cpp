/*
 * Runs procedures through runReportingFailure and checks that an ordinary exception turns into a
 * false result, one more count and a notice in shared.message, while ProgramExit and ScriptEnded
 * pass through uncounted.
 */
#include "shell/internal_failure.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/backend.h"
#include "record/shared_data.h"

namespace {

TEST(InternalFailure, AFailingProcedureLeavesANoticeAndTheDataAsTheyStand) {
  shared = SharedProjectData{};
  const int before = internalFailureCount();
  const bool finished = runReportingFailure([] {
    shared.graphicArea = 640;
    // The notice's fixed text takes 45 of the 70 characters, so 25 of these 200 x's fit and the
    // second line never shows.
    throw std::out_of_range(std::string(200, 'x') + "\nsecond line");
  });
  EXPECT_FALSE(finished);
  EXPECT_EQ(internalFailureCount(), before + 1);
  EXPECT_EQ(shared.graphicArea, 640);
  // One line, cut to the message line, beeping like every error message.
  EXPECT_EQ(shared.message.size(), 70u);
  EXPECT_EQ(shared.message.rfind(" Internal error, procedure ended, data kept: xxx", 0), 0u);
}

TEST(InternalFailure, EndingTheProgramOrTheScriptIsNoFailure) {
  const int before = internalFailureCount();
  EXPECT_TRUE(runReportingFailure([] {}));
  EXPECT_THROW(runReportingFailure([] { endProgram(3); }), ProgramExit);
  EXPECT_THROW(runReportingFailure([] { throw ScriptEnded{}; }), ScriptEnded);
  EXPECT_EQ(internalFailureCount(), before);
}

}  // namespace
