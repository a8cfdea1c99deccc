// Shows, when run by hand, a start-up that takes longer than a bare Qt window's
// by more than the font configuration every Qt program loads.
//
// Start-up time: from process start to the main window shown, against a bare
// Qt window started the same way. Runs each ten times and prints the medians
// and their ratio.
//
//   kestrova-startup-bench            the benchmark
//   kestrova-startup-bench program    one start of the program (a child)
//   kestrova-startup-bench bare       one start of a bare window (a child)
//   kestrova-startup-bench label      one start of a bare window showing one
//                                     line of text (a child)
//   kestrova-startup-bench plain      one start of a plain window with a menu
//                                     bar and two labels (a child): the
//                                     yardstick for instruction counts
//
// The third start shows what drawing any text costs a Qt program: the font
// configuration it loads on first use is most of the difference.
//
// A child writes the monotonic clock's time at its window's first paint on
// its standard output and quits; the parent takes the clock before it starts
// the child, so the difference covers the whole process start.
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "core/app.h"
#include "qt/program.h"
#include "qt/qt_host.h"

namespace {

double now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Reports the first paint of a window, then ends the event loop.
class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Paint && !done_) {
      done_ = true;
      std::printf("%.9f\n", now());
      std::fflush(stdout);
      QMetaObject::invokeMethod(
          qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, e);
  }

 private:
  bool done_ = false;
};

int program(int argc, char** argv) {
  static FirstPaint watch;
  return kestrova::qt::runProgram(argc, argv, [](kestrova::qt::QtHost& host, kestrova::App& app) {
    for (kestrova::Form* f : app.forms()) {
      if (auto* w = host.windowOf(*f)) {
        w->installEventFilter(&watch);
        w->update();
      }
    }
  });
}

int bare(int argc, char** argv, bool withText) {
  QApplication a(argc, argv);
  FirstPaint watch;
  QWidget w;
  w.resize(659, 302);
  if (withText) (new QLabel("Kestrova '99", &w))->move(10, 10);
  w.installEventFilter(&watch);
  w.show();
  return QApplication::exec();
}

int plain(int argc, char** argv) {
  QApplication a(argc, argv);
  FirstPaint watch;
  QWidget w;
  auto* layout = new QVBoxLayout(&w);
  auto* bar = new QMenuBar(&w);
  bar->addMenu("&File")->addAction("E&xit");
  bar->addMenu("&Help");
  layout->setMenuBar(bar);
  layout->addWidget(new QLabel("Kestrova '99", &w));
  layout->addWidget(new QLabel("Version 4.0.6", &w));
  w.resize(659, 302);
  w.installEventFilter(&watch);
  w.show();
  return QApplication::exec();
}

// Starts this program as a child in `mode`; the seconds to its first paint.
double startOnce(const char* self, const char* mode) {
  int out[2];
  if (pipe(out) != 0) return -1;
  const double t0 = now();
  pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    execl(self, self, mode, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  std::string text;
  char buf[256];
  for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (text.empty()) return -1;
  return std::stod(text) - t0;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "program") return program(argc, argv);
  if (argc > 1 && std::string(argv[1]) == "bare") return bare(argc, argv, false);
  if (argc > 1 && std::string(argv[1]) == "label") return bare(argc, argv, true);
  if (argc > 1 && std::string(argv[1]) == "plain") return plain(argc, argv);
  std::vector<double> app, plain, label, menu;
  for (int i = 0; i < 10; ++i) {
    app.push_back(startOnce(argv[0], "program"));
    plain.push_back(startOnce(argv[0], "bare"));
    label.push_back(startOnce(argv[0], "label"));
    menu.push_back(startOnce(argv[0], "plain"));
  }
  for (const auto* v : {&app, &plain, &label, &menu}) {
    if (std::find(v->begin(), v->end(), -1.0) != v->end()) {
      std::printf("a start did not show its window\n");
      return 1;
    }
  }
  const double a = median(app), b = median(plain), c = median(label), d = median(menu);
  std::printf("main window shown:        %.1f ms (median of 10)\n", a * 1000);
  std::printf("bare Qt window:           %.1f ms (median of 10)\n", b * 1000);
  std::printf("bare window with a label: %.1f ms (median of 10)\n", c * 1000);
  std::printf("plain window with a menu:  %.1f ms (median of 10)\n", d * 1000);
  std::printf("ratio to the bare window: %.2f\n", a / b);
  std::printf("ratio to the label:       %.2f\n", a / c);
  std::printf("ratio to the plain window: %.2f\n", a / d);
  return 0;
}
