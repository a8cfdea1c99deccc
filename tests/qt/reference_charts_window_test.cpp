// Catches a tab cut off or reaching into its page, a page that does not show,
// a chart that wraps or is not grey, borderless and read-only, a tap-drill
// column that stands off its heading.
//
// The reference charts window as the user sees it: each tab shown through the
// real renderer and a picture of it saved; the charts are grey, borderless,
// read-only, every chart line stands on one line of its box, and the
// tap-drill columns stand under their headings.
#include <QClipboard>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "qt/desktop.h"
#include "qt/look.h"
#include "qt/tab_rows.h"
#include "reference/reference_charts.h"
#include "shell/main_window.h"

namespace kestrova::qt {
namespace {

class ChartsWindow : public Desktop {
 protected:
  Form23& open() {
    startProgram(app);
    Form23& f = app.load<Form23>();
    host.showForm(f, false);
    host.refresh();
    QApplication::processEvents();
    return f;
  }

  QTabBar* tabBar(Form23& f) {
    QWidget* strip = widget<QWidget>(f, f.TabStrip1);
    return strip ? strip->findChild<QTabBar*>() : nullptr;
  }

  // The eight captions need more than one row of tabs.
  TabRows* tabRows(Form23& f) {
    QWidget* strip = widget<QWidget>(f, f.TabStrip1);
    return strip ? dynamic_cast<TabRows*>(strip->findChild<QWidget*>("tabRows")) : nullptr;
  }

