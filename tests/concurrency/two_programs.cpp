// Catches two programs on one library losing or doubling a material, bringing
// back a removed one, breaking a record or a link, or making a press wait too long.
//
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
#include <charconv>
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
#include <string_view>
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

// A time a program printed, read without the locale; -1 when it is none.
double milliseconds(const std::string& text) {
  double ms = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ms);
  return error == std::errc() && std::string_view(end, text.data() + text.size()) == " ms" ? ms : -1;
}

Outcome finish(Program& p) {
  Outcome o;
  for (std::string line; !(line = nextLine(p)).empty();) {
    if (line.rfind("box: ", 0) == 0) o.boxes.push_back(line.substr(5));
    if (line.rfind("longest press: ", 0) == 0) o.longest = milliseconds(line.substr(15));
    if (line.rfind("all presses: ", 0) == 0) o.all = milliseconds(line.substr(13));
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

// Where the two programs run, and the library they share.
struct Setting {
  fs::path library, first, second;
};

// The library both start from: three materials nobody removes, and the
// materials that a program beside the adder removes.
std::string startingLibrary(const Pairing& pairing) {
  std::string text = record("Brass", 300) + record("Bronze", 200);
  if (std::string(pairing.other) == "remove") {
    for (int i = 1; i <= kPresses; ++i) text += record("Old " + std::to_string(i), 100);
  }
  return text + record("Copper", 250);
}

// Both programs in the fresh folder, or each in a folder of its own whose
// library is a link to one file in "shop".
Setting layOut(const scenario::FreshFolder& folder, const Pairing& pairing) {
  fs::create_directories("shop");
  Setting s{folder.folder() / kLibraryFile, folder.folder(), folder.folder()};
  if (pairing.throughLinks) {
    s.library = folder.folder() / "shop" / "lib.ini";
    s.first /= "one";
    s.second /= "two";
    for (const fs::path& f : {s.first, s.second}) {
      fs::create_directories(f);
      fs::create_symlink("../shop/lib.ini", f / kLibraryFile);
    }
  }
  scenario::FreshFolder::put(s.library.string(), startingLibrary(pairing));
  return s;
}

// What the two programs did, started together.
struct Race {
  bool ready = false;  // both had opened their windows before either pressed
  Outcome added, changed;

  bool wentWell() const {
    return ready && added.exitedWell && changed.exitedWell && added.boxes.empty() && changed.boxes.empty();
  }
  double longest() const { return std::max(added.longest, changed.longest); }
  bool inTime() const { return added.longest >= 0 && changed.longest >= 0 && longest() <= kLongestPressMs; }
};

Race race(const std::string& self, const Setting& s, const Pairing& pairing) {
  Program adder = start(self, s.first, "add");
  Program other = start(self, s.second, pairing.other);
  Race r;
  r.ready = nextLine(adder) == "ready" && nextLine(other) == "ready";
  ::close(adder.input);
  ::close(other.input);
  r.added = finish(adder);
  r.changed = finish(other);
  return r;
}

// What the library holds afterwards, against what it should.
struct Tally {
  int lost = 0;                      // added materials not there
  int extra = 0;                     // added materials there more than once
  int leftOver = 0;                  // removed materials still there
  std::vector<std::string> missing;  // materials nobody removed that are gone
  bool cutShort = false;             // a record the library ends inside

  bool nothingLost() const { return lost == 0 && extra == 0 && leftOver == 0 && missing.empty() && !cutShort; }
};

int countOf(const std::map<Text, int>& got, const std::string& name) {
  const auto it = got.find(name);
  return it == got.end() ? 0 : it->second;
}

Tally tally(const std::map<Text, int>& got) {
  Tally t;
  for (int i = 1; i <= kPresses; ++i) {
    const int added = countOf(got, "Added " + std::to_string(i));
    t.lost += added == 0 ? 1 : 0;
    t.extra += added > 1 ? 1 : 0;
    t.leftOver += countOf(got, "Old " + std::to_string(i)) > 0 ? 1 : 0;
  }
  for (const char* kept : {"Brass", "Bronze", "Copper"}) {
    if (countOf(got, kept) == 0) t.missing.push_back(kept);
  }
  t.cutShort = countOf(got, "(a record cut short)") > 0;
  return t;
}

// The library is still a file of its own, and through links each program's
// name for it is still a link.
bool libraryInPlace(const Setting& s, const Pairing& pairing) {
  const bool library = fs::exists(s.library) && !fs::is_symlink(s.library);
  if (!pairing.throughLinks) return library;
  return library && fs::is_symlink(s.first / kLibraryFile) && fs::is_symlink(s.second / kLibraryFile);
}

void report(const Pairing& pairing, const Tally& t, const Race& r, bool ok) {
  std::cout << pairing.what << ": " << t.lost << " of " << kPresses << " added materials lost, " << t.extra
            << " added twice, " << t.leftOver << " left that were removed";
  for (const std::string& name : t.missing) std::cout << ", " << name << " lost";
  std::cout << "; longest press " << static_cast<long>(r.longest()) << " ms; all presses "
            << static_cast<long>(r.added.all) << " ms and " << static_cast<long>(r.changed.all) << " ms";
  for (const std::string& b : r.added.boxes) std::cout << "; adding: " << b;
  for (const std::string& b : r.changed.boxes) std::cout << "; beside it: " << b;
  if (!r.added.exitedWell || !r.changed.exitedWell) std::cout << "; a program failed";
  std::cout << (ok ? "" : "  FAILED") << std::endl;
}

// Runs one pairing; true when everything is as it should be.
bool run(const std::string& self, const Pairing& pairing) {
  scenario::FreshFolder folder;
  const Setting setting = layOut(folder, pairing);
  const Race r = race(self, setting, pairing);
  const Tally t = tally(names(setting.library));
  const bool ok = r.wentWell() && t.nothingLost() && libraryInPlace(setting, pairing) && r.inTime();
  report(pairing, t, r, ok);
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
