// Catches a caption cut short, a note or listing box of the wrong look, a
// wrong opening focus or tab order, a window not modal from the menu.
//
// The 4th-axis and lathe drilling windows through the real renderer.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTextDocument>

#include "multiaxis/fourth_axis.h"
#include "multiaxis/lathe_drilling.h"
#include "qt/desktop.h"
#include "shell/main_window.h"

namespace kestrova::qt {
namespace {

// Option buttons and check boxes show their whole caption.
void expectCaptionsFit(FormWindow* w, const Form& form) {
  for (auto& c : form.controls()) {
    if (c->kind() != Kind::OptionButton && c->kind() != Kind::CheckBox) continue;
    auto* b = dynamic_cast<QAbstractButton*>(w->widgetOf(*c));
    ASSERT_NE(b, nullptr) << c->fullName();
    EXPECT_LE(b->sizeHint().width(), b->width()) << form.name() << "." << c->fullName() << " clips its caption";
  }
}

// The next widget that Tab reaches.
QWidget* nextByTab(QWidget* w) {
  QWidget* next = w->nextInFocusChain();
  while (next != w && !(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
  return next;
}

TEST_F(Desktop, FourthAxisWindowShowsItsFramesAndNote) {
  startProgram(app);
  Fourth& f = app.load<Fourth>();
  host.showForm(f, false);
  FormWindow* w = host.windowOf(f);
  ASSERT_NE(w, nullptr);
  expectCaptionsFit(w, f);
  // The note: centred, without a border, on the button face, read-only.
  auto* note = widget<QPlainTextEdit>(f, f.Text9);
  ASSERT_NE(note, nullptr);
  EXPECT_TRUE(note->isReadOnly());
  EXPECT_EQ(note->frameShape(), QFrame::NoFrame);
  EXPECT_EQ(note->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_EQ(note->palette().color(QPalette::Base), QColor(192, 192, 192));
  EXPECT_TRUE(note->toPlainText().startsWith("Rotary Axes use Polar Addressing.\n"));
  // The clearance-plane point is grey and locked; the clearance is not.
  auto* cleared = widget<QLineEdit>(f, f.Text12);
  ASSERT_NE(cleared, nullptr);
  EXPECT_TRUE(cleared->isReadOnly());
  EXPECT_EQ(cleared->palette().color(QPalette::Base), QColor(192, 192, 192));
  auto* clearance = widget<QLineEdit>(f, f.Text8);
  ASSERT_NE(clearance, nullptr);
  EXPECT_FALSE(clearance->isReadOnly());
  EXPECT_EQ(clearance->palette().color(QPalette::Base), QColor(255, 255, 255));
  // The window opens with the focus in X, and Tab goes X, Y, Z, Z/R, angle.
  auto* x = widget<QLineEdit>(f, f.Text1);
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(w->focusWidget(), x);
  EXPECT_EQ(nextByTab(x), widget<QLineEdit>(f, f.Text2));
  EXPECT_EQ(nextByTab(&required<QLineEdit>(f, f.Text3)), clearance);
  EXPECT_EQ(nextByTab(clearance), widget<QLineEdit>(f, f.Text7));
}

TEST_F(Desktop, LatheDrillingWindowShowsItsTabDrillAndListingBox) {
  startProgram(app);
  Form22& f = app.load<Form22>();
  host.showForm(f, false);
  FormWindow* w = host.windowOf(f);
  ASSERT_NE(w, nullptr);
  expectCaptionsFit(w, f);
  auto* bar = w->findChild<QTabBar*>();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->count(), 1);
  EXPECT_EQ(bar->tabText(0), "Lathe Drill");
  // The drill is drawn at its size.
  auto* drill = widget<QLabel>(f, f.Image1);
  ASSERT_NE(drill, nullptr);
  EXPECT_FALSE(drill->pixmap().isNull());
  EXPECT_EQ(drill->size(), QSize(147, 35));
  auto* listing = widget<QPlainTextEdit>(f, f.Text6);
  ASSERT_NE(listing, nullptr);
  EXPECT_TRUE(listing->isReadOnly());
  EXPECT_EQ(listing->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  // The tab strip has the focus at opening; Tab goes on to "Copy" and the
  // start point, shift+Tab from the tab strip to the feed rate.
  EXPECT_EQ(w->focusWidget(), bar);
  QTest::keyClick(bar, Qt::Key_Tab);
  ASSERT_EQ(w->focusWidget(), &required<QPushButton>(f, f.Command3));
  QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(w->focusWidget(), &required<QLineEdit>(f, f.Text1));
  QTest::keyClick(w->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  QTest::keyClick(w->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  QTest::keyClick(w->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(w->focusWidget(), widget<QLineEdit>(f, f.Text7));
  EXPECT_EQ(f.focused(), &f.Text7);
}

// Both windows open modal from the main menu and block it until closed.
TEST_F(Desktop, MenuOpensBothWindowsModal) {
  startProgram(app);
  Form1& main = app.load<Form1>();
  const std::pair<MenuItem*, const char*> items[] = {{&main.FourthAxis, "Fourth"}, {&main.lathe, "Form22"}};
  for (auto [item, name] : items) {
    bool sawModal = false;
    QMetaObject::invokeMethod(
        qApp,
        [&, name = name] {
          Form* shown = app.find(name);
          sawModal = shown && app.isModal(*shown) && app.blocked(main);
          if (shown) shown->userClose();
        },
        Qt::QueuedConnection);
    main.userMenu(*item);
    EXPECT_TRUE(sawModal) << name;
    EXPECT_EQ(app.find(name), nullptr);
  }
}

}  // namespace
}  // namespace kestrova::qt
