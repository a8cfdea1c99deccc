// Catches a label that clips its text, a control that reaches outside its
// window or container, a widget that does not show what the steps left in it.
//
// Every window as the user comes to see it, opened and worked as the user
// would; the picture of each is saved for a reviewer to look at.
#include <optional>
#include <ostream>
#include <tuple>
#include <vector>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include "common/error_box.h"
#include "common/text_viewer.h"
#include "multiaxis/fourth_axis.h"
#include "multiaxis/lathe_drilling.h"
#include "qt/desktop.h"
#include "reference/conversions.h"
#include "runner/fresh_folder.h"
#include "shell/about_box.h"
#include "shell/main_window.h"
#include "shell/notice_window.h"
#include "speedfeed/material_database.h"
#include "speedfeed/milling_drilling.h"
#include "speedfeed/reverse_lookup.h"
#include "speedfeed/tapping.h"
#include "speedfeed/turning.h"
#include "trig/bolt_circle.h"
#include "trig/drill_tip.h"
#include "trig/oblique_triangle.h"
#include "trig/polygon.h"
#include "trig/right_triangle.h"
#include "trig/sine_plate.h"
#include "trig/triangle_boxes.h"

namespace kestrova::qt {
namespace {

// The library the speed and feed windows open on.
constexpr char kLibrary[] =
    "\"Wrought Aluminum Alloys\",425,850,106,212,.006\r\n"
    "\"Brass\",300,600,75,150,.0038\r\n"
    "\"Tool Steels Type H(Molybdenum)\",30,105,23,79,.0014\r\n"
    "\"Graphite-High Abrasivity\",210,412.5,33.75,93.75,.008\r\n";

// What a control's widget shows: its text, a list's chosen item, a scroll
// bar's value.
struct Shows {
  const char* control;
  const char* text;
};

struct WindowCase {
  const char* picture;  // the picture's file name, without ".png"
  const char* window;
  // From the program's start to the moment of the picture; a window shown
  // modal has its picture taken while it waits, and is then closed.
  void (*reach)(App&, QtHost&);
  std::vector<Shows> shows;
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.picture << " (" << c.window << ")"; }

QString shownText(QWidget& w) {
  if (auto* e = qobject_cast<QLineEdit*>(&w)) return e->text();
  if (auto* e = qobject_cast<QPlainTextEdit*>(&w)) return e->toPlainText();
  if (auto* l = qobject_cast<QListWidget*>(&w)) return l->currentItem() ? l->currentItem()->text() : QString();
  if (auto* s = qobject_cast<QScrollBar*>(&w)) return QString::number(s->value());
  if (auto* l = qobject_cast<QLabel*>(&w)) return l->text();
  return "(a widget that shows no text)";
}

void fromMenu(App& app, const char* item) { app.load<Form1>().userMenu(*app.load<Form1>().findMenu(item)); }

template <class F>
F& shown(App& app, QtHost& host) {
  F& f = app.load<F>();
  host.showForm(f, false);
  return f;
}

void millingResults(App& app, QtHost&) {
  fromMenu(app, "Mill");
  app.load<Calc1>().Command1.userClick();
}

void drillingResults(App& app, QtHost& host) {
  millingResults(app, host);
  app.load<Calc1>().Option4.userClick();
}

// "View Data" after a record of Brass was posted.
void postedRecord(App& app, QtHost&) {
  Calc1& c = app.load<Calc1>();
  app.show(c, ShowMode::Modeless);
  c.lstTop.userSelect(1);
  c.Command1.userClick();
  c.Command3.userClick();
  c.Command4.userClick();
  c.Command5.userClick();
}

void polygonAcrossFlats(App& app, QtHost&) {
  fromMenu(app, "Polygon");
  Form19& p = app.load<Form19>();
  p.Text1.userEdit("1");
  p.Command1.userClick();
}

void polygonFromSides(App& app, QtHost& host) {
  polygonAcrossFlats(app, host);
  Form19& p = app.load<Form19>();
  p.Option4.userClick();
  p.Text1.userEdit("6");
  p.Text2.userEdit("0.5");
  p.Command1.userClick();
}

// A calculation on the A axis.
void fourthOnTheAAxis(App& app, QtHost& host) {
  Fourth& f = shown<Fourth>(app, host);
  f.Option1.userClick();
  f.Text1.userEdit("2");
  f.Text2.userEdit("1");
  f.Text3.userEdit("3");
  f.Text7.userEdit("30");
  f.Text8.userEdit("0.5");
  f.Command1.userClick();
}

// "Chip Break" with the design values.
void latheListing(App& app, QtHost& host) {
  Form22& f = shown<Form22>(app, host);
  f.Option2.userClick();
  f.Command1.userClick();
}

// The user's click on the notice window's second tab.
void noticeReadMe(App& app, QtHost& host) {
  Form7& notice = shown<Form7>(app, host);
  FormWindow* w = host.windowOf(notice);
  ASSERT_NE(w, nullptr) << "the notice window is not on the desktop";
  auto* tabs = w->findChild<QTabBar*>();
  ASSERT_NE(tabs, nullptr) << "the notice window has no tab bar";
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
  host.refresh();
}

// clang-format off
const WindowCase kWindows[] = {
    {"Form1", "Form1", [](App&, QtHost&) {}, {}},
    {"Error", "Error", [](App& app, QtHost& host) { shown<Error>(app, host); }, {}},
    {"Form13", "Form13", [](App& app, QtHost& host) {
       Form13& v = app.load<Form13>();
       v.setCaption("Milling/Drilling Speed/Feed Data File");
       v.Text1.setText("\r\nMATERIAL= Brass\r\nRPM= 2291.8\r\n");
       host.showForm(v, false);
     }, {}},
    {"Form6", "Form6", [](App& app, QtHost& host) { shown<Form6>(app, host); }, {}},
    {"Form7-Important", "Form7", [](App& app, QtHost& host) { shown<Form7>(app, host); }, {}},
    {"Form7-ReadMe", "Form7", noticeReadMe, {}},

    {"Calc1", "Calc1", millingResults, {{"lstTop", "Wrought Aluminum Alloys"}, {"HScroll1", "425"}}},
    {"Calc1-drilling", "Calc1", drillingResults, {}},
    {"Material", "Material", [](App& app, QtHost&) {
       fromMenu(app, "MaterialData");
       app.load<Material>().lstTop.userSelect(3);
     }, {}},
    {"Form13-milling-record", "Form13", postedRecord, {}},
    {"Calc2", "Calc2", [](App& app, QtHost&) {
       fromMenu(app, "Tapping");
       app.load<Calc2>().Text2.userEdit("20");
       app.load<Calc2>().Command1.userClick();
     }, {{"Text5", "1619.6"}, {"HScroll1", "106"}}},
    {"Calc3", "Calc3", [](App& app, QtHost&) {
       fromMenu(app, "Turning");
       app.load<Calc3>().Command2.userClick();
     }, {}},
    {"Form12", "Form12", [](App& app, QtHost&) {
       fromMenu(app, "Reverse");
       app.load<Form12>().Command1.userClick();
     }, {}},

    {"Form5", "Form5", [](App& app, QtHost&) { app.userAction([&] { fromMenu(app, "Right"); }); }, {}},
    {"Form9", "Form9", [](App& app, QtHost&) { app.userAction([&] { fromMenu(app, "Oblique"); }); }, {}},
    {"Form11", "Form11", [](App& app, QtHost& host) { shown<Form11>(app, host); }, {}},
    {"Form3", "Form3", [](App& app, QtHost& host) { shown<Form3>(app, host); }, {}},
    {"Form10", "Form10", [](App& app, QtHost& host) { shown<Form10>(app, host); }, {}},

    {"Form18", "Form18", [](App& app, QtHost&) {
       fromMenu(app, "Bolt");
       Form18& b = app.load<Form18>();
       b.Text1.userEdit("3");
       b.Text2.userEdit("6");
       b.Text3.userEdit("30");
       b.Command1.userClick();
     }, {{"Text6", "X1.29904 Y0.75000\nX0.00000 Y1.50000\nX-1.29904 Y0.75000\n"
                   "X-1.29904 Y-0.75000\nX0.00000 Y-1.50000\nX1.29904 Y-0.75000\n"}}},
    {"Form19", "Form19", polygonAcrossFlats, {}},
    {"Form19-sides", "Form19", polygonFromSides, {}},
    {"Form4", "Form4", [](App& app, QtHost&) {
       fromMenu(app, "DrillTip");
       app.load<Form4>().Command1.userClick();
     }, {}},
    {"Form20", "Form20", [](App& app, QtHost&) {
       fromMenu(app, "Sine");
       Form20& s = app.load<Form20>();
       s.Text1.userEdit("5");
       s.Text3.userEdit("30");
       s.Command1.userClick();
     }, {}},

    {"Fourth", "Fourth", [](App& app, QtHost& host) { shown<Fourth>(app, host); }, {}},
    {"Fourth-A-axis", "Fourth", fourthOnTheAAxis, {}},
    {"Form22", "Form22", [](App& app, QtHost& host) { shown<Form22>(app, host); }, {}},
    {"Form22-listing", "Form22", latheListing, {}},

    {"Convert", "Convert", [](App& app, QtHost& host) {
       fromMenu(app, "Inch2");
       host.refresh();
       QApplication::processEvents();
     }, {}},
};
// clang-format on

// Each case in a folder of its own, holding the library, so that the files
// the windows write do not land beside the build; the folder is entered only
// once the desktop is set up, so the pictures still go where the tests
// started.
class WindowPicture : public Desktop, public ::testing::WithParamInterface<WindowCase> {
 protected:
  void SetUp() override {
    Desktop::SetUp();
    folder_.emplace();
    scenario::FreshFolder::put("material.ini", kLibrary);
    startProgram(app);
  }

