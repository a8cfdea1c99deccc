// Catches a clipboard text changed on its way, a message box with an icon or
// another title, a print without a printer that shows something.
//
// The Qt desktop's services: the clipboard gets the text as typed, the plain
// message box has no icon and the program's title, printing without a
// printer does nothing visible.
#include <QClipboard>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QTimer>

#include "core/services.h"
#include "qt/desktop.h"

namespace kestrova::qt {
namespace {

TEST_F(Desktop, ClipboardCopyPutsTheWholeTextOn) {
  clipboardCopy(app, "\r\nLine \xB0 1\r\n");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("\r\nLine \u00B0 1\r\n"));
}

TEST_F(Desktop, PlainMessageBoxHasNoIconAndTheProgramsTitle) {
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::Warning;
  QTimer::singleShot(0, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      title = box->windowTitle();
      text = box->text();
      icon = box->icon();
      box->accept();
    }
  });
  plainMessageBox(app, "System Information Is Unavailable At This Time");
  EXPECT_EQ(title, QString::fromUtf8("Kestrova '99\u00AE"));
  EXPECT_EQ(text, "System Information Is Unavailable At This Time");
  EXPECT_EQ(icon, QMessageBox::NoIcon);
}

TEST_F(Desktop, PrintingWithoutAPrinterDoesNothingVisible) {
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a printer";
  EXPECT_NO_THROW(plainTextPrint(app, "A\r\nB\r\n"));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace kestrova::qt
