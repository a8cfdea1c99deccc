// The shop calculators as the user sees them: opened from the trig menu,
// shown through the real renderer, a picture of each saved.
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "qt/desktop.h"
#include "shell/main_window.h"
#include "trig/bolt_circle.h"
#include "trig/drill_tip.h"
#include "trig/polygon.h"
#include "trig/sine_plate.h"

namespace kestrova::qt {
namespace {

class ShopTrigWindows : public Desktop {
 protected:
  void SetUp() override {
    Desktop::SetUp();
    // Calculate writes its listing into the current folder.
    ASSERT_TRUE(folder.isValid());
    previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    startProgram(app);
  }
  void TearDown() override {
    QDir::setCurrent(previous);
    Desktop::TearDown();
  }

  template <class F>
  F& open(MenuItem& item) {
    Form1& main = app.load<Form1>();
    main.userMenu(item);
    F& f = app.load<F>();
    EXPECT_NE(host.windowOf(f), nullptr);
    return f;
  }
  Form1& main() { return app.load<Form1>(); }

  QTemporaryDir folder;
  QString previous;
};

TEST_F(ShopTrigWindows, BoltCircleShowsItsListing) {
  Form18& b = open<Form18>(main().Bolt);
  auto* print = widget<QPushButton>(b, b.Command4);
  ASSERT_NE(print, nullptr);
  EXPECT_TRUE(print->isHidden());
  b.Text1.userEdit("3");
  b.Text2.userEdit("6");
  b.Text3.userEdit("30");
  b.Command1.userClick();
  auto* listing = widget<QPlainTextEdit>(b, b.Text6);
  ASSERT_NE(listing, nullptr);
  EXPECT_EQ(listing->toPlainText(),
            "X1.29904 Y0.75000\nX0.00000 Y1.50000\nX-1.29904 Y0.75000\n"
            "X-1.29904 Y-0.75000\nX0.00000 Y-1.50000\nX1.29904 Y-0.75000\n");
  EXPECT_FALSE(print->isHidden());
  EXPECT_FALSE(listing->isReadOnly());
  expectNothingClipped(b);
  screenshot(b, "Form18");
}

TEST_F(ShopTrigWindows, PolygonShowsItsPictureAndSidesMode) {
  Form19& p = open<Form19>(main().Polygon);
  FormWindow* w = host.windowOf(p);
  ASSERT_NE(w, nullptr);
  auto* back = w->findChild<QLabel*>("FormPicture");
  ASSERT_NE(back, nullptr);
  EXPECT_FALSE(back->pixmap().isNull());
  EXPECT_EQ(back->pos(), QPoint(0, 0));
  p.Text1.userEdit("1");
  p.Command1.userClick();
  expectNothingClipped(p);
  screenshot(p, "Form19");
  p.Option4.userClick();
  p.Text1.userEdit("6");
  p.Text2.userEdit("0.5");
  p.Command1.userClick();
  EXPECT_TRUE(widget<QWidget>(p, p.Frame6)->isVisible());
  EXPECT_FALSE(widget<QWidget>(p, p.Text8)->isEnabled());
  expectNothingClipped(p);
  screenshot(p, "Form19-sides");
}

TEST_F(ShopTrigWindows, DrillTipAndSinePlate) {
  Form4& d = open<Form4>(main().DrillTip);
  d.Command1.userClick();
  EXPECT_EQ(d.Text4.text(), "0.1502");
  expectNothingClipped(d);
  screenshot(d, "Form4");

  Form20& s = open<Form20>(main().Sine);
  s.Text1.userEdit("5");
  s.Text3.userEdit("30");
  s.Command1.userClick();
  EXPECT_EQ(s.Text2.text(), "2.50000");
  expectNothingClipped(s);
  screenshot(s, "Form20");
}

}  // namespace
}  // namespace kestrova::qt
