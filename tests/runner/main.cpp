// Catches a failing scenario gone unreported: each failure printed with its file and line, and a non-zero exit.
// kestrova-scenarios [--desktop] PATH...: runs every scenario file (.scn)
// under the given files or folders, each with a fresh program in a fresh,
// empty current folder; prints a line per failing scenario and the totals.
// With --desktop the scenarios run through the program's real Qt windows.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "runner/driver.h"
#include "runner/fresh_folder.h"
#include "runner/scenario.h"

namespace fs = std::filesystem;

namespace {

std::string runOne(const fs::path& file, bool desktop) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return "cannot read the file";
  std::ostringstream text;
  text << in.rdbuf();
  std::string error;
  auto lines = kestrova::scenario::parseScenario(text.str(), error);
  if (!lines) return error;

  kestrova::scenario::FreshFolder folder;
  auto driver = desktop ? kestrova::scenario::desktopDriver() : kestrova::scenario::headlessDriver();
  return kestrova::scenario::runScenario(*lines, *driver);
}

}  // namespace

int main(int argc, char** argv) {
  bool desktop = false;
  std::vector<fs::path> files;
  for (int i = 1; i < argc; ++i) {
    fs::path p = argv[i];
    if (p == "--desktop") {
      desktop = true;
      continue;
    }
    if (fs::is_directory(p)) {
      for (auto& e : fs::recursive_directory_iterator(p)) {
        if (e.is_regular_file() && e.path().extension() == ".scn") files.push_back(e.path());
      }
    } else if (fs::exists(p)) {
      files.push_back(p);
    } else {
      std::cout << p.string() << ": no such file or folder\n";
      return 2;
    }
  }
  if (desktop && !kestrova::scenario::startDesktop(argc, argv)) {
    std::cout << "--desktop is not available: this runner was built without Qt\n";
    return 2;
  }
  std::sort(files.begin(), files.end());
  int passed = 0, failed = 0;
  for (const fs::path& f : files) {
    std::string result = runOne(fs::absolute(f), desktop);
    if (result.empty()) {
      ++passed;
    } else {
      ++failed;
      std::cout << f.string() << ": " << result << "\n";
    }
  }
  std::cout << passed << " passed, " << failed << " failed\n";
  return failed == 0 && !files.empty() ? 0 : 1;
}
