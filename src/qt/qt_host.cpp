/*
 * Carries out the program's requests on the Qt desktop and keeps the one map from each form to its
 * window. Showing a form creates its window on first use, refreshing walks the map, and closing a
 * form takes its entry out. Print calls only gather a font, a size and text; nothing reaches the
 * printer until the document is ended. Sizes go back to the program in twips, although Qt and the
 * frame constants work in pixels.
 */
#include "qt/qt_host.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QWindow>

#include "core/app.h"
#include "core/services.h"
#include "qt/look.h"

namespace kestrova::qt {
namespace {

// What a fixed single border and the title bar add to a window, in pixels.
constexpr int kBorder = 3;
constexpr int kTitleBar = 19;

}  // namespace

// A menu bar's height, worked out from the style as the menu bar itself
// works it out: one row of items in the menus' font, inside the bar's
// margins and panel. Asked while a window loads, before its menu bar exists.
int menuBarHeight() {
  // Worked out on the first call and kept, so the application's style and fonts must be in place
  // before then; a later change of either isn't picked up.
  static int h = [] {
    const QStyle* style = QApplication::style();
    const QFontMetrics fm(QApplication::font("QMenuBar"));
    QStyleOptionMenuItem item;
    item.menuItemType = QStyleOptionMenuItem::Normal;
    item.checkType = QStyleOptionMenuItem::NotCheckable;
    item.text = QStringLiteral("&File");
    item.fontMetrics = fm;
    item.palette = QApplication::palette("QMenuBar");
    const QSize text = fm.size(Qt::TextShowMnemonic, item.text);
    const int itemHeight = style->sizeFromContents(QStyle::CT_MenuBarItem, &item, text, nullptr).height();
    const int panel = style->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, nullptr);
    const int margin = style->pixelMetric(QStyle::PM_MenuBarVMargin, nullptr, nullptr);
    QStyleOptionMenuItem bar;
    bar.menuItemType = QStyleOptionMenuItem::Normal;
    bar.checkType = QStyleOptionMenuItem::NotCheckable;
    bar.palette = item.palette;
    const QSize rows(text.width(), itemHeight + 2 * panel + 2 * margin);
    return style->sizeFromContents(QStyle::CT_MenuBar, &bar, rows, nullptr).height();
  }();
  return h;
}

namespace {

// Asked afresh on each call, since the default printer can change while the program runs.
bool havePrinter() { return !QPrinterInfo::defaultPrinter().isNull(); }

}  // namespace

QtHost::QtHost() = default;

// Deletes the windows still in the map. One whose form has closed is no longer there, as
// formClosed() erases its entry.
QtHost::~QtHost() {
  for (auto& [form, w] : windows_) delete w;
}

// A form is known by its address, and its entry lasts until formClosed(); showing the form again
// after that makes a new window.
FormWindow* QtHost::window(Form& form) {
  auto it = windows_.find(&form);
  if (it != windows_.end()) return it->second;
  auto* w = new FormWindow(form);
  windows_[&form] = w;
  return w;
}

FormWindow* QtHost::windowOf(const Form& form) const {
  auto it = windows_.find(&form);
  return it == windows_.end() ? nullptr : it->second;
}

void QtHost::showForm(Form& form, bool modal) { window(form)->present(modal); }

void QtHost::runModal(Form& form) {
  // Brings the windows up to date before the wait begins. The lookup below never creates a window,
  // so a form that has none returns at once.
  refresh();
  FormWindow* w = windowOf(form);
  if (!w) return;
  if (modalLoop) {
    modalLoop(form);
  } else {
    w->waitUntilClosed();
  }
}

void QtHost::formClosed(Form& form) {
  auto it = windows_.find(&form);
  if (it == windows_.end()) return;
  FormWindow* w = it->second;
  // Erased before detach(), so that anything looking the form up from there on finds no window,
  // and a second call for the same form does nothing.
  windows_.erase(it);
  w->detach();
}

// Makes QApplication::exec() return 0. Qt ignores this before its event loop runs, which is why
// the start-up code checks running() before calling exec().
void QtHost::programEnded() { QCoreApplication::exit(0); }

void QtHost::refresh() {
  // sync() must not lead to formClosed() for the same form, as erasing the current entry would
  // break this loop.
  for (auto& [form, w] : windows_) w->sync();
}

