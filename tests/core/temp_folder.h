// A fresh, empty folder made the current folder for one test, removed after.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace kestrova {

class TempFolder {
 public:
  TempFolder() {
    namespace fs = std::filesystem;
    // mkdtemp writes the unique name over the X characters, so it needs a buffer it may change.
    std::string tmpl = (fs::temp_directory_path() / "kestrova-test-XXXXXX").string();
    if (::mkdtemp(tmpl.data())) path_ = tmpl;
    home_ = fs::current_path();
    fs::current_path(path_);
  }
  ~TempFolder() {
    namespace fs = std::filesystem;
    // Step out first, so the process is not left in a removed folder.
    fs::current_path(home_);
    std::error_code ec;
    // Gives the owner back the rights a test may have taken away, which would otherwise stop the
    // removal.
    for (auto& e : fs::recursive_directory_iterator(path_, ec)) {
      fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
    }
    fs::remove_all(path_, ec);
  }
  // A copy would remove the same folder a second time.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_, home_;
};

}  // namespace kestrova
