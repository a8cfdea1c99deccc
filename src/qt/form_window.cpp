#include "qt/form_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QVBoxLayout>
#include <QWindow>
#include <map>

#include "core/app.h"
#include "core/cp1252.h"
#include "qt/control_views.h"
#include "qt/look.h"
#include "qt/x_display.h"

namespace kestrova::qt {
namespace {

// The character code a key press produces, as a field's key handler sees
// it; -1 for a key that produces none (arrows, function keys, Tab).
int keyAscii(const QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return keys::kEnter;
    case Qt::Key_Backspace: return keys::kBackspace;
    case Qt::Key_Escape: return keys::kEsc;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete: return -1;
    default: break;
  }
  const QString t = e->text();
  if (t.isEmpty()) return -1;
  const QChar c = t.at(0);
  if (c.unicode() < keys::kSpace) return c.unicode();
  if (c.unicode() == keys::kDelete) return -1;
  return static_cast<unsigned char>(c.isSurrogate() ? '?' : toCp1252(c.unicode()));
}

// A key press as the window model takes it: a character, or a key that
// makes none (Tab, the arrows, Home, End, the page keys) with the keys held
// with it; alt with a character is an access key. Nothing for a key the
// model knows nothing of (function keys, Delete), or Ctrl with a key that
// makes no character but these: the widget's own.
std::optional<Keystroke> keystroke(const QKeyEvent* e) {
  const Qt::KeyboardModifiers mods = e->modifiers();
  const bool shift = mods & Qt::ShiftModifier, ctrl = mods & Qt::ControlModifier, alt = mods & Qt::AltModifier;
  int key = -1;
  switch (e->key()) {
    case Qt::Key_Tab: key = keys::kTab; break;
    case Qt::Key_Backtab: return Keystroke{keys::kTab, true, ctrl, alt};
    case Qt::Key_Left: key = keys::kLeft; break;
    case Qt::Key_Right: key = keys::kRight; break;
    case Qt::Key_Up: key = keys::kUp; break;
    case Qt::Key_Down: key = keys::kDown; break;
    case Qt::Key_Home: key = keys::kHome; break;
    case Qt::Key_End: key = keys::kEnd; break;
    case Qt::Key_PageUp: key = keys::kPageUp; break;
    case Qt::Key_PageDown: key = keys::kPageDown; break;
    default: break;
  }
  if (key >= 0) return Keystroke{key, shift, ctrl, alt};
  if (alt && !ctrl) {
    // An access key: the key's own character, whatever the keyboard makes
    // of it with Alt held.
    if (e->key() > Qt::Key_Space && e->key() <= 0xFF) return Keystroke{static_cast<int>(e->key()), shift, false, true};
    return std::nullopt;
  }
  int code = keyAscii(e);
  if (ctrl && !alt) {
    // Ctrl with a letter is a control key (Ctrl+C is 3): the key handler
    // sees it and the widget does the rest (copy, paste, select all).
    if (e->key() < Qt::Key_A || e->key() > Qt::Key_Z) return std::nullopt;
    code = e->key() - Qt::Key_A + 1;
  }
  if (code < 0) return std::nullopt;
  return Keystroke{code};
}

// The keys that would otherwise be the desktop's shortcuts (a menu's or a
// button's access key), taken by the window model instead.
bool modelsShortcut(const QKeyEvent* e) {
  const std::optional<Keystroke> k = keystroke(e);
  if (!k) return false;
  if (k->alt) return !k->ctrl;
  return k->ctrl && (k->key == keys::kTab || k->key == keys::kPageUp || k->key == keys::kPageDown);
}

}  // namespace

FormWindow::FormWindow(Form& form) : QWidget(nullptr), form_(&form) {
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint;
  if (form.minButton()) flags |= Qt::WindowMinimizeButtonHint;
  if (!form.minButton()) flags |= Qt::Dialog;
  setWindowFlags(flags);
  setAttribute(Qt::WA_DeleteOnClose, false);
  setObjectName(QString::fromStdString(form.name()));
  placeCheck_.setSingleShot(true);
  connect(&placeCheck_, &QTimer::timeout, this, &FormWindow::settlePlacement);
  build();
  sync();
}

FormWindow::~FormWindow() = default;

