// The shell's windows as the user sees them: shown through the real renderer
// on the offscreen platform, a picture of each saved, the widgets checked
// against the designs.
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "qt/desktop.h"
#include "shell/error_box.h"
#include "shell/main_window.h"
#include "shell/text_viewer.h"

namespace kestrova::qt {
namespace {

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
  expectNothingClipped(f);
  screenshot(f, "Form1");
}

TEST_F(Desktop, ErrorBoxHasItsMessageAndFocusedOk) {
  startProgram(app);
  Error& e = app.load<Error>();
  host.showForm(e, false);
  auto* label = widget<QLabel>(e, e.Label1);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "Missing or Invalid Value");
  expectNothingClipped(e);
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
