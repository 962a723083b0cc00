/*
 * Tests file access under DOS names on top of host directories. A TempDrive makes a temporary
 * directory appear as a drive, E: unless another letter is given; the test puts host files there
 * and opens them by DOS name. From there the tests follow three kinds of file, text read as items,
 * numbers or lines, text output, and records of 128 bytes, and then the directory listings. Opens,
 * reads and writes report through error numbers and hand their results back in reference
 * parameters, so the checks compare both.
 */
#include "platform/dos_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/replacing_file.h"
#include "support/temp_drive.h"

namespace {

// Reads items until the first error; returns the items and leaves that error in lastError.
std::vector<std::string> readAllItems(InputFile& file, int& lastError) {
  std::vector<std::string> items;
  std::string item;
  while ((lastError = readItem(file, item)) == errNone) items.push_back(item);
  return items;
}

TEST(DosFilesItems, ReadsItemsAsBasicDoes) {
  struct Case {
    const char* content;
    std::vector<std::string> items;
  };
  // Unquoted items lose the blanks around them, while quotes keep blanks and commas. Text between
  // a closing quote and the next comma is dropped, and a quote left open ends at the line end. Two
  // commas in a row give an empty item, but blank lines give none.
  const Case cases[] = {
      {"1,2,3", {"1", "2", "3"}},
      {"1\r\n2\r\n3\r\n", {"1", "2", "3"}},
      {"1\n2\n", {"1", "2"}},
      {"  lead,trail   ,  both  \n", {"lead", "trail", "both"}},
      {"\"A, B\",\"C\"\r\n", {"A, B", "C"}},
      {"\"  kept  \"", {"  kept  "}},
      {"\"quoted\" junk,next", {"quoted", "next"}},
      {"\"unclosed\nnext", {"unclosed", "next"}},
      {"1,,3", {"1", "", "3"}},
      {"a,\r\nb", {"a", "b"}},         // the comma ends the item; the line end is skipped
      {"a\r\n\r\n\r\nb", {"a", "b"}},  // blank lines separate nothing
      {"ADAMS,2.5,3\r\nBAKER,1,2\r\n", {"ADAMS", "2.5", "3", "BAKER", "1", "2"}},
      {"x\r\n\x1A"
       "garbage",
       {"x"}},  // the DOS end-of-file mark ends the data
      {"", {}},
      {"\r\n  \r\n", {}},
  };
  TempDrive drive;
  for (const Case& c : cases) {
    drive.write("ITEMS.TXT", c.content);
    InputFile file;
    ASSERT_EQ(openInput("E:ITEMS.TXT", file), errNone);
    int lastError = errNone;
    EXPECT_EQ(readAllItems(file, lastError), c.items) << "content: " << c.content;
    // The reader has to stop at the end of the data and not at some other error, or a short list
    // could pass for a complete one.
    EXPECT_EQ(lastError, errInputPastEnd) << "content: " << c.content;
  }
}

TEST(DosFilesItems, ReadsNumbersAndRefusesOtherTexts) {
  struct Case {
    const char* item;
    int error;
    float value;
  };
  // An empty item counts as 0, and D works as an exponent mark like E. A number in quotes is
  // refused. The largest float is about 3.4E38, so 3E38 fits while 1E39 and -4E38 overflow.
  const Case cases[] = {
      {"12.5", errNone, 12.5f},      {"-3", errNone, -3.0f},      {"+.5", errNone, 0.5f},
      {"10.", errNone, 10.0f},       {"1.5E2", errNone, 150.0f},  {"2D-1", errNone, 0.2f},
      {"", errNone, 0.0f},           {"abc", errTypeMismatch, 0}, {"1.2.3", errTypeMismatch, 0},
      {"12abc", errTypeMismatch, 0}, {"1E", errTypeMismatch, 0},  {".", errTypeMismatch, 0},
      {"\"5\"", errTypeMismatch, 0}, {"1E39", errOverflow, 0},    {"-4E38", errOverflow, 0},
      {"3E38", errNone, 3e38f},
  };
  TempDrive drive;
  for (const Case& c : cases) {
    // The 7 after the item shows where reading goes on.
    drive.write("N.TXT", std::string(c.item) + ",7\r\n");
    InputFile file;
    ASSERT_EQ(openInput("E:N.TXT", file), errNone);
    // No case expects -99, so a call that left the value untouched would be noticed; a refused
    // item has to store 0.
    float value = -99;
    EXPECT_EQ(readNumber(file, value), c.error) << "item: " << c.item;
    EXPECT_FLOAT_EQ(value, c.value) << "item: " << c.item;
    // A refused item is still consumed: the next one reads normally.
    EXPECT_EQ(readNumber(file, value), errNone) << "item: " << c.item;
    EXPECT_FLOAT_EQ(value, 7.0f);
  }
}

TEST(DosFilesItems, LinesEndOfFileAndMixedReading) {
  TempDrive drive;
  drive.write("L.TXT", "3,4\r\nwhole line, with comma\nlast\r\n\r\n");
  InputFile file;
  ASSERT_EQ(openInput("e:l.txt", file), errNone);
  std::string text;
  float value;
  ASSERT_EQ(readNumber(file, value), errNone);
  ASSERT_EQ(readNumber(file, value), errNone);
  EXPECT_FALSE(atEnd(file));
  // Reading the 4 also took its line end, so this read begins with the next line and not with an
  // empty remainder.
  ASSERT_EQ(readLine(file, text), errNone);
  EXPECT_EQ(text, "whole line, with comma");
  ASSERT_EQ(readLine(file, text), errNone);
  EXPECT_EQ(text, "last");
  EXPECT_TRUE(atEnd(file));  // only a blank line remains
  // atEnd speaks for items: it is true although readLine can still return the blank line.
  ASSERT_EQ(readLine(file, text), errNone);
  EXPECT_EQ(text, "");
  EXPECT_EQ(readLine(file, text), errInputPastEnd);
  EXPECT_EQ(readItem(file, text), errInputPastEnd);
  closeInput(file);
  // A closed file gives a different error from one that has run out, yet atEnd is true for both,
  // so a loop on it ends.
  EXPECT_EQ(readLine(file, text), errBadFileMode);
  EXPECT_TRUE(atEnd(file));
}

TEST(DosFilesItems, AtEndDoesNotConsumeData) {
  TempDrive drive;
  drive.write("A.TXT", "\r\n  first\r\n");
  InputFile file;
  ASSERT_EQ(openInput("E:A.TXT", file), errNone);
  // To answer, atEnd has to look past the blank line and the leading blanks; the reads below show
  // that they are still there afterwards.
  EXPECT_FALSE(atEnd(file));
  std::string line;
  ASSERT_EQ(readLine(file, line), errNone);
  EXPECT_EQ(line, "");
  ASSERT_EQ(readLine(file, line), errNone);
  EXPECT_EQ(line, "  first");
  EXPECT_TRUE(atEnd(file));
}

// Random files of the characters that matter to the reader: every successful read consumes
// data (so loops over a file end), and atEnd agrees with what readItem finds.
TEST(DosFilesItems, ArbitraryContentAlwaysProgressesAndAgreesWithAtEnd) {
  const char alphabet[] = {'a', '1', '.', 'E', '-', ',', '"', ' ', '\t', '\r', '\n', '\x1A'};
  // The fixed seed makes every run test the same files.
  std::mt19937 random(40);
  TempDrive drive;
  for (int round = 0; round < 300; ++round) {
    // Lengths run from 0 to 23, so empty files occur too.
    std::string content(random() % 24, ' ');
    for (char& c : content) c = alphabet[random() % sizeof alphabet];
    drive.write("R.TXT", content);
    InputFile file;
    ASSERT_EQ(openInput("E:R.TXT", file), errNone);
    size_t successes = 0;
    for (;;) {
      // Asked before the read, so that it serves as a forecast of what the read will find.
      const bool end = atEnd(file);
      std::string text;
      float value;
      int error;
      switch (random() % 3) {
        case 0:
          error = readItem(file, text);
          EXPECT_EQ(error == errInputPastEnd, end) << "content: " << content;
          break;
        case 1:
          error = readNumber(file, value);
          EXPECT_EQ(error == errInputPastEnd, end) << "content: " << content;
          break;
        default:
          // Not compared with atEnd, because a remaining blank line is a good line but holds no
          // item.
          error = readLine(file, text);
          break;
      }
      if (error == errInputPastEnd) break;
      // A refused number counts as progress as well, since its text is consumed.
      ASSERT_TRUE(error == errNone || error == errTypeMismatch || error == errOverflow) << error;
      // Every read that does not report the end must take at least one byte, so there can be no
      // more of them than bytes in the file.
      ASSERT_LE(++successes, content.size()) << "no progress on: " << content;
    }
  }
}

TEST(DosFilesNames, LookUpIgnoresCaseAndPrefersTheExactName) {
  TempDrive drive;
  drive.write("cover.dat", "lower");
  drive.write("sub/Deeper/file.txt", "deep");
  drive.write("Both.txt", "mixed");
  drive.write("BOTH.TXT", "upper");
  struct Case {
    const char* dosName;
    const char* content;
  };
  // Both slashes separate directories, and each part of the path is matched without regard to
  // case. Where Both.txt and BOTH.TXT exist side by side the exact spelling wins; E:both.txt
  // matches neither exactly and gets BOTH.TXT, because O sorts before o.
  const Case cases[] = {
      {"E:COVER.DAT", "lower"},
      {"E:\\SUB\\DEEPER\\FILE.TXT", "deep"},
      {"E:/sub/deeper/FILE.txt", "deep"},
      {"e:Sub\\DEEPER/file.TXT", "deep"},
      {"E:BOTH.TXT", "upper"},
      {"E:Both.txt", "mixed"},
      {"E:\\..\\..\\cover.dat", "lower"},  // ".." stops at the drive's root
      {"E:SUB\\.\\..\\COVER.DAT", "lower"},
      {"E:both.txt", "upper"},  // without the exact name, the first in byte order
  };
  // The same answers whether the listings are kept or not.
  for (const bool keep : {false, true}) {
    // Listings are kept for as long as this object lives. The optional lets one loop body run with
    // and without it.
    std::optional<KeptListings> kept;
    if (keep) kept.emplace();
    for (const Case& c : cases) {
      InputFile file;
      ASSERT_EQ(openInput(c.dosName, file), errNone) << c.dosName << " kept " << keep;
      std::string line;
      ASSERT_EQ(readLine(file, line), errNone) << c.dosName;
      EXPECT_EQ(line, c.content) << c.dosName << " kept " << keep;
    }
  }
}

// While the listings are kept, a file the program writes is found at once by any
// spelling, and F3's listing shows it; once they are no longer kept, so are the
// files others made meanwhile.
TEST(DosFilesNames, KeptListingsFindWhatTheProgramWrites) {
  TempDrive drive;
  drive.write("P1.40", "project");
  {
    const KeptListings kept;
    InputFile missing;
    // These misses come first on purpose: the listing has now been looked at without the two
    // files, so the writes below must bring it up to date.
    EXPECT_EQ(openInput("E:type.rf", missing), errFileNotFound);
    EXPECT_EQ(openInput("E:VOLUME.RF", missing), errFileNotFound);

    OutputFile written;
    ASSERT_EQ(openOutput("E:Type.Rf", written), errNone);
    ASSERT_EQ(writeLine(written, "written"), errNone);
    ASSERT_EQ(closeOutput(written), errNone);
    // A second way to create a file, which has to make the new name known just as openOutput does.
    ReplacingFile replaced;
    ASSERT_EQ(openReplacing("E:Volume.rf", replaced), errNone);
    ASSERT_EQ(writeReplacing(replaced, "replaced\r\n"), errNone);
    ASSERT_EQ(commitReplacing(replaced, false), errNone);

    for (const auto& [name, content] : {std::pair<const char*, const char*>{"E:TYPE.RF", "written"},
                                        {"E:type.rf", "written"},
                                        {"E:VOLUME.RF", "replaced"}}) {
      InputFile file;
      ASSERT_EQ(openInput(name, file), errNone) << name;
      std::string line;
      EXPECT_EQ(readLine(file, line), errNone);
      EXPECT_EQ(line, content) << name;
    }
    std::vector<std::string> names;
    ASSERT_EQ(listMatching("E:*.*", names), errNone);
    // Listed names come back in upper case and sorted, whatever their spelling on the host.
    EXPECT_EQ(names, (std::vector<std::string>{"P1.40", "TYPE.RF", "VOLUME.RF"}));
    // Written straight to the host directory, past the program's own output calls, so the kept
    // listing is not told of it.
    drive.write("Distrib.Rf", "theirs");
  }
  InputFile theirs;
  // Found because the kept listings ended with the block above.
  EXPECT_EQ(openInput("E:DISTRIB.RF", theirs), errNone);
}

TEST(DosFilesNames, FailuresAreErrorNumbers) {
  TempDrive drive;
  drive.makeDirectory("DIR");
  struct Case {
    const char* dosName;
    int error;
  };
  // Q: is not a mapped drive. A missing directory on the way and a missing file at the end give
  // different errors, and so does a directory opened as a file. Wildcards and a second colon are
  // refused as bad names.
  const Case cases[] = {
      {"Q:ANY.TXT", errDiskNotReady},      {"E:MISSING.TXT", errFileNotFound},
      {"E:NODIR\\X.TXT", errPathNotFound}, {"E:DIR", errPathAccess},
      {"E:BAD?.TXT", errBadFileName},      {"E:A:B", errBadFileName},
  };
  for (const Case& c : cases) {
    InputFile input;
    EXPECT_EQ(openInput(c.dosName, input), c.error) << c.dosName;
    // A failed open must leave no handle behind.
    EXPECT_EQ(input.handle, nullptr) << c.dosName;
    RecordFile records;
    EXPECT_EQ(openRecords(c.dosName, records), c.error) << c.dosName;
  }
  OutputFile output;
  EXPECT_EQ(openOutput("Q:NEW.TXT", output), errDiskNotReady);
  // A new file may be created, but not the directory it should be in.
  EXPECT_EQ(openOutput("E:NODIR\\NEW.TXT", output), errPathNotFound);
  EXPECT_EQ(openOutput("E:DIR", output), errPathAccess);
  std::string text;
  EXPECT_EQ(currentDirectory('Q', text), errDiskNotReady);
  std::vector<std::string> names;
  EXPECT_EQ(listMatching("Q:*.*", names), errDiskNotReady);
}

TEST(DosFilesNames, DriveCIsTheRootWithTheWorkingDirectoryCurrent) {
  char cwd[4096];
  ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
  std::string host;
  // Resolving does not need the file to exist. A name without a leading backslash starts at the
  // working directory.
  ASSERT_EQ(resolveDosName("C:QW40-NO-SUCH-FILE", host), errNone);
  EXPECT_EQ(host, std::string(cwd) + "/QW40-NO-SUCH-FILE");
  ASSERT_EQ(resolveDosName("QW40-NO-SUCH-FILE", host), errNone);  // no drive: C:
  EXPECT_EQ(host, std::string(cwd) + "/QW40-NO-SUCH-FILE");
  // A leading backslash starts at the host's root, and parts that do not exist keep the spelling
  // given.
  ASSERT_EQ(resolveDosName("C:\\QW40-NOWHERE\\Y", host), errNone);
  EXPECT_EQ(host, "/QW40-NOWHERE/Y");
  std::string directory;
  ASSERT_EQ(currentDirectory('c', directory), errNone);
  // The DOS form is the host path with its slashes turned, so /a/b reads \a\b.
  std::string expected = cwd;
  for (char& ch : expected)
    if (ch == '/') ch = '\\';
  EXPECT_EQ(directory, expected == "\\" ? "\\" : expected);
}

TEST(DosFilesNames, DriveDIsTheDataDirectoryAndMappedDrivesStartAtTheirRoot) {
  TempDrive drive('F');
  std::string host;
  ASSERT_EQ(resolveDosName("D:COVER.DAT", host), errNone);
  // Compares the directory alone, because the lookup ignores case and the file may be spelled
  // differently on the host.
  EXPECT_EQ(std::filesystem::path(host).parent_path(),
            std::filesystem::path(defaultDataDirectory()));
  ASSERT_EQ(resolveDosName("F:NEW.TXT", host), errNone);
  EXPECT_EQ(host, drive.path() + "/NEW.TXT");
  std::string directory;
  ASSERT_EQ(currentDirectory('F', directory), errNone);
  EXPECT_EQ(directory, "\\");
}

TEST(DosFilesOutput, WritesLinesWithCrLfAndTruncates) {
  TempDrive drive;
  drive.write("OUT.TXT", "old content that is longer");
  OutputFile file;
  ASSERT_EQ(openOutput("E:out.txt", file), errNone);  // the existing OUT.TXT is reused
  // writeLine adds the CR LF; writeText below writes its text as it stands.
  EXPECT_EQ(writeLine(file, "\"A\",1"), errNone);
  EXPECT_EQ(writeText(file, "x\f"), errNone);
  EXPECT_EQ(closeOutput(file), errNone);
  // Nothing of the longer old content may remain, and the file keeps its old name although it was
  // opened in lower case.
  EXPECT_EQ(drive.read("OUT.TXT"), "\"A\",1\r\nx\f");
  EXPECT_EQ(writeLine(file, "closed"), errBadFileMode);
}

TEST(DosFilesRecords, ReadsNumberedRecordsAndPadsTheLast) {
  TempDrive drive;
  // 128 + 128 + 4 = 260 bytes, which makes two full records and a third of 4 bytes filled up with
  // 124 blanks.
  std::string content(128, 'a');
  content += std::string(128, 'b');
  content += "tail";
  drive.write("TYPEII.TBL", content);
  RecordFile file;
  ASSERT_EQ(openRecords("E:typeii.tbl", file), errNone);
  EXPECT_EQ(file.recordCount, 3);
  Record record;
  ASSERT_EQ(readRecord(file, 2, record), errNone);
  EXPECT_EQ(std::string(record.begin(), record.end()), std::string(128, 'b'));
  ASSERT_EQ(readRecord(file, 3, record), errNone);
  EXPECT_EQ(std::string(record.begin(), record.end()), "tail" + std::string(124, ' '));
  ASSERT_EQ(readRecord(file, 1, record), errNone);  // back to the start
  EXPECT_EQ(record[127], 'a');
  // Record 4 lies beyond the data, which is the end of input. Numbers below 1 can never name a
  // record and give an error of their own.
  EXPECT_EQ(readRecord(file, 4, record), errInputPastEnd);
  EXPECT_EQ(readRecord(file, 0, record), errBadRecordNumber);
  EXPECT_EQ(readRecord(file, -1, record), errBadRecordNumber);
  closeRecords(file);
  EXPECT_EQ(readRecord(file, 1, record), errBadFileMode);
}

TEST(DosFilesListing, MatchesPatternsIgnoringCase) {
  TempDrive drive;
  drive.write("b.40", "");
  drive.write("A.40", "");
  drive.write("c.prn", "");
  drive.write("README", "");
  drive.write("SUB/inner.40", "");
  drive.makeDirectory("dir.40");  // directories are not listed
  struct Case {
    const char* pattern;
    int error;
    std::vector<std::string> names;
  };
  // The pattern *.* also takes README, which has no dot, and ?.* takes names of one character
  // before the dot. A path that ends in a directory or a bare drive lists all files there. No
  // match is an error, and a missing directory is a different one.
  const Case cases[] = {
      {"E:*.40", errNone, {"A.40", "B.40"}},
      {"E:\\*.PRN", errNone, {"C.PRN"}},
      {"E:?.*", errNone, {"A.40", "B.40", "C.PRN"}},
      {"E:*.*", errNone, {"A.40", "B.40", "C.PRN", "README"}},
      {"E:\\sub\\*.40", errNone, {"INNER.40"}},
      {"E:SUB\\", errNone, {"INNER.40"}},
      {"E:SUB\\..", errNone, {"A.40", "B.40", "C.PRN", "README"}},
      {"E:", errNone, {"A.40", "B.40", "C.PRN", "README"}},
      {"E:*.TBL", errFileNotFound, {}},
      {"E:\\NOWHERE\\*.40", errPathNotFound, {}},
  };
  for (const Case& c : cases) {
    // The old entry shows that the list is replaced, and emptied when the call fails.
    std::vector<std::string> names{"stale"};
    EXPECT_EQ(listMatching(c.pattern, names), c.error) << c.pattern;
    EXPECT_EQ(names, c.names) << c.pattern;
  }
}

}  // namespace