Size QtHost::screenSize() const {
  QScreen* s = QGuiApplication::primaryScreen();
  QSize size = s ? s->size() : QSize(1024, 768);
  return Size{twips(size.width()), twips(size.height())};
}

Size QtHost::frameSize(const Form& form) const {
  // Without menus this is 2 * 3 + 19 = 25 pixels, or 375 twips at 96 dots per inch.
  int h = 2 * kBorder + kTitleBar + (form.menus().empty() ? 0 : menuBarHeight());
  return Size{twips(2 * kBorder), twips(h)};
}

void QtHost::clearClipboard() {
  QClipboard* c = QGuiApplication::clipboard();
  // Relies on fail() not returning, since the next line uses the pointer.
  if (!c) fail();
  c->clear();
}

void QtHost::setClipboardText(const Text& text) {
  QClipboard* c = QGuiApplication::clipboard();
  if (!c) fail();
  c->setText(toQString(text));
}

void QtHost::printerFontName(const std::string& name) {
  if (!havePrinter()) fail();
  // Kept for the whole job and for later ones: the font is set once, in printerEndDoc(), so the
  // last name and size given apply to all the text.
  printFont_ = name;
}

void QtHost::printerFontSize(double points) {
  if (!havePrinter() || points <= 0) fail();
  printSize_ = points;
}

void QtHost::printerPrint(const Text& text) {
  if (!havePrinter()) fail();
  printed_ += text;
  printed_ += "\r\n";
}

void QtHost::printerEndDoc() {
  Text job;
  // Emptied before anything can fail, so a job that can't be printed doesn't turn up again in the
  // next one.
  job.swap(printed_);
  if (!havePrinter()) fail();
  QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
  printer.setDocName(toQString(kAppTitle));
  QPainter p;
  if (!p.begin(&printer)) fail();
  Font f;
  f.name = printFont_;
  f.size = printSize_;
  p.setFont(font(f));
  const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
  // Measured after begin() and setFont(), so the metrics are those of the printer's resolution and
  // not the screen's.
  const int lineHeight = p.fontMetrics().lineSpacing();
  int y = 0;
  QString all = toQString(job);
  // Pairs go first; otherwise each "\r\n" would become two line breaks. "A\r\nB\r\n" splits into
  // "A", "B" and an empty last piece, which is dropped.
  all.replace("\r\n", "\n");
  all.replace('\r', '\n');
  QStringList lines = all.split('\n');
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
  for (const QString& line : lines) {
    // With a page 1000 high and lines of 300, three lines fit: the fourth would end at 1200 and
    // starts a new page.
    if (y + lineHeight > page.height()) {
      printer.newPage();
      y = 0;
    }
    // drawText() takes the baseline, so the ascent is added to keep the line's top at y.
    p.drawText(QPoint(0, y + p.fontMetrics().ascent()), line);
    y += lineHeight;
  }
  if (!p.end()) fail();
}

void QtHost::messageBox(const Text& text) {
  refresh();
  QMessageBox box;
  box.setIcon(QMessageBox::NoIcon);
  box.setWindowTitle(toQString(kAppTitle));
  box.setText(toQString(text));
  box.setStandardButtons(QMessageBox::Ok);
  // The box belongs to the window it is shown over.
  QWidget* owner = lastActiveWindow();
  if (!owner) owner = QApplication::activeModalWidget();
  if (owner && owner->windowHandle()) {
    // Forces the native window into being; before that windowHandle() is null.
    box.winId();
    box.windowHandle()->setTransientParent(owner->windowHandle());
  }
  if (messageBoxLoop) {
    // exec() would make the box modal itself, but show() doesn't. The box lives on this stack
    // frame, so it is gone once messageBoxLoop returns.
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    messageBoxLoop(box);
  } else {
    box.exec();
  }
}

void QtHost::startProgram(const std::string& name) {
  auto path = locateProgram(name);
  if (!path) fail();
  if (!QProcess::startDetached(QString::fromStdString(*path), {})) fail();
}

// Linux keeps no registry. The one value the program looks up, where the
// system information tool is, is answered with the desktop's own system
// information program; nothing else is registered.
std::optional<Text> QtHost::registryValue(const std::string& key, const std::string& valueName) {
  if (key != "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO" || valueName != "PATH") {
    return std::nullopt;
  }
  return systemInformationProgram();
}

}  // namespace kestrova::qt
