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
  {
    DataFile f("new.SFD", OpenMode::Rewrite);
  }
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

TEST_F(Files, ReplaceFilePutsTheNewFileInPlaceOfTheOld) {
  put("new.tmp", "new\r\n");
  put("lib.ini", "old\r\n");
  replaceFile("new.tmp", "lib.ini");
  EXPECT_EQ(get("lib.ini"), "new\r\n");
  EXPECT_FALSE(fileExists("new.tmp"));

  put("new.tmp", "newer\r\n");
  replaceFile("new.tmp", "absent.ini");
  EXPECT_EQ(get("absent.ini"), "newer\r\n") << "a missing target is created";

  put("new.tmp", "refused\r\n");
  ::chmod("lib.ini", 0444);
  EXPECT_THROW(replaceFile("new.tmp", "lib.ini"), StepFailure);
  EXPECT_EQ(get("lib.ini"), "new\r\n") << "a read-only file is never replaced";
  EXPECT_TRUE(fileExists("new.tmp"));
  EXPECT_THROW(replaceFile("gone.tmp", "absent.ini"), StepFailure);
  EXPECT_EQ(get("absent.ini"), "newer\r\n");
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