void FormWindow::build() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  if (!form_->menus().empty()) {
    menuBar_ = new QMenuBar(this);
    layout->setMenuBar(menuBar_);
    buildMenus();
  }
  client_ = new QWidget(this);
  client_->setFixedSize(px(form_->width()), px(form_->height()));
  client_->setAutoFillBackground(true);
  layout->addWidget(client_);
  if (!form_->icon().empty()) {
    QIcon icon = qt::windowIcon(form_->icon());
    if (!icon.isNull()) setWindowIcon(icon);
  }
  if (!form_->picture().empty()) {
    // Created before the controls, so every control is drawn over it.
    auto* back = new QLabel(client_);
    back->setObjectName("FormPicture");
    const QSize size = pictureSize(form_->picture());
    back->setGeometry(QRect(QPoint(0, 0), size));
    back->setPixmap(picture(form_->picture(), size));
    back->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  if (!form_->pointer().empty()) {
    QPixmap pointer = picture(form_->pointer(), QSize(32, 32));
    if (!pointer.isNull()) client_->setCursor(QCursor(pointer, 1, 1));
  }

  views_.reserve(form_->controls().size());
  for (auto& c : form_->controls()) {
    // Containers come before the controls they hold.
    const ControlView* container = c->container() ? viewOf(*c->container()) : nullptr;
    QWidget* parent = container ? container->holder(c->page()) : client_;
    views_.push_back(makeView(*this, *c, container, parent));
    QWidget* w = views_.back()->widget();
    w->setObjectName(QString::fromStdString(c->fullName()));
    w->installEventFilter(this);
    // Tab stops take the focus from Tab and clicks; a control out of the tab
    // order still takes it when clicked (a listing takes the caret).
    Qt::FocusPolicy policy = Qt::NoFocus;
    if (Form::focusKind(c->kind())) policy = c->tabStop() ? Qt::StrongFocus : Qt::ClickFocus;
    w->setFocusPolicy(policy);
  }
  // The parts of the widgets (a list's scroll bar, a tab page) are watched
  // too, for the presses that give their control the focus.
  for (auto& v : views_) {
    for (QWidget* part : v->widget()->findChildren<QWidget*>()) part->installEventFilter(this);
  }
  // Qt's focus chain in the window's tab order; the window itself moves the
  // focus on Tab.
  std::vector<QWidget*> order;
  for (Control* c : form_->tabOrder()) order.push_back(viewOf(*c)->widget());
  for (std::size_t k = 1; k < order.size(); ++k) setTabOrder(order[k - 1], order[k]);
}

void FormWindow::buildMenus() {
  std::map<MenuItem*, QMenu*> submenus;
  for (auto& m : form_->menus()) {
    MenuItem* item = m.get();
    const QString caption = toQString(item->caption);
    QAction* action = nullptr;
    if (form_->hasItems(*item)) {
      QMenu* menu = item->parent ? submenus.at(item->parent)->addMenu(caption) : menuBar_->addMenu(caption);
      submenus[item] = menu;
      action = menu->menuAction();
      // The keys typed into the open menu reach the window, and the model
      // follows the menus the desktop shows and hides.
      menu->installEventFilter(this);
      menus_.emplace_back(item, menu);
      connect(menu, &QMenu::aboutToShow, this, [this, item] {
        shownMenu_ = item;
        if (form_ && !syncing_ && form_->openMenu() != item) form_->userOpenMenu(item);
      });
      connect(menu, &QMenu::aboutToHide, this, [this, item] {
        if (shownMenu_ == item) shownMenu_ = nullptr;
        if (form_ && !syncing_ && form_->openMenu() == item) form_->userOpenMenu(nullptr);
      });
    } else {
      action = item->parent ? submenus.at(item->parent)->addAction(caption) : menuBar_->addAction(caption);
      connect(action, &QAction::triggered, this, [this, item] {
        if (form_) form_->userMenu(*item);
      });
    }
    action->setObjectName(QString::fromStdString(item->name));
    actions_.emplace_back(item, action);
  }
}

