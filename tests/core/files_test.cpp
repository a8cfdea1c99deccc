// Data files: open modes, the line writer, the line reader, the field reader
// and the listing read-back, on small files in a folder of their own.
#include "core/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "core/cp1252.h"
#include "runner/fresh_folder.h"

namespace kestrova {
namespace {

namespace fs = std::filesystem;

class Files : public ::testing::Test, protected scenario::FreshFolder {
 protected:
  ~Files() override { limitDisk(std::nullopt); }
  static std::vector<Text> lines(const std::string& name) {
    std::vector<Text> out;
    DataFile f(name, OpenMode::Read);
    while (!f.eof()) out.push_back(f.readLine());
    return out;
  }
};

TEST_F(Files, LineReaderEndsLinesAtCrLfAndLoneCr) {
  put("a.txt", "one\r\ntwo\rthree\nstill three\r\nlast");
  EXPECT_EQ(lines("a.txt"), (std::vector<Text>{"one", "two", "three\nstill three", "last"}));
  put("b.txt", "\r\n");
  EXPECT_EQ(lines("b.txt"), (std::vector<Text>{""}));
  put("c.txt", "");
  EXPECT_TRUE(lines("c.txt").empty());
  put("d.txt", "x\r\n");
  EXPECT_EQ(lines("d.txt"), (std::vector<Text>{"x"})) << "no extra empty line after the last line end";
}

TEST_F(Files, OpenModes) {
  EXPECT_THROW(DataFile("missing.SFD", OpenMode::Read), StepFailure);
  {
    DataFile f("new.SFD", OpenMode::Append);
    f.writeLine({"A"});
  }
  {
    DataFile f("new.SFD", OpenMode::Append);
    f.writeLine({"B"});
  }
  EXPECT_EQ(get("new.SFD"), "A\r\nB\r\n");
  { DataFile f("new.SFD", OpenMode::Rewrite); }
  EXPECT_EQ(get("new.SFD"), "") << "rewriting empties the file at once";
  fs::create_directory("folder");
  EXPECT_THROW(DataFile("folder", OpenMode::Read), StepFailure);
}

TEST_F(Files, ReadOnlyFilesAreNeverWritten) {
  put("kept.ini", "keep\r\n");
  ::chmod("kept.ini", 0444);
  EXPECT_THROW(DataFile("kept.ini", OpenMode::Rewrite), StepFailure);
  EXPECT_THROW(DataFile("kept.ini", OpenMode::Append), StepFailure);
  EXPECT_THROW(deleteFile("kept.ini"), StepFailure);
  EXPECT_FALSE(mayWrite("kept.ini"));
  EXPECT_TRUE(mayWrite("absent.ini"));
  EXPECT_EQ(get("kept.ini"), "keep\r\n");
}

TEST_F(Files, LineWriterWritesItemsBackToBack) {
  {
    DataFile f("out.txt", OpenMode::Rewrite);
    f.writeLine({"MATERIAL= ", "Brass", kCrLf, "SURFACE SPEED= ", "200", " SFM", kCrLf});
    f.write({"open", blanks(2)});
    f.writeLine({Num(255), ",", Num(-0.5)});
    f.close();
  }
  EXPECT_EQ(get("out.txt"), "MATERIAL= Brass\r\nSURFACE SPEED= 200 SFM\r\n\r\nopen   255 , -0.5 \r\n");
}

TEST_F(Files, FieldReaderReadsTheLibrarysRecords) {
  put("material.ini",
      "\"Graphite-Medium Abrasivity\",255,435,41.25,108.75,.012 \r\n"
      "\"Name, with comma\" , 300 ,abc,\r\n1e1,-2,.0038\r\n");
  DataFile f("material.ini", OpenMode::Read);
  auto text = [&] { return std::get<Text>(f.readField()); };
  auto number = [&] { return numberText(std::get<Num>(f.readField())); };
  EXPECT_EQ(text(), "Graphite-Medium Abrasivity");
  EXPECT_EQ(number(), "255");
  EXPECT_EQ(number(), "435");
  EXPECT_EQ(number(), "41.25");
  EXPECT_EQ(number(), "108.75");
  EXPECT_EQ(number(), "0.012");
  EXPECT_FALSE(f.eof());
  EXPECT_EQ(text(), "Name, with comma");
  EXPECT_EQ(number(), "300");
  EXPECT_EQ(text(), "abc");
  EXPECT_EQ(text(), "") << "a field between a comma and the line end is empty";
  EXPECT_EQ(number(), "10") << "fields are read across line ends";
  EXPECT_EQ(number(), "-2");
  EXPECT_EQ(number(), "0.0038");
  EXPECT_TRUE(f.eof());
  EXPECT_THROW(f.readField(), StepFailure) << "the file ended before the field";
}

TEST_F(Files, ListingReadBackEndsEveryLine) {
  put("bolt.txt", "X1 Y1\r\nX2 Y2");
  EXPECT_EQ(readBack("bolt.txt"), "X1 Y1\r\nX2 Y2\r\n");
  EXPECT_THROW(readBack("none.txt"), StepFailure);
}

TEST_F(Files, ReadAllGivesEveryByte) {
  put("lib.ini", "a\r\nb\nc\r");
  EXPECT_EQ(readAll("lib.ini"), "a\r\nb\nc\r");
  put("empty.ini", "");
  EXPECT_EQ(readAll("empty.ini"), "");
  EXPECT_THROW(readAll("none.ini"), StepFailure);
  fs::create_directory("folder");
  EXPECT_THROW(readAll("folder"), StepFailure);
}

TEST_F(Files, ReplaceWholePutsTheNewTextInPlaceOfTheOld) {
  put("lib.ini", "old\r\n");
  ::chmod("lib.ini", 0640);
  replaceWhole("lib.ini", "new.tmp", "new\r\n");
  EXPECT_EQ(get("lib.ini"), "new\r\n");
  EXPECT_EQ(fs::status("lib.ini").permissions() & fs::perms::all, fs::perms(0640)) << "the permission bits stay";
  EXPECT_FALSE(fs::exists("new.tmp"));

  replaceWhole("absent.ini", "new.tmp", "newer\r\n");
  EXPECT_EQ(get("absent.ini"), "newer\r\n") << "a missing file is created";

  put("new.tmp", "left over\r\n");
  replaceWhole("lib.ini", "new.tmp", "again\r\n");
  EXPECT_EQ(get("lib.ini"), "again\r\n") << "a temporary file left over is written over";
  EXPECT_FALSE(fs::exists("new.tmp"));
}

TEST_F(Files, ReplaceWholeThroughALinkReplacesTheFileItLeadsTo) {
  fs::create_directory("shop");
  put("shop/lib.ini", "old\r\n");
  ::chmod("shop/lib.ini", 0600);
  fs::create_symlink("shop/lib.ini", "lib.ini");
  replaceWhole("lib.ini", "new.tmp", "new\r\n");
  EXPECT_TRUE(fs::is_symlink("lib.ini"));
  EXPECT_EQ(fs::read_symlink("lib.ini"), "shop/lib.ini");
  EXPECT_EQ(get("shop/lib.ini"), "new\r\n");
  EXPECT_EQ(fs::status("shop/lib.ini").permissions() & fs::perms::all, fs::perms(0600));
  EXPECT_FALSE(fs::exists("new.tmp"));
  EXPECT_FALSE(fs::exists("shop/new.tmp"));
}

struct RefusedReplace {
  const char* what;
  void (*setUp)();
};
void PrintTo(const RefusedReplace& c, std::ostream* os) { *os << c.what; }

class RefusedReplaceWhole : public Files, public ::testing::WithParamInterface<RefusedReplace> {};

TEST_P(RefusedReplaceWhole, LeavesTheFileAsItWas) {
  put("lib.ini", "old\r\n");
  GetParam().setUp();
  const std::string before = fs::is_regular_file("lib.ini") ? get("lib.ini") : "";
  EXPECT_THROW(replaceWhole("lib.ini", "new.tmp", "new\r\n"), WriteFailure);
  limitDisk(std::nullopt);
  if (fs::is_regular_file("lib.ini")) {
    EXPECT_EQ(get("lib.ini"), before);
  }
  EXPECT_TRUE(!fs::exists("new.tmp") || fs::is_symlink("new.tmp") || get("new.tmp") == "kept\r\n");
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedReplaceWhole,
                         ::testing::Values(RefusedReplace{"read-only", [] { ::chmod("lib.ini", 0444); }},
                                           RefusedReplace{"a full disk", [] { limitDisk(3); }},
                                           RefusedReplace{"a pipe",
                                                          [] {
                                                            fs::remove("lib.ini");
                                                            ::mkfifo("lib.ini", 0644);
                                                          }},
                                           RefusedReplace{"a read-only temporary file",
                                                          [] {
                                                            scenario::FreshFolder::put("new.tmp", "kept\r\n");
                                                            ::chmod("new.tmp", 0444);
                                                          }},
                                           RefusedReplace{"a temporary file that is a link", [] {
                                                            scenario::FreshFolder::put("other.txt", "kept\r\n");
                                                            fs::create_symlink("other.txt", "new.tmp");
                                                          }}));

// A named pipe where a data file belongs is a file that cannot be read or
// written; nothing waits for the other end.
TEST_F(Files, PipesAreNeverOpened) {
  ASSERT_EQ(::mkfifo("pipe.SFD", 0644), 0);
  EXPECT_THROW(DataFile("pipe.SFD", OpenMode::Read), StepFailure);
  EXPECT_THROW(DataFile("pipe.SFD", OpenMode::Rewrite), WriteFailure);
  EXPECT_THROW(DataFile("pipe.SFD", OpenMode::Append), WriteFailure);
  EXPECT_THROW(readAll("pipe.SFD"), StepFailure);
  EXPECT_THROW(readBack("pipe.SFD"), StepFailure);
  EXPECT_FALSE(fileExists("pipe.SFD"));
}

// The full-disk stand-in: a statement that does not fit is taken back whole,
// the file keeps what it had when it was opened, and every later write fails.
TEST_F(Files, AWriteThatDoesNotFitIsTakenBack) {
  put("log.SFD", "one\r\n");
  limitDisk(7);
  {
    DataFile f("log.SFD", OpenMode::Append);
    f.writeLine({"two"});
    EXPECT_THROW(f.writeLine({"three"}), WriteFailure);
    EXPECT_THROW(f.writeLine({""}), WriteFailure) << "a file whose write failed takes nothing more";
  }
  EXPECT_EQ(get("log.SFD"), "one\r\n") << "cut back to the length it had when opened";
  EXPECT_THROW(DataFile("new.SFD", OpenMode::Append).writeLine({"x"}), WriteFailure);
  EXPECT_FALSE(fs::exists("new.SFD")) << "an append that made the file takes it away again";
  EXPECT_THROW(DataFile("log.SFD", OpenMode::Append).writeLine({"x"}), WriteFailure);
  {
    DataFile f("log.SFD", OpenMode::Rewrite);
    f.close();
  }
  EXPECT_EQ(get("log.SFD"), "") << "emptying takes no room";
  limitDisk(std::nullopt);
  DataFile("log.SFD", OpenMode::Append).writeLine({"four"});
  EXPECT_EQ(get("log.SFD"), "four\r\n");
  try {
    DataFile("ro.SFD", OpenMode::Rewrite).close();
    ::chmod("ro.SFD", 0444);
    DataFile("ro.SFD", OpenMode::Append);
    FAIL() << "a read-only file was opened for writing";
  } catch (const WriteFailure& failure) {
    EXPECT_EQ(failure.file, "ro.SFD") << "the failure names the file";
  }
}

TEST(Cp1252, ConvertsTheProgramsOwnSigns) {
  EXPECT_EQ(fromCp1252(0xB0), U'\u00B0');
  EXPECT_EQ(fromCp1252(0xAE), U'\u00AE');
  EXPECT_EQ(fromCp1252(0x80), U'\u20AC');
  EXPECT_EQ(fromCp1252(0x99), U'\u2122');
  EXPECT_EQ(toCp1252(U'\u00B2'), '\xB2');
  EXPECT_EQ(toCp1252(U'\u20AC'), '\x80');
  EXPECT_EQ(toCp1252(U'\u4E2D'), '?') << "a sign the set lacks becomes ?";
  for (int b = 0; b < 256; ++b) {
    EXPECT_EQ(toCp1252(fromCp1252(static_cast<unsigned char>(b))), static_cast<char>(b)) << b;
  }
}

}  // namespace
}  // namespace kestrova
