// Catches a desktop-mode check that passes where the widgets show other than
// the window model holds, or fails without saying which.
//
// The scenario runner's desktop mode: a check fails where the widgets show
// something other than the window model holds, and says which.
#include <QTimer>

#include "qt/desktop.h"
#include "runner/driver.h"
#include "runner/fresh_folder.h"
#include "runner/scenario.h"

namespace kestrova::scenario {
namespace {

std::vector<Line> parsed(const std::string& text) {
  std::string error;
  auto lines = parseScenario(text, error);
  EXPECT_TRUE(lines) << error;
  return lines ? *lines : std::vector<Line>{};
}

// Once the program has started, the main window's title bar is made to say
// something else behind the window model's back.
void retitleMainWindowOnStart(const QString& title) {
  QTimer::singleShot(0, [title] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() == "Form1" && w->isVisible()) w->setWindowTitle(title);
    }
  });
}

TEST(DesktopRunner, ACheckFailsWhereTheWidgetDiffersFromTheModel) {
  qt::application();
  FreshFolder folder;
  auto driver = desktopDriver();
  retitleMainWindowOnStart("Another title");
  const std::string result =
      runScenario(parsed("expect Form1.caption \"Kestrova '99\\xAE For Windows Ver. 4.0 \"\n"), *driver);
  EXPECT_EQ(result,
            "line 1: Form1.caption: the desktop shows \"Another title\", the window model holds \"Kestrova "
            "'99\\xAE For Windows Ver. 4.0 \"");
}

}  // namespace
}  // namespace kestrova::scenario