void FormWindow::sync() {
  if (!form_) return;
  syncing_ = true;
  const QString title = toQString(form_->caption());
  if (windowTitle() != title) setWindowTitle(title);
  setColors(client_, QPalette::Window, form_->backColor(), QPalette::WindowText, colors::kWindowText);
  for (auto& v : views_) v->sync();
  syncMenus();
  syncFocus();
  // A shown window whose form was moved (a scenario's move) follows it,
  // frame and all; the window manager's moves come back through moveEvent.
  const QPoint place(px(form_->left()), px(form_->top()));
  if (isVisible() && placing_) {
    if (place != *placing_) {
      // Placed elsewhere while being placed: from now on there.
      placing_ = place;
      standing_.invalidate();
      move(place);
    }
  } else if (isVisible() && place != frameGeometry().topLeft()) {
    move(place);
  }
  // A window minimised to the task bar, or shown again.
  if (isVisible() && form_->minimized() != isMinimized()) {
    if (form_->minimized()) {
      showMinimized();
    } else {
      setWindowState(windowState() & ~Qt::WindowMinimized);
    }
  }
  syncing_ = false;
}

void FormWindow::syncFocus() {
  const Control* f = form_->focused();
  const ControlView* view = f ? viewOf(*f) : nullptr;
  QWidget* w = view ? view->widget() : nullptr;
  if (w) {
    QWidget* target = w;
    while (target->focusProxy()) target = target->focusProxy();
    if (focusWidget() != target) w->setFocus(Qt::OtherFocusReason);
  } else if (QWidget* had = focusWidget(); had && viewAt(had)) {
    had->clearFocus();
  }
}

void FormWindow::syncMenus() {
  for (auto& [item, action] : actions_) {
    const QString caption = toQString(item->caption);
    if (action->text() != caption) action->setText(caption);
    action->setEnabled(item->enabled);
    action->setVisible(item->visible);
  }
  // The menu the keyboard opened, or closed.
  MenuItem* open = form_->openMenu();
  if (open == shownMenu_) return;
  for (auto& [item, menu] : menus_) {
    if (item == shownMenu_) menu->hide();
  }
  shownMenu_ = nullptr;
  for (auto& [item, menu] : menus_) {
    if (item == open && !item->parent) {
      shownMenu_ = item;
      menuBar_->setActiveAction(menu->menuAction());
    }
  }
}

void FormWindow::present(bool modal) {
  form_->takeOpeningFocus();
  // A minimised window is shown again here: its form is no longer minimised.
  sync();
  const bool first = !isVisible();
  QWidget* belongsTo = modal ? owner() : nullptr;
  if (first && modal) setWindowModality(Qt::ApplicationModal);
  // An open window is brought to the front where it is; only its first
  // show places it.
  if (first) placeFrame();
  if (first && belongsTo) windowHandle()->setTransientParent(belongsTo->windowHandle());
  show();
  raise();
  activateWindow();
  // The toolkit tells the window manager whom a dialog box belongs to, but
  // not a window with a minimise button; the window manager keeps a modal
  // window with its owner either way.
  if (first && belongsTo && xConnection()) setXTransientFor(winId(), belongsTo->winId());
  syncing_ = true;
  syncFocus();
  syncing_ = false;
}

namespace {

// The program's windows in the order they were last active, the latest
// last: the desktop tells of an activation in its own time, so a box shown
// right after another has closed still belongs to the window before it.
std::vector<QPointer<FormWindow>>& activations() {
  static std::vector<QPointer<FormWindow>> order;
  return order;
}

bool usableOwner(const FormWindow* w, const QWidget* except) { return w && w != except && w->form() && w->isVisible(); }

}  // namespace

QWidget* lastActiveWindow(const QWidget* except) {
  auto& order = activations();
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    if (usableOwner(*it, except)) return *it;
  }
  return nullptr;
}

// The window a modal window belongs to: the program's window that is (or
// was last) active as it shows, else the modal window it opens over, else
// the main window.
QWidget* FormWindow::owner() const {
  if (QWidget* w = lastActiveWindow(this)) return w;
  auto windowOf = [this](const Form* f) -> FormWindow* {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* fw = dynamic_cast<FormWindow*>(w);
      if (f && usableOwner(fw, this) && fw->form() == f) return fw;
    }
    return nullptr;
  };
  if (FormWindow* w = windowOf(form_->app().topModal())) return w;
  const std::vector<Form*> open = form_->app().forms();
  return open.empty() ? nullptr : windowOf(open.front());
}

