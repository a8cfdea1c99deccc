// Catches a window that stands off its Left and Top, one that jumps when
// brought to the front, a move the window model does not follow.
//
// Where the windows really stand: a window's Left and Top are its outer
// corner, frame included, on the offscreen platform and under a window
// manager alike; a window already open is brought to the front where it is,
// and a window the user moves keeps its Left and Top with its frame. The
// About box has no task bar button. Under a window manager: a minimised
// window chosen again comes back in front, and every modal window belongs to
// the window that shows it.
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <ostream>

#include <xcb/xcb.h>

#include "qt/desktop.h"
#include "qt/look.h"
#include "qt/x_display.h"
#include "runner/fresh_folder.h"
#include "shell/about_box.h"
#include "shell/main_window.h"
#include "speedfeed/milling_drilling.h"
#include "trig/oblique_triangle.h"
#include "trig/right_triangle.h"

namespace kestrova::qt {
namespace {

class WindowFrames : public Desktop {
 protected:
  FormWindow* shown(const Form& form) {
    FormWindow* w = host.windowOf(form);
    if (w) (void)QTest::qWaitForWindowExposed(w);
    return w;
  }

  // Waits (a few seconds at most) until what the desktop shows settles.
  template <class F>
  static bool settles(F&& done) {
    return QTest::qWaitFor(done, 5000);
  }

  // The frame stands at `at` once the window is placed.
  static ::testing::AssertionResult frameStandsAt(FormWindow* w, QPoint at) {
    if (settles([&] { return !w->placing() && w->frameGeometry().topLeft() == at; })) {
      return ::testing::AssertionSuccess();
    }
    const QPoint p = w->frameGeometry().topLeft();
    return ::testing::AssertionFailure() << "the frame stands at " << p.x() << ", " << p.y() << ", not at " << at.x()
                                         << ", " << at.y();
  }

  static QPoint corner(const Form& form) { return QPoint(px(form.left()), px(form.top())); }

  // The user drags the window by its title bar: under X the window manager
  // is asked to move its frame, as a pager or the title bar would.
  static void dragTo(FormWindow* w, QPoint frame) {
    if (!xConnection()) {
      w->windowHandle()->setFramePosition(frame);
      return;
    }
    // North-west gravity (the frame's corner), x and y given, by the user.
    tellWindowManager(
        w, "_NET_MOVERESIZE_WINDOW",
        {1 | (1 << 8) | (1 << 9) | (2 << 12), static_cast<uint32_t>(frame.x()), static_cast<uint32_t>(frame.y())});
  }

  // A message to the window manager about a window, as a pager, a task bar or
  // the title bar sends it.
  static void tellWindowManager(FormWindow* w, const char* message, std::initializer_list<uint32_t> data) {
    xcb_connection_t* c = xConnection();
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = static_cast<xcb_window_t>(w->winId());
    e.type = xAtom(c, message);
    std::copy(data.begin(), data.end(), e.data.data32);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
    xcb_flush(c);
  }

