// The triangle solvers and their boxes as the user sees them: shown through
// the real renderer on the offscreen platform, a picture of each saved.
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "qt/desktop.h"
#include "shell/main_window.h"
#include "trig/oblique_triangle.h"
#include "trig/right_triangle.h"
#include "trig/triangle_boxes.h"

namespace kestrova::qt {
namespace {

QStringList menuBarItems(FormWindow* w) {
  QStringList items;
  if (auto* bar = w->findChild<QMenuBar*>()) {
    for (QAction* a : bar->actions()) items << a->text();
  }
  return items;
}

TEST_F(Desktop, RightTriangleSolverShowsItsDiagramAndFields) {
  startProgram(app);
  app.userAction([&] { app.load<Form1>().userMenu(app.load<Form1>().Right); });
  Form5& f = app.load<Form5>();
  FormWindow* w = host.windowOf(f);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), "Right Triangle Solver");
  EXPECT_EQ(menuBarItems(w), QStringList{"&Read Me"});
  auto* angleC = widget<QLineEdit>(f, f.Text6);
  ASSERT_NE(angleC, nullptr);
  EXPECT_EQ(angleC->text(), "90");
  auto* picture = widget<QLabel>(f, f.Image1);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->geometry(), QRect(0, 0, 178, 154));
  EXPECT_FALSE(picture->pixmap().isNull());
  expectNothingClipped(f);
  screenshot(f, "Form5");
}

TEST_F(Desktop, ObliqueTriangleSolverClipsItsDiagramAtTheTop) {
  startProgram(app);
  app.userAction([&] { app.load<Form1>().userMenu(app.load<Form1>().Oblique); });
  Form9& f = app.load<Form9>();
  FormWindow* w = host.windowOf(f);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Oblique Triangle Solver");
  EXPECT_EQ(menuBarItems(w), QStringList{"&Read Me"});
  auto* picture = widget<QLabel>(f, f.Image1);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->geometry(), QRect(0, -16, 178, 154));
  expectNothingClipped(f);
  screenshot(f, "Form9");
}

TEST_F(Desktop, InvalidTriangleBoxClosesOnEnter) {
  startProgram(app);
  Form11& box = app.load<Form11>();
  host.showForm(box, false);
  auto* label = widget<QLabel>(box, box.Label1);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), " Invalid Triangle Data");
  auto* picture = widget<QLabel>(box, box.Image1);
  ASSERT_NE(picture, nullptr);
  EXPECT_FALSE(picture->pixmap().isNull());
  expectNothingClipped(box);
  screenshot(box, "Form11");
  auto* ok = widget<QPushButton>(box, box.Command1);
  ASSERT_NE(ok, nullptr);
  EXPECT_FALSE(ok->isDefault());
  ok->setFocus();
  QTest::keyClick(ok, Qt::Key_Return);
  EXPECT_EQ(app.find("Form11"), nullptr);
}

TEST_F(Desktop, ReadMeBoxesWrapTheirNotes) {
  startProgram(app);
  Form3& right = app.load<Form3>();
  host.showForm(right, false);
  expectNothingClipped(right);
  screenshot(right, "Form3");
  Form10& oblique = app.load<Form10>();
  host.showForm(oblique, false);
  auto* note = widget<QLabel>(oblique, oblique.Label1);
  ASSERT_NE(note, nullptr);
  EXPECT_TRUE(note->text().endsWith("after each calulation."));
  expectNothingClipped(oblique);
  screenshot(oblique, "Form10");
}

}  // namespace
}  // namespace kestrova::qt
