// The program as a user runs it: a graphical project computed and saved in one
// run is loaded in the next, and the procedure shows its data again.
#include <gtest/gtest.h>

#include "support/binary_run.h"
#include "support/temp_drive.h"

namespace {

TEST(ProjectSession, AGraphicalProjectSavedInOneRunIsLoadedInTheNext) {
  TempDrive directory;
  directory.write("qw40.cfg",
                  "Color Scheme                 7 1 15 14 4 7\r\n"
                  "Device                       C\r\n"
                  "Sound Generator              440\r\n");
  const std::string toArea = "{PgDn}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}";
  const std::string save = directory.write(
      "save.keys", " 4{Enter}" + toArea +
                       "640{Tab}75{Tab}1.5{Tab}{PgDn}ii{Tab}100{Tab}5.0{Tab}{F7}{Esc}" +
                       "{F4}CPROJ{Enter}{Esc}Y");
  BinaryRun run = runBinary({"--headless", "--keys", save}, directory);
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string saved = directory.read("PROJ.40");
  ASSERT_NE(saved, "");
  EXPECT_NE(saved.find("\"II\",3,1,0\r\n\"100\",\"5.0\","), std::string::npos) << saved;

  const std::string load = directory.write("load.keys", " {F3}CPROJ{Enter}");
  run = runBinary({"--headless", "--keys", load}, directory);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("SELECTION = 4"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find(" LOAD successful"), std::string::npos) << run.out;

  const std::string show = directory.write("show.keys", " {F3}CPROJ{Enter}{Enter}{PgDn}{PgDn}");
  run = runBinary({"--headless", "--keys", show}, directory);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("Rainfall-Type II"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("storm # 1      100\xC2\xB7        5.0\xC2\xB7"), std::string::npos)
      << run.out;
  // Loading does not change the file.
  EXPECT_EQ(directory.read("PROJ.40"), saved);
}

// An area typed and not yet entered is not saved; after the dialog the user goes
// on typing in the same field.
TEST(ProjectSession, TypingGoesOnAfterASaveFromAFieldBeingEdited) {
  TempDrive directory;
  directory.write("qw40.cfg",
                  "Color Scheme                 7 1 15 14 4 7\r\n"
                  "Device                       C\r\n"
                  "Sound Generator              440\r\n");
  const std::string keys = directory.write(
      "save.keys", " 4{Enter}{PgDn}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}640{F4}CPROJ{Enter}320{Tab}");
  const BinaryRun run = runBinary({"--headless", "--keys", keys}, directory);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.find("Internal error"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Drainage Area 320\xC2\xB7   Acres"), std::string::npos) << run.out;
  EXPECT_NE(directory.read("PROJ.40").find("\r\n0,0,0,0,0,0,0,0,\"\",0,0,0\r\n"),
            std::string::npos);
}

}  // namespace
