// Kestrova '99: the program on the Linux desktop.
#include <QApplication>

#include "core/app.h"
#include "qt/look.h"
#include "qt/qt_host.h"
#include "shell/main_window.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // Ties the windows to the installed desktop entry and its icon.
  QGuiApplication::setDesktopFileName("example.harnwick.Kestrova99");
  kestrova::qt::applyClassicLook();
  QApplication::setQuitOnLastWindowClosed(false);
  kestrova::qt::QtHost host;
  kestrova::App app(host);
  kestrova::startProgram(app);
  if (!app.running()) return 0;
  return QApplication::exec();
}
