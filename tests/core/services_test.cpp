// Catches an outside program started from the current folder, or a file that
// cannot run taken for the program.
//
// Finding the outside programs: the program search path only, never the
// current folder, and the desktop's own editor and calculator for the two
// Windows programs the main menu names, and its system information program.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/services.h"
#include "runner/fresh_folder.h"

namespace kestrova {
namespace {

namespace fs = std::filesystem;

// Each test gets its own root_ with an empty bin and work. PATH and the current folder belong to
// the whole process, so a test that changes PATH relies on TearDown to put it back.
class ProgramSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = folder_.folder();
    fs::create_directory(root_ / "bin");
    fs::create_directory(root_ / "work");
    fs::current_path(root_ / "work");
    // getenv gives null when PATH is unset, and a std::string cannot be made from that; oldPath_
    // then stays empty.
    if (const char* p = std::getenv("PATH")) oldPath_ = p;
  }
  void TearDown() override { ::setenv("PATH", oldPath_.c_str(), 1); }
  void program(const fs::path& where) {
    // The unnamed stream closes at the end of this statement, so the file is complete before chmod
    // sets the execute bits.
    std::ofstream(where) << "#!/bin/sh\n";
    ::chmod(where.c_str(), 0755);
  }
  void path(const std::string& p) { ::setenv("PATH", p.c_str(), 1); }

  scenario::FreshFolder folder_;
  fs::path root_;
  std::string oldPath_;
};

TEST_F(ProgramSearch, BareNamesAreFoundOnThePathOnly) {
  program(root_ / "bin" / "hardinfo");
  program(root_ / "work" / "calc.exe");  // the user's data folder
  // The "." entry leads to work, which does hold an executable calc.exe, so the nullopt below
  // shows that the entry is passed over. bin has no galculator, so the fallback finds nothing
  // either.
  path(":.:work:" + (root_ / "bin").string());
  EXPECT_EQ(locateProgram("hardinfo"), (root_ / "bin" / "hardinfo").string());
  EXPECT_EQ(locateProgram("calc.exe"), std::nullopt) << "never started from the current folder";
}

TEST_F(ProgramSearch, TheWindowsProgramsFallBackToTheDesktopsOwn) {
  program(root_ / "bin" / "mousepad");
  program(root_ / "bin" / "galculator");
  path((root_ / "bin").string());
  // Neither .exe name exists in bin, so both answers come from the fallback; other.exe has none.
  EXPECT_EQ(locateProgram("NP-Plus.exe"), (root_ / "bin" / "mousepad").string());
  EXPECT_EQ(locateProgram("calc.exe"), (root_ / "bin" / "galculator").string());
  EXPECT_EQ(locateProgram("other.exe"), std::nullopt);
}

TEST_F(ProgramSearch, TheSystemInformationProgramIsTheDesktopsFirstOnThePath) {
  path((root_ / "bin").string());
  EXPECT_EQ(systemInformationProgram(), std::nullopt);
  program(root_ / "bin" / "gnome-system-monitor");
  EXPECT_EQ(systemInformationProgram(), (root_ / "bin" / "gnome-system-monitor").string());
  program(root_ / "bin" / "hardinfo");
  EXPECT_EQ(systemInformationProgram(), (root_ / "bin" / "hardinfo").string()) << "hardinfo comes first";
  program(root_ / "work" / "hardinfo2");
  path(".:" + (root_ / "bin").string());
  EXPECT_EQ(systemInformationProgram(), (root_ / "bin" / "hardinfo").string()) << "never the current folder";
}

TEST_F(ProgramSearch, FullFileNamesMustBeExecutable) {
  program(root_ / "bin" / "tool");
  // Written without chmod, so it exists but lacks the execute bit.
  std::ofstream(root_ / "bin" / "text") << "not a program";
  EXPECT_EQ(locateProgram((root_ / "bin" / "tool").string()), (root_ / "bin" / "tool").string());
  EXPECT_EQ(locateProgram((root_ / "bin" / "text").string()), std::nullopt);
  EXPECT_EQ(locateProgram((root_ / "bin" / "missing").string()), std::nullopt);
}

}  // namespace
}  // namespace kestrova
