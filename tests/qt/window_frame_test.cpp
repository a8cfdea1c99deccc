// Where the windows really stand: a window's Left and Top are its outer
// corner, frame included, on the offscreen platform and under a window
// manager alike; a window already open is brought to the front where it is,
// and a window the user moves keeps its Left and Top with its frame. The
// About box has no task bar button.
#include <QGuiApplication>
#include <QTest>
#include <QWindow>

#include <xcb/xcb.h>

#include "qt/desktop.h"
#include "qt/look.h"
#include "qt/x_display.h"
#include "shell/about_box.h"
#include "shell/main_window.h"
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

  static ::testing::AssertionResult frameStandsAt(FormWindow* w, QPoint at) {
    if (settles([&] { return w->frameGeometry().topLeft() == at; })) return ::testing::AssertionSuccess();
    const QPoint p = w->frameGeometry().topLeft();
    return ::testing::AssertionFailure() << "the frame stands at " << p.x() << ", " << p.y() << ", not at " << at.x()
                                         << ", " << at.y();
  }

  static QPoint corner(const Form& form) { return QPoint(px(form.left()), px(form.top())); }

  // The user drags the window by its title bar: under X the window manager
  // is asked to move its frame, as a pager or the title bar would.
  static void dragTo(FormWindow* w, QPoint frame) {
    xcb_connection_t* c = xConnection();
    if (!c) {
      w->windowHandle()->setFramePosition(frame);
      return;
    }
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = static_cast<xcb_window_t>(w->winId());
    e.type = xAtom(c, "_NET_MOVERESIZE_WINDOW");
    // North-west gravity (the frame's corner), x and y given, by the user.
    e.data.data32[0] = 1 | (1 << 8) | (1 << 9) | (2 << 12);
    e.data.data32[1] = static_cast<uint32_t>(frame.x());
    e.data.data32[2] = static_cast<uint32_t>(frame.y());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
    xcb_flush(c);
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
};

TEST_F(WindowManagerFrames, TitleBarsAreOnTheScreenAndTheAboutBoxOffTheTaskBar) {
  startProgram(app);
  Form1& main = app.load<Form1>();
  FormWindow* w = shown(main);
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(settles([&] { return !w->windowHandle()->frameMargins().isNull(); }));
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

}  // namespace
}  // namespace kestrova::qt
