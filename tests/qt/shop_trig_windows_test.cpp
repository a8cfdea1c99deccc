// Catches a listing box that turns read-only, a window picture not drawn or
// drawn out of place.
//
// The shop calculators through the real renderer, opened from the trig menu.
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "qt/desktop.h"
#include "shell/main_window.h"
#include "trig/bolt_circle.h"
#include "trig/polygon.h"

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
    // EXPECT is needed here because ASSERT returns without a value, which does not compile in a
    // function that returns a reference.
    EXPECT_NE(host.windowOf(f), nullptr);
    return f;
  }
  Form1& main() { return app.load<Form1>(); }

  QTemporaryDir folder;
  QString previous;
};

// The listing the calculation reads back stays editable in its box.
TEST_F(ShopTrigWindows, BoltCircleListingBoxStaysEditable) {
  Form18& b = open<Form18>(main().Bolt);
  b.Text1.userEdit("3");
  b.Text2.userEdit("6");
  b.Command1.userClick();
  auto& listing = required<QPlainTextEdit>(b, b.Text6);
  EXPECT_FALSE(listing.toPlainText().isEmpty());
  EXPECT_FALSE(listing.isReadOnly());
}

// The window's picture is drawn behind its controls from the top-left corner.
TEST_F(ShopTrigWindows, PolygonDrawsItsPictureBehindItsControls) {
  Form19& p = open<Form19>(main().Polygon);
  FormWindow* w = host.windowOf(p);
  ASSERT_NE(w, nullptr);
  auto* back = w->findChild<QLabel*>("FormPicture");
  ASSERT_NE(back, nullptr);
  EXPECT_FALSE(back->pixmap().isNull());
  EXPECT_EQ(back->pos(), QPoint(0, 0));
}

}  // namespace
}  // namespace kestrova::qt
