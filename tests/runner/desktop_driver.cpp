// Catches real Qt windows that act or show other than the window model, given the input a person gives them.
// The desktop driver: the program's real Qt windows. Each action is the input
// a person gives the widgets that show the controls (clicks at their centre,
// key presses, the menu bar, the window's close box); each check reads what
// the widgets show and holds it against the window model.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTabBar>
#include <QTemporaryFile>
#include <QTest>
#include <algorithm>
#include <map>
#include <vector>

#include "qt/look.h"
#include "qt/qt_host.h"
#include "qt/tab_rows.h"
#include "qt/x_display.h"
#include "runner/driver.h"
#include "shell/main_window.h"

namespace kestrova::scenario {
namespace {

using qt::FormWindow;
using qt::fromQString;
using qt::toQString;

// The Qt desktop with the scenario's stand-ins for the printer, the outside
// programs and the registry.
class DesktopHost : public WithStandIns<qt::QtHost> {
 public:
  // The program's end leaves no event loop here: the runner goes on with its
  // next scenario.
  void programEnded() override {}
  // The windows are placed on the scenarios' screen of 12288 x 9216 twips, as
  // headless; the real frames are held against the real screen, which is at
  // least as large (1024 x 768 pixels are 15360 x 11520 twips).
  Size screenSize() const override { return Size{12288, 9216}; }
  void messageBox(const Text& text) override {
    message = text;
    QtHost::messageBox(text);
  }
  Text message;  // the text of the message box being shown
};

Text crLfText(const QString& s) {
  Text t = fromQString(s);
  Text out;
  for (char c : t) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// One key press and its release, as the keyboard gives it: `text` is what
// the key types.
void keyPress(QWidget* w, Qt::Key key, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QTest::sendKeyEvent(QTest::Click, w, key, text, mods);
}

// The key that types the character code (Windows-1252), or Enter, Esc,
// Backspace, Tab.
void pressCode(QWidget* w, int code, bool shift = false) {
  using namespace keys;
  if (code == kTab && shift) return keyPress(w, Qt::Key_Backtab, "", Qt::ShiftModifier);
  switch (code) {
    case kEnter: keyPress(w, Qt::Key_Return, "\r"); return;
    case kEsc: keyPress(w, Qt::Key_Escape, QString(QChar(kEsc))); return;
    case kBackspace: keyPress(w, Qt::Key_Backspace, QString(QChar(kBackspace))); return;
    case kTab: keyPress(w, Qt::Key_Tab, "\t"); return;
    case kSpace: keyPress(w, Qt::Key_Space, " "); return;
    default: break;
  }
  if (code >= 1 && code <= 26) {
    keyPress(w, static_cast<Qt::Key>(Qt::Key_A + code - 1), QString(QChar(code)), Qt::ControlModifier);
    return;
  }
  const QString text = toQString(Text(1, static_cast<char>(code)));
  const char32_t u = text.isEmpty() ? 0 : text.at(0).unicode();
  Qt::Key key = Qt::Key_unknown;
  if (u >= 'a' && u <= 'z') {
    key = static_cast<Qt::Key>(Qt::Key_A + (u - 'a'));
  } else if ((u >= 0x21 && u <= 0x7E) || (u >= 0xA0 && u <= 0xFF)) {
    key = static_cast<Qt::Key>(u);
  }
  keyPress(w, key, text, u >= 'A' && u <= 'Z' ? Qt::ShiftModifier : Qt::NoModifier);
}

// One key press as the window model names it: with the shift, ctrl and alt
// keys held, a key that makes no character, or a character.
void pressKeystroke(QWidget* w, const Keystroke& k) {
  using namespace keys;
  Qt::KeyboardModifiers mods;
  if (k.shift) mods |= Qt::ShiftModifier;
  if (k.ctrl) mods |= Qt::ControlModifier;
  if (k.alt) mods |= Qt::AltModifier;
  // clang-format off
  static const std::map<int, Qt::Key> kMoves = {
      {kLeft, Qt::Key_Left}, {kRight, Qt::Key_Right}, {kUp, Qt::Key_Up}, {kDown, Qt::Key_Down},
      {kHome, Qt::Key_Home}, {kEnd, Qt::Key_End}, {kPageUp, Qt::Key_PageUp}, {kPageDown, Qt::Key_PageDown},
  };
  // clang-format on
  if (auto it = kMoves.find(k.key); it != kMoves.end()) return keyPress(w, it->second, "", mods);
  if (k.key == kTab && (k.ctrl || k.alt)) return keyPress(w, k.shift ? Qt::Key_Backtab : Qt::Key_Tab, "", mods);
  if (k.alt) {
    // The key of the character, which types its lower case.
    const QString text = toQString(Text(1, static_cast<char>(k.key))).toLower();
    const char32_t u = text.isEmpty() ? 0 : text.toUpper().at(0).unicode();
    return keyPress(w, u > 0x20 && u <= 0xFF ? static_cast<Qt::Key>(u) : Qt::Key_unknown, text, mods);
  }
  pressCode(w, k.key, k.shift);
}

void clickAt(QWidget* w, QPoint pos) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, pos); }
void clickCentre(QWidget* w) { clickAt(w, w->rect().center()); }

// Where a mouse click on the control lands: a scrolling field or list takes
// it in its viewport.
QWidget* mouseTarget(QWidget* w) {
  if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) return area->viewport();
  return w;
}

