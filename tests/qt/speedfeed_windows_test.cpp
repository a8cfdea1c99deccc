// The speed and feed windows as the user sees them: each shown through the
// real renderer over a small library of its own, a picture of each saved,
// nothing clipped.
#include <optional>

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>

#include "common/text_viewer.h"
#include "qt/desktop.h"
#include "runner/fresh_folder.h"
#include "shell/main_window.h"
#include "speedfeed/default_library.h"
#include "speedfeed/material_database.h"
#include "speedfeed/milling_drilling.h"
#include "speedfeed/reverse_lookup.h"
#include "speedfeed/tapping.h"
#include "speedfeed/turning.h"

namespace kestrova::qt {
namespace {

// The folder of its own is entered only once the desktop is set up, so the
// pictures still go to the folder the tests started in.
class SpeedFeedDesktop : public Desktop {
 protected:
  void SetUp() override {
    Desktop::SetUp();
    folder_.emplace();
    scenario::FreshFolder::put("material.ini",
                               "\"Wrought Aluminum Alloys\",425,850,106,212,.006\r\n"
                               "\"Brass\",300,600,75,150,.0038\r\n"
                               "\"Tool Steels Type H(Molybdenum)\",30,105,23,79,.0014\r\n"
                               "\"Graphite-High Abrasivity\",210,412.5,33.75,93.75,.008\r\n");
    startProgram(app);
  }

 private:
  std::optional<scenario::FreshFolder> folder_;
};

TEST_F(SpeedFeedDesktop, MillingDrillingCalculator) {
  app.load<Form1>().userMenu(*app.load<Form1>().findMenu("Mill"));
  Calc1& c = app.load<Calc1>();
  ASSERT_TRUE(c.isOpen());
  c.Command1.userClick();
  auto* list = widget<QListWidget>(c, c.lstTop);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->count(), 4);
  EXPECT_EQ(list->currentRow(), 0);
  auto* bar = widget<QScrollBar>(c, c.HScroll1);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->value(), 425);
  expectNothingClipped(c);
  screenshot(c, "Calc1");
  c.Option4.userClick();
  expectNothingClipped(c);
  screenshot(c, "Calc1-drilling");
}

TEST_F(SpeedFeedDesktop, MaterialDatabaseWindow) {
  app.load<Form1>().userMenu(*app.load<Form1>().findMenu("MaterialData"));
  Material& m = app.load<Material>();
  ASSERT_TRUE(m.isOpen());
  m.lstTop.userSelect(3);
  EXPECT_EQ(m.Text2.text(), "412");
  expectNothingClipped(m);
  screenshot(m, "Material");
}

// "View Data" shows the viewer modal; while it waits, the viewer is looked at
// and closed as the user would.
TEST_F(SpeedFeedDesktop, TextViewerHoldingAPostedRecord) {
  Calc1& c = app.load<Calc1>();
  app.show(c, ShowMode::Modeless);
  c.lstTop.userSelect(1);
  c.Command1.userClick();
  c.Command3.userClick();
  c.Command4.userClick();
  bool seen = false;
  QTimer::singleShot(0, [&] {
    Form* v = app.find("Form13");
    ASSERT_NE(v, nullptr);
    auto& viewer = static_cast<Form13&>(*v);
    auto* text = widget<QPlainTextEdit>(viewer, viewer.Text1);
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->toPlainText().contains("SPINDLE SPEED= 2291.8 RPM"));
    expectNothingClipped(viewer);
    screenshot(viewer, "Form13-milling-record");
    seen = true;
    viewer.userClose();
  });
  c.Command5.userClick();
  EXPECT_TRUE(seen);
  EXPECT_FALSE(app.find("Form13"));
}

TEST_F(SpeedFeedDesktop, TappingCalculator) {
  app.load<Form1>().userMenu(*app.load<Form1>().findMenu("Tapping"));
  Calc2& c = app.load<Calc2>();
  ASSERT_TRUE(c.isOpen());
  c.Text2.userEdit("20");
  c.Command1.userClick();
  EXPECT_EQ(c.Text5.text(), "1619.6");
  auto* bar = widget<QScrollBar>(c, c.HScroll1);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->value(), 106);
  expectNothingClipped(c);
  screenshot(c, "Calc2");
}

TEST_F(SpeedFeedDesktop, TurningCalculator) {
  app.load<Form1>().userMenu(*app.load<Form1>().findMenu("Turning"));
  Calc3& c = app.load<Calc3>();
  ASSERT_TRUE(c.isOpen());
  c.Command2.userClick();
  EXPECT_EQ(c.Text12.text(), "3333.4");
  expectNothingClipped(c);
  screenshot(c, "Calc3");
}

TEST_F(SpeedFeedDesktop, ReverseLookUpWindow) {
  app.load<Form1>().userMenu(*app.load<Form1>().findMenu("Reverse"));
  Form12& f = app.load<Form12>();
  ASSERT_TRUE(f.isOpen());
  f.Command1.userClick();
  EXPECT_EQ(f.Text7.text(), "130.8997");
  expectNothingClipped(f);
  screenshot(f, "Form12");
}

// The delivered library fills each list past its height; its longest names,
// beside the vertical scroll bar, are cut at the list's edge: no list has a
// horizontal scroll bar over its last row.
TEST_F(SpeedFeedDesktop, MaterialListsHaveNoHorizontalScrollBar) {
  scenario::FreshFolder::put("material.ini", defaultLibraryFile());
  const std::pair<const char*, const char*> lists[] = {
      {"Mill", "Calc1"}, {"Tapping", "Calc2"}, {"Turning", "Calc3"}, {"MaterialData", "Material"}};
  for (auto [menuItem, window] : lists) {
    const char* item = menuItem;
    app.userAction([&] { app.load<Form1>().userMenu(*app.load<Form1>().findMenu(item)); });
    Form* f = app.find(window);
    ASSERT_NE(f, nullptr) << window;
    auto* list = widget<QListWidget>(*f, *f->findControl("lstTop"));
    ASSERT_NE(list, nullptr) << window;
    QApplication::processEvents();
    ASSERT_EQ(list->count(), static_cast<int>(defaultLibraryLines().size())) << window;
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible()) << window;
    list->scrollToBottom();
    EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(list->item(list->count() - 1)))) << window;
  }
}

}  // namespace
}  // namespace kestrova::qt