namespace {

// How a window is put where its frame belongs: the window manager frames a
// newly mapped window in its own time, and may send any number of moves
// before it has settled (more on a busy machine). The window is put there
// again, now and then, until its frame has stood there a while; a window
// manager that keeps it elsewhere for all that has the last word.
constexpr int kStandMs = 150;     // how long the frame must stand still at its place
constexpr int kPutAgainMs = 100;  // the least time between two puts
constexpr int kPlaceMs = 5000;    // how long placing may take, before and after the frame is known
constexpr int kPuts = 20;         // how often the window is put there at most

}  // namespace

// The form's Left and Top are the outer corner, frame included. Until the
// window manager has framed the window its frame is not known: the window
// asks for its frame at the corner (its size settled first, so that showing
// it asks for nothing else), and settlePlacement sees to it. Where no window
// manager frames the windows, the frame is where it was asked for.
void FormWindow::placeFrame() {
  const QPoint place(px(form_->left()), px(form_->top()));
  if (layout()) layout()->activate();
  // Moved before it exists, a window's place is its frame's.
  if (!testAttribute(Qt::WA_WState_Created)) move(place);
  QWidget::create();
  if (!form_->showInTaskbar()) skipTaskbar();
  windowHandle()->installEventFilter(this);
  windowHandle()->setFramePosition(place);
  if (!xConnection()) return;
  placing_ = place;
  placedFor_.start();
  framedFor_.invalidate();
  standing_.invalidate();
  lastPut_.invalidate();
  puts_ = 0;
  placeCheck_.start(kPutAgainMs);
}

// A window without a task bar button says so to the window manager before it
// is first mapped; the toolkit keeps the state it finds there.
void FormWindow::skipTaskbar() {
  skipTaskbar_ = true;
  if (xConnection()) addXWindowState(winId(), "_NET_WM_STATE_SKIP_TASKBAR");
}

bool FormWindow::hasTaskbarButton() const {
  if (!xConnection() || !testAttribute(Qt::WA_WState_Created)) return !skipTaskbar_;
  return !hasXWindowState(winId(), "_NET_WM_STATE_SKIP_TASKBAR");
}

// Looked at on every move and expose while the window is being placed, and
// now and then in between: a frame that stands at its place long enough ends
// the placing; one that stands elsewhere is put there again.
void FormWindow::settlePlacement() {
  if (!placing_ || !windowHandle()) return;
  const QMargins m = windowHandle()->frameMargins();
  if (m.isNull() || !windowHandle()->isExposed()) {
    // Not framed yet; never, where no window manager frames the windows.
    if (placedFor_.elapsed() >= kPlaceMs) return endPlacement();
    placeCheck_.start(kPutAgainMs);
    return;
  }
  // However long a busy window manager took to frame it, the window is
  // placed from then on.
  if (!framedFor_.isValid()) framedFor_.start();
  if (framedFor_.elapsed() >= kPlaceMs) return endPlacement();
  if (frameGeometry().topLeft() == *placing_) {
    if (!standing_.isValid()) standing_.start();
    if (standing_.elapsed() >= kStandMs) return endPlacement();
    placeCheck_.start(static_cast<int>(kStandMs - standing_.elapsed()) + 1);
    return;
  }
  standing_.invalidate();
  if (!lastPut_.isValid() || lastPut_.elapsed() >= kPutAgainMs) {
    if (puts_ >= kPuts) return endPlacement();
    ++puts_;
    lastPut_.start();
    windowHandle()->setPosition(*placing_ + QPoint(m.left(), m.top()));
  }
  placeCheck_.start(kPutAgainMs);
}

// From now on the window's moves are the user's (or the window manager's):
// Left and Top follow its frame.
void FormWindow::endPlacement() {
  placing_.reset();
  placeCheck_.stop();
  followFrame();
}

void FormWindow::followFrame() {
  if (!form_ || placing_ || !windowHandle() || !isVisible()) return;
  // A frame not yet known, or a window that is not shown, stands nowhere.
  if (windowHandle()->frameMargins().isNull() && xConnection()) return;
  const QPoint frame = frameGeometry().topLeft();
  if (frame != QPoint(px(form_->left()), px(form_->top()))) form_->move(twips(frame.x()), twips(frame.y()));
}

void FormWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (!form_ || !windowHandle()) return;
  if (placing_) return settlePlacement();
  // The user (or the window manager) moved the window: its Left and Top
  // follow the frame; no handler runs.
  followFrame();
}

// The user minimised the window from its title bar, or the desktop shows it
// again (its task bar button, say): the window model follows.
void FormWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && form_) {
    auto& order = activations();
    std::erase_if(order, [this](const QPointer<FormWindow>& w) { return !w || w == this; });
    order.emplace_back(this);
  }
  if (event->type() != QEvent::WindowStateChange || !form_ || syncing_ || !isVisible()) return;
  if (isMinimized() && !form_->minimized()) {
    form_->userMinimize();
  } else if (!isMinimized() && form_->minimized()) {
    form_->userRestore();
  }
}

// Blocks the caller in a nested event loop until detach ends it, while the windows go on handling
// events. The loop lives on the stack, so loop_ is cleared before it goes.
void FormWindow::waitUntilClosed() {
  if (!form_) return;
  QEventLoop loop;
  loop_ = &loop;
  loop.exec();
  loop_ = nullptr;
}

// The pointer is cleared first, so events raised by hiding the window no longer reach the form.
// Deletion is put off because detach can be called from a handler of one of this window's own
// widgets, which is still running at that point.
void FormWindow::detach() {
  form_ = nullptr;
  if (loop_) loop_->quit();
  hide();
  deleteLater();
}

QWidget* FormWindow::widgetOf(const Control& control) const {
  ControlView* v = viewOf(control);
  if (!v) return nullptr;
  if (form_) v->catchUpWidget();
  return v->widget();
}

ControlView* FormWindow::viewOf(const Control& control) const {
  for (const auto& v : views_) {
    if (&v->control() == &control) return v.get();
  }
  return nullptr;
}

ControlView* FormWindow::viewAt(const QObject* object) const {
  for (const auto& v : views_) {
    if (v->owns(object)) return v.get();
  }
  return nullptr;
}

void FormWindow::closeEvent(QCloseEvent* event) {
  if (form_) {
    Form* f = form_;
    // A close that succeeds is expected to have cleared form_ through detach by the time this
    // returns; that is how the two outcomes are told apart.
    f->userClose();
    if (form_) {
      // The window is still open (blocked by a modal window, say).
      event->ignore();
      return;
    }
  }
  event->accept();
}

bool FormWindow::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride && form_ && modelsShortcut(static_cast<QKeyEvent*>(event))) {
    event->accept();
    return true;
  }
  return QWidget::event(event);
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
  // A key that reaches the window itself: no control of it has the focus.
  if (form_ && !form_->focused()) {
    if (const std::optional<Keystroke> k = keystroke(event)) {
      form_->userKey(*k);
      event->accept();
      return;
    }
  }
  QWidget::keyPressEvent(event);
}

bool FormWindow::focusNextPrevChild(bool next) {
  if (!form_ || syncing_) return QWidget::focusNextPrevChild(next);
  form_->userKey(keys::kTab, !next);
  return true;
}

// A key press on a control's widget goes the window's one road for keys:
// Tab moves the focus, a field takes its character from the window (the
// widget then shows the field's text), a button is pressed, a list, scroll
// bar or tab strip takes its arrows from the window. In a field the keys
// that move the caret move the widget's too, and the keys the window knows
// nothing of (Delete, selecting, paging) and the control keys a field
// handles itself stay the widget's; an edit they make comes back as the
// user's edit of the field.
bool FormWindow::handleKey(ControlView& view, QKeyEvent* e) {
  const std::optional<Keystroke> k = keystroke(e);
  if (!k) return false;
  if (k->key == keys::kTab && !k->ctrl && !k->alt) {
    form_->userKey(view.control(), *k);
    return true;
  }
  view.takeSelection();
  const bool taken = form_->userKey(view.control(), *k);
  if (taken && form_) {
    // Set without echo, as a sync sets it.
    const bool was = syncing_;
    syncing_ = true;
    view.giveSelection();
    syncing_ = was;
  }
  return taken;
}

