/*
 * Feeds configuration text to readConfiguration and checks the outcome in two places: the global
 * shared data when it is accepted, and the text on the console screen when it is refused. A
 * ConfigSession sets up the state that the reader depends on (backend, command tail, shared data,
 * drive list), so each test or table row builds its own before reading. Tests of the file search
 * also redirect environment variables and the working directory through guards, which put the old
 * values back in reverse order of construction. Expected rows are compared by fixed columns on an
 * 80-column screen.
 */
#include "shell/config_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/backend.h"
#include "platform/console.h"
#include "platform/dos_files.h"
#include "platform/headless_backend.h"
#include "platform/screen_text.h"
#include "record/shared_data.h"
#include "shell/program.h"
#include "support/drive_list.h"
#include "support/temp_drive.h"

namespace {

// A configuration record: key and description in columns 1-29, value from column 30.
std::string record(const std::string& keyAndDescription, const std::string& value) {
  // A key shorter than 29 characters is padded with blanks and a longer one is cut, so the value
  // starts at column 30 either way.
  std::string line = keyAndDescription;
  line.resize(29, ' ');
  return line + value + "\r\n";
}

// Sets up the process-wide state in its constructor and takes down the command tail and backend in
// its destructor. Two sessions must not overlap, since they would share that state.
struct ConfigSession {
  TempDrive drive{'E'};
  // Not owned: the object belongs to the installed backend, so the pointer is for use only while
  // the session lives.
  HeadlessBackend* speaker = nullptr;

