// Catches a locked text the user can change, or in which the caret cannot be
// placed or a selection made.
//
// Locked multi-line texts (the reference charts, the lathe listing, the
// 4th-axis note, the text viewer) keep their text, yet the user places the
// caret in them and selects with the mouse and the keyboard.
#include <QPlainTextEdit>
#include <QTest>

#include <functional>

#include "common/text_viewer.h"
#include "multiaxis/fourth_axis.h"
#include "multiaxis/lathe_drilling.h"
#include "qt/desktop.h"
#include "reference/reference_charts.h"
#include "shell/main_window.h"

namespace kestrova::qt {
namespace {

struct LockedText {
  const char* name;
  // Loads the window and gives the text box.
  std::function<TextBox&(App&)> field;
};

void PrintTo(const LockedText& c, std::ostream* os) { *os << c.name; }

const LockedText kLockedTexts[] = {
    {"Form23.Text4", [](App& a) -> TextBox& { return a.load<Form23>().Text4; }},
    {"Form22.Text6",
     [](App& a) -> TextBox& {
       TextBox& t = a.load<Form22>().Text6;
       t.setText("G00 X0. Z.1\r\nG01 Z-.25 F.004\r\n");
       return t;
     }},
    {"Fourth.Text9", [](App& a) -> TextBox& { return a.load<Fourth>().Text9; }},
    {"Form13.Text1",
     [](App& a) -> TextBox& {
       TextBox& t = a.load<Form13>().Text1;
       t.setText("\r\nMATERIAL= Brass\r\nRPM= 2291.8\r\n");
       return t;
     }},
};

class LockedTexts : public Desktop, public ::testing::WithParamInterface<LockedText> {};

TEST_P(LockedTexts, TakeTheCaretAndKeyboardSelectionButNoTyping) {
  startProgram(app);
  TextBox& field = GetParam().field(app);
  const Text before = field.text();
  host.showForm(field.form(), false);
  host.refresh();
  auto* e = widget<QPlainTextEdit>(field.form(), field);
  ASSERT_NE(e, nullptr);
  (void)QTest::qWaitForWindowActive(e->window());
  EXPECT_TRUE(e->isReadOnly());
  EXPECT_TRUE(e->textInteractionFlags() & Qt::TextSelectableByKeyboard);
  EXPECT_TRUE(e->textInteractionFlags() & Qt::TextSelectableByMouse);

  // A click places the caret; Shift+Down and Shift+End select from it.
  QTest::mouseClick(e->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
  EXPECT_TRUE(e->hasFocus());
  QTest::keyClick(e, Qt::Key_Home, Qt::ControlModifier);
  QTest::keyClick(e, Qt::Key_Down, Qt::ShiftModifier);
  QTest::keyClick(e, Qt::Key_End, Qt::ShiftModifier);
  EXPECT_TRUE(e->textCursor().hasSelection());
  EXPECT_FALSE(e->textCursor().selectedText().isEmpty());

  // Typing changes nothing.
  QTest::keyClicks(e, "xy");
  QTest::keyClick(e, Qt::Key_Delete);
  EXPECT_EQ(field.text(), before);
}

INSTANTIATE_TEST_SUITE_P(Desktop, LockedTexts, ::testing::ValuesIn(kLockedTexts), [](const auto& test) {
  std::string name = test.param.name;
  name[name.find('.')] = '_';
  return name;
});

}  // namespace
}  // namespace kestrova::qt
