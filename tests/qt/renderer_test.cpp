// Catches a widget that does not follow its control, a user action that
// reaches the model twice or not at all, a model change that echoes back.
//
// The generic renderer: the window's model drives the widgets, the user's
// actions on the widgets reach the model once, and nothing echoes back.
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>

#include "qt/desktop.h"
#include "shell/main_window.h"

namespace kestrova::qt {
namespace {

// Puts a small form with one of most common controls through the renderer in both directions:
// clicks, keys and widget setters must arrive in the model, and model changes must appear in the
// widgets. The form's handlers only count, copy a value into Text1 or swap two frames, so a test
// can read from these what a handler did. show() opens the form beside the main window, and
// widget<T>() finds the Qt widget behind a control. Where a test changes the model itself, it does
// so inside app.userAction and expects the widgets to be current when that returns.
class Probe : public Form {
 public:
  explicit Probe(App& app) : Form(app, "Probe") {
    // The model holds the degree sign as the single byte 0xB0, while the title bar must show
    // U+00B0, so the caption also exercises the text conversion.
    design().caption("Probe \xB0").clientSize(6000, 4500);
    Option1.Click = [this] { ++clicks1; };
    Option2.Click = [this] { ++clicks2; };
    HScroll1.Change = [this] { Text1.setText(wholeText(HScroll1.value())); };
    List1.Click = [this] { Text1.setText(List1.selectedText()); };
    Command1.Click = [this] { ++pressed1; };
    Command2.Click = [this] { ++pressedDefault; };
    Command3.Click = [this] { ++pressedCancel; };
    // The strip does not switch pages by itself: this handler does. selectedItem() counts from 1,
    // so Qt's tab index 1 arrives here as 2.
    TabStrip1.Click = [this] {
      Frame2.setVisible(TabStrip1.selectedItem() == 1);
      Frame3.setVisible(TabStrip1.selectedItem() == 2);
    };
  }

  // The controls are built in declaration order, after the Form base and before the constructor
  // body that assigns their handlers. Frame1 has to stay above the option buttons, because
  // in(Frame1) uses the reference.
  Frame& Frame1 = frame("Frame1").at(120, 120, 2400, 1200).caption("Group");
  OptionButton& Option1 = option("Option1").in(Frame1).at(120, 300, 1800, 300).caption("One").on();
  OptionButton& Option2 = option("Option2").in(Frame1).at(120, 700, 1800, 300).caption("Two");
  TextBox& Text1 = textBox("Text1").at(2700, 120, 1500, 300);
  HScrollBar& HScroll1 = hScrollBar("HScroll1").at(2700, 600, 1500, 255).range(0, 2000).changes(1, 10);
  ListBox& List1 = listBox("List1").at(2700, 1000, 1500, 900);
  CommandButton& Command1 = button("Command1").at(120, 1500, 1200, 375).caption("&Press");
  CommandButton& Command2 = button("Command2").at(1400, 1500, 1200, 375).caption("OK").defaultButton();
  CommandButton& Command3 = button("Command3").at(2700, 2000, 1200, 375).caption("Cancel").cancelButton();
  TabStrip& TabStrip1 = tabStrip("TabStrip1").at(120, 2500, 5700, 1900).tabs({"First", "Second"});
  Frame& Frame2 = frame("Frame2").at(240, 2900, 2000, 1300).caption("Page one");
  // Both pages occupy the same place. This one starts hidden to agree with the first tab, since no
  // Click has run yet to hide it.
  Frame& Frame3 = frame("Frame3").at(240, 2900, 2000, 1300).caption("Page two").hidden();