  std::vector<TextBox*> charts(Form23& f) {
    return {&f.Text4, &f.Text5,  &f.Text6, &f.Text11, &f.Text10, &f.Text12, &f.Text1,
            &f.Text2, &f.Text13, &f.Text7, &f.Text3,  &f.Text8,  &f.Text9};
  }
};

TEST_F(ChartsWindow, EachTabShowsItsChartsInFull) {
  Form23& f = open();
  // Top-centre placement.
  EXPECT_DOUBLE_EQ(f.left(), (host.screenSize().width - f.outerWidth()) / 2);
  EXPECT_DOUBLE_EQ(f.top(), 10);
  QTabBar* bar = tabBar(f);
  ASSERT_NE(bar, nullptr);
  QStringList captions;
  for (int i = 0; i < bar->count(); ++i) captions << bar->tabText(i);
  EXPECT_EQ(captions, (QStringList{"G-Codes Milling", "G-Codes Turning", "M-Codes", "NC Tape Format",
                                   "APT Reserved Words", "Drill Charts", "Tap Drills - Inch", "Tap Drills - Metric"}));
  // Every tab stands whole in its row, the rows above the pages.
  TabRows* rows = tabRows(f);
  ASSERT_NE(rows, nullptr);
  ASSERT_TRUE(rows->isVisible());
  QWidget* page = widget<QWidget>(f, f.Frame1);
  ASSERT_NE(page, nullptr);
  for (int i = 0; i < bar->count(); ++i) {
    const QRect tab = rows->tabRect(i);
    EXPECT_TRUE(rows->rect().contains(tab)) << "tab " << i + 1 << " is cut off";
    EXPECT_LE(rows->mapTo(page->parentWidget(), tab.bottomLeft()).y(), page->geometry().top())
        << "tab " << i + 1 << " reaches into the page";
  }

  const std::vector<std::vector<Frame*>> pages = {{&f.Frame1}, {&f.Frame2}, {&f.Frame3},  {&f.Frame4, &f.Frame5},
                                                  {&f.Frame6}, {&f.Frame7}, {&f.Frame12}, {&f.Frame13}};
  const std::vector<Frame*> all = {&f.Frame1, &f.Frame2, &f.Frame3,  &f.Frame4, &f.Frame5,
                                   &f.Frame6, &f.Frame7, &f.Frame12, &f.Frame13};
  for (int tab = 1; tab <= 8; ++tab) {
    if (tab > 1) {
      QTest::mouseClick(rows, Qt::LeftButton, {}, rows->tabRect(tab - 1).center());
      QApplication::processEvents();
    }
    // The chosen tab's row stands lowest, next to the page.
    EXPECT_EQ(rows->tabRect(tab - 1).bottom(), rows->rect().bottom()) << "tab " << tab;
    EXPECT_EQ(f.TabStrip1.selectedItem(), tab);
    const auto& shown = pages[static_cast<std::size_t>(tab - 1)];
    for (Frame* fr : all) {
      const bool wanted = std::find(shown.begin(), shown.end(), fr) != shown.end();
      EXPECT_EQ(required<QWidget>(f, *fr).isVisible(), wanted) << "tab " << tab << ": " << fr->name();
    }
    expectNothingClipped(f);
    screenshot(f, QString("Form23-tab%1").arg(tab));
  }

  // No chart line wraps: each stands on one line of its box.
  for (TextBox* c : charts(f)) {
    auto* e = widget<QPlainTextEdit>(f, *c);
    ASSERT_NE(e, nullptr) << c->name();
    for (QTextBlock b = e->document()->begin(); b.isValid(); b = b.next()) {
      ASSERT_NE(b.layout(), nullptr);
      EXPECT_LE(b.layout()->lineCount(), 1) << c->name() << " wraps " << b.text().toStdString();
    }
  }
}

TEST_F(ChartsWindow, ChartsAreGreyBorderlessAndReadOnly) {
  Form23& f = open();
  for (TextBox* c : charts(f)) {
    auto* e = widget<QPlainTextEdit>(f, *c);
    ASSERT_NE(e, nullptr) << c->name();
    EXPECT_TRUE(e->isReadOnly()) << c->name();
    EXPECT_EQ(e->frameShape(), QFrame::NoFrame) << c->name();
    EXPECT_EQ(e->palette().color(QPalette::Base), QColor(192, 192, 192)) << c->name();
    const bool scrolls = c != &f.Text1 && c != &f.Text6;
    EXPECT_EQ(e->verticalScrollBarPolicy(), scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff) << c->name();
    const bool fixed = c == &f.Text6 || c == &f.Text11 || c == &f.Text10 || c == &f.Text12 || c == &f.Text3;
    EXPECT_EQ(QFontInfo(e->font()).fixedPitch(), fixed) << c->name();
    EXPECT_EQ(e->font().bold(), !fixed) << c->name();
  }
  // Typing into a chart changes nothing; the platform's copy key copies a
  // selection of it.
  auto* g = widget<QPlainTextEdit>(f, f.Text4);
  ASSERT_NE(g, nullptr);
  g->setFocus();
  QTest::keyClicks(g, "abc");
  QTest::keyClick(g, Qt::Key_Delete);
  EXPECT_EQ(f.Text4.text(), kMillingGCodeChart);
  QTextCursor cur = g->textCursor();
  cur.setPosition(0);
  cur.setPosition(3, QTextCursor::KeepAnchor);
  g->setTextCursor(cur);
  QTest::keyClick(g, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "G00");
}

// The headings of the inch tap-drill chart stand over its tabbed columns.
TEST_F(ChartsWindow, TapDrillColumnsStandUnderTheirHeadings) {
  Form23& f = open();
  f.TabStrip1.userSelect(7);
  QApplication::processEvents();
  auto* e = widget<QPlainTextEdit>(f, f.Text3);
  ASSERT_NE(e, nullptr);
  QWidget* page = &required<QWidget>(f, f.Frame12);
  // The first line, "1", "64", "#53", ".0595" two tabs apart.
  const std::vector<std::pair<int, Label*>> columns = {{0, &f.Label1}, {3, &f.Label2}, {7, &f.Label3}, {12, &f.Label4}};
  for (auto [position, label] : columns) {
    QTextCursor cur(e->document());
    cur.setPosition(position);
    const int x = e->viewport()->mapTo(page, e->cursorRect(cur).topLeft()).x();
    const QRect heading = required<QLabel>(f, *label).geometry();
    EXPECT_GE(x, heading.left()) << label->caption();
    EXPECT_LE(x, heading.right()) << label->caption();
  }
}

}  // namespace
}  // namespace kestrova::qt
