// Two programs on one material library at the same time, each a process of
// its own driving the material database window headless, as two users at two
// desktops would: one adds materials while the other updates one, or removes
// others. Afterwards every added material is there, every material nobody
// removed is there, and no press waited longer than a program waits for the
// library before it gives up.
//
//   kestrova-two-programs              runs every pairing and checks it
//   kestrova-two-programs add N        (a program) N Adds, "Added 1" .. "Added N"
//   kestrova-two-programs update N     (a program) N Updates of "Brass"
//   kestrova-two-programs remove N     (a program) N Removes, "Old 1" .. "Old N"
//
// A program waits until its standard input ends before its first press, so
// that both start together; it prints the boxes it was shown and its longest
// press.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/app.h"
#include "runner/fresh_folder.h"
#include "runner/headless_host.h"
#include "shell/main_window.h"
#include "speedfeed/library.h"
#include "speedfeed/material_database.h"

extern char** environ;

namespace kestrova {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kPresses = 200;

// The longest a press may take: the program's own wait for the library, with
// room for the press's own work on a busy machine.
constexpr double kLongestPressMs = 5000 + 2000;

// ---- One program.

int runProgram(const std::string& what, int n) {
  scenario::HeadlessHost host;
  App app(host);
  startProgram(app);
  app.userAction([&] { app.show<Material>(); });
  auto& m = app.load<Material>();
  // Both programs start their presses together.
  std::cout << "ready" << std::endl;
  for (char c; std::cin.get(c);) {
  }
  const auto begun = Clock::now();
  double longest = 0;
  for (int i = 1; i <= n; ++i) {
    if (what == "add") {
      m.Text6.userEdit("Added " + std::to_string(i));
    } else if (what == "update") {
      m.Text6.userEdit("Brass");
      m.Text1.userEdit(std::to_string(100 + i % 900));
    } else {
      m.Text6.userEdit("Old " + std::to_string(i));
    }
    CommandButton& press = what == "add" ? m.Command2 : what == "update" ? m.Command1 : m.Command3;
    const auto t0 = Clock::now();
    press.userClick();
    longest = std::max(longest, std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
  }
  for (const scenario::ShownBox& b : host.boxes) std::cout << "box: " << b.text << "\n";
  std::cout << "longest press: " << longest << " ms\n";
  std::cout << "all presses: " << std::chrono::duration<double, std::milli>(Clock::now() - begun).count() << " ms\n";
  return app.programError().empty() ? 0 : 1;
}

// ---- The test.

struct Program {
  pid_t pid = -1;
  int input = -1;   // its standard input, closed to start it
  int output = -1;  // what it prints
};

Program start(const std::string& self, const fs::path& folder, const std::string& what) {
  int in[2], out[2];
  if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) std::exit(2);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  const std::string count = std::to_string(kPresses);
  std::vector<char*> argv{const_cast<char*>(self.c_str()), const_cast<char*>(what.c_str()),
                          const_cast<char*>(count.c_str()), nullptr};
  Program p;
  if (posix_spawn(&p.pid, self.c_str(), &actions, nullptr, argv.data(), environ) != 0) std::exit(2);
  posix_spawn_file_actions_destroy(&actions);
  ::close(in[0]);
  ::close(out[1]);
  p.input = in[1];
  p.output = out[0];
  return p;
}

// The next line a program prints; empty at its end.
std::string nextLine(const Program& p) {
  std::string line;
  char c;
  while (::read(p.output, &c, 1) == 1 && c != '\n') line += c;
  return line;
}

struct Outcome {
  bool exitedWell = false;
  std::vector<std::string> boxes;
  double longest = -1;
  double all = -1;
};

Outcome finish(Program& p) {
  Outcome o;
  for (std::string line; !(line = nextLine(p)).empty();) {
    if (line.rfind("box: ", 0) == 0) o.boxes.push_back(line.substr(5));
    if (line.rfind("longest press: ", 0) == 0) o.longest = std::stod(line.substr(15));
    if (line.rfind("all presses: ", 0) == 0) o.all = std::stod(line.substr(13));
  }
  ::close(p.output);
  int status = 0;
  ::waitpid(p.pid, &status, 0);
  o.exitedWell = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return o;
}

std::string record(const std::string& name, int speed) {
  return "\"" + name + "\"," + std::to_string(speed) + ",600,75,150,.0038\r\n";
}

// Every name of the library, as often as it stands there.
std::map<Text, int> names(const fs::path& library) {
  std::map<Text, int> out;
  const fs::path home = fs::current_path();
  fs::current_path(library.parent_path());
  const std::string file = library.filename().string();
  TextReader in(readAll(file));
  fs::current_path(home);
  while (!in.eof()) {
    MaterialRecord r;
    try {
      r.MaterialName = shown(in.readField());
      for (int i = 0; i < 5; ++i) in.readField();
    } catch (const StepFailure&) {
      ++out["(a record cut short)"];
      break;
    }
    ++out[r.MaterialName];
  }
  return out;
}

struct Pairing {
  const char* what;
  const char* other;  // the program beside the one that adds
  bool throughLinks;  // each program in a folder of its own, the library a link to a shared file
};

// Runs one pairing; true when everything is as it should be.
bool run(const std::string& self, const Pairing& pairing) {
  scenario::FreshFolder folder;
  fs::create_directories("shop");
  std::string text = record("Brass", 300) + record("Bronze", 200);
  if (std::string(pairing.other) == "remove") {
    for (int i = 1; i <= kPresses; ++i) text += record("Old " + std::to_string(i), 100);
  }
  text += record("Copper", 250);
  const fs::path library = pairing.throughLinks ? folder.folder() / "shop" / "lib.ini" : folder.folder() / kLibraryFile;
  scenario::FreshFolder::put(library.string(), text);
  fs::path first = folder.folder(), second = folder.folder();
  if (pairing.throughLinks) {
    first /= "one";
    second /= "two";
    for (const fs::path& f : {first, second}) {
      fs::create_directories(f);
      fs::create_symlink("../shop/lib.ini", f / kLibraryFile);
    }
  }
  Program adder = start(self, first, "add");
  Program other = start(self, second, pairing.other);
  // Both have opened their windows before either presses a button.
  const bool ready = nextLine(adder) == "ready" && nextLine(other) == "ready";
  ::close(adder.input);
  ::close(other.input);
  const Outcome added = finish(adder);
  const Outcome changed = finish(other);

  const std::map<Text, int> got = names(library);
  int lost = 0, extra = 0;
  for (int i = 1; i <= kPresses; ++i) {
    auto it = got.find("Added " + std::to_string(i));
    if (it == got.end()) ++lost;
    if (it != got.end() && it->second != 1) ++extra;
  }
  std::vector<std::string> missing;
  for (const char* kept : {"Brass", "Bronze", "Copper"}) {
    if (!got.count(kept)) missing.push_back(kept);
  }
  int leftOver = 0;
  for (int i = 1; i <= kPresses; ++i) leftOver += got.count("Old " + std::to_string(i)) ? 1 : 0;
  bool ok = ready && added.exitedWell && changed.exitedWell && added.boxes.empty() && changed.boxes.empty() &&
            lost == 0 && extra == 0 && missing.empty() && leftOver == 0 && !got.count("(a record cut short)") &&
            fs::exists(library) && !fs::is_symlink(library);
  if (pairing.throughLinks) ok = ok && fs::is_symlink(first / kLibraryFile) && fs::is_symlink(second / kLibraryFile);
  const double longest = std::max(added.longest, changed.longest);
  ok = ok && added.longest >= 0 && changed.longest >= 0 && longest <= kLongestPressMs;

  std::cout << pairing.what << ": " << lost << " of " << kPresses << " added materials lost, " << extra
            << " added twice, " << leftOver << " left that were removed";
  for (const std::string& name : missing) std::cout << ", " << name << " lost";
  std::cout << "; longest press " << static_cast<long>(longest) << " ms; all presses " << static_cast<long>(added.all)
            << " ms and " << static_cast<long>(changed.all) << " ms";
  for (const std::string& b : added.boxes) std::cout << "; adding: " << b;
  for (const std::string& b : changed.boxes) std::cout << "; beside it: " << b;
  if (!added.exitedWell || !changed.exitedWell) std::cout << "; a program failed";
  std::cout << (ok ? "" : "  FAILED") << std::endl;
  return ok;
}

}  // namespace
}  // namespace kestrova

int main(int argc, char** argv) {
  if (argc == 3) return kestrova::runProgram(argv[1], std::atoi(argv[2]));
  const std::string self = kestrova::fs::canonical("/proc/self/exe").string();
  bool ok = true;
  for (const kestrova::Pairing& p : {
           kestrova::Pairing{"200 Adds beside 200 Updates, one folder", "update", false},
           kestrova::Pairing{"200 Adds beside 200 Updates, through links", "update", true},
           kestrova::Pairing{"200 Adds beside 200 Removes, one folder", "remove", false},
           kestrova::Pairing{"200 Adds beside 200 Removes, through links", "remove", true},
       }) {
    ok = kestrova::run(self, p) && ok;
  }
  return ok ? 0 : 1;
}
