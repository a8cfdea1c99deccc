#include "qt/program.h"

#include <QApplication>

#include "core/app.h"
#include "qt/look.h"
#include "qt/qt_host.h"
#include "shell/main_window.h"

namespace kestrova::qt {

int runProgram(int argc, char** argv, const std::function<void(QtHost&, App&)>& started) {
  QApplication application(argc, argv);
  // Ties the windows to the installed desktop entry and its icon.
  QGuiApplication::setDesktopFileName("example.harnwick.Kestrova99");
  applyClassicLook();
  QApplication::setQuitOnLastWindowClosed(false);
  QtHost host;
  App app(host);
  startProgram(app);
  if (!app.running()) return 0;
  if (started) started(host, app);
  return QApplication::exec();
}

}  // namespace kestrova::qt
