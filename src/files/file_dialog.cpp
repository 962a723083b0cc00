/*
 * Runs the load, save and print dialog as a series of passes. fileDialog keeps one DialogPass and
 * calls onePass until a pass ends in anything but a retry answered with Y. A pass settles the
 * target first, printer or disk file, and then runs the operation on it. Each step returns an
 * Ending, and its text travels beside it: a retry question in the pass, a final outcome in
 * shared.message. A target that cannot be opened leads to a question, while an error during the
 * transfer itself closes the dialog with its number.
 */
#include "files/file_dialog.h"

#include <string>

#include "files/dialog_screen.h"
#include "files/project_file.h"
#include "files/report_channel.h"
#include "files/report_offers.h"
#include "platform/dos_files.h"
#include "platform/errors.h"
#include "platform/keys.h"
#include "platform/replacing_file.h"
#include "record/shared_data.h"
#include "screen/messages.h"

namespace {

// How one pass of the dialog ended.
enum class Ending { done, cancelled, failed, retry };

// F1 opens the dialog's help while the dialog runs, and only then.
struct DialogHelpOn {
  DialogHelpOn() { shared.dialogHelpEnabled = true; }
  // Runs on every way out of fileDialog, so the flag cannot stay set behind the dialog.
  ~DialogHelpOn() { shared.dialogHelpEnabled = false; }
  DialogHelpOn(const DialogHelpOn&) = delete;
  DialogHelpOn& operator=(const DialogHelpOn&) = delete;
};

// The same object serves every pass, so mode and extension survive a retry.
struct DialogPass {
  std::string mode;
  std::string extension;
  std::string retryMessage;

