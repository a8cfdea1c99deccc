// Catches a horizontal scroll bar over the last row of a material list that
// the delivered library fills past its height.
//
// The speed and feed windows' material lists through the real renderer.
#include <optional>

#include <QListWidget>
#include <QScrollBar>

#include "qt/desktop.h"
#include "runner/fresh_folder.h"
#include "shell/main_window.h"
#include "speedfeed/default_library.h"

namespace kestrova::qt {
namespace {

// A folder of its own holding the delivered library.
class SpeedFeedDesktop : public Desktop {
 protected:
  void SetUp() override {
    Desktop::SetUp();
    folder_.emplace();
    scenario::FreshFolder::put("material.ini", defaultLibraryFile());
    startProgram(app);
  }

 private:
  std::optional<scenario::FreshFolder> folder_;
};

// The delivered library fills each list past its height; its longest names,
// beside the vertical scroll bar, are cut at the list's edge: no list has a
// horizontal scroll bar over its last row.
TEST_F(SpeedFeedDesktop, MaterialListsHaveNoHorizontalScrollBar) {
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
