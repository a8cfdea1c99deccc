// Catches a material library read or written wrongly: a record lost, shifted or
// broken, a name's values mixed up, or a failed rewrite that damages the library.
//
// The material library's operations on small files of their own: what they
// read, what they write, and that a failing rewrite leaves the library as it
// was.
#include "speedfeed/library.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "runner/fresh_folder.h"
#include "runner/headless_host.h"

namespace kestrova {
namespace {

class InFolder : public ::testing::Test, protected scenario::FreshFolder {};

// ---- Reading: what List names and Material look-up see.

struct ReadCase {
  // Besides labelling the case, this text is read by the test: "a pipe" makes it create a fifo, so
  // renaming that case means changing the comparison too.
  const char* what;
  const char* file;  // nullptr: no library
  std::vector<Text> names;
};
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.what; }

// WithParamInterface and not TestWithParam, because InFolder already derives from ::testing::Test
// and TestWithParam would bring in a second copy of that base.
class Reading : public InFolder, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(Reading, ListsTheNamesReadBeforeAnyMalformedRecord) {
  const ReadCase& c = GetParam();
  if (c.file) put(kLibraryFile, c.file);
  // The std::string makes this compare characters; two const char* would compare addresses. The
  // case has a null file, so the name is free for mkfifo. The fifo has no writer, so a plain
  // blocking open for reading would hang the test.
  if (c.what == std::string("a pipe")) ::mkfifo(kLibraryFile, 0644);
  std::vector<Text> names;
  readLibrary([&](const MaterialRecord& r) { names.push_back(r.MaterialName); });
  EXPECT_EQ(names, c.names);
  EXPECT_FALSE(fileExists(kLibraryCopy));
  // In the pipe case the name does exist in the folder, so this expects fileExists to answer false
  // for a fifo as well as for a missing file.
  if (!c.file) {
    EXPECT_FALSE(fileExists(kLibraryFile)) << "reading never creates the library, nor waits for a pipe";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Reading,
    ::testing::Values(ReadCase{"missing", nullptr, {}}, ReadCase{"empty", "", {}},
                      ReadCase{"in file order, duplicates included",
                               "\"B\",1,2,3,4,.1\r\n\"A\",1,2,3,4,.1\r\n\"B\",5,6,7,8,.2\r\n",
                               {"B", "A", "B"}},
                      ReadCase{"a comma inside the quotes", "\"Steel, mild\",90,350,60,250,.003\r\n", {"Steel, mild"}},
                      ReadCase{"last line without its line end", "\"A\",1,2,3,4,.1\r\n\"B\",1,2,3,4,.1", {"A", "B"}},
                      ReadCase{"a record across two lines", "\"A\",1,2\r\n3,4,.1\r\n\"B\",1,2,3,4,.1\r\n", {"A", "B"}},
                      ReadCase{"cut short at the end", "\"A\",1,2,3,4,.1\r\n\"B\",1,2\r\n", {"A"}},
                      ReadCase{"an empty line at the end", "\"A\",1,2,3,4,.1\r\n\r\n", {"A"}},
                      ReadCase{"a name stored as a number is its number text",
                               "\"A\",1,2,3,4,.1\r\n7,1,2,3,4,.1\r\n.50,1,2,3,4,.1\r\n\"B\",1,2,3,4,.1\r\n",
                               {"A", "7", "0.5", "B"}},
                      ReadCase{"a pipe", nullptr, {}}));

// lookUp calls back once per matching record, in file order; when nothing matches there is no call
// and no exception.
TEST_F(InFolder, LookUpHandsOverEveryRecordOfTheNameAsTheFieldsShowIt) {
  put(kLibraryFile,
      "\"Graphite-Medium Abrasivity\",255,435,41.25,108.75,.012 \r\n"
      "\"Brass\",300,600,75,150,.0038\r\n"
      "\"Brass\",310,,n/a,150,.004\r\n");
  std::vector<std::vector<Text>> seen;
  // take appends, so seen is cleared between look-ups. shown gives the text of a stored value:
  // .012 with its trailing blank becomes "0.012", an empty field "", and n/a stays n/a.
  auto take = [&](const MaterialRecord& r) {
    seen.push_back({r.MaterialName, shown(r.HssSpeed), shown(r.CarbideSpeed), shown(r.HssTapSpeed),
                    shown(r.CarbideTapSpeed), shown(r.ChipLoad)});
  };
  lookUp("Graphite-Medium Abrasivity", take);
  EXPECT_EQ(seen,
            (std::vector<std::vector<Text>>{{"Graphite-Medium Abrasivity", "255", "435", "41.25", "108.75", "0.012"}}));
  seen.clear();
  lookUp("Brass", take);
  EXPECT_EQ(seen, (std::vector<std::vector<Text>>{{"Brass", "300", "600", "75", "150", "0.0038"},
                                                  {"Brass", "310", "", "n/a", "150", "0.004"}}));
  seen.clear();
  lookUp("brass", take);
  EXPECT_TRUE(seen.empty()) << "names compare exactly";
}

// ---- Writing: which texts may be stored.

struct StoreCase {
  Text name;
  // In the order of the file's columns: HssSpeed, CarbideSpeed, HssTapSpeed, CarbideTapSpeed,
  // ChipLoad.
  ValueTexts values;
  bool storable;
};
void PrintTo(const StoreCase& c, std::ostream* os) {
  *os << "[" << c.name << "]";
  for (const Text& v : c.values) *os << " [" << v << "]";
}

class Storing : public ::testing::TestWithParam<StoreCase> {};

// A name is written between quotes, so it may hold a comma, while a quote or line end would break
// it. Values are written bare: the comma in 2,5 would make two fields of it and shift the rest of
// the record by one.
TEST_P(Storing, RefusesWhatWouldBreakARecord) {
  EXPECT_EQ(storable(GetParam().name, GetParam().values), GetParam().storable);
}

INSTANTIATE_TEST_SUITE_P(Cases, Storing,
                         ::testing::Values(StoreCase{"Brass", {"300", "600", "75", "150", ".0038"}, true},
                                           StoreCase{"Steel, mild (1018)", {"90", "350", "60", "250", ".003"}, true},
                                           StoreCase{"", {"", "", "", "", ""}, true},
                                           StoreCase{"Unknown", {"n/a", "fast", "x y", "-5", "1e3"}, true},
                                           StoreCase{"Brass \"C360\"", {"1", "2", "3", "4", "5"}, false},
                                           StoreCase{"Brass\r\n", {"1", "2", "3", "4", "5"}, false},
                                           StoreCase{"Brass\n", {"1", "2", "3", "4", "5"}, false},
                                           StoreCase{"Brass", {"1", "2,5", "3", "4", "5"}, false},
                                           StoreCase{"Brass", {"1", "2", "3", "4", "0,004"}, false},
                                           StoreCase{"Brass", {"\"1\"", "2", "3", "4", "5"}, false},
                                           StoreCase{"Brass", {"1", "2", "3\r", "4", "5"}, false}));

struct AppendCase {
  const char* what;
  const char* before;  // nullptr: no library
  const char* after;
};
void PrintTo(const AppendCase& c, std::ostream* os) { *os << c.what; }

class Appending : public InFolder, public ::testing::WithParamInterface<AppendCase> {};

// The texts are written as given: .0041 gets no leading zero, and the empty third value leaves two
// commas side by side. The records already there are not reformatted, unlike in a rewrite.
TEST_P(Appending, PutsTheRecordOnALineOfItsOwn) {
  const AppendCase& c = GetParam();
  if (c.before) put(kLibraryFile, c.before);
  appendRecord("Copper", {"310", "600", "", "n/a", ".0041"});
  EXPECT_EQ(get(kLibraryFile), c.after);
}

// An open last line is first closed with CR LF, as otherwise .1 and "Copper" would run together. A
// lone line feed already counts as an end: it stays as it is and gets nothing added.
INSTANTIATE_TEST_SUITE_P(Cases, Appending,
                         ::testing::Values(AppendCase{"missing", nullptr, "\"Copper\",310,600,,n/a,.0041\r\n"},
                                           AppendCase{"empty", "", "\"Copper\",310,600,,n/a,.0041\r\n"},
                                           AppendCase{"ended", "\"A\",1,2,3,4,.1\r\n",
                                                      "\"A\",1,2,3,4,.1\r\n\"Copper\",310,600,,n/a,.0041\r\n"},
                                           AppendCase{"last line open", "\"A\",1,2,3,4,.1",
                                                      "\"A\",1,2,3,4,.1\r\n\"Copper\",310,600,,n/a,.0041\r\n"},
                                           AppendCase{"ended by a lone line feed", "\"A\",1,2,3,4,.1\n",
                                                      "\"A\",1,2,3,4,.1\n\"Copper\",310,600,,n/a,.0041\r\n"}));

// ---- Library rewrite.

struct RewriteCase {
  const char* what;
  const char* before;
  Text name;
  std::optional<ValueTexts> edited;  // nothing: a removal
  const char* after;
};
void PrintTo(const RewriteCase& c, std::ostream* os) { *os << c.what; }

class Rewriting : public InFolder, public ::testing::WithParamInterface<RewriteCase> {};

TEST_P(Rewriting, ReformatsEveryRecordItDoesNotEdit) {
  const RewriteCase& c = GetParam();
  put(kLibraryFile, c.before);
  // A null pointer removes the records of that name; otherwise their values are replaced by those
  // pointed to. The result is true even when no record bears the name.
  EXPECT_TRUE(rewriteLibrary(c.name, c.edited ? &*c.edited : nullptr));
  EXPECT_EQ(get(kLibraryFile), c.after);
  EXPECT_FALSE(fileExists(kLibraryCopy));
}

constexpr const char* kGraphite =
    "\"Brass\",300,600,75,150,.0038\r\n"
    "\"Graphite-High Abrasivity\",210,412.5,33.75,93.75,.008\r\n"
    "\"Graphite-Medium Abrasivity\",255,435,41.25,108.75,.012 \r\n"
    "\"Graphite-Low Abrasivity\",297.25,492.5,52.5,131.25,.0154\r\n";

// Untouched records come back with speeds as whole numbers and the chip load with four decimals,
// halves rounded away from zero: 412.5 gives 413, .00005 gives 0.0001 and -0.4 gives -0. The
// edited record keeps the given texts, so Brass ends in .0038 after the update but in 0.0038 after
// the removal. An edit reaches both records named Dup.
INSTANTIATE_TEST_SUITE_P(
    Cases, Rewriting,
    ::testing::Values(
        RewriteCase{"an update of Brass", kGraphite, "Brass", ValueTexts{"300", "600", "75", "150", ".0038"},
                    "\"Brass\",300,600,75,150,.0038\r\n"
                    "\"Graphite-High Abrasivity\",210,413,34,94,0.0080\r\n"
                    "\"Graphite-Medium Abrasivity\",255,435,41,109,0.0120\r\n"
                    "\"Graphite-Low Abrasivity\",297,493,53,131,0.0154\r\n"},
        RewriteCase{"a removal", kGraphite, "Graphite-Medium Abrasivity", std::nullopt,
                    "\"Brass\",300,600,75,150,0.0038\r\n"
                    "\"Graphite-High Abrasivity\",210,413,34,94,0.0080\r\n"
                    "\"Graphite-Low Abrasivity\",297,493,53,131,0.0154\r\n"},
        RewriteCase{"no record bears the name", "\"A\",0.5,1.5,2.5,-0.4,.00005\r\n", "B", std::nullopt,
                    "\"A\",1,2,3,-0,0.0001\r\n"},
        RewriteCase{"the edited line twice, texts unchanged",
                    "\"Dup\",1,2,3,4,.1\r\n\"Other\",1,2,3,4,.1\r\n\"Dup\",5,6,7,8,.2\r\n", "Dup",
                    ValueTexts{" 9", "", "n/a", "1e3", "0.10"},
                    "\"Dup\", 9,,n/a,1e3,0.10\r\n\"Other\",1,2,3,4,0.1000\r\n\"Dup\", 9,,n/a,1e3,0.10\r\n"},
        RewriteCase{"texts in value fields stay", "\"A\",fast,,1,1,n/a\r\n", "B", std::nullopt,
                    "\"A\",fast,,1,1,n/a\r\n"},
        RewriteCase{"the last record removed", "\"A\",1,2,3,4,.1", "A", std::nullopt, ""},
        RewriteCase{"a name stored as a number", "7,1,2,3,4,.1\r\n", "B", std::nullopt, "\"7\",1,2,3,4,0.1000\r\n"},
        // Texts the program does not write itself come back as they read.
        RewriteCase{"a quoted text value holding a comma",
                    "\"Odd\",\"1,2x\",600,75,150,.0038\r\n\"Next\",1,2,3,4,.1\r\n", "Next", std::nullopt,
                    "\"Odd\",\"1,2x\",600,75,150,0.0038\r\n"},
        RewriteCase{"a quoted text value with blanks at its ends", "\"A\",\" fast \",1,1,1,\"\"\r\n", "B", std::nullopt,
                    "\"A\",\" fast \",1,1,1,\r\n"},
        RewriteCase{"an unquoted name holding a double quote", "Odd\"name,1,2,3,4,.1\r\n\"B\",1,2,3,4,.1\r\n", "B",
                    std::nullopt, "Odd\"name,1,2,3,4,0.1000\r\n"},
        RewriteCase{"an unquoted text value holding a double quote", "\"A\",1\"2,2,3,4,.1\r\n", "B", std::nullopt,
                    "\"A\",1\"2,2,3,4,0.1000\r\n"}));

struct RefusedCase {
  const char* what;
  const char* before;  // nullptr: no library
  bool readOnlyLibrary;
  bool readOnlyCopy;
};
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.what; }

class FailedRewrite : public InFolder, public ::testing::WithParamInterface<RefusedCase> {};

// Two kinds of failure are told apart: a file that may not be written gives WriteFailure, a
// library that is missing or holds a malformed record gives StepFailure. Either way the library
// keeps its bytes, and a missing one is not created.
TEST_P(FailedRewrite, LeavesTheLibraryAsItWas) {
  const RefusedCase& c = GetParam();
  if (c.before) put(kLibraryFile, c.before);
  if (c.readOnlyLibrary) ::chmod(kLibraryFile, 0444);
  if (c.readOnlyCopy) {
    // The content differs from the library's, so the checks at the end show that a copy already
    // there was neither overwritten nor deleted.
    put(kLibraryCopy, "kept\r\n");
    ::chmod(kLibraryCopy, 0444);
  }
  const ValueTexts edited{"1", "2", "3", "4", "5"};
  if (c.readOnlyLibrary || c.readOnlyCopy) {
    EXPECT_THROW(rewriteLibrary("A", &edited), WriteFailure);
  } else {
    EXPECT_THROW(rewriteLibrary("A", &edited), StepFailure);
  }
  if (c.before) {
    EXPECT_EQ(get(kLibraryFile), c.before);
  } else {
    EXPECT_FALSE(fileExists(kLibraryFile));
  }
  EXPECT_EQ(fileExists(kLibraryCopy), c.readOnlyCopy);
  if (c.readOnlyCopy) {
    EXPECT_EQ(get(kLibraryCopy), "kept\r\n");
  }
}

// In "cut short" the record to edit, A, is intact and the malformed one is B, with one value of
// five. Reading hands over A and stops there; a rewrite built on that would lose B, so it has to
// fail instead.
INSTANTIATE_TEST_SUITE_P(Cases, FailedRewrite,
                         ::testing::Values(RefusedCase{"missing", nullptr, false, false},
                                           RefusedCase{"read-only", "\"A\",1,2,3,4,.1\r\n", true, false},
                                           RefusedCase{"cut short", "\"A\",1,2,3,4,.1\r\n\"B\",1\r\n", false, false},
                                           RefusedCase{"temp.tmp read-only", "\"A\",1,2,3,4,.1\r\n", false, true}));

// A library that is there but cannot be read is told apart from a missing
// one: each operation that writes it fails with ReadFailure and leaves it.
TEST_F(InFolder, ALibraryThatCannotBeReadIsNeitherAppendedToNorRewritten) {
  // Mode 0 denies reading to an ordinary user. POSIX permission bits do not bind root, so the
  // failures expected below depend on who runs the test.
  put(kLibraryFile, "\"A\",1,2,3,4,.1\r\n");
  ::chmod(kLibraryFile, 0);
  const ValueTexts edited{"1", "2", "3", "4", "5"};
  EXPECT_THROW(appendRecord("B", edited), ReadFailure);
  EXPECT_THROW(rewriteLibrary("A", &edited), ReadFailure);
  EXPECT_THROW(rewriteLibrary("A", nullptr), ReadFailure);
  ::chmod(kLibraryFile, 0644);
  EXPECT_EQ(get(kLibraryFile), "\"A\",1,2,3,4,.1\r\n");
  EXPECT_FALSE(fileExists(kLibraryCopy));
}

// ---- A full disk at every byte.

// An operation on the library, walked over every room the disk could have
// left: after each, the library is the old file or the complete new one, and
// no temporary file is left behind.
struct FullDiskCase {
  const char* what;
  const char* before;  // nullptr: no library
  void (*operation)();
};
void PrintTo(const FullDiskCase& c, std::ostream* os) { *os << c.what; }

class FullDisk : public InFolder, public ::testing::WithParamInterface<FullDiskCase> {
 protected:
  // Runs before the bases are destroyed, and also when an ASSERT ends the test early, so neither
  // setting outlasts the test.
  ~FullDisk() override {
    limitDisk(std::nullopt);
    failSaving(false);
  }
};

TEST_P(FullDisk, LeavesTheOldLibraryOrTheWholeNewOne) {
  const FullDiskCase& c = GetParam();
  auto setUp = [&] {
    std::remove(kLibraryFile);
    if (c.before) put(kLibraryFile, c.before);
  };
  // What each leaves: the file's bytes, or nothing for no file.
  auto library = [] { return fileExists(kLibraryFile) ? std::optional<std::string>(get(kLibraryFile)) : std::nullopt; };
  // A first run with no limit yields the complete new file. It must differ from the old one, or
  // the loop could not tell which of the two it finds.
  setUp();
  const std::optional<std::string> before = library();
  c.operation();
  const std::optional<std::string> after = library();
  ASSERT_TRUE(after);
  ASSERT_NE(after, before);
  // Going one byte past the size of the new file covers the exact fit: adding Copper to no library
  // writes 29 bytes, so the rooms tried are 0 to 30.
  for (std::uintmax_t room = 0; room <= after->size() + 1; ++room) {
    setUp();
    limitDisk(room);
    bool failed = false;
    // How much room is enough is not prescribed. The outcome is tied to the report: WriteFailure
    // goes with the old file, a normal return with the new one. An exception of an unrelated type
    // is not caught and fails the test.
    try {
      c.operation();
    } catch (const WriteFailure& failure) {
      failed = true;
      EXPECT_EQ(failure.file, kLibraryFile);
    }
    // Lifted before the next round, as setUp has to write the old file in full.
    limitDisk(std::nullopt);
    EXPECT_EQ(library(), failed ? before : after) << room << " bytes of room";
    EXPECT_FALSE(fileExists(kLibraryCopy)) << room << " bytes of room";
  }
}

// A file system that takes the bytes and then cannot save them: the library
// is the old file, with no temporary file beside it.
TEST_P(FullDisk, LeavesTheOldLibraryWhenItCannotBeSaved) {
  const FullDiskCase& c = GetParam();
  if (c.before) put(kLibraryFile, c.before);
  failSaving(true);
  try {
    c.operation();
    // Reached when the operation returns normally. ADD_FAILURE records that without leaving the
    // test, so failSaving(false) below still runs.
    ADD_FAILURE() << "saved";
  } catch (const WriteFailure& failure) {
    EXPECT_EQ(failure.file, kLibraryFile);
  }
  failSaving(false);
  if (c.before) {
    EXPECT_EQ(get(kLibraryFile), c.before);
  } else {
    EXPECT_FALSE(fileExists(kLibraryFile));
  }
  EXPECT_FALSE(fileExists(kLibraryCopy));
}

// The last line has no line end, so an add has to close it first: 60 bytes here, 2 for CR LF and
// 29 for the Copper record make 91.
constexpr const char* kTwo = "\"Brass\",300,600,75,150,.0038\r\n\"Bronze\",200,500,100,250,.0029";

INSTANTIATE_TEST_SUITE_P(Cases, FullDisk,
                         ::testing::Values(FullDiskCase{"an update", kTwo,
                                                        [] {
                                                          const ValueTexts v{"310", "600", "75", "150", ".004"};
                                                          rewriteLibrary("Brass", &v);
                                                        }},
                                           FullDiskCase{"a removal", kTwo, [] { rewriteLibrary("Bronze", nullptr); }},
                                           FullDiskCase{"an add after a last line without its line end", kTwo,
                                                        [] {
                                                          appendRecord("Copper", {"310", "600", "", "n/a", ".0041"});
                                                        }},
                                           FullDiskCase{"an add to no library", nullptr, [] {
                                                          appendRecord("Copper", {"310", "600", "", "n/a", ".0041"});
                                                        }}));

// ---- The scroll bar step.

class Bars : public Form {
 public:
  explicit Bars(App& app) : Form(app, "Bars") {
    // A change of the bar writes its value into the text box. The handler is set in the
    // constructor body, after the member initialisers, so the starting value 7 does not reach
    // Text1.
    HScroll1.Change = [this] { Text1.setText(wholeText(HScroll1.value())); };
  }
  TextBox& Text1 = textBox("Text1");
  HScrollBar& HScroll1 = hScrollBar("HScroll1").range(0, 2000).value(7);
};

struct StepCase {
  Text speed;
  int bar;     // the scroll bar afterwards
  Text field;  // the speed field afterwards
};
void PrintTo(const StepCase& c, std::ostream* os) { *os << "[" << c.speed << "]"; }

class ScrollBarStep : public ::testing::TestWithParam<StepCase> {
 protected:
  // Declared before app, which is built on it: members are constructed in this order and destroyed
  // in reverse.
  scenario::HeadlessHost host;
  App app{host};
};

// The bar's Change handler rewrites the field, so the expected text shows whether the bar moved.
// 7.4 rounds to 7, where the bar already stands: nothing changes and the field keeps 7.4.
TEST_P(ScrollBarStep, MovesTheBarOnlyToAWholeNumberInItsRange) {
  Bars& f = app.load<Bars>();
  f.Text1.setText(GetParam().speed);
  scrollBarStep(f.HScroll1, f.Text1);
  EXPECT_EQ(f.HScroll1.value(), GetParam().bar);
  EXPECT_EQ(f.Text1.text(), GetParam().field);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollBarStep,
                         ::testing::Values(StepCase{"412.5", 412, "412"}, StepCase{"413.5", 414, "414"},
                                           StepCase{"7.4", 7, "7.4"}, StepCase{"6.5", 6, "6"},
                                           StepCase{" 1,500 ", 1500, "1500"}, StepCase{"2000.5", 2000, "2000"},
                                           StepCase{"-0.5", 0, "0"}, StepCase{"2000.6", 7, "2000.6"},
                                           StepCase{"-1", 7, "-1"}, StepCase{"40000", 7, "40000"}, StepCase{"", 7, ""},
                                           StepCase{"fast", 7, "fast"}, StepCase{"1e400", 7, "1e400"}));

}  // namespace
}  // namespace kestrova