class DesktopDriver : public Driver {
 public:
  DesktopDriver() : app_(host_) {
    host_.modalLoop = [this](Form& form) { modal(form); };
    host_.messageBoxLoop = [this](QMessageBox& box) { messageBox(box); };
  }

  ~DesktopDriver() override {
    // Every window goes, and lets go of its form before the forms go.
    for (Form* f : app_.forms()) host_.formClosed(*f);
    settle();
  }

  App& app() override { return app_; }
  StandIns& stand() override { return host_; }
  bool stopsByThrowing() override { return false; }

  void start() override {
    QGuiApplication::clipboard()->clear();
    startProgram(app_);
    settle();
  }

  void settle() override {
    for (int i = 0; i < 3; ++i) {
      QCoreApplication::sendPostedEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
  }

  std::string takeDisagreement() override {
    std::string d;
    d.swap(disagreement_);
    return d;
  }

  std::string unreachable(const Control& c) override {
    QWidget* w = widget(c);
    if (!w) return "the desktop shows no widget for it";
    if (!w->isVisible()) return "its widget is hidden, the window model has it shown";
    if (!w->isEnabled()) return "its widget is disabled, the window model has it enabled";
    return {};
  }

  void menu(Form& form, MenuItem& item) override {
    closeMenus();
    FormWindow* w = host_.windowOf(form);
    QMenuBar* bar = w ? w->findChild<QMenuBar*>() : nullptr;
    if (!bar) return differ("window " + form.name() + " shows no menu bar");
    std::vector<MenuItem*> path;
    for (MenuItem* m = &item; m; m = m->parent) path.insert(path.begin(), m);
    QAction* a = action(bar->actions(), *path.front());
    if (!a) return differ("the menu bar of " + form.name() + " shows no " + path.front()->name);
    clickAt(bar, bar->actionGeometry(a).center());
    for (std::size_t i = 1; i < path.size(); ++i) {
      QMenu* popup = a->menu();
      if (!popup || !QTest::qWaitFor([&] { return popup->isVisible(); }, kWaitMs)) {
        return differ("the menu " + path[i - 1]->name + " of " + form.name() + " did not open");
      }
      a = action(popup->actions(), *path[i]);
      if (!a) return differ("the menu " + path[i - 1]->name + " shows no " + path[i]->name);
      clickAt(popup, popup->actionGeometry(a).center());
    }
  }

  void selectAll(TextBox& field) override {
    closeMenus();
    QWidget* w = focus(field);
    if (qobject_cast<QPlainTextEdit*>(w)) {
      keyPress(w, Qt::Key_Home, "", Qt::ControlModifier);
      keyPress(w, Qt::Key_End, "", Qt::ControlModifier | Qt::ShiftModifier);
    } else {
      keyPress(w, Qt::Key_Home, "");
      keyPress(w, Qt::Key_End, "", Qt::ShiftModifier);
    }
  }

  void typeKey(TextBox& field, unsigned char c, bool) override {
    if (QWidget* w = widget(field)) pressCode(w, c);
  }

  void deleteAll(TextBox& field) override {
    if (QWidget* w = widget(field)) keyPress(w, Qt::Key_Delete, "");
  }

  void key(Control& c, const Keystroke& k) override {
    closeMenus();
    if (QWidget* w = focus(c)) pressKeystroke(w, k);
  }

  void press(Form& form, const Keystroke& k) override {
    FormWindow* w = host_.windowOf(form);
    if (!w) return differ("window " + form.name() + " is not on the desktop");
    // A key goes to the open menu, else to the focused widget, else (an
    // access key) to the window.
    QWidget* menu = QApplication::activePopupWidget();
    if (menu && !form.openMenu()) {
      closeMenus();
      menu = nullptr;
    }
    if (form.openMenu()) {
      if (!menu) return differ("the menu " + form.openMenu()->name + " of " + form.name() + " is not shown");
      return pressKeystroke(menu, k);
    }
    QWidget* target = w->focusWidget();
    if (target || !k.alt) {
      if (!target) return differ("no widget of " + form.name() + " has the desktop's focus");
      const std::string desktop = focusName(form, target), model = modelFocus(form);
      if (desktop != model) {
        differ("the focus: the desktop has it on " + desktop + ", the window model on " + model);
      }
    }
    pressKeystroke(target ? target : w, k);
  }

  void move(Form& form, double left, double top) override {
    closeMenus();
    FormWindow* w = host_.windowOf(form);
    if (!w || !w->windowHandle()) return differ("window " + form.name() + " is not on the desktop");
    const QPoint to(qt::px(left), qt::px(top));
    framed(w);
    // Where the window manager puts a window dragged by its title bar.
    w->windowHandle()->setFramePosition(to);
    if (!QTest::qWaitFor([&] { return w->frameGeometry().topLeft() == to; }, kWaitMs)) {
      differ("window " + form.name() + " did not move to " + std::to_string(to.x()) + ", " + std::to_string(to.y()) +
             " pixels");
    }
    // The desktop knows the place only to the pixel; the window model takes
    // the move in the scenario's twips, as headless, so that both modes go on
    // from the same Left and Top.
    if (form.isOpen()) form.userMove(left, top);
  }

  void minimize(Form& form) override {
    FormWindow* w = host_.windowOf(form);
    if (!w || !w->windowHandle()) return differ("window " + form.name() + " is not on the desktop");
    framed(w);
    // What the title bar's minimise button asks of the window manager; the
    // window model follows the window's state.
    w->showMinimized();
    if (!QTest::qWaitFor([&] { return minimizedOnDesktop(w); }, kWaitMs)) {
      differ("window " + form.name() + " did not minimise");
    }
  }

  void click(Control& c) override {
    closeMenus();
    QPointer<QWidget> w = widget(c);
    if (!w) return;
    // A click that closes the window takes the control with it.
    const bool field = c.kind() == Kind::TextBox;
    const Form* window = &c.form();
    clickCentre(mouseTarget(w));
    // The click put the caret where it landed; the user puts it back at the
    // end, where every action leaves it.
    if (field && w && stillOpen(app_, window)) caretToEnd(w);
  }

  void select(ListBox& list, int index) override {
    closeMenus();
    auto* w = qobject_cast<QListWidget*>(widget(list));
    QListWidgetItem* item = w ? w->item(index) : nullptr;
    if (!item)
      return differ(list.form().name() + "." + list.fullName() + ": the list shows no item " + std::to_string(index));
    w->scrollToItem(item);
    clickAt(w->viewport(), w->visualItemRect(item).center());
  }

  void scroll(HScrollBar& bar, int value) override {
    closeMenus();
    // The thumb dragged to the value (a drag in pixels cannot reach every
    // value of a long range, so the slider is moved as the drag moves it).
    QPointer<QScrollBar> w = qobject_cast<QScrollBar*>(widget(bar));
    if (!w) return;
    w->setSliderDown(true);
    w->setSliderPosition(value);
    if (w) w->setSliderDown(false);
  }

  void tab(Control& tabs, int k) override {
    closeMenus();
    QWidget* w = widget(tabs);
    if (!w) return;
    for (QObject* child : w->children()) {
      auto* rows = dynamic_cast<qt::TabRows*>(child);
      if (rows && rows->isVisible()) return clickAt(rows, rows->tabRect(k - 1).center());
    }
    auto* bar = w->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
    if (!bar || k < 1 || k > bar->count())
      return differ(tabs.fullName() + ": the desktop shows no tab " + std::to_string(k));
    clickAt(bar, bar->tabRect(k - 1).center());
  }

  void close(Form& form) override {
    closeMenus();
    if (CommandButton* ok = form.okBoxButton()) return click(*ok);
    FormWindow* w = host_.windowOf(form);
    if (!w || !w->windowHandle()) return differ("window " + form.name() + " is not on the desktop");
    // What the window manager sends when the user clicks the close box: a
    // close event to the window, handled at once.
    QCloseEvent event;
    QCoreApplication::sendEvent(w->windowHandle(), &event);
  }

  Text clipboard() override { return fromQString(QGuiApplication::clipboard()->text()); }

  std::optional<Text> shown(const Control& c, Reading r, int item) override {
    QWidget* w = widget(c);
    if (!w) return host_.windowOf(c.form()) ? std::optional<Text>("(no widget)") : std::nullopt;
    switch (r) {
      case Reading::Value: return value(c, w);
      case Reading::Caption: return caption(c, w);
      case Reading::Enabled: return flag(w->isEnabledTo(w->parentWidget()));
      case Reading::Visible: return flag(!w->isHidden());
      case Reading::Bold: return flag(w->font().bold());
      case Reading::BackColor: return backColor(c, w);
      case Reading::Count:
        if (auto* l = qobject_cast<QListWidget*>(w)) return std::to_string(l->count());
        return std::nullopt;
      case Reading::Item:
        if (auto* l = qobject_cast<QListWidget*>(w)) {
          return l->item(item) ? fromQString(l->item(item)->text()) : Text("(no item)");
        }
        return std::nullopt;
    }
    return std::nullopt;
  }

  std::optional<Text> shownMenu(const Form& form, const MenuItem& m, Reading r) override {
    FormWindow* w = host_.windowOf(form);
    if (!w) return std::nullopt;
    QAction* a = w->findChild<QAction*>(QString::fromStdString(m.name));
    if (!a) return Text("(no menu item)");
    if (r == Reading::Enabled) return flag(a->isEnabled());
    if (r == Reading::Visible) return flag(a->isVisible());
    return fromQString(a->text());
  }

  std::optional<Text> shownCaption(const Form& form) override {
    FormWindow* w = host_.windowOf(form);
    if (!w) return std::nullopt;
    return fromQString(w->windowTitle());
  }

  std::optional<std::string> shownFocus(const Form& form) override {
    FormWindow* w = host_.windowOf(form);
    if (!w) return std::nullopt;
    // The application's focus while the window is active, else the widget
    // that takes it when the window is activated again.
    QWidget* has = QApplication::activeWindow() == w ? QApplication::focusWidget() : w->focusWidget();
    return focusName(form, has);
  }

  std::optional<Size> shownPosition(const Form& form) override {
    FormWindow* w = host_.windowOf(form);
    if (!w) return std::nullopt;
    framed(w);
    const QPoint at = w->frameGeometry().topLeft();
    return Size{qt::twips(at.x()), qt::twips(at.y())};
  }

  std::string offScreen(const Form& form) override {
    FormWindow* w = host_.windowOf(form);
    if (!w || !w->screen()) return {};
    framed(w);
    const QRect frame = w->frameGeometry(), screen = w->screen()->geometry();
    if (screen.contains(frame)) return {};
    return "its frame on the desktop at " + std::to_string(frame.x()) + ", " + std::to_string(frame.y()) + " size " +
           std::to_string(frame.width()) + " x " + std::to_string(frame.height()) +
           " pixels reaches off the screen of " + std::to_string(screen.width()) + " x " +
           std::to_string(screen.height());
  }

  std::optional<Text> shownTaskbar(const Form& form) override {
    FormWindow* w = host_.windowOf(form);
    if (!w) return std::nullopt;
    return flag(w->hasTaskbarButton());
  }

  std::optional<Text> shownMinimized(const Form& form) override {
    FormWindow* w = host_.windowOf(form);
    if (!w) return std::nullopt;
    // The window manager takes its time to minimise a window or show it
    // again: what it keeps, once it has caught up with what was asked.
    (void)QTest::qWaitFor([&] { return minimizedOnDesktop(w) == w->isMinimized(); }, kWaitMs);
    return flag(minimizedOnDesktop(w));
  }

  std::optional<bool> shownOpen(const std::string& name) override { return shownWindow(name) != nullptr; }

  std::optional<bool> shownModal(const std::string& name) override {
    QWidget* w = shownWindow(name);
    return w && w->isModal();
  }

 private:
  static Text flag(bool b) { return b ? "1" : "0"; }

  // How long the desktop may take to show what an action did: a window
  // manager maps, frames and moves windows in its own time.
  static constexpr int kWaitMs = 2000;
  // How long a frame must hold still to count as placed.
  static constexpr int kStillMs = 30;
  // How long the renderer may take to place a window, at most.
  static constexpr int kPlaceWaitMs = 6000;

  // Under a window manager, waits until the window is shown with its frame
  // and the frame holds still (the renderer puts a framed window where its
  // frame belongs once the window manager has framed it).
  static void framed(FormWindow* w) {
    if (QGuiApplication::platformName() != "xcb" || !w->windowHandle()) return;
    (void)QTest::qWaitFor([&] { return w->windowHandle()->isExposed() && !w->windowHandle()->frameMargins().isNull(); },
                          kWaitMs);
    (void)QTest::qWaitFor([&] { return !w->placing(); }, kPlaceWaitMs);
    QElapsedTimer waited;
    waited.start();
    for (QRect last = w->frameGeometry(); waited.elapsed() < kWaitMs;) {
      QTest::qWait(kStillMs);
      if (w->frameGeometry() == last) break;
      last = w->frameGeometry();
    }
  }

  // Under X, what the window manager keeps (its WM_STATE); elsewhere the
  // window's own state.
  static bool minimizedOnDesktop(FormWindow* w) {
    if (QGuiApplication::platformName() == "xcb") return qt::isXIconic(w->winId());
    return w->isMinimized();
  }

  // Any action but a key to an open menu closes it first, as the user
  // would (Esc); a menu of the menu bar gives way to the window behind it.
  void closeMenus() {
    for (int i = 0; i < 4; ++i) {
      QWidget* menu = QApplication::activePopupWidget();
      if (!menu) return;
      keyPress(menu, Qt::Key_Escape, QString(QChar(keys::kEsc)));
      settle();
    }
    if (QApplication::activePopupWidget()) differ("a menu stays open after Esc");
  }

  // The control whose widget (or what it hands its focus to) is `has`.
  std::string focusName(const Form& form, const QWidget* has) const {
    if (has) {
      for (auto& c : form.controls()) {
        QWidget* w = widget(*c);
        for (QWidget* t = w; t; t = t->focusProxy()) {
          if (t == has) return form.name() + "." + c->fullName();
        }
      }
    }
    return "no control focused";
  }

  void differ(const std::string& what) {
    if (disagreement_.empty()) disagreement_ = what;
  }

  QWidget* widget(const Control& c) const {
    FormWindow* w = host_.windowOf(c.form());
    return w ? w->widgetOf(c) : nullptr;
  }

  static QAction* action(const QList<QAction*>& actions, const MenuItem& m) {
    for (QAction* a : actions) {
      if (a->objectName() == QString::fromStdString(m.name)) return a;
    }
    return nullptr;
  }

  // A visible window of the program of that name.
  static QWidget* shownWindow(const std::string& name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* f = dynamic_cast<FormWindow*>(w);
      if (f && f->form() && f->isVisible() && f->objectName() == QString::fromStdString(name)) return f;
    }
    return nullptr;
  }