  // What only the desktop shows of the window: its widgets' texts, nothing
  // clipped, and its picture. It may run in a modal window's wait, so it
  // asserts rather than throws.
  void look(const WindowCase& c, const Form& form) {
    for (const Shows& s : c.shows) {
      const Control* control = form.findControl(s.control);
      ASSERT_NE(control, nullptr) << c.window << " has no " << s.control;
      QWidget* w = widget<QWidget>(form, *control);
      ASSERT_NE(w, nullptr) << c.window << "." << s.control << " has no widget";
      EXPECT_EQ(shownText(*w), QString::fromUtf8(s.text)) << c.window << "." << s.control;
    }
    expectNothingClipped(form);
    // Under a window manager the window is active, and its focus shows, only
    // a while after it is shown.
    if (FormWindow* w = host.windowOf(form)) std::ignore = QTest::qWaitForWindowActive(w, 2000);
    screenshot(form, c.picture);
  }

 private:
  std::optional<scenario::FreshFolder> folder_;
};

TEST_P(WindowPicture, ShowsItsWidgetsUnclipped) {
  const WindowCase& c = GetParam();
  bool taken = false;
  QTimer modalWait;
  modalWait.setInterval(0);
  QObject::connect(&modalWait, &QTimer::timeout, [&] {
    Form* f = app.find(c.window);
    if (!f || !f->isOpen() || !app.isModal(*f)) return;
    modalWait.stop();
    look(c, *f);
    taken = true;
    f->userClose();
  });
  modalWait.start();
  c.reach(app, host);
  modalWait.stop();
  if (taken) return;
  Form* f = app.find(c.window);
  ASSERT_TRUE(f && f->isOpen()) << c.window << " is not open";
  look(c, *f);
}

std::string caseName(const ::testing::TestParamInfo<WindowCase>& info) {
  std::string name = info.param.picture;
  for (char& ch : name) {
    if (ch == '-') ch = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, WindowPicture, ::testing::ValuesIn(kWindows), caseName);

}  // namespace
}  // namespace kestrova::qt