  Ending retry(const std::string& text) {
    retryMessage = text;
    return Ending::retry;
  }
  // An error also counts as done: its number is reported and no retry is offered.
  Ending finished(int result) {
    shared.message = result == errNone
                         ? "1" + mode + " successful "
                         : "1" + mode + " unsuccessful, err code = " + std::to_string(result) + " ";
    return Ending::done;
  }
};

Ending loadFrom(DialogPass& pass, const std::string& fullName) {
  InputFile file;
  if (openInput(fullName, file) != errNone)
    return pass.retry(" File not found - enter (Y) to try again ");
  const int result = loadProject(file);
  closeInput(file);
  return pass.finished(result);
}

// The existence check before SAVE and PRINT write a file; Ending::done when the
// file may be written. A FIFO or a device is written into, but not a FIFO that no one
// reads: the dialog would wait there for ever.
Ending mayWrite(DialogPass& pass, const std::string& fullName) {
  InputFile probe;
  // Opening for reading is the existence test. Success means there is something to overwrite; an
  // error not handled below lets the write go on, and the opening for writing then decides.
  const int error = openInput(fullName, probe);
  std::string hostPath;
  if (error == errBadFileMode && resolveDosName(fullName, hostPath) == errNone &&
      isFifoWithoutReader(hostPath))
    return pass.retry(" Invalid Pathname - press (Y) to retry ");
  if (error == errNone) {
    closeInput(probe);
    showMessage(" File already on disk - enter (Y) to overwrite ");
    // Declining to overwrite does not cancel yet: the retry question follows, and there any key
    // but Y ends the dialog.
    if (waitKeyUpper(0) != "Y")
      return pass.retry(" Enter (Y) to retry " + pass.mode + ", any other key cancels request ");
  } else if (error == errPathNotFound) {
    return pass.retry(" Pathname not found - press (Y) to retry ");
  }
  return Ending::done;
}

// A save replaces the file only once the whole project is on the disk, and
// keeps the previous version as NAME.BAK.
Ending saveTo(DialogPass& pass, const std::string& baseName) {
  const std::string fullName = baseName + "." + pass.extension;
  if (Ending ending = mayWrite(pass, fullName); ending != Ending::done) return ending;
  ReplacingFile file;
  if (openReplacing(fullName, file) != errNone)
    return pass.retry(" Invalid Pathname - press (Y) to retry ");
  const int result = saveProjectReplacing(file);
  // backupMissing counts only after a save that worked; the result is still done, because the
  // project is on the disk.
  if (result != errNone || !file.backupMissing) return pass.finished(result);
  shared.message = " SAVE successful, but no backup of the previous file could be made ";
  return Ending::done;
}

// A print file, like a project, replaces an older one only once it is whole.
Ending printTo(DialogPass& pass, const std::string& baseName) {
  const std::string fullName = baseName + "." + pass.extension;
  if (Ending ending = mayWrite(pass, fullName); ending != Ending::done) return ending;
  std::string hostPath;
  ReportChannel channel;
  if (resolveDosName(fullName, hostPath) != errNone ||
      openFileChannel(channel, hostPath) != errNone)
    return pass.retry(" Invalid Pathname - press (Y) to retry ");
  return pass.finished(printReports(channel));
}

// Declining here cancels at once, but a retry after a printer error starts again at the question
// of disk file or printer.
Ending toPrinter(DialogPass& pass) {
  showMessage(" Ready printer, then press (Y) to print, any other key to cancel ");
  if (waitKeyUpper(0) != "Y") return Ending::cancelled;
  ReportChannel channel;
  if (openPrinterChannel(channel) != errNone)
    return pass.retry(" Printer error, press (Y) to retry, any other to cancel ");
  return pass.finished(printReports(channel));
}

// With extension "40", the base name C:\JOBS\DAM becomes C:\JOBS\DAM.40.
Ending runOnFile(DialogPass& pass, const std::string& baseName) {
  if (pass.mode == "LOAD") return loadFrom(pass, baseName + "." + pass.extension);
  if (pass.mode == "SAVE") return saveTo(pass, baseName);
  return printTo(pass, baseName);
}

// Drive, directory and file name, then the operation on that file.
Ending onDisk(DialogPass& pass) {
  for (;;) {
    paintDialogFrame(pass.mode);
    const char drive = askDialogDrive();
    if (drive == 0) return Ending::cancelled;
    std::string directory;
    // Nothing has been typed yet, so the first listing takes the drive's current directory; later
    // turns list the directory typed.
    bool current = true;
    for (;;) {
      const DialogListing listing =
          showDialogListing(drive, directory, current, pass.extension, pass.mode);
      // A directory without matching files is no failure, since a new file can still be named in
      // it.
      if (listing.error != errNone && listing.error != errFileNotFound) {
        showMessage(" Error on " + pass.mode + ", press (Y) to retry ");
        // Y leaves only the inner loop, so the frame is painted again and the drive asked anew.
        if (waitKeyUpper(1) == "Y") break;
        return Ending::failed;
      }
      directory = listing.directory;
      current = false;
      int answer = 0;
      const std::string text = askDialogPath(drive, directory, answer);
      // Esc also returns an empty text, so it must be tested before the text is.
      if (answer == keyEsc) return Ending::cancelled;
      // Text that names no file is a directory to list: "JOBS\" shows that directory, "" the root.
      if (text.empty() || text.back() == '\\') {
        directory = text;
        continue;
      }
      return runOnFile(pass, std::string(1, drive) + ":\\" + text);
    }
  }
}

Ending onePass(DialogPass& pass) {
  if (pass.mode == "PRINT") {
    showMessage(" Press (Y) to direct print to a disk file, any other key to printer ");
    const std::string answer = waitKeyUpper(0);
    // Without this test Esc would count as "any other key" and choose the printer.
    if (answer == std::string(1, keyEsc)) return Ending::cancelled;
    if (answer != "Y") return toPrinter(pass);
  }
  return onDisk(pass);
}

}  // namespace

void fileDialog(const std::string& mode) {
  shared.dialogMode = mode == "LOAD" || mode == "SAVE" ? mode : "PRINT";
  DialogPass pass;
  pass.mode = shared.dialogMode;
  pass.extension = pass.mode == "PRINT" ? "prn" : "40";
  DialogHelpOn help;
  for (;;) {
    const Ending ending = onePass(pass);
    // The step that finished has already set shared.message, so it must not be overwritten below.
    if (ending == Ending::done) return;
    if (ending == Ending::retry) {
      showMessage(pass.retryMessage);
      if (waitKeyUpper(0) == "Y") continue;
    }
    shared.message = "1" + pass.mode + (ending == Ending::failed ? " failed " : " cancelled ");
    return;
  }
}