  int clicks1 = 0, clicks2 = 0, pressed1 = 0, pressedDefault = 0, pressedCancel = 0;
};

class Renderer : public Desktop {
 protected:
  // The program is started first so that a main window stands behind the probe; the closing test
  // depends on it.
  Probe& show() {
    startProgram(app);
    app.userAction([&] { app.show<Probe>(); });
    return app.load<Probe>();
  }
};

TEST_F(Renderer, OptionButtonsFollowTheModelIncludingNoneOn) {
  Probe& p = show();
  auto* one = widget<QRadioButton>(p, p.Option1);
  auto* two = widget<QRadioButton>(p, p.Option2);
  ASSERT_TRUE(one && two);
  EXPECT_TRUE(one->isChecked());
  QTest::mouseClick(two, Qt::LeftButton);
  EXPECT_TRUE(p.Option2.value());
  EXPECT_FALSE(one->isChecked());
  QTest::mouseClick(two, Qt::LeftButton);  // already on: stays on, no handler
  EXPECT_TRUE(two->isChecked());
  EXPECT_EQ(p.clicks2, 1);
  // Qt's exclusive radio buttons refuse to uncheck the one that is on, so showing none on needs
  // special care in the renderer.
  app.userAction([&] { p.Option2.setValue(false); });
  EXPECT_FALSE(one->isChecked());
  EXPECT_FALSE(two->isChecked());
  EXPECT_EQ(p.clicks1, 0) << "the model's own settings are not echoed back as clicks";
}

TEST_F(Renderer, AControlDisabledInADisabledFrameStaysDisabledWhenTheFrameIsEnabled) {
  Probe& p = show();
  auto* one = widget<QRadioButton>(p, p.Option1);
  ASSERT_NE(one, nullptr);
  app.userAction([&] {
    p.Frame1.setEnabled(false);
    p.Option1.setEnabled(false);
  });
  EXPECT_FALSE(one->isEnabled());
  app.userAction([&] { p.Frame1.setEnabled(true); });
  EXPECT_FALSE(one->isEnabled());
  EXPECT_TRUE(required<QRadioButton>(p, p.Option2).isEnabled());
}

TEST_F(Renderer, ScrollBarAndListReachTheModelOnce) {
  Probe& p = show();
  auto* bar = widget<QScrollBar>(p, p.HScroll1);
  auto* list = widget<QListWidget>(p, p.List1);
  auto* field = widget<QLineEdit>(p, p.Text1);
  ASSERT_TRUE(bar && list && field);
  // setValue() emits the same valueChanged signal as a drag. The 425 goes from the widget to
  // HScroll1, through its Change handler to Text1, and back out to the line edit.
  bar->setValue(425);
  EXPECT_EQ(p.HScroll1.value(), 425);
  EXPECT_EQ(field->text(), "425");
  app.userAction([&] {
    p.List1.addItem("Brass");
    p.List1.addItem("Steel \xB0");
  });
  EXPECT_EQ(list->count(), 2);
  list->setCurrentRow(1);
  EXPECT_EQ(p.List1.listIndex(), 1);
  EXPECT_EQ(field->text(), QString::fromUtf8("Steel \u00B0"));
  // The opposite direction: the model moves to 7 and the bar has to follow.
  app.userAction([&] { p.HScroll1.setValue(7); });
  EXPECT_EQ(bar->value(), 7);
}

TEST_F(Renderer, EnterPressesOnlyAFocusedButtonOrTheDefault) {
  Probe& p = show();
  auto* press = widget<QPushButton>(p, p.Command1);
  auto* field = widget<QLineEdit>(p, p.Text1);
  ASSERT_TRUE(press && field);
  // With autoDefault on, Qt could let this button take Enter in place of the form's own default
  // button.
  EXPECT_FALSE(press->autoDefault());
  press->setFocus();
  QTest::keyClick(press, Qt::Key_Return);
  QTest::keyClick(press, Qt::Key_Space);
  // One press from Return and one from Space, both while the button has the focus.
  EXPECT_EQ(p.pressed1, 2);
  EXPECT_EQ(p.pressedDefault, 0);
  field->setFocus();
  QTest::keyClick(field, Qt::Key_Return);  // this window has a default button
  EXPECT_EQ(p.pressedDefault, 1);
  QTest::keyClick(field, Qt::Key_Escape);
  EXPECT_EQ(p.pressedCancel, 1);
  EXPECT_EQ(p.pressed1, 2);
}

// Characters reach the field through the window and land at the caret; the
// keys that make no character (arrows, Home, Delete, selecting) stay the
// widget's and come back as the user's edit.
TEST_F(Renderer, TypingInAFieldGoesThroughTheWindowAtTheCaret) {
  Probe& p = show();
  auto* field = widget<QLineEdit>(p, p.Text1);
  ASSERT_NE(field, nullptr);
  QTest::mouseClick(field, Qt::LeftButton);
  EXPECT_EQ(p.focused(), &p.Text1);
  QTest::keyClicks(field, "abc");
  EXPECT_EQ(p.Text1.text(), "abc");
  EXPECT_EQ(field->cursorPosition(), 3);
  QTest::keyClick(field, Qt::Key_Left);
  QTest::keyClick(field, Qt::Key_Left);
  QTest::keyClick(field, Qt::Key_X);
  EXPECT_EQ(p.Text1.text(), "axbc");
  EXPECT_EQ(field->cursorPosition(), 2);
  QTest::keyClick(field, Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(field, Qt::Key_Y);
  EXPECT_EQ(p.Text1.text(), "axyc");
  QTest::keyClick(field, Qt::Key_Backspace);
  EXPECT_EQ(p.Text1.text(), "axc");
  QTest::keyClick(field, Qt::Key_Delete);
  EXPECT_EQ(p.Text1.text(), "ax");
  QTest::keyClick(field, Qt::Key_Home);
  QTest::keyClick(field, Qt::Key_Z);
  EXPECT_EQ(p.Text1.text(), "zax");
  EXPECT_EQ(field->text(), "zax");
  EXPECT_EQ(field->cursorPosition(), 1);
}

// A key typed over a selection that leaves the text as it was still moves
// the caret past it: "1" over a selected "1", then "2", gives "12".
TEST_F(Renderer, TheCaretMovesOnWhenAKeyLeavesTheTextAsItWas) {
  Probe& p = show();
  auto* field = widget<QLineEdit>(p, p.Text1);
  ASSERT_NE(field, nullptr);
  QTest::mouseClick(field, Qt::LeftButton);
  QTest::keyClick(field, Qt::Key_1);
  QTest::keyClick(field, Qt::Key_Home);
  QTest::keyClick(field, Qt::Key_End, Qt::ShiftModifier);
  QTest::keyClick(field, Qt::Key_1);
  EXPECT_FALSE(field->hasSelectedText());
  EXPECT_EQ(field->cursorPosition(), 1);
  QTest::keyClick(field, Qt::Key_2);
  EXPECT_EQ(p.Text1.text(), "12");
  EXPECT_EQ(field->text(), "12");
}

// Tab moves the window's focus, and the desktop's with it; a mouse press
// gives a control the focus in both; a control the window's code disables
// hands the focus on in both.
TEST_F(Renderer, TheDesktopFocusFollowsTheWindows) {
  Probe& p = show();
  FormWindow* w = host.windowOf(p);
  ASSERT_NE(w, nullptr);
  auto* one = widget<QRadioButton>(p, p.Option1);
  auto* two = widget<QRadioButton>(p, p.Option2);
  ASSERT_TRUE(one && two);
  EXPECT_EQ(p.focused(), &p.Option1) << "the first in tab order at opening";
  EXPECT_EQ(w->focusWidget(), one);
  QTest::keyClick(one, Qt::Key_Tab);
  EXPECT_EQ(p.focused(), &p.Option2);
  EXPECT_EQ(w->focusWidget(), two);
  QTest::keyClick(two, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(p.focused(), &p.Option1);
  EXPECT_EQ(w->focusWidget(), one);
  QTest::keyClick(one, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(p.focused(), &p.TabStrip1) << "back past the first to the last";
  auto* bar = required<QWidget>(p, p.TabStrip1).findChild<QTabBar*>();
  EXPECT_EQ(w->focusWidget(), bar) << "the tab strip takes the focus";
  EXPECT_EQ(p.clicks1 + p.clicks2 + p.pressed1, 0) << "Tab runs no handler";

  auto* field = widget<QLineEdit>(p, p.Text1);
  ASSERT_NE(field, nullptr);
  QTest::mouseClick(field, Qt::LeftButton);
  EXPECT_EQ(p.focused(), &p.Text1);
  app.userAction([&] { p.Text1.setEnabled(false); });
  EXPECT_EQ(p.focused(), &p.HScroll1);
  EXPECT_EQ(w->focusWidget(), widget<QScrollBar>(p, p.HScroll1));
  QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(w->focusWidget(), widget<QListWidget>(p, p.List1));
}

TEST_F(Renderer, AWindowBroughtToTheFrontStaysWhereTheUserLeftIt) {
  Probe& p = show();
  FormWindow* w = host.windowOf(p);
  ASSERT_NE(w, nullptr);
  w->move(40, 60);
  app.userAction([&] { app.show<Probe>(); });
  EXPECT_EQ(w->pos(), QPoint(40, 60));
  // The form's own move takes the window with it.
  p.userMove(1500, 750);
  EXPECT_EQ(w->pos(), QPoint(100, 50));
}

TEST_F(Renderer, TabStripShowsTheFramesItsHandlerChooses) {
  Probe& p = show();
  FormWindow* w = host.windowOf(p);
  ASSERT_NE(w, nullptr);
  auto* bar = required<QWidget>(p, p.TabStrip1).findChild<QTabBar*>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->count(), 2);
  auto* page1 = widget<QGroupBox>(p, p.Frame2);
  auto* page2 = widget<QGroupBox>(p, p.Frame3);
  ASSERT_TRUE(page1 && page2);
  EXPECT_TRUE(page1->isVisible());
  EXPECT_FALSE(page2->isVisible());
  bar->setCurrentIndex(1);
  EXPECT_EQ(p.TabStrip1.selectedItem(), 2);
  EXPECT_FALSE(page1->isVisible());
  EXPECT_TRUE(page2->isVisible());
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Probe \u00B0"));
  screenshot(p, "renderer-probe");
}

TEST_F(Renderer, ClosingByTheTitleBarClosesTheModelWindow) {
  Probe& p = show();
  FormWindow* w = host.windowOf(p);
  ASSERT_NE(w, nullptr);
  // close() sends the same close event as the title bar's button, so the model has to learn of it
  // from the window.
  w->close();
  EXPECT_EQ(app.find("Probe"), nullptr);
  EXPECT_TRUE(app.running()) << "the main window is still open";
}

// A window whose fields the user also edits in their widgets (a paste, say),
// beside the keys that go through the window.
class Fields : public Form {
 public:
  explicit Fields(App& app) : Form(app, "Fields") {
    design().caption("Fields").clientSize(6000, 3000);
    // The field keeps digits only.
    Text1.Change = [this] {
      Text digits;
      for (char c : Text1.text()) {
        if (c >= '0' && c <= '9') digits += c;
      }
      Text1.setText(digits);
    };
  }
  TextBox& Text1 = textBox("Text1").at(120, 120, 3000, 300);
  TextBox& Text2 = textBox("Text2").at(120, 600, 5000, 1800).multiLine();
  TextBox& Text3 = textBox("Text3").at(120, 2500, 5000, 400).multiLine().hidden();
};

class FieldWidgets : public Desktop {
 protected:
  Fields& show() {
    startProgram(app);
    app.userAction([&] { app.show<Fields>(); });
    return app.load<Fields>();
  }
};

// A field's CR LF is the widget's one line break, and back; a key lands at
// the caret the user put after a line break.
TEST_F(FieldWidgets, AMultiLineFieldShowsOneBreakPerLineBreak) {
  Fields& f = show();
  auto* edit = widget<QPlainTextEdit>(f, f.Text2);
  ASSERT_NE(edit, nullptr);
  app.userAction([&] { f.Text2.setText("one\r\ntwo\rthree"); });
  EXPECT_EQ(edit->toPlainText(), "one\ntwo\nthree");
  QTextCursor cursor = edit->textCursor();
  cursor.setPosition(5);  // after the "t" of "two"
  edit->setTextCursor(cursor);
  QTest::keyClick(edit, Qt::Key_X);
  EXPECT_EQ(f.Text2.text(), "one\r\ntxwo\rthree");
  EXPECT_EQ(edit->toPlainText(), "one\ntxwo\nthree");
  EXPECT_EQ(edit->textCursor().position(), 6);
  edit->moveCursor(QTextCursor::End);
  edit->insertPlainText("\nend");
  EXPECT_EQ(f.Text2.text(), "one\r\ntxwo\r\nthree\r\nend");
}

// A hidden field's text reaches its widget when the field is shown, or when
// the widget is looked at.
TEST_F(FieldWidgets, AHiddenFieldsWidgetCatchesUpWhenShownOrLookedAt) {
  Fields& f = show();
  app.userAction([&] { f.Text3.setText("kept\r\nout of sight"); });
  auto* edit = widget<QPlainTextEdit>(f, f.Text3);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->toPlainText(), "kept\nout of sight");
  app.userAction([&] { f.Text3.setText("shown"); });
  app.userAction([&] { f.Text3.setVisible(true); });
  EXPECT_TRUE(edit->isVisible());
  EXPECT_EQ(edit->toPlainText(), "shown");
}

// What the user puts in a widget by other means than keys reaches the field
// once, and the widget then shows the field's text: the text its change
// handler made of it, a character the program cannot hold as "?".
TEST_F(FieldWidgets, AnEditInTheWidgetShowsTheFieldsOwnText) {
  Fields& f = show();
  auto* field = widget<QLineEdit>(f, f.Text1);
  ASSERT_NE(field, nullptr);
  field->insert("12a3");
  EXPECT_EQ(f.Text1.text(), "123");
  EXPECT_EQ(field->text(), "123");
  auto* edit = widget<QPlainTextEdit>(f, f.Text2);
  ASSERT_NE(edit, nullptr);
  edit->insertPlainText(QString::fromUtf8("\u0142\u00B0"));
  EXPECT_EQ(f.Text2.text(), "?\xB0");
  EXPECT_EQ(edit->toPlainText(), QString::fromUtf8("?\u00B0"));
}

// A single-line field shows all it holds, past the widget's usual limit of
// characters (a long text pasted in twice, say).
TEST_F(FieldWidgets, ALongFieldTextIsShownWhole) {
  Fields& f = show();
  auto* field = widget<QLineEdit>(f, f.Text1);
  ASSERT_NE(field, nullptr);
  const Text digits(40000, '7');
  app.userAction([&] { f.Text1.setText(digits); });
  EXPECT_EQ(field->text().size(), 40000);
  field->end(false);
  QTest::keyClick(field, Qt::Key_8);
  EXPECT_TRUE(f.Text1.text() == digits + "8");
  EXPECT_EQ(field->text().size(), 40001);
}

// The frame the placements count on: the menu bar height worked out before
// any window exists is the height the main window's real menu bar takes.
TEST_F(Desktop, MenuBarHeightIsTheRealMenuBarsHeight) {
  startProgram(app);
  Form* main = app.find("Form1");
  ASSERT_NE(main, nullptr);
  FormWindow* w = host.windowOf(*main);
  ASSERT_NE(w, nullptr);
  auto* bar = w->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(menuBarHeight(), bar->sizeHint().height());
  QMenuBar plain;
  plain.addMenu("&File");
  EXPECT_EQ(menuBarHeight(), plain.sizeHint().height());
}

}  // namespace
}  // namespace kestrova::qt
