/*
 * Drives a print channel through open, write, reopen and close, checking the returned error codes
 * along with what is left on the drive or in the captured printer text. The file tests work in a
 * temporary drive, where counting the entries reveals leftovers. Printer capture and command are
 * global settings, so a test that changes one puts it back before it ends.
 */
#include "files/report_channel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/errors.h"
#include "platform/printer.h"
#include "support/temp_drive.h"

// The print file is written under a temporary name and renamed into place only
// when kept; the printer goes through the platform's printer.

namespace {

int filesIn(const std::string& directory) {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(directory)) {
    ++count;
  }
  return count;
}

TEST(ReportChannel, KeptPrintReplacesTheOldFileAndDiscardedLeavesItWhole) {
  struct Case {
    bool keep;
    const char* expected;
  };
  for (const Case& c : {Case{true, "NEW\r\n\f"}, Case{false, "OLD"}}) {
    SCOPED_TRACE(c.keep);
    TempDrive drive;
    const std::string path = drive.write("OUT.prn", "OLD");
    ReportChannel channel;
    ASSERT_EQ(openFileChannel(channel, path), errNone);
    EXPECT_EQ(writeChannel(channel, "NEW\r\n"), errNone);
    EXPECT_EQ(writeChannel(channel, "\f"), errNone);
    // The old text must still be readable after two successful writes, because the target changes
    // only at close.
    EXPECT_EQ(drive.read("OUT.prn"), "OLD");
    EXPECT_EQ(closeChannel(channel, c.keep), errNone);
    EXPECT_EQ(drive.read("OUT.prn"), c.expected);
    // A count of one also catches a temporary file left beside the target, which reading OUT.prn
    // alone would miss.
    EXPECT_EQ(filesIn(drive.path()), 1);
  }
}

TEST(ReportChannel, UnclosedPrintFileIsDiscarded) {
  TempDrive drive;
  {
    // The inner block ends the channel's life before the drive is counted, so its destructor has
    // to do the discarding.
    ReportChannel channel;
    ASSERT_EQ(openFileChannel(channel, drive.path() + "/NEW.prn"), errNone);
    writeChannel(channel, "PARTIAL");
  }
  EXPECT_EQ(filesIn(drive.path()), 0);
}

TEST(ReportChannel, ErrorsOfAClosedOrImpossibleChannel) {
  TempDrive drive;
  ReportChannel channel;
  EXPECT_EQ(writeChannel(channel, "X"), errBadFileMode);
  EXPECT_EQ(closeChannel(channel, true), errNone);
  EXPECT_EQ(openFileChannel(channel, drive.path() + "/MISSING/OUT.prn"), errPathNotFound);
  // A failed open leaves the channel closed, so writing gives the same error as before any open.
  EXPECT_EQ(writeChannel(channel, "X"), errBadFileMode);
}

TEST(ReportChannel, PrinterReceivesTheTextAndReopensAsANewJob) {
  std::string captured;
  setPrinterCapture(&captured);
  ReportChannel channel;
  ASSERT_EQ(openPrinterChannel(channel), errNone);
  EXPECT_EQ(writeChannel(channel, "ONE\f"), errNone);
  EXPECT_EQ(reopenChannel(channel), errNone);
  EXPECT_EQ(writeChannel(channel, "TWO"), errNone);
  EXPECT_EQ(closeChannel(channel, true), errNone);
  EXPECT_EQ(writeChannel(channel, "X"), errBadFileMode);
  // The capture points at a local string, so it must be detached before this test returns.
  setPrinterCapture(nullptr);
  EXPECT_EQ(captured, "ONE\fTWO");
}

TEST(ReportChannel, MissingPrintCommandFailsToOpen) {
  setPrinterCommand({"/nonexistent/qw40-printer"});
  ReportChannel channel;
  EXPECT_EQ(openPrinterChannel(channel), errDeviceUnavailable);
  EXPECT_EQ(writeChannel(channel, "X"), errBadFileMode);
  setPrinterCommand({"lp"});
}

}  // namespace
