/*
 * Runs the LOAD, SAVE and PRINT dialogs on scripted keys against a scratch drive and checks their
 * questions, messages and files. A dialog asks for a drive, then for a pathname, and may ask to
 * overwrite or retry; PRINT first asks whether to print to a file or the printer. The outcome is
 * left in shared.message, which the tests read after the run along with the recorded screens. Runs
 * through menuForever last until the keys are used up, while a dialog run directly should return
 * by itself.
 */
#include "files/file_dialog.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/project_file.h"
#include "files/project_fixture.h"
#include "platform/printer.h"
#include "support/drive_list.h"
#include "support/shell_session.h"

namespace {

// runHeadless is given a function without arguments, so each mode has its own; tests also compare
// these pointers to tell the modes apart.
void loadDialog() { fileDialog("LOAD"); }
void saveDialog() { fileDialog("SAVE"); }
void printDialog() { fileDialog("PRINT"); }

// The project text of record, as a save writes it.
std::string projectText(const TempDrive& drive, const SharedProjectData& record) {
  // The text goes through a scratch file on E:, so the session's drive must be E:. CHECK.TXT stays
  // there, but its ending keeps it out of the listing of project files.
  OutputFile file;
  EXPECT_EQ(openOutput("E:CHECK.TXT", file), 0);
  EXPECT_EQ(writeProject(file, record), 0);
  EXPECT_EQ(closeOutput(file), 0);
  return drive.read("CHECK.TXT");
}

// The screen shown when key number key (from 1) of the run was read.
const ScreenBuffer& beforeKey(const HeadlessRun& run, size_t key) {
  // at() throws when the run read fewer keys than expected, so a script that stopped early fails
  // the test instead of reading past the end.
  return run.snapshots.at(key - 1);
}

TEST(FileDialog, ASaveFromTheMenuAndALoadInALaterRunRestoreAGraphicalProject) {
  ShellSession session;
  fillProject(shared, true, false);
  // A copy from before the run, since the dialogs write their message and mode into shared.
  const SharedProjectData saved = shared;
  const std::string text = projectText(session.drive, saved);

  // The user types no ending: PROJ is saved as PROJ.40. Key 2 is the drive letter and key 3 the
  // first letter of the name, so the screens before them show the drive question and the pathname
  // box.
  HeadlessRun save = runHeadless("{F4}EPROJ{Enter}", menuForever);
  ASSERT_TRUE(save.scriptEnded);
  EXPECT_EQ(messageLine(save.lastScreen), " SAVE successful");
  EXPECT_EQ(session.drive.read("PROJ.40"), text);
  // Drive question, then the empty listing of E:'s directory and the pathname box.
  EXPECT_EQ(screenTextAt(beforeKey(save, 2), 1, 15, 46),
            "            QW-40 SAVE Data Routine           ");
  EXPECT_EQ(screenTextAt(beforeKey(save, 2), 25, 24, 33), "F1-Help     Esc-Exit SAVE Routine");
  EXPECT_EQ(messageLine(beforeKey(save, 2)), " Enter drive id (E) _");
  EXPECT_EQ(screenTextAt(beforeKey(save, 3), 3, 1, 8), "Device E");
  EXPECT_EQ(screenTextAt(beforeKey(save, 3), 5, 1, 80), std::string(80, ' '));
  EXPECT_EQ(screenTextAt(beforeKey(save, 3), 22, 5, 14), "Pathname: E:\\_");
  EXPECT_EQ(messageLine(beforeKey(save, 3)),
            " Complete pathname (BackSpace to alter path) , then press <Enter>");

  // The record is emptied so that whatever matches afterwards must have come from the file.
  initializeSharedData();
  HeadlessRun load = runHeadless("{F3}EPROJ{Enter}", menuForever);
  ASSERT_TRUE(load.scriptEnded);
  EXPECT_EQ(screenTextAt(beforeKey(load, 3), 5, 1, 80), std::string(80, ' '));  // the root
  EXPECT_EQ(screenTextAt(beforeKey(load, 3), 6, 4, 8), "PROJ.40 ");
  EXPECT_EQ(messageLine(load.lastScreen), " LOAD successful");
  EXPECT_EQ(projectText(session.drive, shared), text);
  // Compared as stored numbers too, not only through the text that both records are written as.
  EXPECT_EQ(shared.graphicArea, saved.graphicArea);
  EXPECT_EQ(shared.stormPeak, saved.stormPeak);
  EXPECT_EQ(screenTextAt(load.lastScreen, 19, 22, 13), "SELECTION = 4");
  EXPECT_FALSE(shared.dialogHelpEnabled);
}

TEST(FileDialog, OverwritingKeepsThePreviousVersionAsBak) {
  ShellSession session;
  session.drive.write("PROJ.40", "old version\r\n");
  // The name typed in small letters meets the existing PROJ.40, so the overwrite question comes up
  // and Y answers it.
  const HeadlessRun run = runHeadless("{F4}Eproj{Enter}Y", menuForever);
  ASSERT_TRUE(run.scriptEnded);
  EXPECT_EQ(messageLine(run.snapshots.back()), " File already on disk - enter (Y) to overwrite");
  EXPECT_EQ(messageLine(run.lastScreen), " SAVE successful");
  EXPECT_EQ(session.drive.read("PROJ.BAK"), "old version\r\n");
  EXPECT_EQ(session.drive.read("PROJ.40"), projectText(session.drive, shared));
}

// A backup that cannot be made (its name is a directory) is said; the project is saved.
TEST(FileDialog, ABackupThatCannotBeMadeIsSaid) {
  ShellSession session;
  session.drive.write("PROJ.40", "old version\r\n");
  // A directory already holds the backup's name, so the old file cannot be moved there; the save
  // must go on all the same.
  session.drive.makeDirectory("PROJ.BAK");
  const HeadlessRun run = runHeadless("{F4}Eproj{Enter}Y", menuForever);
  ASSERT_TRUE(run.scriptEnded);
  EXPECT_EQ(messageLine(run.lastScreen),
            " SAVE successful, but no backup of the previous file could be made");
  EXPECT_EQ(session.drive.read("PROJ.40"), projectText(session.drive, shared));
}

TEST(FileDialog, QuestionsAndTheirOutcomes) {
  struct Case {
    const char* what;
    void (*dialog)();
    const char* keys;
    const char* lastQuestion;  // the message line when the last key was read
    const char* message;       // `message` afterwards
  };
  // After a declined overwrite comes a second question: N there cancels the save, while Y starts
  // again at the drive, which is why the keys of that case repeat E and the name. The damaged, cut
  // and oversized files end the load at once with a code, so their last question is still the
  // pathname.
  const Case cases[] = {
      {"Esc at the drive", loadDialog, "{Esc}", " Enter drive id (E) _", "1LOAD cancelled "},
      {"Esc at the pathname", saveDialog, "E{Esc}",
       " Complete pathname (BackSpace to alter path) , then press <Enter>", "1SAVE cancelled "},
      {"overwrite declined, then the retry", saveDialog, "EOLD{Enter}NN",
       " Enter (Y) to retry SAVE, any other key cancels request", "1SAVE cancelled "},
      {"overwrite declined, then retried", saveDialog, "EOLD{Enter}NYEOLD{Enter}Y",
       " File already on disk - enter (Y) to overwrite", "1SAVE successful "},
      {"a missing file", loadDialog, "ENONE{Enter}N", " File not found - enter (Y) to try again",
       "1LOAD cancelled "},
      {"a missing directory", saveDialog, "ENOSUCH\\X{Enter}N",
       " Pathname not found - press (Y) to retry", "1SAVE cancelled "},
      {"a directory named like the file", saveDialog, "EDIR{Enter}N",
       " Invalid Pathname - press (Y) to retry", "1SAVE cancelled "},
      {"a damaged file", loadDialog, "EBAD{Enter}",
       " Complete pathname (BackSpace to alter path) , then press <Enter>",
       "1LOAD unsuccessful, err code = 62 "},
      // A FIFO would be waited on for ever: it is no project file.
      {"a FIFO", loadDialog, "EPIPE{Enter}N", " File not found - enter (Y) to try again",
       "1LOAD cancelled "},
      // Nor can a save or a print file go into one that no one reads: it would wait for ever.
      {"a FIFO to save into", saveDialog, "EPIPE{Enter}N", " Invalid Pathname - press (Y) to retry",
       "1SAVE cancelled "},
      {"a FIFO to print into", printDialog, "YEPIPE{Enter}N",
       " Invalid Pathname - press (Y) to retry", "1PRINT cancelled "},
      {"a file cut in its last number", loadDialog, "ECUT{Enter}",
       " Complete pathname (BackSpace to alter path) , then press <Enter>",
       "1LOAD unsuccessful, err code = 66 "},
      {"a file too large to be a project", loadDialog, "EHUGE{Enter}",
       " Complete pathname (BackSpace to alter path) , then press <Enter>",
       "1LOAD unsuccessful, err code = 67 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a new session and its own set of files, so a file overwritten in one case
    // cannot affect the next.
    ShellSession session;
    session.drive.write("OLD.40", "x");
    // The text ends inside an opened quotation, so reading runs out of file in the middle of an
    // item.
    session.drive.write("BAD.40", "\" \",\" \",\"Version 2.00\",0,0,0\r\n\"");
    session.drive.makeDirectory("DIR.40");
    // mkfifo knows nothing of drive letters and needs the host path of the scratch drive.
    ASSERT_EQ(::mkfifo((session.drive.path() + "/PIPE.40").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((session.drive.path() + "/PIPE.prn").c_str(), 0600), 0);
    SharedProjectData outflow = shared;
    // A known value for the last number of the file, so that the place of the cut below is
    // certain.
    outflow.storageResultOutflow = 17.5f;
    const std::string whole = projectText(session.drive, outflow);
    ASSERT_EQ(whole.substr(whole.size() - 7), ",17.5\r\n");
    // Dropping the last four characters, ".5" and the line end, leaves ",17". That still reads as
    // a number, so the load can notice the loss only by the missing line end.
    session.drive.write("CUT.40", whole.substr(0, whole.size() - 4));
    // It begins as a complete project and exceeds the limit by the length of that project, so its
    // size is what must refuse it.
    session.drive.write("HUGE.40", whole + std::string(maxProjectFileBytes, '\n'));
    const SharedProjectData before = shared;
    const HeadlessRun run = runHeadless(c.keys, c.dialog);
    ASSERT_FALSE(run.scriptEnded);
    EXPECT_EQ(messageLine(run.snapshots.back()), c.lastQuestion);
    EXPECT_EQ(shared.message, c.message);
    EXPECT_FALSE(shared.dialogHelpEnabled);
    if (c.dialog == loadDialog) {
      // None of the load cases succeeds, so the record must be unchanged, with no part of a bad
      // file in it. Message and mode are set back first because the dialog may change them.
      SharedProjectData after = shared;
      after.message = before.message;
      after.dialogMode = before.dialogMode;
      EXPECT_TRUE(after == before);
    }
  }
}

TEST(FileDialog, ListingsOfDirectoriesAndTheirNotices) {
  ShellSession session;
  session.drive.write("SUB/ONE.40", "");
  session.drive.write("SUB/TWO.40", "");
  session.drive.write("SUB/NOTE.TXT", "");
  // LOAD: no file in the root, then SUB\ lists its two, Enter on an empty path lists the root.
  const std::string backspaces = "{Backspace}{Backspace}{Backspace}{Backspace}";
  // The four backspaces remove "SUB\" and leave an empty path, which Enter lists as the root. Key
  // 7 is the first backspace, so the screen before it shows the listing of SUB, without NOTE.TXT.
  HeadlessRun run = runHeadless("ESUB\\{Enter}" + backspaces + "{Enter}{Esc}", loadDialog);
  const std::string none =
      "  No QW40 data files on specified directory, change DIR or press ESC to abort ";
  EXPECT_EQ(screenTextAt(beforeKey(run, 2), 5, 1, static_cast<int>(none.size())), none);
  EXPECT_EQ(screenTextAt(beforeKey(run, 7), 5, 1, 80), "   SUB\\" + std::string(73, ' '));
  EXPECT_EQ(screenTextAt(beforeKey(run, 7), 6, 4, 30), "ONE.40         TWO.40         ");
  EXPECT_EQ(screenTextAt(beforeKey(run, 7), 22, 15, 8), "E:\\SUB\\_");
  EXPECT_EQ(screenTextAt(run.snapshots.back(), 5, 1, static_cast<int>(none.size())), none);
  EXPECT_EQ(shared.message, "1LOAD cancelled ");

  // SAVE shows no notice for an empty directory.
  run = runHeadless("E{Esc}", saveDialog);
  EXPECT_EQ(screenTextAt(run.snapshots.back(), 5, 1, 80), std::string(80, ' '));
}

// A FIFO that a process reads gets the project or the print file written into it, and stays
// a FIFO.
TEST(FileDialog, AFifoWithAReaderIsWrittenInto) {
  const std::pair<void (*)(), const char*> cases[] = {{saveDialog, "EPIPE{Enter}"},
                                                      {printDialog, "YEPIPE{Enter}NNYN"}};
  for (const auto& [dialog, keys] : cases) {
    SCOPED_TRACE(keys);
    ShellSession session;
    fillProject(shared, true, false);
    const bool saving = dialog == saveDialog;
    const std::string fifo = session.drive.path() + (saving ? "/PIPE.40" : "/PIPE.prn");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opened before the run, because a FIFO without a reader is refused as an invalid pathname.
    // O_NONBLOCK lets the open return although no one writes yet.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const HeadlessRun run = runHeadless(keys, dialog);
    std::string got;
    char buffer[4096];
    // Reading starts only after the run has returned, so the whole output waits in the FIFO's
    // buffer and must fit into it. With the writer closed, read gives 0 at the end.
    for (ssize_t n; (n = ::read(reader, buffer, sizeof buffer)) > 0;) got.append(buffer, n);
    ::close(reader);
    EXPECT_EQ(shared.message, saving ? "1SAVE successful " : "1PRINT successful ");
    if (saving) {
      EXPECT_EQ(got, projectText(session.drive, shared));
    } else {
      EXPECT_NE(got.find("GRAPHICAL PEAK DISCHARGE METHOD"), std::string::npos);
    }
    // lstat looks at the name itself: a save that put a new file in the FIFO's place would show as
    // a regular file here.
    struct stat st;
    EXPECT_TRUE(::lstat(fifo.c_str(), &st) == 0 && S_ISFIFO(st.st_mode));
  }
}

const std::string longFirst(30, 'A');
const std::string longSecond(30, 'B');

// The save dialog with keys in the working directory AAA.../BBB... (30 letters each) below
// the session's drive, as drive C:.
HeadlessRun saveInLongDirectory(const ShellSession& session, const std::string& keys) {
  useDriveList("C");
  const std::string deep = session.drive.makeDirectory(longFirst + "/" + longSecond);
  // The working directory belongs to the whole process, so it is put back before the result is
  // returned; otherwise later tests would start inside the scratch drive.
  char previous[4096];
  EXPECT_NE(getcwd(previous, sizeof previous), nullptr);
  EXPECT_EQ(chdir(deep.c_str()), 0);
  HeadlessRun run = runHeadless(keys, saveDialog);
  EXPECT_EQ(chdir(previous), 0);
  return run;
}

// A working directory too long for the pathname line shows its tail behind "...", inside
// the box, with room for a name; what is typed goes on from the whole directory.
TEST(FileDialog, ALongWorkingDirectoryShowsItsTail) {
  ShellSession session;
  const HeadlessRun run = saveInLongDirectory(session, "CNEW{Enter}");
  // The 75 columns include both sides of the box. Behind the label, "C:\..." and the 30 letters
  // with their backslash and the cursor, 24 blanks are left for the name.
  EXPECT_EQ(screenTextAt(beforeKey(run, 2), 22, 3, 75),
            "\xBA Pathname: C:\\..." + longSecond + "\\_" + std::string(24, ' ') + "\xBA");
  EXPECT_EQ(shared.message, "1SAVE successful ");
  EXPECT_NE(session.drive.read(longFirst + "/" + longSecond + "/NEW.40"), "");
}

// Backspace goes on into the hidden part of a long directory, as on a short one: past the
// start of the shown tail it takes the backslash before it, and the line then shows the
// directory above; the name goes where the text says.
TEST(FileDialog, BackspaceAltersTheHiddenPartOfALongDirectory) {
  ShellSession session;
  // Each directory name is 30 letters and a backslash, so 62 backspaces remove both and leave the
  // path of the drive's own directory, where NEW.40 must appear.
  const size_t backspaces = 2 * (longSecond.size() + 1);
  std::string keys = "C";
  for (size_t i = 0; i < backspaces; ++i) keys += "{Backspace}";
  const HeadlessRun run = saveInLongDirectory(session, keys + "NEW{Enter}");
  // Key 1 is the drive, keys 2 to 32 remove the shown tail with its backslash and key 33 the
  // backslash before it; the screen before key 34 shows the result.
  const size_t pastTheTail = 1 + (longSecond.size() + 1) + 1 + 1;  // drive, tail, one more
  const std::string line = "Pathname: C:\\..." + longFirst + "_ ";
  EXPECT_EQ(screenTextAt(beforeKey(run, pastTheTail), 22, 5, static_cast<int>(line.size())), line);
  EXPECT_EQ(shared.message, "1SAVE successful ");
  EXPECT_NE(session.drive.read("NEW.40"), "");
}

TEST(FileDialog, APeriodBeepsAndEveryNameEndsInForty) {
  ShellSession session;
  // The period is refused and the typing goes on, so A.B becomes the name AB.
  const HeadlessRun run = runHeadless("EA.B{Enter}", saveDialog);
  EXPECT_EQ(run.toneCount, 3);  // the two questions and the period
  EXPECT_EQ(shared.message, "1SAVE successful ");
  EXPECT_NE(session.drive.read("AB.40"), "");
}

TEST(FileDialog, ADriveThatIsNotReadyEndsAsFailedOrAsksForTheDriveAgain) {
  ShellSession session;
  // Q can be chosen in the drive question but is not ready, which leads to the retry question
  // instead of a listing.
  useDriveList("EQ");
  HeadlessRun run = runHeadless("QN", loadDialog);
  EXPECT_EQ(screenTextAt(run.snapshots.back(), 5, 1, 19), "  Device not ready ");
  EXPECT_EQ(messageLine(run.snapshots.back()), " Error on LOAD, press (Y) to retry");
  EXPECT_EQ(shared.message, "1LOAD failed ");

  // A key other than an answer beeps and leaves the question open. Esc at this question ends as
  // failed, like N; after Y the dialog is back at the drive question, where Esc ends as cancelled.
  run = runHeadless("Qx{Esc}", loadDialog);
  EXPECT_EQ(run.toneCount, 3);  // the drive question, the retry question and the x
  EXPECT_EQ(shared.message, "1LOAD failed ");

  run = runHeadless("QY{Esc}", loadDialog);
  EXPECT_EQ(messageLine(run.snapshots.back()), " Enter drive id (E, Q) _");
  EXPECT_EQ(shared.message, "1LOAD cancelled ");
}

TEST(FileDialog, F1ShowsTheHelpOfTheModeAndTheDialogGoesOn) {
  ShellSession session;
  // Each first Esc closes only the help and returns to the question it covered, once at the drive
  // and once at the pathname; the last one cancels the dialog.
  const HeadlessRun run = runHeadless("{F1}{Esc}E{F1}{Esc}{Esc}", saveDialog);
  EXPECT_NE(screenTextAt(beforeKey(run, 2), 9, 20, 40).find("SAVE Help Screen"), std::string::npos);
  EXPECT_EQ(messageLine(beforeKey(run, 3)), " Enter drive id (E) _");
  EXPECT_NE(screenTextAt(beforeKey(run, 5), 9, 20, 40).find("SAVE Help Screen"), std::string::npos);
  EXPECT_EQ(shared.message, "1SAVE cancelled ");
  EXPECT_FALSE(shared.dialogHelpEnabled);
}

// The print dialog with a printer whose command does not exist.
void printDialogWithoutPrinter() {
  // The capture is switched off so that printing reaches the printer command, which then cannot be
  // started.
  setPrinterCapture(nullptr);
  setPrinterCommand({"/nonexistent/qw40-printer"});
  try {
    fileDialog("PRINT");
  } catch (...) {
    // The command is a setting that outlasts the dialog, so it is put back on this way out too
    // before the exception is passed on.
    setPrinterCommand({"lp"});
    throw;
  }
  setPrinterCommand({"lp"});
}

// A computed graphical project: the curve-number, Tc/Tt, graphical and storage
// reports are offered in that order.
struct PrintSession : ShellSession {
  // The base class is constructed first, so the project is filled in after the session has been
  // set up.
  PrintSession() { fillProject(shared, true, false); }
};

TEST(FileDialog, PrintingToAFileWritesTheAcceptedReports) {
  PrintSession session;
  // Y chooses a file and E the drive; the four letters after Enter answer the reports in order, so
  // only the third, the graphical one, is printed. The ending .prn is added to the name.
  const HeadlessRun run = runHeadless("YEREPORT{Enter}NNYN", printDialog);
  EXPECT_EQ(messageLine(beforeKey(run, 1)),
            " Press (Y) to direct print to a disk file, any other key to printer");
  EXPECT_EQ(screenTextAt(beforeKey(run, 3), 1, 27, 24), "QW-40 PRINTData Routine ");
  EXPECT_EQ(shared.message, "1PRINT successful ");
  const std::string printed = session.drive.read("REPORT.prn");
  EXPECT_NE(printed.find("GRAPHICAL PEAK DISCHARGE METHOD"), std::string::npos) << printed;
  EXPECT_EQ(printed.find("STORAGE VOLUME FOR DETENTION BASINS"), std::string::npos);
  EXPECT_EQ(run.printed, "");
}

TEST(FileDialog, PrintingToThePrinter) {
  PrintSession session;
  // x, being anything but Y, chooses the printer, and Y says that it is ready; the same four
  // answers follow.
  const HeadlessRun run = runHeadless("xYNNYN", printDialog);
  EXPECT_EQ(messageLine(beforeKey(run, 2)),
            " Ready printer, then press (Y) to print, any other key to cancel");
  EXPECT_EQ(shared.message, "1PRINT successful ");
  EXPECT_NE(run.printed.find("GRAPHICAL PEAK DISCHARGE METHOD"), std::string::npos);
}

TEST(FileDialog, PrintQuestionsAndTheirOutcomes) {
  const struct {
    const char* what;
    void (*dialog)();
    const char* keys;
    const char* lastQuestion;
    const char* message;
  } cases[] = {
      {"Esc at the first question", printDialog, "{Esc}",
       " Press (Y) to direct print to a disk file, any other key to printer", "1PRINT cancelled "},
      {"printer not ready", printDialog, "{Enter}N",
       " Ready printer, then press (Y) to print, any other key to cancel", "1PRINT cancelled "},
      {"a printer that cannot be opened", printDialogWithoutPrinter, "xYN",
       " Printer error, press (Y) to retry, any other to cancel", "1PRINT cancelled "},
      {"its retry asks the first question again", printDialogWithoutPrinter, "xYY{Esc}",
       " Press (Y) to direct print to a disk file, any other key to printer", "1PRINT cancelled "},
      {"a print file not overwritten", printDialog, "YEOLD{Enter}NN",
       " Enter (Y) to retry PRINT, any other key cancels request", "1PRINT cancelled "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PrintSession session;
    // Present in each case, not just the one that names it, and checked afterwards, so a run that
    // wrote to it by mistake would show.
    session.drive.write("OLD.prn", "old print");
    const HeadlessRun run = runHeadless(c.keys, c.dialog);
    ASSERT_FALSE(run.scriptEnded);
    EXPECT_EQ(messageLine(run.snapshots.back()), c.lastQuestion);
    EXPECT_EQ(shared.message, c.message);
    EXPECT_EQ(session.drive.read("OLD.prn"), "old print");
    EXPECT_FALSE(shared.dialogHelpEnabled);
  }
}

}  // namespace
