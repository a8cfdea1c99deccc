// Shows, when run by hand, a renderer that makes the user wait: a large listing
// copied again at every key typed, or slow to come up in the text viewer.
//
// Renderer time with large listings shown, offscreen:
//
//   - a bolt circle of 100000 holes is listed, then one key is typed into
//     another field of the same window, many times: what a user waits for
//     after each key;
//   - the angle head window's 100000-peck listing is made and shown in the
//     text viewer: from the press of "Linearize Cycle" to the viewer's first
//     paint.
//
// Runs in a folder of its own under the system's temporary folder, so the
// listing files it writes stay out of the way.
#include <unistd.h>

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "common/text_viewer.h"
#include "core/app.h"
#include "multiaxis/angle_head_window.h"
#include "qt/look.h"
#include "qt/qt_host.h"
#include "shell/main_window.h"
#include "trig/bolt_circle.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

void typeText(kestrova::TextBox& field, const char* text) {
  for (const char* c = text; *c; ++c) field.userType(static_cast<unsigned char>(*c), c == text);
}

// One key typed into the starting angle of a bolt circle window that lists
// 100000 holes; the milliseconds of each of `runs` keys.
std::vector<double> editBesideListing(kestrova::qt::QtHost& host, kestrova::App& app, int runs) {
  app.userAction([&] { app.show<kestrova::Form18>(); });
  auto& bolt = app.load<kestrova::Form18>();
  typeText(bolt.Text1, "10");
  typeText(bolt.Text2, "100000");
  bolt.Command1.userClick();
  QApplication::processEvents();
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    const auto t0 = Clock::now();
    bolt.Text3.userType(i % 2 ? '0' : '5', true);
    times.push_back(msSince(t0));
  }
  (void)host;
  bolt.userClose();
  QApplication::processEvents();
  return times;
}

// The milliseconds from "Linearize Cycle" to the first paint of the viewer
// showing a 100000-peck G83 listing.
double showPeckListing(kestrova::qt::QtHost& host, kestrova::App& app) {
  app.userAction([&] { app.show<kestrova::Form30>(); });
  auto& head = app.load<kestrova::Form30>();
  // Tool tip at the origin, tool vector 0, 0, 1.
  for (auto* field : {&head.Text1, &head.Text2, &head.Text3, &head.Text4, &head.Text5}) field->userEdit("0");
  head.Text6.userEdit("1");
  head.Option7.userClick();
  // Fix((7999.92 + 0.1) / (0.1 - 0.02)) = 100000 pecks.
  head.Text19.userEdit("7999.92");
  head.Text20.userEdit("0.1");
  head.Text21.userEdit("0.1");
  double shown = -1;
  const auto t0 = Clock::now();
  QTimer::singleShot(0, [&] {
    kestrova::Form* viewer = app.find("Form13");
    if (!viewer) return;
    if (auto* w = host.windowOf(*viewer)) w->repaint();
    shown = msSince(t0);
    viewer->userClose();
  });
  head.Command3.userClick();
  head.userClose();
  QApplication::processEvents();
  return shown;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  const auto dir = std::filesystem::temp_directory_path() / ("kestrova-render-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::filesystem::current_path(dir);

  QApplication application(argc, argv);
  kestrova::qt::applyClassicLook();
  QApplication::setQuitOnLastWindowClosed(false);
  int status = 0;
  {
    kestrova::qt::QtHost host;
    kestrova::App app(host);
    kestrova::startProgram(app);
    constexpr int kRuns = 21;
    const double edit = median(editBesideListing(host, app, kRuns));
    std::printf("edit with a 100000-hole listing shown: %.2f ms (median of %d)\n", edit, kRuns);
    std::fflush(stdout);
    std::vector<double> shows;
    for (int i = 0; i < 3; ++i) shows.push_back(showPeckListing(host, app));
    if (std::find(shows.begin(), shows.end(), -1.0) != shows.end()) {
      std::printf("the viewer did not show the listing\n");
      status = 1;
    } else {
      std::printf("100000-peck listing shown: %.0f ms (median of %zu)\n", median(shows), shows.size());
    }
  }
  std::filesystem::current_path(dir.parent_path());
  std::filesystem::remove_all(dir);
  return status;
}
