// Catches a window model that loses the focus a mouse press gives, in a window
// that is not the active one too.
//
// A mouse press gives the focus where the desktop gives it, and the window
// model follows, also in a window that is not the active one (whose widgets
// hear of their focus only once it is): a press on a part of a control (a
// list's scroll bar), on a label that stands on a tab page, a double-click
// given to a field.
#include <QAbstractScrollArea>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

#include "qt/desktop.h"
#include "runner/fresh_folder.h"
#include "shell/main_window.h"
#include "shell/notice_window.h"
#include "speedfeed/default_library.h"
#include "speedfeed/material_database.h"
#include "trig/oblique_triangle.h"

namespace kestrova::qt {
namespace {

enum class Press {
  Click,        // press and release through the window, as the window system gives them
  DoubleClick,  // two clicks through the window
  DoubleEvent   // a double-click event given to the widget itself
};

struct ClickCase {
  const char* what;
  std::function<Form&(App&)> open;
  const char* before;                      // the control that has the focus first
  const char* target;                      // the control whose widget is pressed
  std::function<QWidget*(QWidget*)> part;  // the part of its widget pressed
  Press press;
  const char* focused;  // the control that has the focus after it
  friend std::ostream& operator<<(std::ostream& o, const ClickCase& c) { return o << c.what; }
};

QWidget* whole(QWidget* w) { return w; }
QWidget* items(QWidget* w) { return static_cast<QAbstractScrollArea*>(w)->viewport(); }
QWidget* scrollBar(QWidget* w) { return static_cast<QAbstractScrollArea*>(w)->verticalScrollBar(); }

// clang-format off
const std::vector<ClickCase> kClickCases = {
    {"a click on a list's chosen item",      opener<Material>(), "Text2", "lstTop", items,     Press::Click,       "lstTop"},
    {"a click on a list's scroll bar",       opener<Material>(), "Text2", "lstTop", scrollBar, Press::Click,       "lstTop"},
    {"a double-click on a field",            opener<Form9>(),    "Text1", "Text5",  whole,     Press::DoubleClick, "Text5"},
    {"a double-click event on a field",      opener<Form9>(),    "Text1", "Text5",  whole,     Press::DoubleEvent, "Text5"},
    {"a double-click event on a scroll bar", opener<Material>(), "Text2", "lstTop", scrollBar, Press::DoubleEvent, "lstTop"},
    {"a click on a label",                   opener<Form9>(),    "Text1", "Label1", whole,     Press::Click,       "Text1"},
    {"a click on a label of a tab page",     opener<Form7>(),    "Command1", "Label1", whole,  Press::Click,       "SSTab1"},
};
// clang-format on

class ClickFocus : public Desktop, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickFocus, TheModelFollowsTheFocusThePressGives) {
  const ClickCase& c = GetParam();
  scenario::FreshFolder folder;
  folder.put("material.ini", defaultLibraryFile());
  startProgram(app);
  Form& f = c.open(app);
  Control* before = f.findControl(c.before);
  Control* target = f.findControl(c.target);
  ASSERT_NE(before, nullptr) << c.before;
  ASSERT_NE(target, nullptr) << c.target;
  f.userFocus(*before);
  // Another window comes to the front: this one is not the active one.
  FormWindow* front = host.windowOf(app.load<Form1>());
  ASSERT_NE(front, nullptr) << "the main window is not on the desktop";
  front->activateWindow();
  // A window manager may keep the focus where it is.
  if (!QTest::qWaitForWindowActive(front)) GTEST_SKIP() << "the main window could not be made the active one";
  FormWindow* w = host.windowOf(f);
  ASSERT_NE(w, nullptr);
  ASSERT_NE(QGuiApplication::focusWindow(), w->windowHandle());

  QWidget* part = c.part(w->widgetOf(*target));
  ASSERT_NE(part, nullptr) << c.target << " has no widget to press";
  const QPoint at = part->rect().center();
  switch (c.press) {
    case Press::Click: QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, part->mapTo(w, at)); break;
    case Press::DoubleClick: QTest::mouseDClick(w->windowHandle(), Qt::LeftButton, {}, part->mapTo(w, at)); break;
    case Press::DoubleEvent: QTest::mouseDClick(part, Qt::LeftButton, {}, at); break;
  }
  QApplication::processEvents();
  const Control* model = f.focused();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->fullName(), c.focused);
  // The widget that takes the focus when the window is active again.
  QWidget* desktop = w->focusWidget();
  QWidget* expected = w->widgetOf(*model);
  while (expected->focusProxy()) expected = expected->focusProxy();
  EXPECT_EQ(desktop, expected) << "the desktop has the focus on "
                               << (desktop ? desktop->objectName().toStdString() : "none");
}

INSTANTIATE_TEST_SUITE_P(Presses, ClickFocus, ::testing::ValuesIn(kClickCases));

}  // namespace
}  // namespace kestrova::qt
