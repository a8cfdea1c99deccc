/*
 * Sets up the one QApplication the tests share, and takes pictures of windows and measures their
 * widgets for clipping. The first call to application() also pins the picture folder, so it has to
 * come before a test changes the current folder. Both fixture helpers reach widgets through host,
 * and a failed ASSERT in them leaves only the helper, not the calling test.
 */
#include "qt/desktop.h"

#include <QDir>
#include <QLabel>

#include "qt/look.h"

namespace kestrova::qt {

namespace {

// Where the pictures go: fixed when the tests start, before any test moves
// to a folder of its own.
QString screenshotFolder() {
  static const QString dir = QDir().absoluteFilePath(qEnvironmentVariable("KESTROVA_SCREENSHOTS", "screenshots"));
  return dir;
}

}  // namespace

QApplication& application() {
  // QApplication keeps references to argc and argv, so they must live as long as it does.
  static int argc = 1;
  static char name[] = "kestrova-qt-tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    auto* a = new QApplication(argc, argv);
    applyClassicLook();
    QApplication::setQuitOnLastWindowClosed(false);
    // Called only to initialise its static path now.
    screenshotFolder();
    return a;
  }();
  return *app;
}

void Desktop::screenshot(const Form& form, const QString& name) {
  FormWindow* w = host.windowOf(form);
  ASSERT_NE(w, nullptr);
  QApplication::processEvents();
  const QString dir = screenshotFolder();
  QDir().mkpath(dir);
  QPixmap shot = w->grab();
  EXPECT_FALSE(shot.isNull());
  EXPECT_TRUE(shot.save(dir + "/" + name + ".png"));
}

void Desktop::expectNothingClipped(const Form& form) {
  for (auto& c : form.controls()) {
    QWidget* w = host.windowOf(form) ? host.windowOf(form)->widgetOf(*c) : nullptr;
    ASSERT_NE(w, nullptr) << c->fullName();
    if (c->kind() != Kind::Line && c->kind() != Kind::Image && w->parentWidget()) {
      const QRect inside = w->parentWidget()->rect();
      EXPECT_TRUE(inside.contains(w->geometry()))
          << form.name() << "." << c->fullName() << " reaches outside its window or container";
    }
    if (auto* l = dynamic_cast<QLabel*>(w); l && c->kind() == Kind::Label) {
      // The height of 10000 lets wrapped text grow freely; with a font height of 16, a 20 pixel
      // label passes up to 24.
      const QRect needed =
          l->fontMetrics().boundingRect(QRect(0, 0, l->width(), 10000), Qt::TextWordWrap | Qt::AlignLeft, l->text());
      // A line may reach a little into the margin below, as on the old desktop.
      EXPECT_LE(needed.height(), l->height() + l->fontMetrics().height() / 4)
          << form.name() << "." << c->fullName() << " clips its text (" << needed.height() << " > " << l->height()
          << ")";
      // Wrapping breaks between words, so only an unbreakable word can exceed the width.
      EXPECT_LE(needed.width(), l->width()) << form.name() << "." << c->fullName() << " has a word wider than itself";
    }
  }
}

}  // namespace kestrova::qt