// A mouse press on `receiver` at `pos` gives the focus as the toolkit gives
// it: to the first widget from there up that takes the focus from a click
// and lies under the pointer (a label on a tab page gives it to the tabs).
// The window model follows, also in a window that is not active, whose
// widgets learn of their focus only once it is.
void FormWindow::followClick(QWidget* receiver, QPoint pos) {
  if (syncing_) return;
  const auto takes = [](const QWidget* w) { return (w->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus; };
  for (QWidget* w = receiver; w; w = w->parentWidget()) {
    QWidget* proxy = w;
    while (proxy->focusProxy()) proxy = proxy->focusProxy();
    if (w->isEnabled() && w->rect().contains(pos) && takes(w) && takes(proxy)) {
      ControlView* view = viewAt(w);
      if (view && form_->focused() != &view->control()) form_->userFocus(view->control());
      return;
    }
    if (w->isWindow() || proxy->hasFocus()) return;
    pos += w->pos();
  }
}

// A key typed into an open menu: a character chooses the item that has it
// as its access key and Esc closes the menu, as the window model says; the
// menu moves among its items by itself.
bool FormWindow::menuKey(MenuItem& menu, QKeyEvent* e) {
  const std::optional<Keystroke> k = keystroke(e);
  if (!k || form_->openMenu() != &menu || k->ctrl) return false;
  const bool character = keys::isCharacter(k->key);
  if (e->type() == QEvent::ShortcutOverride) return k->alt && character;
  if (k->key != keys::kEsc && !character) return false;
  form_->userKey(*k);
  return true;
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  if (!form_) return QWidget::eventFilter(watched, event);
  const QEvent::Type type = event->type();
  const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
  if (watched == windowHandle()) {
    if (type == QEvent::Expose) settlePlacement();
    if (press) followPressAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    return QWidget::eventFilter(watched, event);
  }
  if (type == QEvent::KeyPress || type == QEvent::ShortcutOverride) {
    if (std::optional<bool> settled = keyEvent(watched, static_cast<QKeyEvent*>(event))) return *settled;
  } else if (type == QEvent::FocusIn) {
    followFocus(watched);
  } else if (press) {
    // A press given to the widget itself.
    if (auto* w = qobject_cast<QWidget*>(watched))
      followClick(w, static_cast<QMouseEvent*>(event)->position().toPoint());
  } else if (type == QEvent::MouseButtonRelease) {
    clickOnRelease(watched, static_cast<QMouseEvent*>(event));
  }
  return QWidget::eventFilter(watched, event);
}

// A key press, or the desktop asking whether a key is a shortcut, on a
// widget of the window or in its open menu: what eventFilter answers, or
// nothing when the key is not the window's.
std::optional<bool> FormWindow::keyEvent(QObject* watched, QKeyEvent* event) {
  if (MenuItem* item = menuShownBy(watched)) {
    if (!menuKey(*item, event)) return QWidget::eventFilter(watched, event);
    event->accept();
    return true;
  }
  if (event->type() == QEvent::ShortcutOverride) {
    if (!viewAt(watched) || !modelsShortcut(event)) return std::nullopt;
    event->accept();
    return true;
  }
  if (ControlView* view = viewAt(watched)) return handleKey(*view, event);
  return std::nullopt;
}

// A press on the window, at `at`: whatever widget of the window it lands on.
void FormWindow::followPressAt(QPoint at) {
  QWidget* hit = childAt(at);
  followClick(hit ? hit : this, hit ? hit->mapFrom(this, at) : at);
}

MenuItem* FormWindow::menuShownBy(const QObject* object) const {
  for (auto& [item, menu] : menus_) {
    if (object == menu) return item;
  }
  return nullptr;
}

// The desktop gave a widget the focus: the window keeps it.
void FormWindow::followFocus(const QObject* watched) {
  ControlView* view = viewAt(watched);
  if (view && !syncing_ && form_->focused() != &view->control()) form_->userFocus(view->control());
}

// The left button let go over a label, a picture, a frame or a field clicks
// it, when it has a click handler.
void FormWindow::clickOnRelease(const QObject* watched, const QMouseEvent* event) {
  ControlView* view = viewAt(watched);
  Control* c = view ? &view->control() : nullptr;
  if (c && event->button() == Qt::LeftButton && c->Click) {
    Kind k = c->kind();
    if (k == Kind::Label || k == Kind::Image || k == Kind::Frame || k == Kind::TextBox) c->userClick();
  }
}

}  // namespace kestrova::qt