  // The window that the window manager stacks over all others of the program.
  static WId topmost() {
    xcb_connection_t* c = xConnection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        c, xcb_get_property(c, 0, root, xAtom(c, "_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW, 0, 1024), nullptr);
    WId top = 0;
    if (r && r->format == 32 && xcb_get_property_value_length(r) >= 4) {
      const auto* windows = static_cast<const xcb_window_t*>(xcb_get_property_value(r));
      top = windows[xcb_get_property_value_length(r) / 4 - 1];
    }
    std::free(r);
    return top;
  }
};

// Windows placed at the top of the screen, and the About box in its middle:
// each frame stands where its Left and Top say, its title bar on the screen.
TEST_F(WindowFrames, FrameStandsAtLeftAndTop) {
  startProgram(app);
  Form1& main = app.load<Form1>();
  app.userAction([&] { main.userMenu(main.Right); });
  Form5& right = app.load<Form5>();
  Form6& about = app.load<Form6>();
  host.showForm(about, false);
  for (const Form* f : std::initializer_list<const Form*>{&main, &right, &about}) {
    FormWindow* w = shown(*f);
    ASSERT_NE(w, nullptr) << f->name();
    EXPECT_TRUE(frameStandsAt(w, corner(*f))) << f->name();
    EXPECT_GE(w->frameGeometry().top(), 0) << f->name() << "'s title bar is above the screen";
    EXPECT_GE(w->geometry().top(), w->frameGeometry().top()) << f->name();
  }
  // The placements themselves are what the model worked out.
  EXPECT_EQ(main.top(), 10);
  EXPECT_EQ(right.top(), 10);
}

TEST_F(WindowFrames, OpenWindowChosenAgainStaysWhereTheUserMovedIt) {
  startProgram(app);
  Form1& main = app.load<Form1>();
  app.userAction([&] { main.userMenu(main.Right); });
  Form5& right = app.load<Form5>();
  FormWindow* w = shown(right);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(frameStandsAt(w, corner(right)));

  const QPoint moved = corner(right) + QPoint(-40, 60);
  dragTo(w, moved);
  EXPECT_TRUE(frameStandsAt(w, moved));
  EXPECT_TRUE(settles([&] { return right.left() == twips(moved.x()); })) << right.left();
  EXPECT_EQ(right.top(), twips(moved.y()));

  app.userAction([&] { main.userMenu(main.Right); });
  QTest::qWait(100);
  EXPECT_EQ(w->frameGeometry().topLeft(), moved);
  EXPECT_EQ(right.left(), twips(moved.x()));
  EXPECT_EQ(right.top(), twips(moved.y()));
}

TEST_F(WindowFrames, AboutBoxHasNoTaskBarButton) {
  startProgram(app);
  Form1& main = app.load<Form1>();
  Form6& about = app.load<Form6>();
  host.showForm(about, false);
  ASSERT_NE(shown(about), nullptr);
  EXPECT_FALSE(host.windowOf(about)->hasTaskbarButton());
  EXPECT_TRUE(host.windowOf(main)->hasTaskbarButton());
}

// The same under a real window manager on an X display, where the frame is
// the window manager's and the task bar reads the window's state.
class WindowManagerFrames : public WindowFrames {
 protected:
  void SetUp() override {
    WindowFrames::SetUp();
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X display";
  }

  // Starts the program: its main window once the window manager has framed
  // it, else null.
  FormWindow* framedMainWindow() {
    startProgram(app);
    FormWindow* w = shown(app.load<Form1>());
    return w && settles([&] { return !w->windowHandle()->frameMargins().isNull(); }) ? w : nullptr;
  }
};

TEST_F(WindowManagerFrames, TitleBarsAreOnTheScreenAndTheAboutBoxOffTheTaskBar) {
  FormWindow* w = framedMainWindow();
  ASSERT_NE(w, nullptr) << "the main window is not shown with a frame";
  Form1& main = app.load<Form1>();
  const QMargins frame = w->windowHandle()->frameMargins();
  EXPECT_GT(frame.top(), 0) << "no window manager frames the windows";
  EXPECT_TRUE(frameStandsAt(w, corner(main)));
  EXPECT_EQ(w->geometry().top(), corner(main).y() + frame.top());

  Form6& about = app.load<Form6>();
  host.showForm(about, false);
  FormWindow* box = shown(about);
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(frameStandsAt(box, corner(about)));
  EXPECT_TRUE(hasXWindowState(box->winId(), "_NET_WM_STATE_SKIP_TASKBAR"));
  EXPECT_FALSE(hasXWindowState(w->winId(), "_NET_WM_STATE_SKIP_TASKBAR"));
  EXPECT_FALSE(box->hasTaskbarButton());
  EXPECT_TRUE(w->hasTaskbarButton());
}

// Every window the main menu opens, opened and closed again one after the
// other: each frame ends where its Left and Top say, whatever moves the
// window manager sends meanwhile.
TEST_F(WindowManagerFrames, EveryWindowFromTheMenuStandsAtItsPlace) {
  scenario::FreshFolder folder;
  startProgram(app);
  Form1& main = app.load<Form1>();
  const char* items[] = {"Inch2",      "Mill", "Turning", "Tapping", "Reverse", "MaterialData",
                         "DrillTip",   "Sine", "Right",   "Oblique", "Bolt",    "Polygon",
                         "FourthAxis", "Univ", "lathe",   "Ref",     "Help",    "Mach"};
  auto check = [&](const Form& f) {
    FormWindow* w = shown(f);
    ASSERT_NE(w, nullptr) << f.name();
    EXPECT_TRUE(settles([&] { return !w->placing(); })) << f.name() << " is still being placed";
    EXPECT_TRUE(frameStandsAt(w, corner(f))) << f.name();
    EXPECT_TRUE(w->screen()->geometry().contains(w->frameGeometry())) << f.name() << " reaches off the screen";
  };
  check(main);
  std::vector<std::string> opened;
  host.modalLoop = [&](Form& f) {
    opened.push_back(f.name());
    check(f);
    f.close();
  };
  for (const char* item : items) {
    const std::size_t before = app.forms().size();
    app.userAction([&] { main.userMenu(*main.findMenu(item)); });
    if (app.forms().size() == before) continue;  // a modal window, opened and closed
    Form& f = *app.forms().back();
    opened.push_back(f.name());
    check(f);
    app.userAction([&] { f.close(); });
  }
  EXPECT_EQ(opened.size(), std::size(items));
  host.modalLoop = nullptr;
}

// A window manager moves a new window about as it frames it, in its own
// order and as often as it likes, also after the frame has first stood at
// its place (later on a busy machine): among others to where the client
// area, not the frame, stands at the corner, the title bar above the screen.
// The frame ends at Left and Top all the same, and they stay the design's.
TEST_F(WindowManagerFrames, FrameEndsAtItsPlaceWhateverMovesTheWindowManagerSends) {
  FormWindow* mainWindow = framedMainWindow();
  ASSERT_NE(mainWindow, nullptr) << "the main window is not shown with a frame";
  Form1& main = app.load<Form1>();
  // The window manager's frames are alike.
  const QMargins m = mainWindow->windowHandle()->frameMargins();
  app.userAction([&] { main.userMenu(main.Right); });
  Form5& right = app.load<Form5>();
  const QPoint place = corner(right);
  const QPoint clientAtCorner = place - QPoint(m.left(), m.top());
  const double left = right.left(), top = right.top();
  FormWindow* w = host.windowOf(right);
  ASSERT_NE(w, nullptr);
  // As the window is being framed.
  for (const QPoint at : {clientAtCorner, place + QPoint(50, 80), clientAtCorner}) dragTo(w, at);
  // Once put back, moved away again before it has stood there long.
  ASSERT_TRUE(QTest::qWaitFor([&] { return w->frameGeometry().topLeft() == place; }, 5000));
  if (w->placing()) dragTo(w, clientAtCorner);
  EXPECT_TRUE(frameStandsAt(w, place));
  EXPECT_GE(w->frameGeometry().top(), 0) << "the title bar is above the screen";
  EXPECT_EQ(right.left(), left);
  EXPECT_EQ(right.top(), top);
}

// Minimised by the user and chosen again from the menu, a window comes back
// in front of the others, with the focus, as it was; the window model
// follows a minimise and a restore that the window manager does.
TEST_F(WindowManagerFrames, MinimisedWindowChosenAgainComesBackInFront) {
  startProgram(app);
  Form1& main = app.load<Form1>();
  app.userAction([&] { main.userMenu(main.Right); });
  Form5& right = app.load<Form5>();
  FormWindow* w = shown(right);
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(settles([&] { return !w->placing(); }));
  app.userAction([&] { right.Text1.setText("3"); });

  // The window manager minimises it (its title bar button, a pager).
  tellWindowManager(w, "WM_CHANGE_STATE", {3});
  EXPECT_TRUE(settles([&] { return isXIconic(w->winId()); }));
  EXPECT_TRUE(settles([&] { return right.minimized(); })) << "the window model did not follow the minimise";

  // Another window is active meanwhile; the menu brings this one back.
  FormWindow* mainWindow = shown(main);
  mainWindow->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow));
  app.userAction([&] { main.userMenu(main.Right); });
  EXPECT_FALSE(right.minimized());
  EXPECT_TRUE(settles([&] { return !isXIconic(w->winId()); })) << "still minimised";
  EXPECT_TRUE(QTest::qWaitForWindowActive(w)) << "not given the focus";
  EXPECT_TRUE(settles([&] { return topmost() == w->winId(); })) << "not in front";
  EXPECT_EQ(right.Text1.text(), "3");
  EXPECT_TRUE(frameStandsAt(w, corner(right)));

