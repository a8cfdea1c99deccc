// Catches a solver's menu bar that holds more than "&Read Me", a diagram
// drawn at the wrong place or not at all, a box that has a default button or
// does not close on Enter.
//
// The triangle solvers and their boxes through the real renderer.
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "qt/desktop.h"
#include "shell/main_window.h"
#include "trig/triangle_boxes.h"

namespace kestrova::qt {
namespace {

// Returns the top-level menu titles with their ampersands kept, so callers compare against "&Read
// Me". A window with no menu bar gives an empty list, not a failed check.
QStringList menuBarItems(FormWindow* w) {
  QStringList items;
  if (auto* bar = w->findChild<QMenuBar*>()) {
    for (QAction* a : bar->actions()) items << a->text();
  }
  return items;
}

// Each solver has the one menu "&Read Me" and its diagram at the design's
// place: the oblique solver's reaches above the window's top and is cut there.
TEST_F(Desktop, TriangleSolversDrawTheirDiagramsAtTheirPlace) {
  startProgram(app);
  struct Solver {
    const char* menuItem;
    const char* window;
    QRect diagram;
  };
  const Solver solvers[] = {{"Right", "Form5", QRect(0, 0, 178, 154)}, {"Oblique", "Form9", QRect(0, -16, 178, 154)}};
  for (const Solver& s : solvers) {
    app.userAction([&] { app.load<Form1>().userMenu(*app.load<Form1>().findMenu(s.menuItem)); });
    Form* f = app.find(s.window);
    ASSERT_NE(f, nullptr) << s.window;
    FormWindow* w = host.windowOf(*f);
    ASSERT_NE(w, nullptr) << s.window;
    EXPECT_TRUE(w->isVisible()) << s.window;
    EXPECT_EQ(menuBarItems(w), QStringList{"&Read Me"}) << s.window;
    const Control* image = f->findControl("Image1");
    ASSERT_NE(image, nullptr) << s.window;
    auto& picture = required<QLabel>(*f, *image);
    EXPECT_EQ(picture.geometry(), s.diagram) << s.window;
    EXPECT_FALSE(picture.pixmap().isNull()) << s.window;
  }
}

TEST_F(Desktop, InvalidTriangleBoxClosesOnEnter) {
  startProgram(app);
  Form11& box = app.load<Form11>();
  host.showForm(box, false);
  auto* picture = widget<QLabel>(box, box.Image1);
  ASSERT_NE(picture, nullptr);
  EXPECT_FALSE(picture->pixmap().isNull());
  auto* ok = widget<QPushButton>(box, box.Command1);
  ASSERT_NE(ok, nullptr);
  EXPECT_FALSE(ok->isDefault());
  ok->setFocus();
  QTest::keyClick(ok, Qt::Key_Return);
  EXPECT_EQ(app.find("Form11"), nullptr);
}

}  // namespace
}  // namespace kestrova::qt
