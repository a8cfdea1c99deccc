// The fixture of the desktop tests: the program on the offscreen platform,
// with helpers to look at a window's widgets and save a picture of it.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <functional>
#include <stdexcept>

#include "core/app.h"
#include "qt/qt_host.h"

namespace kestrova::qt {

// The one QApplication of the test program, set up as the program sets it up.
QApplication& application();

class Desktop : public ::testing::Test {
 protected:
  void SetUp() override { application(); }
  // A programming error in any handler the test ran fails the test.
  void TearDown() override { EXPECT_EQ(app.programError(), ""); }

  // Saves a picture of the shown window as NAME.png in $KESTROVA_SCREENSHOTS,
  // or in screenshots/ below the folder the tests started in.
  void screenshot(const Form& form, const QString& name);

  // The widget that shows a control, as the given Qt class.
  template <class T>
  T* widget(const Form& form, const Control& c) {
    FormWindow* w = host.windowOf(form);
    return w ? dynamic_cast<T*>(w->widgetOf(c)) : nullptr;
  }

  // The same widget, which must be there: a missing one ends the test with
  // a failure that names it, not the test program with a crash.
  template <class T>
  T& required(const Form& form, const Control& c) {
    T* w = widget<T>(form, c);
    if (!w) throw std::runtime_error(form.name() + "." + c.fullName() + " has no widget of the kind the test needs");
    return *w;
  }

  // Every label's text fits inside its label, and every control inside its
  // window or container: nothing is clipped.
  void expectNothingClipped(const Form& form);

  QtHost host;
  App app{host};
};

// For a table of cases: shows the window F modeless, as a user action, and
// gives it.
template <class F>
std::function<Form&(App&)> opener() {
  return [](App& app) -> Form& {
    F& f = app.load<F>();
    app.userAction([&] { app.show(f, ShowMode::Modeless); });
    return f;
  };
}

}  // namespace kestrova::qt
