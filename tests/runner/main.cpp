// kestrova-scenarios PATH...: runs every scenario file (.scn) under the given
// files or folders, each with a fresh program in a fresh, empty current
// folder; prints a line per failing scenario and the totals.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "runner/scenario.h"

namespace fs = std::filesystem;

namespace {

std::string runOne(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return "cannot read the file";
  std::ostringstream text;
  text << in.rdbuf();
  std::string error;
  auto lines = kestrova::scenario::parseScenario(text.str(), error);
  if (!lines) return error;

  std::string tmpl = (fs::temp_directory_path() / "kestrova-scn-XXXXXX").string();
  if (!::mkdtemp(tmpl.data())) return "cannot make a folder to run in";
  const fs::path folder = tmpl;
  const fs::path home = fs::current_path();
  fs::current_path(folder);
  std::string result = kestrova::scenario::runScenario(*lines);
  fs::current_path(home);
  std::error_code ec;
  for (auto& e : fs::recursive_directory_iterator(folder, ec)) {
    fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
  }
  fs::remove_all(folder, ec);
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<fs::path> files;
  for (int i = 1; i < argc; ++i) {
    fs::path p = argv[i];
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
  std::sort(files.begin(), files.end());
  int passed = 0, failed = 0;
  for (const fs::path& f : files) {
    std::string result = runOne(fs::absolute(f));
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