  ConfigSession() {
    auto backend = std::make_unique<HeadlessBackend>(std::vector<int>{});
    // Taken before the move, which leaves backend null.
    speaker = backend.get();
    setBackend(std::move(backend));
    setCommandTail("E:TEST.CFG");
    // shared is global, so without this reset the colours or sound accepted in one case would
    // still be there in the next, where zeros are expected.
    shared = SharedProjectData{};
    // This is the list that remains when no Device record is read, seen by drives() as
    // "C:D:E:A:B:".
    useDriveList("CDEAB");
  }
  // The body runs before the members are destroyed, so the command tail and backend are reset
  // while the drive still exists.
  ~ConfigSession() {
    setCommandTail("");
    setBackend(nullptr);
  }
  // Reads content as the configuration file; 1 when it is refused (its message shown), -1 when
  // the program goes on.
  int read(const std::string& content) {
    // The name matches the command tail set by the constructor, so a test that changes the tail
    // can't use this method to read its content.
    drive.write("TEST.CFG", content);
    const ConfigurationError error = readConfiguration();
    if (error.kind == ConfigurationError::none) return -1;
    showConfigurationError(error);
    return 1;
  }
  // Joins the entries in order, counting from 1 to driveCount inclusive. Entries carry their
  // colon, so three devices C, D and A give "C:D:A:".
  std::string drives() const {
    std::string list;
    for (int k = 1; k <= shared.driveCount; ++k) list += shared.driveList[k];
    return list;
  }
};

TEST(ConfigFile, AcceptedRecordsSetColoursDevicesAndSound) {
  struct Case {
    const char* what;
    std::string content;
    std::array<int, 6> colours;
    const char* drives;
    int sound;
  };
  const std::string ignored = record("Moniter type", "EGA") + record("Printer type", "Epson");
  // Ties go to the even neighbour: 6.5 gives 6 and 1.5 gives 2 for colours, just as 440.5 gives
  // 440 and 441.5 gives 442 for sound. Rounding halves up would fail on 6.5 and 440.5. A colour
  // that is no number becomes 0 but keeps its place, so "x 1 2 3 4 5" doesn't shift the rest. A
  // repeated Device record replaces the list rather than adding to it: "d" then "ec" leaves
  // "E:C:".
  const Case cases[] = {
      {"only ignored records", ignored, {0, 0, 0, 0, 0, 0}, "C:D:E:A:B:", 0},
      {"colours in order",
       record("Color Scheme", "7 1 15 14 4 7"),
       {7, 1, 15, 14, 4, 7},
       "C:D:E:A:B:",
       0},
      {"colours rounded, extra blanks",
       record("Color S", "  6.5 1.5   15 14.4 4 7  "),
       {6, 2, 15, 14, 4, 7},
       "C:D:E:A:B:",
       0},
      {"too few colours count as 0", record("Color S", "7 1"), {7, 1, 0, 0, 0, 0}, "C:D:E:A:B:", 0},
      {"colour text that is no number",
       record("Color S", "x 1 2 3 4 5"),
       {0, 1, 2, 3, 4, 5},
       "C:D:E:A:B:",
       0},
      {"device letters upper-cased", record("Device list", "cda"), {0, 0, 0, 0, 0, 0}, "C:D:A:", 0},
      {"eight letters take six",
       record("Device ", "abcdefgh"),
       {0, 0, 0, 0, 0, 0},
       "A:B:C:D:E:F:",
       0},
      {"sound rounded half to even",
       record("Sound Generator", "440.5"),
       {0, 0, 0, 0, 0, 0},
       "C:D:E:A:B:",
       440},
      {"sound 441.5", record("Sound G", " 441.5 "), {0, 0, 0, 0, 0, 0}, "C:D:E:A:B:", 442},
      {"short record without value", "Sound G\r\n", {0, 0, 0, 0, 0, 0}, "C:D:E:A:B:", 0},
      {"records in any order, last wins",
       record("Device ", "d") + ignored + record("Color S", "1 2 3 4 5 6") +
           record("Device ", "ec"),
       {1, 2, 3, 4, 5, 6},
       "E:C:",
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Built inside the loop so that every row starts from zeroed shared data and the default
    // drives.
    ConfigSession session;
    EXPECT_EQ(session.read(c.content), -1);
    // The order here is the order of the six numbers in the Color S record: "7 1 15 14 4 7" makes
    // the normal foreground 7 and the background 1.
    const std::array<int, 6> colours = {shared.colorNormalFg,    shared.colorBg,
                                        shared.colorHighlightFg, shared.colorKeyFg,
                                        shared.colorMessageFg,   shared.colorMessageBg};
    EXPECT_EQ(colours, c.colours);
    EXPECT_EQ(session.drives(), c.drives);
    EXPECT_EQ(shared.soundSetting, c.sound);
  }
}

TEST(ConfigFile, DevicesBeyondTheCountAreCleared) {
  ConfigSession session;
  EXPECT_EQ(session.read(record("Device ", "cda")), -1);
  EXPECT_EQ(shared.driveCount, 3);
  // The default list has A: and B: in these two places, so lowering the count alone would not be
  // enough.
  EXPECT_EQ(shared.driveList[4], "");
  EXPECT_EQ(shared.driveList[5], "");
}

TEST(ConfigFile, BadDevicesEndTheProgramWithTheInvalidMessage) {
  // A blank between letters, a digit, a colon and an absent value are each refused. Sound differs:
  // a record without a value is accepted there as 0.
  const char* values[] = {"c d", "c1", "c:", ""};
  for (const char* value : values) {
    SCOPED_TRACE(value);
    ConfigSession session;
    EXPECT_EQ(session.read(record("Device ", value)), 1);
    // The text is 57 characters long and starts after 17 columns; the six blanks fill the row to
    // 80, which proves that nothing follows it.
    EXPECT_EQ(screenRowText(consoleBuffer(), 12).substr(17),
              "E:TEST.CFG Configuration file invalid, see README.1st for" + std::string(6, ' '));
    EXPECT_EQ(screenRowText(consoleBuffer(), 13).substr(17, 52),
              "information on selecting QW40 configuration options.");
  }
}

TEST(ConfigFile, KeysAreComparedOnExactlySevenCharacters) {
  // Cut or padded to seven characters, each key misses the accepted ones: "ColorScheme" becomes
  // "ColorSc", "Devices" lacks the blank of "Device ", and the empty key becomes seven blanks.
  // "Monitor" is refused because the accepted spelling is "Moniter".
  const char* invalidKeys[] = {"Color  Scheme", "ColorScheme", "color S", "Sound  G",
                               "Devices",       "Monitor",     "",        "Moniteur"};
  for (const char* key : invalidKeys) {
    SCOPED_TRACE(key);
    ConfigSession session;
    const std::string line = record(key, "7 1 15 14 4 7");
    // An accepted record comes first, so the refusal must name the second record and not simply
    // the first line of the file.
    EXPECT_EQ(session.read(record("Moniter", "x") + line), 1);
    // Drops the closing CR and LF. The prefix has 32 characters and the record 29 + 13, so the 74
    // in total fit on one row.
    const std::string shown = " Invalid configuration record - " + line.substr(0, line.size() - 2);
    EXPECT_EQ(screenRowText(consoleBuffer(), 12).substr(0, shown.size()), shown);
    // The backend is new in each round, so this counts only the tone of this refusal.
    EXPECT_EQ(session.speaker->tones().size(), 1u);
  }
}

TEST(ConfigFile, MissingFileEndsTheProgramNamingIt) {
  ConfigSession session;
  // The blanks around the name must be gone from the message checked below.
  setCommandTail("  E:NONE.CFG ");
  try {
    startSharedData();
    // FAIL returns from the test, so the screen is examined only after the exit was thrown.
    FAIL() << "the program went on";
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.status, 1);
  }
  EXPECT_EQ(screenRowText(consoleBuffer(), 12).substr(17, 57),
            "E:NONE.CFG Configuration file missing, see README.1st for");
  // The message is shown in a readable colour whatever the (unread) configuration says.
  EXPECT_EQ(consoleAttributeAt(12, 18), textAttribute(7, 0));
}

// However long the name, the lines stay on their rows, and they say where
// README.1st is and where the file was looked for.
TEST(ConfigFile, MissingFileSaysWhereToLook) {
  // The second name has 74 characters. With the 47 of the blank and the fixed text it can't fit in
  // the 63 columns left on row 12.
  for (const std::string& name : {std::string("E:NONE.CFG"), "E:" + std::string(72, 'N')}) {
    SCOPED_TRACE(name.size());
    ConfigSession session;
    setCommandTail(name);
    EXPECT_THROW(startSharedData(), ProgramExit);
    const std::string first = screenRowText(consoleBuffer(), 12).substr(17);
    // Searched for anywhere in the row, because the form in which a long name appears is left
    // open.
    EXPECT_NE(first.find("Configuration file missing, see README.1st for"), std::string::npos)
        << first;
    EXPECT_EQ(screenRowText(consoleBuffer(), 13).substr(17, 52),
              "information on selecting QW40 configuration options.");
    // The left margin of row 13 and the whole of row 14 must be blank, which shows that the name
    // did not run over onto them.
    EXPECT_EQ(screenRowText(consoleBuffer(), 13).substr(0, 17), std::string(17, ' '));
    EXPECT_EQ(screenRowText(consoleBuffer(), 14), std::string(80, ' '));
    const std::string readme = screenRowText(consoleBuffer(), 15).substr(17);
    // A result of 0 from rfind with start position 0 means that the row begins with this text.
    EXPECT_EQ(readme.rfind("README.1st: ", 0), 0u) << readme;
    EXPECT_NE(readme.find("/README.1st"), std::string::npos) << readme;
    const std::string searched = screenRowText(consoleBuffer(), 16).substr(17);
    // Only the last component of the path is required, so the check holds even when the front of a
    // long path isn't shown. The blank after it in the search below proves that the end of the
    // path is not cut.
    const std::string folder = session.drive.path().substr(session.drive.path().rfind('/'));
    EXPECT_EQ(searched.rfind("Looked for in: ", 0), 0u) << searched;
    EXPECT_NE(searched.find(folder + " "), std::string::npos) << searched;
  }
}

TEST(ConfigFile, ALongInvalidRecordStaysOnItsRow) {
  ConfigSession session;
  // The record is 229 characters before its line end, far more than the 48 columns left after the
  // prefix.
  EXPECT_EQ(session.read(record("Bogus  ", std::string(200, 'x'))), 1);
  EXPECT_EQ(screenRowText(consoleBuffer(), 12).substr(0, 32), " Invalid configuration record - ");
  EXPECT_EQ(screenRowText(consoleBuffer(), 13), std::string(80, ' '));
}

// An environment variable set (or unset, for nullptr) while the guard lives.
class ScopedVariable {
 public:
  // The pointer to the name is kept, not a copy, so the name must outlive the guard; the callers
  // pass literals.
  ScopedVariable(const char* name, const char* value) : name_(name) {
    // The old value is copied before the change, since setenv and unsetenv may invalidate the
    // pointer that getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~ScopedVariable() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  const char* name_;
  // Empty means that the variable was not set, which the destructor must tell apart from a
  // variable set to an empty string.
  std::optional<std::string> old_;
};

// The working directory changed while the guard lives.
class ScopedDirectory {
 public:
  // Declare the guard after the drive whose folder it enters, so that the previous directory is
  // restored before that drive is destroyed.
  explicit ScopedDirectory(const std::string& directory) {
    EXPECT_NE(getcwd(previous_, sizeof previous_), nullptr);
    EXPECT_EQ(chdir(directory.c_str()), 0);
  }
  ~ScopedDirectory() { EXPECT_EQ(chdir(previous_), 0); }

