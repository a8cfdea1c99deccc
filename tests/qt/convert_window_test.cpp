// Catches output boxes not grey or boxes bold, captions cut short, a focus
// chain that leaves a group half done, a click that does not blank a group,
// Enter that does not convert.
//
// The unit conversion window through the real renderer, shown from the main
// menu.
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "qt/desktop.h"
#include "reference/conversions.h"
#include "shell/main_window.h"

namespace kestrova::qt {
namespace {

class ConvertDesktop : public Desktop {
 protected:
  Convert& open() {
    startProgram(app);
    Form1& main = app.load<Form1>();
    main.userMenu(main.Inch2);
    Convert& c = app.load<Convert>();
    host.refresh();
    QApplication::processEvents();
    return c;
  }
};

TEST_F(ConvertDesktop, ShowsTenGroupsWithGreyOutputBoxes) {
  Convert& c = open();
  FormWindow* w = host.windowOf(c);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), "Conversions");
  const QColor grey(192, 192, 192);
  for (auto& control : c.controls()) {
    const std::string name = control->fullName();
    if (auto* box = dynamic_cast<QLineEdit*>(widget<QWidget>(c, *control))) {
      const bool output = control->backColor() == colors::kGrey;
      EXPECT_EQ(box->palette().color(QPalette::Base) == grey, output) << name;
      EXPECT_FALSE(box->font().bold()) << name;
      EXPECT_FALSE(box->isReadOnly()) << name;
    }
    // Every option's caption fits beside its button, every frame's caption
    // on its frame.
    if (auto* option = dynamic_cast<QRadioButton*>(widget<QWidget>(c, *control))) {
      EXPECT_LE(option->sizeHint().width(), option->width()) << name << " clips its caption";
      EXPECT_FALSE(option->font().bold()) << name;
    }
    if (auto* frame = dynamic_cast<QGroupBox*>(widget<QWidget>(c, *control))) {
      EXPECT_LE(frame->fontMetrics().horizontalAdvance(frame->title()) + 16, frame->width()) << name;
      EXPECT_TRUE(frame->font().bold()) << name;
    }
  }
}

TEST_F(ConvertDesktop, OpensWithTheFocusInTheAnglesBoxAndTabsThroughTheGroups) {
  Convert& c = open();
  FormWindow* w = host.windowOf(c);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->focusWidget(), widget<QLineEdit>(c, c.Text3));
  // The frame of each control the focus chain visits, each group once.
  std::vector<const Frame*> groups;
  QWidget* start = widget<QWidget>(c, c.Text3);
  QWidget* at = start;
  do {
    for (auto& control : c.controls()) {
      if (widget<QWidget>(c, *control) != at || !control->container()) continue;
      auto* frame = static_cast<const Frame*>(control->container());
      if (groups.empty() || groups.back() != frame) groups.push_back(frame);
    }
    at = at->nextInFocusChain();
  } while (at && at != start);
  EXPECT_EQ(groups, (std::vector<const Frame*>{&c.Frame1, &c.Frame2, &c.Frame3, &c.Frame4, &c.Frame5, &c.Frame6,
                                               &c.Frame7, &c.Frame8, &c.Frame10, &c.Frame11}));
}

// A mouse click into a box runs its clear; typed keys and Enter reach the
// group's key handler.
TEST_F(ConvertDesktop, ClickBlanksTheGroupAndEnterConverts) {
  Convert& c = open();
  auto* input = widget<QLineEdit>(c, c.Text5);
  auto* output = widget<QLineEdit>(c, c.Text6);
  ASSERT_NE(input, nullptr);
  ASSERT_NE(output, nullptr);
  QTest::mouseClick(input, Qt::LeftButton);
  EXPECT_EQ(c.Text5.text(), " ");
  EXPECT_EQ(c.Text6.text(), " ");
  input->setFocus();
  input->end(false);
  QTest::keyClicks(input, "2");
  QTest::keyClick(input, Qt::Key_Return);
  EXPECT_EQ(c.Text6.text(), "0.78740 in");
  EXPECT_EQ(c.Text5.text(), "2.00000 cm");
  host.refresh();
  EXPECT_EQ(output->text(), "0.78740 in");
  EXPECT_EQ(input->text(), "2.00000 cm");
  // A click into the grey output box, to copy the result, blanks both.
  QTest::mouseClick(output, Qt::LeftButton);
  EXPECT_EQ(c.Text5.text(), " ");
  EXPECT_EQ(c.Text6.text(), " ");
}

}  // namespace
}  // namespace kestrova::qt