  // Gives the control's widget the focus, as a click on it would (its
  // window comes to the front first).
  QWidget* focus(const Control& c) {
    QWidget* w = widget(c);
    if (!w) return nullptr;
    QWidget* top = w->window();
    if (QApplication::activeWindow() != top) {
      top->raise();
      top->activateWindow();
      (void)QTest::qWaitForWindowActive(top, kWaitMs);
    }
    w->setFocus(Qt::MouseFocusReason);
    return w;
  }

  static void caretToEnd(QWidget* w) {
    if (qobject_cast<QPlainTextEdit*>(w)) {
      keyPress(w, Qt::Key_End, "", Qt::ControlModifier);
    } else {
      keyPress(w, Qt::Key_End, "");
    }
  }

  static std::optional<Text> value(const Control& c, QWidget* w) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) return fromQString(e->text());
    if (auto* e = qobject_cast<QPlainTextEdit*>(w)) return crLfText(e->toPlainText());
    if (auto* l = qobject_cast<QListWidget*>(w)) {
      const int row = l->currentRow();
      return row < 0 || !l->item(row) ? Text() : fromQString(l->item(row)->text());
    }
    if (auto* s = qobject_cast<QScrollBar*>(w)) return std::to_string(s->value());
    if (c.kind() == Kind::OptionButton || c.kind() == Kind::CheckBox) {
      return flag(static_cast<QAbstractButton*>(w)->isChecked());
    }
    return caption(c, w);
  }

  static std::optional<Text> caption(const Control& c, QWidget* w) {
    switch (c.kind()) {
      case Kind::Label: return fromQString(static_cast<QLabel*>(w)->text());
      case Kind::CommandButton:
      case Kind::OptionButton:
      case Kind::CheckBox: return fromQString(static_cast<QAbstractButton*>(w)->text());
      case Kind::Frame:
        if (auto* g = qobject_cast<QGroupBox*>(w)) return fromQString(g->title());
        return std::nullopt;
      default: return std::nullopt;
    }
  }

  static std::optional<Text> backColor(const Control& c, QWidget* w) {
    QPalette::ColorRole role = QPalette::Window;
    switch (c.kind()) {
      case Kind::TextBox:
      case Kind::ListBox: role = QPalette::Base; break;
      case Kind::CommandButton: role = QPalette::Button; break;
      case Kind::Label:
      case Kind::OptionButton:
      case Kind::CheckBox:
      case Kind::Frame: break;
      default: return std::nullopt;
    }
    const QColor seen = w->palette().color(role);
    if (seen == qt::color(c.backColor())) return colorText(c.backColor());
    return colorText(static_cast<Color>(seen.red() | seen.green() << 8 | seen.blue() << 16));
  }

  // A modal window: a box is recorded as it shows and closed with its "OK";
  // any other takes the scenario's next actions until it closes.
  void modal(Form& form) {
    if (CommandButton* ok = form.okBoxButton()) {
      FormWindow* w = host_.windowOf(form);
      const ShownBox seen{fromQString(w->windowTitle()), shownBoxText(form)};
      const ShownBox model{form.caption(), boxText(form)};
      if (seen.caption != model.caption || seen.text != model.text) {
        differ("the box " + form.name() + " shows \"" + seen.caption + "\" \"" + seen.text +
               "\", the window model holds \"" + model.caption + "\" \"" + model.text + "\"");
      }
      host_.boxes.push_back(seen);
      click(*ok);
      if (form.isOpen()) form.close();
      return;
    }
    if (modalLoop) modalLoop(form);
  }

  // The texts of a box's labels as the desktop shows them, top to bottom.
  Text shownBoxText(const Form& form) const {
    std::vector<std::pair<int, QLabel*>> labels;
    for (auto& c : form.controls()) {
      if (c->kind() != Kind::Label) continue;
      auto* l = static_cast<QLabel*>(widget(*c));
      if (l && !l->isHidden()) labels.emplace_back(l->mapTo(l->window(), QPoint(0, 0)).y(), l);
    }
    std::stable_sort(labels.begin(), labels.end(), [](auto& a, auto& b) { return a.first < b.first; });
    Text out;
    for (std::size_t i = 0; i < labels.size(); ++i) {
      if (i) out += "\r\n";
      out += fromQString(labels[i].second->text());
    }
    return out;
  }

  void messageBox(QMessageBox& box) {
    const ShownBox seen{fromQString(box.windowTitle()), fromQString(box.text())};
    if (seen.caption != kAppTitle || seen.text != host_.message) {
      differ("the message box shows \"" + seen.caption + "\" \"" + seen.text + "\", the program gave \"" +
             std::string(kAppTitle) + "\" \"" + host_.message + "\"");
    }
    host_.boxes.push_back(seen);
    if (QAbstractButton* ok = box.button(QMessageBox::Ok)) clickCentre(ok);
    if (box.isVisible()) differ("the message box did not close with its OK");
  }

  DesktopHost host_;
  App app_;
  std::string disagreement_;
};

// The offscreen platform's notes on what it cannot do are no news here.
QtMessageHandler standardMessages = nullptr;

void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith("This plugin does not support")) return;
  if (standardMessages) standardMessages(type, context, message);
}

}  // namespace

bool startDesktop(int& argc, char** argv) {
  // On the offscreen platform the screen is the scenarios' own, 1024 x 768.
  static QTemporaryFile screens(QDir::tempPath() + "/kestrova-screens-XXXXXX.json");
  if (qEnvironmentVariable("QT_QPA_PLATFORM") == "offscreen" && screens.open()) {
    screens.write(R"({"screens": [{"name": "Screen", "x": 0, "y": 0, "width": 1024, "height": 768,
                      "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    screens.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    standardMessages = qInstallMessageHandler(quietOffscreen);
  }
  static QApplication* application = [&] {
    auto* a = new QApplication(argc, argv);
    qt::applyClassicLook();
    QApplication::setQuitOnLastWindowClosed(false);
    return a;
  }();
  return application != nullptr;
}

std::unique_ptr<Driver> desktopDriver() { return std::make_unique<DesktopDriver>(); }

}  // namespace kestrova::scenario