 private:
  char previous_[4096];
};

// Without a command tail the working directory's qw40.cfg is read, else the user's
// (XDG_CONFIG_HOME when absolute, else ~/.config), else the bundled data's, whose
// devices C: and D: reach the bundled data as D:. The first file found is the one read.
TEST(ConfigFile, WithoutCommandTailTheFirstFileOfTheSearchIsRead) {
  enum Xdg { unset, absolute, relative };
  struct Case {
    const char* what;
    bool inWorking, inXdg, inHomeConfig;
    Xdg xdg;
    int sound;
    const char* shown;  // the name read: "qw40.cfg", "xdg", "home" or "bundled"
  };
  // Each file holds a different sound value, so the number alone tells which was read: 880 working
  // directory, 990 XDG, 770 home. The 800 comes from the bundled qw40.cfg itself, so changing that
  // file changes these rows.
  const Case cases[] = {
      {"the working directory first", true, true, true, absolute, 880, "qw40.cfg"},
      {"then XDG_CONFIG_HOME", false, true, true, absolute, 990, "xdg"},
      {"~/.config without XDG_CONFIG_HOME", false, true, true, unset, 770, "home"},
      {"a relative XDG_CONFIG_HOME is not used", false, true, true, relative, 770, "home"},
      {"with XDG_CONFIG_HOME, ~/.config is not tried", false, false, true, absolute, 800,
       "bundled"},
      {"then the bundled data", false, false, false, unset, 800, "bundled"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ConfigSession session;
    // Replaces the E:TEST.CFG set by the session, which would otherwise be the only file tried.
    setCommandTail("");
    TempDrive home('F');
    if (c.inWorking) session.drive.write("qw40.cfg", record("Sound G", "880"));
    if (c.inXdg) home.write("xdg/qw40/qw40.cfg", record("Sound G", "990"));
    if (c.inHomeConfig) home.write(".config/qw40/qw40.cfg", record("Sound G", "770"));
    const std::string xdgDirectory = home.path() + "/xdg";
    ScopedVariable homeVariable("HOME", home.path().c_str());
    // A relative value that counted as set would keep ~/.config from being tried and end at the
    // bundled 800 instead of 770.
    ScopedVariable xdgVariable("XDG_CONFIG_HOME", c.xdg == unset      ? nullptr
                                                  : c.xdg == absolute ? xdgDirectory.c_str()
                                                                      : "xdg");
    ScopedDirectory working(session.drive.path());
    const std::string shown = c.shown;
    // The file in the working directory is reported by its bare name, the others with their
    // directory.
    const std::string expected = shown == "xdg"       ? xdgDirectory + "/qw40/qw40.cfg"
                                 : shown == "home"    ? home.path() + "/.config/qw40/qw40.cfg"
                                 : shown == "bundled" ? defaultDataDirectory() + "/qw40.cfg"
                                                      : shown;
    EXPECT_EQ(configurationFileName(), expected);
    const ConfigurationError error = readConfiguration();
    EXPECT_EQ(error.kind, ConfigurationError::none) << error.fileName;
    EXPECT_EQ(shared.soundSetting, c.sound);
    if (shown == "bundled") {
      EXPECT_EQ(session.drives(), "C:D:");
    }
  }
}

// A configuration named on the command line is the only one tried, and a faulty file
// found by the search stops the program naming that file: neither falls through to the next.
TEST(ConfigFile, NamedOrFoundFileIsTheOnlyOneRead) {
  ConfigSession session;
  TempDrive home('F');
  // A valid file that the search would find: if the missing named file fell through, the read
  // below would succeed.
  session.drive.write("qw40.cfg", record("Sound G", "880"));
  ScopedVariable homeVariable("HOME", home.path().c_str());
  ScopedVariable xdgVariable("XDG_CONFIG_HOME", nullptr);
  ScopedDirectory working(session.drive.path());
  setCommandTail("E:NONE.CFG");
  const ConfigurationError named = readConfiguration();
  EXPECT_EQ(named.kind, ConfigurationError::missing);
  EXPECT_EQ(named.fileName, "E:NONE.CFG");
  EXPECT_EQ(named.searched, std::vector<std::string>{session.drive.path()});

  // With this file gone and XDG_CONFIG_HOME unset, the search goes on to ~/.config, where the
  // blank in "C D" makes the record invalid.
  std::filesystem::remove(session.drive.path() + "/qw40.cfg");
  const std::string user = home.write(".config/qw40/qw40.cfg", record("Device ", "C D"));
  setCommandTail("");
  const ConfigurationError found = readConfiguration();
  EXPECT_EQ(found.kind, ConfigurationError::invalid);
  EXPECT_EQ(found.fileName, user);
  showConfigurationError(found);
  const std::string row = screenRowText(consoleBuffer(), 12);
  EXPECT_NE(row.find("qw40/qw40.cfg Configuration file invalid, see README.1st for"),
            std::string::npos)
      << row;
}

// A record the program does not know stops it naming the file it stands in, which the search
// may have found far from the working directory; a long path keeps its end on the row.
TEST(ConfigFile, AnInvalidRecordNamesItsFile) {
  // The short directory tests a path that may fit on the row; the one with 90 letters is certain
  // to be too long.
  for (const std::string& xdg : {std::string("xdg"), "xdg/" + std::string(90, 'd')}) {
    SCOPED_TRACE(xdg.size());
    ConfigSession session;
    TempDrive home('F');
    // Written without padding, so the message is the 32-character prefix plus these 12 characters,
    // 44 in all.
    const std::string user = home.write(xdg + "/qw40/qw40.cfg", "Bogus record\r\n");
    const std::string xdgDirectory = home.path() + "/" + xdg;
    // HOME can stay as it is, because ~/.config is not tried while XDG_CONFIG_HOME is absolute.
    ScopedVariable xdgVariable("XDG_CONFIG_HOME", xdgDirectory.c_str());
    ScopedDirectory working(session.drive.path());
    setCommandTail("");
    const ConfigurationError found = readConfiguration();
    ASSERT_EQ(found.kind, ConfigurationError::badRecord);
    showConfigurationError(found);
    EXPECT_EQ(screenRowText(consoleBuffer(), 12).substr(0, 44),
              " Invalid configuration record - Bogus record");
    EXPECT_EQ(screenRowText(consoleBuffer(), 13), std::string(80, ' '));
    const std::string row = screenRowText(consoleBuffer(), 14);
    const std::string named = " In " + user;
    // Which branch runs for the short directory depends on the length of the temporary path;
    // exactly 80 characters still fit uncut.
    if (named.size() <= 80) {
      EXPECT_EQ(row.substr(0, named.size()), named);
    } else {
      // " In ..." takes 7 columns, leaving 73 for the end of the path, where the file name stands.
      EXPECT_EQ(row, " In ..." + user.substr(user.size() - 73));
    }
  }
}

}  // namespace
