#include "platform/printer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/errors.h"
#include "support/temp_drive.h"

namespace {

// Each case sets its own command; the default is restored afterwards.
class Printer : public ::testing::Test {
 protected:
  void TearDown() override {
    printerClose();
    setPrinterCapture(nullptr);
    setPrinterCommand({"lp"});
    setPrinterTimeout(30000);
  }
};

TEST_F(Printer, CommandReceivesTheTextOnItsStandardInput) {
  TempDrive drive;
  const std::string out = drive.path() + "/printed.txt";
  setPrinterCommand({"sh", "-c", "cat > \"$1\"", "sh", out});
  ASSERT_EQ(printerOpen(), errNone);
  EXPECT_EQ(printerWrite("REPORT\r\n"), errNone);
  EXPECT_EQ(printerWrite("page 2\f"), errNone);
  EXPECT_EQ(printerClose(), errNone);
  EXPECT_EQ(drive.read("printed.txt"), "REPORT\r\npage 2\f");
}

TEST_F(Printer, MissingCommandCannotBeOpened) {
  setPrinterCommand({"qw40-no-such-print-command"});
  EXPECT_EQ(printerOpen(), errDeviceUnavailable);
  EXPECT_EQ(printerWrite("x"), errBadFileMode);
  EXPECT_EQ(printerClose(), errNone);
  setPrinterCommand({});
  EXPECT_EQ(printerOpen(), errDeviceUnavailable);
}

TEST_F(Printer, FailingCommandIsAnErrorAtClose) {
  setPrinterCommand({"sh", "-c", "cat >/dev/null; exit 3"});
  ASSERT_EQ(printerOpen(), errNone);
  EXPECT_EQ(printerWrite("text"), errNone);
  EXPECT_EQ(printerClose(), errDeviceFault);
}

TEST_F(Printer, CommandThatQuitsEarlyDoesNotKillTheProgram) {
  setPrinterCommand({"false"});
  ASSERT_EQ(printerOpen(), errNone);
  // More than a pipe holds: writing must end in an error, not in SIGPIPE.
  const std::string page(64 * 1024, 'x');
  int error = errNone;
  for (int i = 0; i < 64 && error == errNone; ++i) error = printerWrite(page);
  EXPECT_EQ(error, errDeviceFault);
  EXPECT_EQ(printerClose(), errDeviceFault);
}

TEST_F(Printer, CommandThatStopsReadingTimesOutInsteadOfHanging) {
  setPrinterCommand({"sleep", "30"});
  setPrinterTimeout(200);
  ASSERT_EQ(printerOpen(), errNone);
  const std::string page(64 * 1024, 'x');
  int error = errNone;
  for (int i = 0; i < 64 && error == errNone; ++i) error = printerWrite(page);
  EXPECT_EQ(error, errDeviceTimeout);
  EXPECT_EQ(printerClose(), errDeviceTimeout);  // returns at once: the command is stopped
}

// A print is done only when the command took every byte and ended with status 0; a command
// that holds on is stopped after the timeout instead of freezing the program.
TEST_F(Printer, APrintSucceedsOnlyWhenEveryByteWasTakenAndTheCommandEnded) {
  struct Case {
    std::vector<std::string> command;
    int error;  // of the first step that fails: open, write or close
  };
  const Case cases[] = {
      {{"sh", "-c", "cat >/dev/null"}, errNone},
      {{"sh", "-c", "exec 0<&-; sleep 1; exit 0"}, errDeviceFault},
      {{"head", "-c", "3000"}, errDeviceFault},
      {{"sleep", "30"}, errDeviceTimeout},
      {{"sh", "-c", "cat >/dev/null; sleep 30"}, errDeviceTimeout},
  };
  const std::string document(14408, 'x');
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command.back());
    setPrinterCommand(c.command);
    setPrinterTimeout(300);
    ASSERT_EQ(printerOpen(), errNone);
    int error = printerWrite(document);
    const int closed = printerClose();
    if (error == errNone) error = closed;
    EXPECT_EQ(error, c.error);
  }
}

// After "Y" to the printer-error question the reports go again into the same command: when
// it let go of its input before taking anything, nothing was printed, and the close says so
// even though no byte waits in the pipe and the command exits with 0.
TEST_F(Printer, TextRefusedByACommandThatLetGoFailsTheClose) {
  setPrinterCommand({"sh", "-c", "exec 0<&-; sleep 1; exit 0"});
  ASSERT_EQ(printerOpen(), errNone);
  int error = errNone;
  for (int i = 0; i < 200 && error == errNone; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    error = printerWrite("x");
  }
  EXPECT_EQ(error, errDeviceFault);
  EXPECT_EQ(printerClose(), errDeviceFault);
}

TEST_F(Printer, CaptureCollectsTextWithoutACommand) {
  std::string captured = "before|";
  setPrinterCommand({"qw40-no-such-print-command"});
  setPrinterCapture(&captured);
  EXPECT_EQ(printerWrite("not open"), errBadFileMode);
  ASSERT_EQ(printerOpen(), errNone);
  EXPECT_EQ(printerWrite("line\r\n\f"), errNone);
  EXPECT_EQ(printerClose(), errNone);
  EXPECT_EQ(captured, "before|line\r\n\f");
}

}  // namespace