  // Minimised and shown again by the window manager alone (its task bar).
  tellWindowManager(w, "WM_CHANGE_STATE", {3});
  EXPECT_TRUE(settles([&] { return right.minimized(); }));
  tellWindowManager(w, "_NET_ACTIVE_WINDOW", {2});
  EXPECT_TRUE(settles([&] { return !right.minimized(); })) << "the window model did not follow the restore";
  EXPECT_FALSE(isXIconic(w->winId()));
}

// A modal window, the window it is opened from, and how it is opened.
struct OwnedCase {
  const char* window;
  const char* owner;
  std::function<void(App&)> open;
};

void PrintTo(const OwnedCase& c, std::ostream* os) { *os << c.window << " over " << c.owner; }

class ModalWindowOwners : public WindowManagerFrames, public ::testing::WithParamInterface<OwnedCase> {};

// Opens a window from the main menu; a modal one is checked as it shows.
void menuItem(App& app, const char* item) {
  Form1& main = app.load<Form1>();
  app.userAction([&] { main.userMenu(*main.findMenu(item)); });
}

// Every modal window is transient for the window that shows it, so the
// window manager keeps it over that window and never hides it on its own.
TEST_P(ModalWindowOwners, ModalWindowBelongsToTheWindowThatShowsIt) {
  const OwnedCase& c = GetParam();
  scenario::FreshFolder folder;
  scenario::FreshFolder::put("material.ini", "\"Brass\",300,600,75,150,.0038\r\n");
  scenario::FreshFolder::put("Mill_Drill.SFD", "MATERIAL= Brass\r\n");
  startProgram(app);
  Form1& main = app.load<Form1>();
  std::optional<WId> seen;
  WId ownerId = 0;
  host.modalLoop = [&](Form& f) {
    if (f.name() != c.window) return f.close();
    FormWindow* w = shown(f);
    ASSERT_NE(w, nullptr);
    (void)settles([&] { return xTransientFor(w->winId()) != 0; });
    seen = xTransientFor(w->winId());
    f.close();
  };
  host.messageBoxLoop = [&](QMessageBox& box) {
    (void)QTest::qWaitForWindowExposed(&box);
    (void)settles([&] { return xTransientFor(box.winId()) != 0; });
    seen = xTransientFor(box.winId());
    box.button(QMessageBox::Ok)->click();
  };
  // The owner, open and active.
  if (std::string(c.owner) != "Form1") {
    const std::size_t before = app.forms().size();
    for (const char* item : {"Mill", "Right", "Oblique"}) {
      if (app.find(c.owner)) break;
      menuItem(app, item);
      if (app.forms().size() > before && app.forms().back()->name() != c.owner) {
        app.userAction([&] { app.forms().back()->close(); });
      }
    }
  }
  Form* owner = app.find(c.owner);
  ASSERT_NE(owner, nullptr) << c.owner;
  FormWindow* ownerWindow = shown(*owner);
  ASSERT_NE(ownerWindow, nullptr);
  ownerId = ownerWindow->winId();
  ownerWindow->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(ownerWindow));
  c.open(app);
  ASSERT_TRUE(seen) << c.window << " was not shown";
  EXPECT_EQ(*seen, ownerId) << c.window << " is transient for " << *seen << ", not for " << c.owner;
  host.modalLoop = nullptr;
  host.messageBoxLoop = nullptr;
  (void)main;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(EveryModalWindow, ModalWindowOwners, ::testing::Values(
    OwnedCase{"Fourth", "Form1", [](App& a) { menuItem(a, "FourthAxis"); }},
    OwnedCase{"Form22", "Form1", [](App& a) { menuItem(a, "lathe"); }},
    OwnedCase{"Form23", "Form1", [](App& a) { menuItem(a, "Ref"); }},
    OwnedCase{"Form7",  "Form1", [](App& a) { menuItem(a, "Help"); }},
    OwnedCase{"Form6",  "Form1", [](App& a) { menuItem(a, "Mach"); }},
    OwnedCase{"Error",  "Calc1", [](App& a) {
      Calc1& f = a.load<Calc1>();
      a.userAction([&] { f.Text1.setText(""); f.Text9.setText(""); });
      f.Command1.userClick();
    }},
    OwnedCase{"Form13", "Calc1", [](App& a) { a.load<Calc1>().Command5.userClick(); }},
    OwnedCase{"Form3",  "Form5", [](App& a) { Form5& f = a.load<Form5>(); f.userMenu(f.Help); }},
    OwnedCase{"Form10", "Form9", [](App& a) { Form9& f = a.load<Form9>(); f.userMenu(f.Help2); }},
    OwnedCase{"Form11", "Form9", [](App& a) { a.load<Form9>().Command1.userClick(); }},
    OwnedCase{"message box", "Calc1", [](App& a) { a.userAction([&] { a.host().messageBox("Cannot write the file Mill_Drill.SFD"); }); }}),
    [](const ::testing::TestParamInfo<OwnedCase>& p) {
      std::string name = p.param.window;
      return name == "message box" ? std::string("MessageBox") : name;
    });
// clang-format on

}  // namespace
}  // namespace kestrova::qt
