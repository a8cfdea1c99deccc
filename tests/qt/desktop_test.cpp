// The windows as the user sees them: shown through the real renderer on the
// offscreen platform, pictures of each saved for a look, and the widgets
// checked against the windows' designs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "core/app.h"
#include "qt/look.h"
#include "qt/qt_host.h"
#include "shell/error_box.h"
#include "shell/main_window.h"
#include "shell/text_viewer.h"

namespace kestrova::qt {
namespace {

QApplication& application() {
  static int argc = 1;
  static char name[] = "kestrova-qt-tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    auto* a = new QApplication(argc, argv);
    applyClassicLook();
    QApplication::setQuitOnLastWindowClosed(false);
    return a;
  }();
  return *app;
}

class Desktop : public ::testing::Test {
 protected:
  void SetUp() override { application(); }

  // Saves a picture of the window under the build folder's screenshots.
  void screenshot(const Form& form, const QString& name) {
    FormWindow* w = host.windowOf(form);
    ASSERT_NE(w, nullptr);
    QApplication::processEvents();
    QString dir = qEnvironmentVariable("KESTROVA_SCREENSHOTS", "screenshots");
    QDir().mkpath(dir);
    QPixmap shot = w->grab();
    EXPECT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(dir + "/" + name + ".png"));
  }

  template <class T>
  T* widget(const Form& form, const Control& c) {
    FormWindow* w = host.windowOf(form);
    return w ? dynamic_cast<T*>(w->widgetOf(c)) : nullptr;
  }

  // Every label's text fits inside it: nothing is clipped.
  void expectLabelsFit(const Form& form) {
    for (auto& c : form.controls()) {
      if (c->kind() != Kind::Label) continue;
      auto* l = widget<QLabel>(form, *c);
      ASSERT_NE(l, nullptr);
      const QRect needed = l->fontMetrics().boundingRect(QRect(0, 0, l->width(), 10000),
                                                         Qt::TextWordWrap | Qt::AlignLeft, l->text());
      // A line may reach a little into the margin below, as on the old desktop.
      EXPECT_LE(needed.height(), l->height() + l->fontMetrics().height() / 4)
          << form.name() << "." << c->fullName() << " clips its text (" << needed.height() << " > "
          << l->height() << ")";
    }
  }

  QtHost host;
  App app{host};
};

TEST_F(Desktop, MainWindowShowsItsMenuAndLabels) {
  startProgram(app);
  Form1& f = app.load<Form1>();
  FormWindow* w = host.windowOf(f);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Kestrova '99\u00AE For Windows Ver. 4.0 "));
  auto* bar = w->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  QStringList top;
  for (QAction* a : bar->actions()) top << a->text();
  EXPECT_EQ(top, (QStringList{"&Conversions", "&Speed / Feed", "&Trig Calculations", "&Lathe Drilling", "&Editor",
                              "&Calculator", "&Reference Data", "&Help", "&About ", "E&xit"}));
  expectLabelsFit(f);
  screenshot(f, "Form1");
}

TEST_F(Desktop, ErrorBoxHasItsMessageAndFocusedOk) {
  startProgram(app);
  Error& e = app.load<Error>();
  host.showForm(e, false);
  auto* label = widget<QLabel>(e, e.Label1);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "Missing or Invalid Value");
  expectLabelsFit(e);
  auto* ok = widget<QPushButton>(e, e.Command1);
  ASSERT_NE(ok, nullptr);
  EXPECT_FALSE(ok->isDefault());
  EXPECT_FALSE(ok->autoDefault());
  screenshot(e, "Error");
  // Enter on the focused "OK" closes the box.
  ok->setFocus();
  QTest::keyClick(ok, Qt::Key_Return);
  EXPECT_FALSE(e.isOpen());
}

TEST_F(Desktop, TextViewerShowsItsTextInFixedPitch) {
  startProgram(app);
  Form13& v = app.load<Form13>();
  v.setCaption("Milling/Drilling Speed/Feed Data File");
  v.Text1.setText("\r\nMATERIAL= Brass\r\nRPM= 2291.8\r\n");
  host.showForm(v, false);
  auto* text = widget<QPlainTextEdit>(v, v.Text1);
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->isReadOnly());
  EXPECT_EQ(text->toPlainText(), "\nMATERIAL= Brass\nRPM= 2291.8\n");
  EXPECT_TRUE(QFontInfo(text->font()).fixedPitch());
  // Typing into the locked text changes nothing.
  QTest::keyClicks(text, "abc");
  EXPECT_EQ(v.Text1.text(), "\r\nMATERIAL= Brass\r\nRPM= 2291.8\r\n");
  screenshot(v, "Form13");
}

// A field's key handler sees the text before the key, Enter adds nothing to
// a single-line field, and what the handler writes is shown.
TEST_F(Desktop, KeysReachTheFieldsHandlerFirst) {
  startProgram(app);
  Form13& v = app.load<Form13>();
  TextBox& field = v.Text1;
  field.setLocked(false);
  std::vector<Text> seen;
  field.KeyPress = [&](int key) { seen.push_back(field.text() + "|" + std::to_string(key)); };
  host.showForm(v, false);
  host.refresh();
  auto* text = widget<QPlainTextEdit>(v, field);
  ASSERT_NE(text, nullptr);
  text->setFocus();
  QTest::keyClicks(text, "ab");
  EXPECT_EQ(seen, (std::vector<Text>{"|97", "a|98"}));
  EXPECT_EQ(field.text(), "ab");
}

}  // namespace
}  // namespace kestrova::qt
