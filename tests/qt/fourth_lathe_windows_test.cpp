// The 4th-axis and lathe drilling windows as the user sees them: shown
// through the real renderer on the offscreen platform, a picture of each
// saved, the widgets checked against the designs.
#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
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

// Runs a test in a folder of its own, so the files the windows write do not
// land beside the build.
class InFolder {
 public:
  InFolder() : old_(QDir::currentPath()) { QDir::setCurrent(dir_.path()); }
  ~InFolder() { QDir::setCurrent(old_); }
  InFolder(const InFolder&) = delete;
  InFolder& operator=(const InFolder&) = delete;

 private:
  QTemporaryDir dir_;
  QString old_;
};

TEST_F(Desktop, FourthAxisWindowShowsItsFramesAndNote) {
  startProgram(app);
  Fourth& f = app.load<Fourth>();
  host.showForm(f, false);
  FormWindow* w = host.windowOf(f);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Calculation of 4th Axis Positioning");
  expectNothingClipped(f);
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
  EXPECT_EQ(nextByTab(widget<QLineEdit>(f, f.Text3)), clearance);
  EXPECT_EQ(nextByTab(clearance), widget<QLineEdit>(f, f.Text7));
  screenshot(f, "Fourth");

  // A calculation on the A axis, as the user sees it.
  f.Option1.userClick();
  f.Text1.userEdit("2");
  f.Text2.userEdit("1");
  f.Text3.userEdit("3");
  f.Text7.userEdit("30");
  f.Text8.userEdit("0.5");
  f.Command1.userClick();
  EXPECT_EQ(widget<QLineEdit>(f, f.Text5)->text(), "-0.6340");
  EXPECT_EQ(widget<QLabel>(f, f.Label4)->text(), "A");
  expectNothingClipped(f);
  screenshot(f, "Fourth-A-axis");
}

TEST_F(Desktop, LatheDrillingWindowShowsItsTabAndListing) {
  InFolder folder;
  startProgram(app);
  Form22& f = app.load<Form22>();
  host.showForm(f, false);
  FormWindow* w = host.windowOf(f);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Lathe Drilling - Linearized");
  expectNothingClipped(f);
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
  screenshot(f, "Form22");
  // The tab strip has the focus at opening; Tab goes on to "Copy" and the
  // start point, shift+Tab from the tab strip to the feed rate.
  EXPECT_EQ(w->focusWidget(), bar);
  QTest::keyClick(bar, Qt::Key_Tab);
  EXPECT_EQ(w->focusWidget(), widget<QPushButton>(f, f.Command3));
  QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(w->focusWidget(), widget<QLineEdit>(f, f.Text1));
  QTest::keyClick(w->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  QTest::keyClick(w->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  QTest::keyClick(w->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(w->focusWidget(), widget<QLineEdit>(f, f.Text7));
  EXPECT_EQ(f.focused(), &f.Text7);

  // "Chip Break" with the design values: the listing fills the box.
  f.Option2.userClick();
  f.Command1.userClick();
  EXPECT_TRUE(listing->toPlainText().startsWith("G0 X0.0000 Z0.1000\nG1 Z0.0000 F0.0050\nG0 Z0.0200\n"));
  EXPECT_EQ(widget<QLineEdit>(f, f.Text1)->text(), "0.0000");
  expectNothingClipped(f);
  screenshot(f, "Form22-listing");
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
