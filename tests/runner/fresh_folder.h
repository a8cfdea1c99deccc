// Catches a test that leans on files another one left behind: each runs in a fresh, empty current folder.
// A fresh, empty current folder for a test: made and entered on
// construction, left and removed (read-only files included) on destruction.
// A test fixture derives from it to work in a folder of its own.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace kestrova::scenario {

class FreshFolder {
 public:
  FreshFolder() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "kestrova-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a folder to run in");
    folder_ = tmpl;
    home_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
  }
  ~FreshFolder() {
    std::error_code ec;
    std::filesystem::current_path(home_, ec);
    for (auto& e : std::filesystem::recursive_directory_iterator(folder_, ec)) {
      std::filesystem::permissions(e.path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    }
    std::filesystem::remove_all(folder_, ec);
  }
  FreshFolder(const FreshFolder&) = delete;
  FreshFolder& operator=(const FreshFolder&) = delete;

  const std::filesystem::path& folder() const { return folder_; }

  // A small file of the folder, byte for byte.
  static void put(const std::string& name, const std::string& bytes) { std::ofstream(name, std::ios::binary) << bytes; }
  static std::string get(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

 private:
  std::filesystem::path folder_, home_;
};

}  // namespace kestrova::scenario
