// Catches a data file written or read wrongly (a line end lost or added), a
// read-only file or a pipe opened, a failed write left half done, a wrong lock.
//
// Data files: open modes, the line writer, the line reader, the field reader
// and the listing read-back, on small files in a folder of their own.
#include "core/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include "core/cp1252.h"
#include "runner/fresh_folder.h"

namespace kestrova {
namespace {

namespace fs = std::filesystem;

// Runs the data file functions on real files and compares the bytes left on disk, along with the
// type of failure thrown. Tests lay files down with put, act through DataFile, readAll, readBack
// or replaceWhole, and look at the outcome with get. limitDisk, failSaving and limitLockWait are
// switches outside the fixture objects, so a setting lasts beyond the statement that made it and
// has to be put back. The Locks fixture builds on this one and plays a second program by holding a
// lock through a descriptor of its own.
class Files : public ::testing::Test, protected scenario::FreshFolder {
 protected:
  // Lifts the disk limit even when a test stops early, so it cannot reach into the next test.
  ~Files() override { limitDisk(std::nullopt); }
  // Asks for the end of the file before each read, so an empty file gives no lines at all and a
  // final line end adds none.
  static std::vector<Text> lines(const std::string& name) {
    std::vector<Text> out;
    DataFile f(name, OpenMode::Read);
    while (!f.eof()) out.push_back(f.readLine());
    return out;
  }
};

TEST_F(Files, LineReaderEndsLinesAtCrLfAndLoneCr) {
  // Covers four endings in one text: CR LF, a CR alone, an LF alone, which ends nothing and stays
  // inside its line, and a last line with no end.
  put("a.txt", "one\r\ntwo\rthree\nstill three\r\nlast");
  EXPECT_EQ(lines("a.txt"), (std::vector<Text>{"one", "two", "three\nstill three", "last"}));
  put("b.txt", "\r\n");
  // CR LF counts as one line end; taken as two it would give a second empty line.
  EXPECT_EQ(lines("b.txt"), (std::vector<Text>{""}));
  put("c.txt", "");
  EXPECT_TRUE(lines("c.txt").empty());
  put("d.txt", "x\r\n");
  EXPECT_EQ(lines("d.txt"), (std::vector<Text>{"x"})) << "no extra empty line after the last line end";
}

TEST_F(Files, OpenModes) {
  EXPECT_THROW(DataFile("missing.SFD", OpenMode::Read), StepFailure);
  {
    // Append creates the missing file, where Read above fails. Neither writer calls close, so
    // leaving the block has to be enough to bring its line into the file.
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
  // POSIX lets a folder be opened for reading, so the refusal cannot rest on the open call
  // failing.
  EXPECT_THROW(DataFile("folder", OpenMode::Read), StepFailure);
}

TEST_F(Files, ReadOnlyFilesAreNeverWritten) {
  put("kept.ini", "keep\r\n");
  ::chmod("kept.ini", 0444);
  // Rewrite empties a file as it opens it, so the check must come before that; the last line of
  // the test confirms the bytes are still there.
  EXPECT_THROW(DataFile("kept.ini", OpenMode::Rewrite), StepFailure);
  EXPECT_THROW(DataFile("kept.ini", OpenMode::Append), StepFailure);
  // On POSIX, removing a file depends on the rights of its folder, not on its own bits, so
  // deleteFile has to look at the bits itself.
  EXPECT_THROW(deleteFile("kept.ini"), StepFailure);
  EXPECT_FALSE(mayWrite("kept.ini"));
  // A missing file counts as writable, since writing would create it.
  EXPECT_TRUE(mayWrite("absent.ini"));
  EXPECT_EQ(get("kept.ini"), "keep\r\n");
}

TEST_F(Files, LineWriterWritesItemsBackToBack) {
  {
    DataFile f("out.txt", OpenMode::Rewrite);
    // Items are joined with nothing between them. The last kCrLf ends the SURFACE SPEED line and
    // writeLine adds its own line end, which makes the empty line in the expected text.
    f.writeLine({"MATERIAL= ", "Brass", kCrLf, "SURFACE SPEED= ", "200", " SFM", kCrLf});
    f.write({"open", blanks(2)});
    // Continues the line that write left open. A number gets a blank on both sides, a negative one
    // too: the two from blanks(2) and the one before 255 make the three after "open".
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
  // std::get throws when the field holds the other kind, so these two helpers also check whether a
  // field was read as text or as a number.
  auto text = [&] { return std::get<Text>(f.readField()); };
  auto number = [&] { return numberText(std::get<Num>(f.readField())); };
  EXPECT_EQ(text(), "Graphite-Medium Abrasivity");
  EXPECT_EQ(number(), "255");
  EXPECT_EQ(number(), "435");
  EXPECT_EQ(number(), "41.25");
  EXPECT_EQ(number(), "108.75");
  // Written as .012 with a blank before the line end; the blank is dropped and the number still
  // reads as a number.
  EXPECT_EQ(number(), "0.012");
  EXPECT_FALSE(f.eof());
  // The comma inside the quotes does not end the field, and the blank after the closing quote is
  // skipped.
  EXPECT_EQ(text(), "Name, with comma");
  EXPECT_EQ(number(), "300");
  // Text without quotes that is no number comes back as text, not as a failure.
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
  // The second line has no end in the file and gets one here, whereas readAll in the next test
  // hands back the bytes unchanged.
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
  // The new text goes into new.tmp, which then takes the name lib.ini by a rename. A rename brings
  // the temporary file's own bits along, so the old 0640 has to be carried over to it.
  replaceWhole("lib.ini", "new.tmp", "new\r\n");
  EXPECT_EQ(get("lib.ini"), "new\r\n");
  EXPECT_EQ(fs::status("lib.ini").permissions() & fs::perms::all, fs::perms(0640)) << "the permission bits stay";
  EXPECT_FALSE(fs::exists("new.tmp"));

  replaceWhole("absent.ini", "new.tmp", "newer\r\n");
  EXPECT_EQ(get("absent.ini"), "newer\r\n") << "a missing file is created";

  put("new.tmp", "left over\r\n");
  // The leftover is 11 bytes and the new text 7, so a temporary file that was not emptied first
  // would leave "er" and a line end behind the new text.
  replaceWhole("lib.ini", "new.tmp", "again\r\n");
  EXPECT_EQ(get("lib.ini"), "again\r\n") << "a temporary file left over is written over";
  EXPECT_FALSE(fs::exists("new.tmp"));
}

TEST_F(Files, ReplaceWholeThroughALinkReplacesTheFileItLeadsTo) {
  fs::create_directory("shop");
  put("shop/lib.ini", "old\r\n");
  ::chmod("shop/lib.ini", 0600);
  fs::create_symlink("shop/lib.ini", "lib.ini");
  // A rename onto the name lib.ini itself would put a plain file where the link stands, so the
  // link has to be followed first.
  replaceWhole("lib.ini", "new.tmp", "new\r\n");
  EXPECT_TRUE(fs::is_symlink("lib.ini"));
  EXPECT_EQ(fs::read_symlink("lib.ini"), "shop/lib.ini");
  EXPECT_EQ(get("shop/lib.ini"), "new\r\n");
  EXPECT_EQ(fs::status("shop/lib.ini").permissions() & fs::perms::all, fs::perms(0600));
  EXPECT_FALSE(fs::exists("new.tmp"));
  // Both folders are checked, because the temporary file belongs beside the file the link leads
  // to.
  EXPECT_FALSE(fs::exists("shop/new.tmp"));
}

TEST_F(Files, ReplaceWholeThroughATemporaryFileOfItsOwn) {
  put("Temp.nc", "old\r\n");
  ::chmod("Temp.nc", 0640);
  // Without a name given, replaceWhole picks its temporary file itself; the listing at the end of
  // the test shows that none stays behind.
  replaceWhole("Temp.nc", "new\r\n");
  EXPECT_EQ(get("Temp.nc"), "new\r\n");
  EXPECT_EQ(fs::status("Temp.nc").permissions() & fs::perms::all, fs::perms(0640));
  fs::create_directory("post");
  put("post/part.nc", "");
  ::chmod("post/part.nc", 0600);
  fs::create_symlink("post/part.nc", "bolt.txt");
  replaceWhole("bolt.txt", "X1 Y1\r\n");
  EXPECT_TRUE(fs::is_symlink("bolt.txt"));
  EXPECT_EQ(get("post/part.nc"), "X1 Y1\r\n");
  EXPECT_EQ(fs::status("post/part.nc").permissions() & fs::perms::all, fs::perms(0600));
  // Fixes the mask so that the expected bits do not depend on who runs the test: 0666 without 022
  // is 0644. The old mask is put back right after the call, as it belongs to the whole process.
  const mode_t mask = ::umask(022);
  replaceWhole("lathe.txt", "G0\r\n");
  ::umask(mask);
  EXPECT_EQ(get("lathe.txt"), "G0\r\n");
  EXPECT_EQ(fs::status("lathe.txt").permissions() & fs::perms::all, fs::perms(0644))
      << "a new file gets the bits any new file gets";
  // The 7 bytes of the new text do not fit into 3, so the replacement fails and the old text has
  // to stay.
  limitDisk(3);
  EXPECT_THROW(replaceWhole("Temp.nc", "newer\r\n"), WriteFailure);
  limitDisk(std::nullopt);
  EXPECT_EQ(get("Temp.nc"), "new\r\n");
  std::vector<std::string> left;
  for (const auto& e : fs::recursive_directory_iterator(".")) left.push_back(e.path().filename().string());
  // Folder iteration has no fixed order. Sorting goes by byte value, which puts the capital T of
  // Temp.nc first.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"Temp.nc", "bolt.txt", "lathe.txt", "part.nc", "post"}))
      << "no temporary file is left";
}

struct RefusedReplace {
  const char* what;
  // A plain function pointer, so the lambdas in the table cannot capture anything and reach put by
  // its qualified name.
  void (*setUp)();
  const char* named;  // the file the failure names
};
void PrintTo(const RefusedReplace& c, std::ostream* os) { *os << c.what; }

// Files already derives from Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class RefusedReplaceWhole : public Files, public ::testing::WithParamInterface<RefusedReplace> {};

TEST_P(RefusedReplaceWhole, LeavesTheFileAsItWas) {
  put("lib.ini", "old\r\n");
  // Runs after lib.ini is made, so a case can change its bits, remove it or put a pipe or a link
  // in its place.
  GetParam().setUp();
  // In the pipe case the file is not read, because opening a pipe for reading would wait for a
  // writer. A link to a regular file counts as regular here.
  const std::string before = fs::is_regular_file("lib.ini") ? get("lib.ini") : "";
  try {
    replaceWhole("lib.ini", "new.tmp", "new\r\n");
    ADD_FAILURE() << "replaced";
  } catch (const WriteFailure& failure) {
    EXPECT_EQ(failure.file, GetParam().named);
  }
  limitDisk(std::nullopt);
  failSaving(false);
  if (fs::is_regular_file("lib.ini")) {
    EXPECT_EQ(get("lib.ini"), before);
  }
  // new.tmp may remain only where the case itself put it: as a link, or as the read-only file that
  // must still hold its own text.
  EXPECT_TRUE(!fs::exists("new.tmp") || fs::is_symlink("new.tmp") || get("new.tmp") == "kept\r\n");
}

// A read-only lib.ini would not stop a rename over it, since that depends on the folder's rights,
// so the refusal must come from a check of the file's own bits.
INSTANTIATE_TEST_SUITE_P(Cases, RefusedReplaceWhole,
                         ::testing::Values(RefusedReplace{"read-only", [] { ::chmod("lib.ini", 0444); }, "lib.ini"},
                                           RefusedReplace{"a full disk", [] { limitDisk(3); }, "lib.ini"},
                                           RefusedReplace{"a save that fails", [] { failSaving(true); }, "lib.ini"},
                                           RefusedReplace{"a pipe",
                                                          [] {
                                                            fs::remove("lib.ini");
                                                            ::mkfifo("lib.ini", 0644);
                                                          },
                                                          "lib.ini"},
                                           RefusedReplace{"a read-only temporary file",
                                                          [] {
                                                            scenario::FreshFolder::put("new.tmp", "kept\r\n");
                                                            ::chmod("new.tmp", 0444);
                                                          },
                                                          "new.tmp"},
                                           RefusedReplace{"a temporary file that is a link",
                                                          [] {
                                                            scenario::FreshFolder::put("other.txt", "kept\r\n");
                                                            // Writing through this link would change other.txt,
                                                            // so a link under the temporary name is refused, not
                                                            // followed.
                                                            fs::create_symlink("other.txt", "new.tmp");
                                                          },
                                                          "new.tmp"},
                                           RefusedReplace{"a read-only temporary file beside a link's file",
                                                          [] {
                                                            fs::remove("lib.ini");
                                                            fs::create_directory("shop");
                                                            scenario::FreshFolder::put("shop/lib.ini", "old\r\n");
                                                            fs::create_symlink("shop/lib.ini", "lib.ini");
                                                            // Placed in shop, not next to the link: the failure
                                                            // has to name shop/new.tmp, which shows where the
                                                            // temporary file is made.
                                                            scenario::FreshFolder::put("shop/new.tmp", "kept\r\n");
                                                            ::chmod("shop/new.tmp", 0444);
                                                          },
                                                          "shop/new.tmp"}));

// A named pipe where a data file belongs is a file that cannot be read or
// written; nothing waits for the other end.
TEST_F(Files, PipesAreNeverOpened) {
  // Stops the test if no pipe could be made, since the reads below would also fail on a missing
  // file and so prove nothing.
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
  // The limit counts the bytes written from here on, not the length of the file: "two" with its
  // line end takes 5 of the 7, and the 7 bytes of "three" no longer fit into the 2 left.
  limitDisk(7);
  {
    DataFile f("log.SFD", OpenMode::Append);
    f.writeLine({"two"});
    EXPECT_THROW(f.writeLine({"three"}), WriteFailure);
    // An empty line is 2 bytes and would just fit, so this failure comes from the earlier one and
    // not from the limit.
    EXPECT_THROW(f.writeLine({""}), WriteFailure) << "a file whose write failed takes nothing more";
  }
  EXPECT_EQ(get("log.SFD"), "one\r\n") << "cut back to the length it had when opened";
  // These 3 bytes exceed the 2 that are left, and the file did not exist before the open.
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

// A file system that reports its write error only when the bytes are saved:
// the close fails, and the file is cut back to what it held.
TEST_F(Files, ASaveThatFailsAtTheCloseIsTakenBack) {
  put("log.SFD", "one\r\n");
  failSaving(true);
  {
    DataFile f("log.SFD", OpenMode::Append);
    // The write itself reports nothing; the error first shows at close, so a caller that needs to
    // know whether its lines were kept has to call close.
    f.writeLine({"two"});
    EXPECT_THROW(f.close(), WriteFailure);
  }
  EXPECT_EQ(get("log.SFD"), "one\r\n");
  {
    DataFile f("new.SFD", OpenMode::Append);
    f.writeLine({"x"});
    EXPECT_THROW(f.close(), WriteFailure);
  }
  EXPECT_FALSE(fs::exists("new.SFD")) << "an append that made the file takes it away again";
  DataFile("log.SFD", OpenMode::Rewrite).close();
  EXPECT_EQ(get("log.SFD"), "") << "an emptying has no bytes to save";
  failSaving(false);
}

TEST_F(Files, AFileThatCannotBeReadIsToldFromAMissingOne) {
  put("lib.ini", "a\r\n");
  ::chmod("lib.ini", 0);
  EXPECT_THROW(readAll("lib.ini"), ReadFailure) << "even for a program whose rights would let it";
  EXPECT_THROW(DataFile("lib.ini", OpenMode::Read), ReadFailure);
  EXPECT_THROW(readBack("lib.ini"), ReadFailure);
  EXPECT_FALSE(mayRead("lib.ini"));
  // A missing file is not held to be unreadable, in line with mayWrite.
  EXPECT_TRUE(mayRead("absent.ini"));
  // Tells whether the failure was a plain StepFailure. The ReadFailure handler stands first, so
  // that a file that cannot be read is never counted as missing.
  auto missing = [] {
    try {
      readAll("absent.ini");
    } catch (const ReadFailure&) {
      return false;
    } catch (const StepFailure&) {
      return true;
    }
    return false;
  };
  EXPECT_TRUE(missing()) << "a missing file is no file that cannot be read";
}

// ---- Locks

class Locks : public Files {
 protected:
  // Keeps the tests that expect FileInUse short; the destructor takes the limit away again.
  Locks() { limitLockWait(std::chrono::milliseconds(200)); }
  ~Locks() override { limitLockWait(std::nullopt); }
  // Another program's hold on the file `name` leads to.
  static int hold(const std::string& name) {
    // flock ties a lock to the open file and not to the process, so this descriptor shuts out the
    // code under test although both run in one program. Closing it releases the lock.
    const int fd = ::open(name.c_str(), O_RDONLY);
    EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    return fd;
  }
};

TEST_F(Locks, AWriterWaitsOnlySoLongForALockAnotherHolds) {
  put("log.SFD", "one\r\n");
  const int other = hold("log.SFD");
  const auto t0 = std::chrono::steady_clock::now();
  try {
    DataFile("log.SFD", OpenMode::Append);
    ADD_FAILURE() << "opened while another held the lock";
  } catch (const FileInUse& failure) {
    EXPECT_EQ(failure.file, "log.SFD");
  }
  EXPECT_THROW(DataFile("log.SFD", OpenMode::Rewrite), FileInUse);
  EXPECT_THROW(FileLock("log.SFD"), FileInUse);
  const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  // Three attempts of 0.2 seconds each make at least 0.6; the upper bound shows that each gives up
  // near its limit.
  EXPECT_GE(waited, 0.6);
  EXPECT_LT(waited, 3);
  // The Rewrite attempt must get the lock before it empties the file, otherwise the text would be
  // gone here.
  EXPECT_EQ(get("log.SFD"), "one\r\n") << "nothing was written, nor emptied";
  ::close(other);
  DataFile f("log.SFD", OpenMode::Append);
  f.writeLine({"two"});
  f.close();
  EXPECT_EQ(get("log.SFD"), "one\r\ntwo\r\n");
}

TEST_F(Locks, AMissingFileHasNoLockToHold) {
  { const FileLock lock("absent.ini"); }
  EXPECT_FALSE(fs::exists("absent.ini"));
}

TEST_F(Locks, ALinkLeadsToTheLockOfTheFileItLeadsTo) {
  fs::create_directory("shop");
  put("shop/lib.ini", "one\r\n");
  fs::create_symlink("shop/lib.ini", "lib.ini");
  const int other = hold("shop/lib.ini");
  EXPECT_THROW(DataFile("lib.ini", OpenMode::Append), FileInUse);
  ::close(other);
}

// A program that waited for a file that is replaced meanwhile (a rewrite's
// rename) writes into the file that now stands under the name, never into
// the one the rename put away.
TEST_F(Locks, AWriterThatWaitedForAReplacedFileWritesIntoTheNewOne) {
  // Replaces the fixture's 200 ms, which would leave little room beside the 100 ms pause below.
  limitLockWait(std::chrono::milliseconds(5000));
  put("lib.ini", "old\r\n");
  // Held in an optional so that the lock can be dropped in the middle of the test.
  std::optional<FileLock> rewriting(std::in_place, "lib.ini");
  std::thread adding([] {
    DataFile f("lib.ini", OpenMode::Append);
    f.writeLine({"added"});
    f.close();
  });
  // Gives the thread time to reach the lock. If it comes later the expected text is the same, only
  // the wait is not exercised.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  // Called while this test holds the lock on lib.ini, so replaceWhole must not try to take that
  // lock itself.
  replaceWhole("lib.ini", "new.tmp", "new\r\n");
  // Lets the waiting writer have the lock on the old file, which no longer stands under the name;
  // it has to notice that and open the new one, or "added" would be lost.
  rewriting.reset();
  adding.join();
  EXPECT_EQ(get("lib.ini"), "new\r\nadded\r\n");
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
    // Every byte must survive the way there and back, including those CP1252 assigns no sign. Two
    // bytes sharing one code point, or a byte that came back as ?, would fail here.
    EXPECT_EQ(toCp1252(fromCp1252(static_cast<unsigned char>(b))), static_cast<char>(b)) << b;
  }
}

}  // namespace
}  // namespace kestrova
