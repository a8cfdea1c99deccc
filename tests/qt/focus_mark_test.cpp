// Catches a control that has the focus without showing the focus mark, or
// keeps the mark once the focus moved on.
//
// The keyboard focus is always to be seen: the control that has it shows the
// focus mark, from the opening focus on and after every key or click that
// moves it, and loses it when the focus moves on. Each case pictures the
// control with and without the focus and compares their pixels; a picture of
// the window with the mark is saved.
#include <QListWidget>
#include <QTabBar>
#include <QTest>

#include "multiaxis/fourth_axis.h"
#include "multiaxis/lathe_drilling.h"
#include "qt/desktop.h"
#include "qt/tab_rows.h"
#include "reference/reference_charts.h"
#include "runner/fresh_folder.h"
#include "shell/main_window.h"
#include "shell/notice_window.h"
#include "speedfeed/default_library.h"
#include "speedfeed/milling_drilling.h"
#include "speedfeed/reverse_lookup.h"

namespace kestrova::qt {
namespace {

// How the focus reaches the control.
enum class Reach {
  Opening,  // the window opens with the focus on it
  Tab,      // Tab from the control before it
  Click     // a click on it that changes nothing else (a list's chosen item, an option that is on, the chosen tab)
};

struct MarkCase {
  const char* what;
  std::function<Form&(App&)> open;  // shows the window, modeless
  const char* control;
  Reach reach;
  bool library = true;  // the delivered material library in the folder
  friend std::ostream& operator<<(std::ostream& o, const MarkCase& c) { return o << c.what; }
};

// clang-format off
const std::vector<MarkCase> kMarkCases = {
    {"a button after Tab",                    opener<Form22>(), "Command3",  Reach::Tab},
    {"an option button after Tab",            opener<Form22>(), "Option1",   Reach::Tab},
    {"an option button after a click",        opener<Form22>(), "Option1",   Reach::Click},
    {"a check box after Tab",                 opener<Fourth>(), "Check1",    Reach::Tab},
    {"a list at the opening",                 opener<Calc1>(),  "lstTop",    Reach::Opening},
    {"a list after a click on its item",      opener<Calc1>(),  "lstTop",    Reach::Click},
    {"an empty list at the opening",          opener<Calc1>(),  "lstTop",    Reach::Opening, false},
    {"a scroll bar after Tab",                opener<Calc1>(),  "HScroll1",  Reach::Tab},
    {"a tab strip at the opening",            opener<Form22>(), "TabStrip1", Reach::Opening},
    {"a tab strip after Tab",                 opener<Form12>(), "TabStrip1", Reach::Tab},
    {"a tab strip in rows after Tab",         opener<Form23>(), "TabStrip1", Reach::Tab},
    {"a tab strip after a click on its tab",  opener<Form23>(), "TabStrip1", Reach::Click},
    {"a tabbed dialog after Tab",             opener<Form7>(),  "SSTab1",    Reach::Tab},
};
// clang-format on

class FocusMark : public Desktop, public ::testing::WithParamInterface<MarkCase> {
 protected:
  // The control's widget as it is drawn in its window just now: the part
  // that takes the focus (a tab strip's tabs, not the pages below them).
  QImage picture(FormWindow* w, QWidget* widget) {
    host.refresh();
    QApplication::processEvents();
    // Only the active window shows its focus: a window manager that gave
    // another window the focus meanwhile gives it back.
    for (int i = 0; i < 3 && QApplication::activeWindow() != w; ++i) {
      w->activateWindow();
      (void)QTest::qWaitForWindowActive(w);
    }
    while (widget->focusProxy()) widget = widget->focusProxy();
    return w->grab(QRect(widget->mapTo(w, QPoint(0, 0)), widget->size())).toImage();
  }

  // The user presses Tab (shift+Tab) where the focus is.
  void tab(FormWindow* w, bool back = false) {
    QWidget* at = w->focusWidget() ? w->focusWidget() : w;
    QTest::keyClick(at, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
  }

  // A click that gives the control the focus and changes nothing else.
  void click(const Control& c, QWidget* widget) {
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
      QListWidgetItem* item = list->currentItem();
      ASSERT_NE(item, nullptr);
      QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(item).center());
    } else if (c.kind() == Kind::TabStrip) {
      const int chosen = static_cast<const TabStrip&>(c).selectedItem() - 1;
      if (auto* rows = dynamic_cast<TabRows*>(widget->findChild<QWidget*>("tabRows")); rows && rows->isVisible()) {
        QTest::mouseClick(rows, Qt::LeftButton, Qt::NoModifier, rows->tabRect(chosen).center());
      } else {
        auto* bar = widget->findChild<QTabBar*>();
        ASSERT_NE(bar, nullptr) << c.fullName() << " has no tab bar";
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(chosen).center());
      }
    } else {
      QTest::mouseClick(widget, Qt::LeftButton);
    }
  }
};

// How many pixels two pictures of one size differ in.
int differingPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return a.width() * a.height();
  int n = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  }
  return n;
}

TEST_P(FocusMark, TheFocusedControlShowsItAndLosesItWhenTheFocusMovesOn) {
  const MarkCase& m = GetParam();
  scenario::FreshFolder folder;
  if (m.library) folder.put("material.ini", defaultLibraryFile());
  startProgram(app);
  Form& f = m.open(app);
  FormWindow* w = host.windowOf(f);
  ASSERT_NE(w, nullptr);
  Control* c = f.findControl(m.control);
  ASSERT_NE(c, nullptr);
  QWidget* widget = w->widgetOf(*c);
  ASSERT_NE(widget, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));

  QImage marked, plain;
  // The picture with the mark, as the desktop has the focus.
  auto mark = [&] {
    marked = picture(w, widget);
    EXPECT_TRUE(QApplication::focusWidget() == widget || widget->isAncestorOf(QApplication::focusWidget()));
    screenshot(f, "focus-" + QString::fromStdString(f.name()) + "-" + QString(m.what).replace(' ', '-'));
  };
  switch (m.reach) {
    case Reach::Opening:
      ASSERT_EQ(f.focused(), c);
      mark();
      tab(w);
      ASSERT_NE(f.focused(), c);
      plain = picture(w, widget);
      break;
    case Reach::Tab:
      // Tab from the control before it in the tab order.
      for (int i = 0; i < 40 && f.focused() != c; ++i) tab(w);
      ASSERT_EQ(f.focused(), c);
      tab(w, true);
      ASSERT_NE(f.focused(), c);
      plain = picture(w, widget);
      tab(w);
      ASSERT_EQ(f.focused(), c);
      mark();
      break;
    case Reach::Click:
      if (f.focused() == c) tab(w);
      ASSERT_NE(f.focused(), c);
      plain = picture(w, widget);
      click(*c, widget);
      ASSERT_EQ(f.focused(), c);
      mark();
      break;
  }
  // The mark is a line of dots around a caption, an item or a thumb: more
  // than a few pixels.
  EXPECT_GE(differingPixels(marked, plain), 20) << m.what << ": the focus shows no mark";

  // The focus moves on: the mark goes with it.
  tab(w);
  ASSERT_NE(f.focused(), c);
  EXPECT_EQ(differingPixels(picture(w, widget), plain), 0) << m.what << ": the mark stays behind";
}

INSTANTIATE_TEST_SUITE_P(Controls, FocusMark, ::testing::ValuesIn(kMarkCases));

}  // namespace
}  // namespace kestrova::qt
