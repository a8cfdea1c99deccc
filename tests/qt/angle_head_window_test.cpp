// Catches a computed angle head field that is not grey, bold and locked, a tab
// page that does not show or hide, a listing the viewer does not hold whole.
//
// The angle head window as the user sees it: both tab pages and the text
// viewer holding a listing, shown through the real renderer, with pictures
// saved and the widgets checked against the window's state.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "common/text_viewer.h"
#include "multiaxis/angle_head_window.h"
#include "qt/desktop.h"
#include "shell/main_window.h"

namespace kestrova::qt {
namespace {

class AngleHeadDesktop : public Desktop {
 protected:
  // Opens the window by way of the main menu's "Univ" item. Nothing here shows the form directly,
  // so a visible window in a test means that the menu choice showed it.
  Form30& open() {
    startProgram(app);
    Form1& main = app.load<Form1>();
    main.userMenu(*main.findMenu("Univ"));
    return app.load<Form30>();
  }

  // Types each text over the whole text of its field, key by key.
  void typeInto(Form30& f, std::initializer_list<std::pair<TextBox*, QString>> entries) {
    // With the whole text selected, the first key replaces it. Real key events are sent so that
    // the field's own handling runs, which setting the text directly would skip. A failed ASSERT
    // leaves only this helper, not the calling test.
    for (const auto& [field, text] : entries) {
      auto* edit = widget<QLineEdit>(f, *field);
      ASSERT_NE(edit, nullptr) << field->name();
      edit->setFocus();
      edit->selectAll();
      QTest::keyClicks(edit, text);
    }
  }

  // Does not return until the button's handler has finished, so a handler that waits on a modal
  // window holds the test here.
  void press(Form30& f, CommandButton& button) {
    auto* b = widget<QPushButton>(f, button);
    ASSERT_NE(b, nullptr) << button.name();
    QTest::mouseClick(b, Qt::LeftButton);
  }
};

TEST_F(AngleHeadDesktop, CalculatorPageShowsTheComputedFieldsGreyAndBold) {
  Form30& f = open();
  FormWindow* w = host.windowOf(f);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), "Universal Angle Head Calculations");
  // clang-format off
  typeInto(f, {{&f.Text1, "1"}, {&f.Text2, "2"}, {&f.Text3, "3"}, {&f.Text4, "0.6"}, {&f.Text5, "-0.48"},
               {&f.Text6, "0.64"}, {&f.Text9, "4"}, {&f.Text16, "6"}});
  // clang-format on
  press(f, f.Command10);
  QApplication::processEvents();
  auto* angle = widget<QLineEdit>(f, f.Text7);
  auto* nc = widget<QLineEdit>(f, f.Text12);
  ASSERT_NE(angle, nullptr);
  ASSERT_NE(nc, nullptr);
  EXPECT_EQ(angle->text(), "28.6854");
  EXPECT_EQ(nc->text(), "-0.60000");
  EXPECT_TRUE(angle->font().bold());
  EXPECT_FALSE(angle->isEnabled());
  EXPECT_EQ(angle->palette().color(QPalette::Base), QColor(192, 192, 192));
  EXPECT_TRUE(nc->isReadOnly());
  EXPECT_EQ(nc->palette().color(QPalette::Base), QColor(192, 192, 192));
  auto* known = widget<QRadioButton>(f, f.Option2);
  ASSERT_NE(known, nullptr);
  EXPECT_EQ(known->text(), "X,Y,Z,A,B ");
  EXPECT_FALSE(required<QWidget>(f, f.Text17).isVisible());
  EXPECT_FALSE(required<QWidget>(f, f.Read).isVisible());
  expectNothingClipped(f);
  screenshot(f, "Form30");
  // The window's own icon is drawn from its picture.
  ASSERT_FALSE(w->windowIcon().isNull());
  EXPECT_TRUE(w->windowIcon().pixmap(64, 64).save(qEnvironmentVariable("KESTROVA_SCREENSHOTS", "screenshots") +
                                                  "/Form30_icon.png"));
}

TEST_F(AngleHeadDesktop, ReadMeTabShowsTheReadMeText) {
  Form30& f = open();
  auto* bar = required<QWidget>(f, f.TabStrip1).findChild<QTabBar*>();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->count(), 2);
  EXPECT_EQ(bar->tabText(0), "Angle Head Calc");
  EXPECT_EQ(bar->tabText(1), "ReadMe");
  bar->setCurrentIndex(1);
  QApplication::processEvents();
  EXPECT_FALSE(required<QWidget>(f, f.Calc).isVisible());
  EXPECT_TRUE(required<QWidget>(f, f.Read).isVisible());
  auto* text = widget<QPlainTextEdit>(f, f.Text13);
  ASSERT_NE(text, nullptr);
  EXPECT_FALSE(text->isReadOnly());
  EXPECT_TRUE(text->toPlainText().startsWith("UNIVERSAL ANGLE HEAD CALCULATIONS\n"));
  EXPECT_TRUE(text->toPlainText().contains(QString::fromUtf8("positioned to 0\u00B0 and")));
  EXPECT_TRUE(text->toPlainText().contains("CL is short for CenterLine-TipOfTool."));
  expectNothingClipped(f);
  screenshot(f, "Form30_ReadMe");
  bar->setCurrentIndex(0);
  QApplication::processEvents();
  EXPECT_TRUE(required<QWidget>(f, f.Calc).isVisible());
  EXPECT_FALSE(required<QWidget>(f, f.Read).isVisible());
}

// "Linearize Cycle" waits on the modal viewer; the picture is taken and the
// viewer closed from inside that wait.
TEST_F(AngleHeadDesktop, ViewerHoldsTheListing) {
  // Temp.nc goes to the current folder: a folder of this test's own.
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(folder.path()));
  Form30& f = open();
  // clang-format off
  typeInto(f, {{&f.Text1, "1"}, {&f.Text2, "2"}, {&f.Text3, "3"}, {&f.Text4, "0.6"}, {&f.Text5, "0"},
               {&f.Text6, "0.8"}, {&f.Text9, "3.5"}, {&f.Text16, "6.5"}});
  // clang-format on
  required<QRadioButton>(f, f.Option8).click();
  required<QRadioButton>(f, f.Option11).click();
  QString shown;
  QString caption;
  QTimer::singleShot(0, [&] {
    Form13& v = app.load<Form13>();
    if (FormWindow* vw = host.windowOf(v)) {
      caption = vw->windowTitle();
      if (auto* t = widget<QPlainTextEdit>(v, v.Text1)) shown = t->toPlainText();
      expectNothingClipped(v);
      screenshot(v, "Form13_AngleHead");
      vw->close();
    }
  });
  press(f, f.Command3);
  EXPECT_EQ(caption, "Universal Angle Head Calculations");
  EXPECT_EQ(shown,
            "RAPID\n"
            "GOTO /    1.06000, 2.00000, 3.08000, 0.60000, 0.00000, 0.80000\n"
            "FEDRAT/ 10.00, IPM\n"
            "GOTO /    0.40000, 2.00000, 2.20000, 0.60000, 0.00000, 0.80000\n"
            "FEDRAT/ 10.00, IPM\n"
            "SPINDL/CCLW \n"
            "GOTO /    1.06000, 2.00000, 3.08000, 0.60000, 0.00000, 0.80000\n"
            "SPINDL/CLW \n");
  EXPECT_FALSE(app.find("Form13"));
  QDir::setCurrent(before);
}

}  // namespace
}  // namespace kestrova::qt
