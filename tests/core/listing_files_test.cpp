// Catches a listing left half written on a full disk, a listing not written
// that nobody is told of, and a temporary file left behind.
//
// The listings (bolt.txt, lathe.txt, Temp.nc) on a disk that fills up at
// every byte: after each press the listing is empty (it is emptied at the
// start of the press), the old file, or the complete new listing, never part
// of one; a message names it whenever it is not the new listing, and no
// temporary file is left beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/app.h"
#include "core/files.h"
#include "multiaxis/angle_head_window.h"
#include "multiaxis/lathe_drilling.h"
#include "runner/fresh_folder.h"
#include "runner/headless_host.h"
#include "trig/bolt_circle.h"

namespace kestrova {
namespace {

namespace fs = std::filesystem;

struct ListingCase {
  const char* what;
  const char* file;
  // Opens the window and fills in its fields; returns the press.
  std::function<void()> (*open)(App& app);
};
void PrintTo(const ListingCase& c, std::ostream* os) { *os << c.what; }

std::function<void()> boltCircle(App& app) {
  app.userAction([&] { app.show<Form18>(); });
  auto& f = app.load<Form18>();
  f.Text1.userEdit("3");
  f.Text2.userEdit("3");
  return [&f] { f.Command1.userClick(); };
}

std::function<void()> latheDeepHole(App& app) {
  app.userAction([&] { app.show<Form22>(); });
  auto& f = app.load<Form22>();
  return [&f] { f.Command1.userClick(); };
}

enum class Cycle { Drill, ChipBreak, DeepHole, Tap };

// The angle head window with the tool vector 0.6, 0, 0.8; the cycle and
// output options clicked, the peck depth that gives two pecks.
template <Cycle cycle, bool aptCl>
std::function<void()> angleHead(App& app) {
  app.userAction([&] { app.show<Form30>(); });
  auto& f = app.load<Form30>();
  for (auto* field : {&f.Text1, &f.Text2, &f.Text3, &f.Text5}) field->userEdit("0");
  f.Text4.userEdit("0.6");
  f.Text6.userEdit("0.8");
  f.Text9.userEdit("3.5");
  f.Text16.userEdit("6.5");
  OptionButton* const cycles[] = {&f.Option5, &f.Option6, &f.Option7, &f.Option8};
  cycles[static_cast<int>(cycle)]->userClick();
  (aptCl ? f.Option11 : f.Option10).userClick();
  f.Text19.userEdit("0.1");
  f.Text20.userEdit("0.1");
  return [&f] { f.Command3.userClick(); };
}

class FullDiskListing : public ::testing::TestWithParam<ListingCase>, protected scenario::FreshFolder {
 protected:
  FullDiskListing() {
    host.modalLoop = [](Form& form) { form.userClose(); };
  }
  ~FullDiskListing() override { limitDisk(std::nullopt); }

  // Every name in the folder but the listing's.
  static std::vector<std::string> others(const std::string& listing) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(".")) {
      if (e.path().filename() != listing) out.push_back(e.path().filename().string());
    }
    return out;
  }

  scenario::HeadlessHost host;
  App app{host};
};

TEST_P(FullDiskListing, LeavesItEmptyOrComplete) {
  const ListingCase& c = GetParam();
  const std::string old = "old\r\n";
  const std::function<void()> press = c.open(app);
  put(c.file, old);
  press();
  ASSERT_TRUE(host.boxes.empty());
  const std::string complete = get(c.file);
  ASSERT_NE(complete, old);
  ASSERT_FALSE(complete.empty());
  for (std::uintmax_t room = 0; room <= complete.size() + 1; ++room) {
    put(c.file, old);
    host.boxes.clear();
    limitDisk(room);
    press();
    limitDisk(std::nullopt);
    const std::string now = get(c.file);
    EXPECT_TRUE(now.empty() || now == complete) << room << " bytes of room: " << now;
    if (now == complete) {
      EXPECT_TRUE(host.boxes.empty()) << room << " bytes of room";
    } else {
      ASSERT_EQ(host.boxes.size(), 1u) << room << " bytes of room";
      EXPECT_EQ(host.boxes[0].text, "Cannot write the file " + std::string(c.file));
    }
    EXPECT_EQ(others(c.file), std::vector<std::string>{}) << room << " bytes of room";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FullDiskListing,
    ::testing::Values(ListingCase{"bolt circle", "bolt.txt", boltCircle},
                      ListingCase{"lathe deep hole", "lathe.txt", latheDeepHole},
                      ListingCase{"standard drill, G-code", "Temp.nc", angleHead<Cycle::Drill, false>},
                      ListingCase{"tapping, APT-CL", "Temp.nc", angleHead<Cycle::Tap, true>},
                      ListingCase{"chip break, G-code", "Temp.nc", angleHead<Cycle::ChipBreak, false>},
                      ListingCase{"deep hole, APT-CL", "Temp.nc", angleHead<Cycle::DeepHole, true>}));

}  // namespace
}  // namespace kestrova
