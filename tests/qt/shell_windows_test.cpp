// Catches a main menu bar out of order, a wrong default or cancel button,
// Enter and Esc that do not close a box, a viewer that takes typing or is not
// fixed-pitch, a key that misses a field's handler, a notice page that does
// not show.
//
// The shell's windows through the real renderer.
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include "common/error_box.h"
#include "common/text_viewer.h"
#include "qt/desktop.h"
#include "shell/about_box.h"
#include "shell/main_window.h"
#include "shell/notice_window.h"

namespace kestrova::qt {
namespace {

TEST_F(Desktop, MainWindowShowsItsMenusInOrder) {
  startProgram(app);
  Form1& f = app.load<Form1>();
  FormWindow* w = host.windowOf(f);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  auto* bar = w->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  QStringList top;
  for (QAction* a : bar->actions()) top << a->text();
  EXPECT_EQ(top, (QStringList{"&Conversions", "&Speed / Feed", "&Trig Calculations", "&Lathe Drilling", "&Editor",
                              "&Calculator", "&Reference Data", "&Help", "&About ", "E&xit"}));
}

TEST_F(Desktop, ErrorBoxClosesOnEnterOnItsOkWithoutADefault) {
  startProgram(app);
  Error& e = app.load<Error>();
  host.showForm(e, false);
  auto* ok = widget<QPushButton>(e, e.Command1);
  ASSERT_NE(ok, nullptr);
  EXPECT_FALSE(ok->isDefault());
  EXPECT_FALSE(ok->autoDefault());
  // Enter on the focused "OK" closes the box.
  ok->setFocus();
  QTest::keyClick(ok, Qt::Key_Return);
  EXPECT_EQ(app.find("Error"), nullptr);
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
  // Enter breaks the line of a multi-line field, and a character goes in at
  // the caret the user moved, across the line break.
  QTest::keyClick(text, Qt::Key_Return);
  QTest::keyClick(text, Qt::Key_C);
  EXPECT_EQ(field.text(), "ab\r\nc");
  QTest::keyClick(text, Qt::Key_Up);
  QTest::keyClick(text, Qt::Key_X);
  EXPECT_EQ(field.text(), "axb\r\nc");
  EXPECT_EQ(text->toPlainText(), "axb\nc");
  EXPECT_EQ(text->textCursor().position(), 2);
}

TEST_F(Desktop, AboutBoxHasOkAsDefaultAndClosesOnEsc) {
  startProgram(app);
  Form6& about = app.load<Form6>();
  host.showForm(about, false);
  EXPECT_TRUE(required<QPushButton>(about, about.cmdOK).isDefault());
  auto& sysInfo = required<QPushButton>(about, about.cmdSysInfo);
  EXPECT_FALSE(sysInfo.isDefault());
  // Esc with the focus on "&System Info..." closes the box.
  sysInfo.setFocus();
  QTest::keyClick(&sysInfo, Qt::Key_Escape);
  EXPECT_EQ(app.find("Form6"), nullptr);
}

TEST_F(Desktop, NoticeWindowShowsBothPagesOfItsTabs) {
  startProgram(app);
  Form7& notice = app.load<Form7>();
  host.showForm(notice, false);
  FormWindow* w = host.windowOf(notice);
  ASSERT_NE(w, nullptr);
  auto* tabs = w->findChild<QTabBar*>();
  ASSERT_NE(tabs, nullptr);
  ASSERT_EQ(tabs->count(), 2);
  EXPECT_EQ(tabs->tabText(0), "Important!!");
  EXPECT_EQ(tabs->tabText(1), "Read Me Please!");
  EXPECT_EQ(tabs->currentIndex(), 0);
  auto* important = widget<QLabel>(notice, notice.Label1);
  auto* readMe = widget<QPlainTextEdit>(notice, notice.Text1);
  ASSERT_NE(important, nullptr);
  ASSERT_NE(readMe, nullptr);
  EXPECT_TRUE(important->isVisible());
  EXPECT_FALSE(readMe->isVisible());

  // The user's click on the second tab shows the read-me page.
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
  host.refresh();
  EXPECT_EQ(notice.SSTab1.tab(), 1);
  EXPECT_FALSE(important->isVisible());
  EXPECT_TRUE(readMe->isVisible());
  EXPECT_TRUE(readMe->isReadOnly());
  EXPECT_TRUE(readMe->toPlainText().startsWith(QString::fromUtf8("Kestrova '99\u00AE \n\nWelcome")));
  EXPECT_TRUE(readMe->toPlainText().endsWith("Be Productive and ENJOY IT!!\n"));
  EXPECT_EQ(readMe->palette().color(QPalette::Base), QColor(Qt::white));
}

}  // namespace
}  // namespace kestrova::qt
