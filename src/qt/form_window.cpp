#include "qt/form_window.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTextDocument>
#include <QTextOption>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <map>

#include "core/app.h"
#include "core/cp1252.h"
#include "qt/look.h"
#include "qt/tab_rows.h"
#include "qt/x_display.h"

namespace kestrova::qt {
namespace {

// A straight line of the design, drawn in its colour and width.
class LineWidget : public QWidget {
 public:
  LineWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
  QLine line;
  QColor color;
  int width = 1;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QPen pen(color);
    pen.setWidth(width);
    p.setPen(pen);
    p.drawLine(line);
  }
};

// A tab strip: the tabs above a raised panel, in rows when they do not fit
// in one. A tabbed dialog also keeps a page area below the tabs whose pages
// hold its controls.
class TabPanel : public QWidget {
 public:
  TabPanel(QWidget* parent, QObject* watcher)
      : QWidget(parent), bar(new QTabBar(this)), panel(new QFrame(this)), watcher_(watcher) {
    bar->setDrawBase(false);
    bar->setExpanding(false);
    bar->setFocusPolicy(Qt::StrongFocus);
    bar->installEventFilter(watcher_);
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(bar);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->lower();
  }
  int barHeight() const { return rows && rows->isVisibleTo(this) ? rows->rowsHeight() : bar->sizeHint().height(); }
  QTabBar* bar;
  QFrame* panel;
  TabRows* rows = nullptr;

 private:
  QObject* watcher_;

 protected:
  void resizeEvent(QResizeEvent*) override { arrange(); }
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::FontChange) arrange();
    QWidget::changeEvent(event);
  }

 private:
  void arrange() {
    const bool wrap = TabRows::needed(bar, width());
    if (wrap && !rows) {
      rows = new TabRows(bar, this);
      rows->installEventFilter(watcher_);
    }
    // The focus goes to the tabs that are shown.
    QWidget* tabs = wrap ? static_cast<QWidget*>(rows) : bar;
    if (focusProxy() != tabs) {
      const bool had = hasFocus();
      setFocusProxy(tabs);
      if (had) tabs->setFocus(Qt::OtherFocusReason);
    }
    if (rows) rows->setVisible(wrap);
    bar->setVisible(!wrap);
    if (rows) rows->resize(width(), rows->height());  // its rows follow from its width
    const int h = barHeight();
    bar->setGeometry(0, 0, width(), h);
    if (rows) rows->setGeometry(0, 0, width(), h);
    panel->setGeometry(0, h - 2, width(), height() - h + 2);
  }
};

// Option buttons and check boxes take a click anywhere on the control, as the
// old desktop's did, not only on their mark and caption.
template <class Button>
class WholeAreaButton : public Button {
 public:
  using Button::Button;

 protected:
  bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

Qt::Alignment hAlign(Align a) {
  switch (a) {
    case Align::Right: return Qt::AlignRight;
    case Align::Center: return Qt::AlignHCenter;
    case Align::Left: break;
  }
  return Qt::AlignLeft;
}

QString fromCrLf(const Text& t) {
  QString s = toQString(t);
  s.replace("\r\n", "\n");
  s.replace('\r', '\n');
  return s;
}

Text toCrLf(const QString& s) {
  Text t = fromQString(s);
  Text out;
  out.reserve(t.size());
  for (char c : t) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// The character code a key press produces, as a field's key handler sees
// it; -1 for a key that produces none (arrows, function keys, Tab).
int keyAscii(const QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete: return -1;
    default: break;
  }
  const QString t = e->text();
  if (t.isEmpty()) return -1;
  const QChar c = t.at(0);
  if (c.unicode() < 32) return c.unicode();
  if (c.unicode() == 127) return -1;
  return static_cast<unsigned char>(c.isSurrogate() ? '?' : toCp1252(c.unicode()));
}

void setColors(QWidget* w, QPalette::ColorRole back, Color bc, QPalette::ColorRole fore, Color fc) {
  QPalette p = w->palette();
  QColor b = color(bc), f = color(fc);
  if (p.color(back) == b && p.color(fore) == f) return;
  p.setColor(back, b);
  p.setColor(fore, f);
  p.setColor(QPalette::Disabled, back, b);
  p.setColor(QPalette::Disabled, fore, color(0x80000011));  // grey text
  w->setPalette(p);
}

// Where a caret stands in a multi-line widget, whose line breaks are one
// character where the field's are CR LF, and back.
int widgetPosition(const Text& t, std::size_t at) {
  int pos = 0;
  for (std::size_t i = 0; i < at && i < t.size(); ++i) {
    if (!(t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n')) ++pos;
  }
  return pos;
}

std::size_t fieldPosition(const QString& s, int pos) {
  std::size_t at = static_cast<std::size_t>(pos);
  for (int i = 0; i < pos && i < s.size(); ++i) {
    if (s.at(i) == '\n') ++at;
  }
  return at;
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

  items_.reserve(form_->controls().size());
  for (auto& c : form_->controls()) {
    items_.push_back(Item{c.get(), nullptr, nullptr, {}});
    Item& item = items_.back();
    item.widget = create(item, parentFor(*c));
    item.widget->setObjectName(QString::fromStdString(c->fullName()));
    item.widget->installEventFilter(this);
    // Tab stops take the focus from Tab and clicks; a control out of the tab
    // order still takes it when clicked (a listing takes the caret).
    Qt::FocusPolicy policy = Qt::NoFocus;
    if (Form::focusKind(c->kind())) policy = c->tabStop() ? Qt::StrongFocus : Qt::ClickFocus;
    item.widget->setFocusPolicy(policy);
  }
  // Qt's focus chain in the window's tab order; the window itself moves the
  // focus on Tab.
  std::vector<QWidget*> order;
  for (Control* c : form_->tabOrder()) order.push_back(widgetOf(*c));
  for (std::size_t k = 1; k < order.size(); ++k) setTabOrder(order[k - 1], order[k]);
}

void FormWindow::buildMenus() {
  std::map<MenuItem*, QMenu*> submenus;
  auto hasChildren = [&](MenuItem* m) {
    for (auto& other : form_->menus()) {
      if (other->parent == m) return true;
    }
    return false;
  };
  for (auto& m : form_->menus()) {
    MenuItem* item = m.get();
    const QString caption = toQString(item->caption);
    QAction* action = nullptr;
    if (hasChildren(item)) {
      QMenu* menu = item->parent ? submenus.at(item->parent)->addMenu(caption) : menuBar_->addMenu(caption);
      submenus[item] = menu;
      action = menu->menuAction();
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

QWidget* FormWindow::parentFor(const Control& c) const {
  if (!c.container()) return client_;
  for (const Item& i : items_) {
    if (i.control != c.container()) continue;
    if (!i.pages.empty()) return i.pages.at(static_cast<std::size_t>(std::clamp<int>(c.page(), 0, static_cast<int>(i.pages.size()) - 1)));
    return i.widget;
  }
  return client_;
}

QPoint FormWindow::offsetFor(const Control& c) const {
  if (!c.container()) return {};
  for (const Item& i : items_) {
    if (i.control == c.container() && i.content) return i.content->pos();
  }
  return {};
}

QWidget* FormWindow::create(Item& item, QWidget* parent) {
  Control& c = *item.control;
  switch (c.kind()) {
    case Kind::Label: {
      auto* w = new QLabel(parent);
      w->setTextFormat(Qt::PlainText);
      w->setWordWrap(true);
      return w;
    }
    case Kind::TextBox: {
      auto& tb = static_cast<TextBox&>(c);
      if (tb.multiLine()) {
        auto* w = new QPlainTextEdit(parent);
        w->setVerticalScrollBarPolicy(tb.verticalScrollBar() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        w->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The old desktop's fields set their text a pixel or two from the edge.
        w->document()->setDocumentMargin(2);
        w->viewport()->installEventFilter(this);
        connect(w, &QPlainTextEdit::textChanged, this, [this, w, &tb] {
          if (form_ && !syncing_) tb.userEdit(toCrLf(w->toPlainText()));
        });
        return w;
      }
      auto* w = new QLineEdit(parent);
      connect(w, &QLineEdit::textEdited, this, [this, &tb](const QString& s) {
        if (form_ && !syncing_) tb.userEdit(fromQString(s));
      });
      return w;
    }
    case Kind::CommandButton: {
      auto* w = new QPushButton(parent);
      w->setAutoDefault(false);
      // Drawn with the default button's frame; the window itself presses it.
      w->setDefault(static_cast<CommandButton&>(c).isDefault());
      connect(w, &QPushButton::clicked, this, [this, &c] {
        if (form_) c.userClick();
      });
      return w;
    }
    case Kind::OptionButton: {
      auto* w = new WholeAreaButton<QRadioButton>(parent);
      w->setAutoExclusive(false);
      connect(w, &QRadioButton::clicked, this, [this, &c] {
        if (form_) c.userClick();
      });
      return w;
    }
    case Kind::CheckBox: {
      auto* w = new WholeAreaButton<QCheckBox>(parent);
      connect(w, &QCheckBox::clicked, this, [this, &c] {
        if (form_) c.userClick();
      });
      return w;
    }
    case Kind::Frame: {
      auto& f = static_cast<Frame&>(c);
      if (f.border()) return new QGroupBox(parent);
      return new QWidget(parent);
    }
    case Kind::ListBox: {
      auto* w = new QListWidget(parent);
      // A name wider than the list is cut at its edge, as the old lists had it.
      w->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      auto& lb = static_cast<ListBox&>(c);
      connect(w, &QListWidget::currentRowChanged, this, [this, &lb](int row) {
        if (form_ && !syncing_) lb.userSelect(row);
      });
      return w;
    }
    case Kind::HScrollBar: {
      auto* w = new QScrollBar(Qt::Horizontal, parent);
      auto& sb = static_cast<HScrollBar&>(c);
      connect(w, &QScrollBar::valueChanged, this, [this, &sb](int v) {
        if (form_ && !syncing_) sb.userScroll(v);
      });
      return w;
    }
    case Kind::Image: {
      auto* w = new QLabel(parent);
      w->setScaledContents(false);
      return w;
    }
    case Kind::Line: return new LineWidget(parent);
    case Kind::TabStrip:
    case Kind::TabbedDialog: {
      auto* w = new TabPanel(parent, this);
      const bool dialog = c.kind() == Kind::TabbedDialog;
      const auto& tabs = dialog ? static_cast<TabbedDialog&>(c).tabs() : static_cast<TabStrip&>(c).tabs();
      for (const Text& t : tabs) w->bar->addTab(toQString(t));
      if (dialog) {
        item.content = new QWidget(w);
        for (std::size_t k = 0; k < tabs.size(); ++k) item.pages.push_back(new QWidget(item.content));
      }
      connect(w->bar, &QTabBar::currentChanged, this, [this, &c, dialog](int i) {
        if (!form_ || syncing_) return;
        if (dialog) {
          static_cast<TabbedDialog&>(c).userSelect(i);
        } else {
          static_cast<TabStrip&>(c).userSelect(i + 1);
        }
      });
      return w;
    }
  }
  return new QWidget(parent);
}

void FormWindow::sync() {
  if (!form_) return;
  syncing_ = true;
  const QString title = toQString(form_->caption());
  if (windowTitle() != title) setWindowTitle(title);
  setColors(client_, QPalette::Window, form_->backColor(), QPalette::WindowText, colors::kWindowText);
  for (Item& i : items_) syncItem(i);
  syncMenus();
  syncFocus();
  // A shown window whose form was moved (a scenario's move) follows it,
  // frame and all; the window manager's moves come back through moveEvent.
  const QPoint place(px(form_->left()), px(form_->top()));
  if (isVisible() && place != (placing_ ? *placing_ : frameGeometry().topLeft())) {
    if (placing_) placing_ = place;
    move(place);
  }
  syncing_ = false;
}

void FormWindow::syncFocus() {
  const Control* f = form_->focused();
  QWidget* w = f ? widgetOf(*f) : nullptr;
  if (w) {
    QWidget* target = w;
    while (target->focusProxy()) target = target->focusProxy();
    if (focusWidget() != target) w->setFocus(Qt::OtherFocusReason);
  } else if (QWidget* had = focusWidget(); had && itemOf(had)) {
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
}

void FormWindow::syncItem(Item& item) {
  Control& c = *item.control;
  QWidget* w = item.widget;
  const Rect& r = c.geometry();
  const QPoint off = offsetFor(c);
  if (c.kind() == Kind::Line) {
    auto* lw = static_cast<LineWidget*>(w);
    const Line& l = static_cast<const Line&>(c);
    const int pad = std::max(1, l.width);
    QPoint a(px(l.x1) - off.x(), px(l.y1) - off.y()), b(px(l.x2) - off.x(), px(l.y2) - off.y());
    QRect box = QRect(a, b).normalized().adjusted(-pad, -pad, pad, pad);
    if (w->geometry() != box) w->setGeometry(box);
    lw->line = QLine(a - box.topLeft(), b - box.topLeft());
    lw->color = color(c.foreColor());
    lw->width = l.width;
  } else {
    const QRect g(px(r.left) - off.x(), px(r.top) - off.y(), px(r.width), px(r.height));
    if (w->geometry() != g) w->setGeometry(g);
  }
  if (w->isHidden() == c.visible()) w->setVisible(c.visible());
  // The control's own setting: a control disabled inside a disabled frame
  // stays disabled when the frame is enabled again.
  if (w->isEnabledTo(w->parentWidget()) != c.enabled()) w->setEnabled(c.enabled());
  const QFont f = qt::font(c.font());
  // Set explicitly, so that a container's own font never reaches its controls.
  if (!w->testAttribute(Qt::WA_SetFont) || w->font() != f) w->setFont(f);

  switch (c.kind()) {
    case Kind::Label: {
      auto* l = static_cast<QLabel*>(w);
      const QString t = toQString(c.caption());
      if (l->text() != t) l->setText(t);
      l->setAlignment(hAlign(c.alignment()) | Qt::AlignTop);
      l->setAutoFillBackground(!c.transparent());
      setColors(l, QPalette::Window, c.backColor(), QPalette::WindowText, c.foreColor());
      break;
    }
    case Kind::TextBox: {
      auto& tb = static_cast<TextBox&>(c);
      if (tb.multiLine()) {
        auto* e = static_cast<QPlainTextEdit*>(w);
        const QString t = fromCrLf(tb.text());
        QTextOption option = e->document()->defaultTextOption();
        if (option.alignment() != hAlign(c.alignment())) {
          option.setAlignment(hAlign(c.alignment()));
          e->document()->setDefaultTextOption(option);
        }
        if (e->toPlainText() != t) {
          e->setPlainText(t);
          if (tb.caretPlaced()) {
            QTextCursor cursor = e->textCursor();
            cursor.setPosition(widgetPosition(tb.text(), tb.selStart()));
            e->setTextCursor(cursor);
          }
        }
        const qreal stops = tabStopDistance(c.font());
        if (e->tabStopDistance() != stops) e->setTabStopDistance(stops);
        if (e->isReadOnly() != tb.locked()) e->setReadOnly(tb.locked());
        // A locked text is only kept from changing: the user still places the
        // caret and selects with the mouse and the keyboard.
        const Qt::TextInteractionFlags flags =
            tb.locked() ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard : Qt::TextEditorInteraction;
        if (e->textInteractionFlags() != flags) e->setTextInteractionFlags(flags);
        const QFrame::Shape shape = tb.border() ? QFrame::StyledPanel : QFrame::NoFrame;
        if (e->frameShape() != shape) e->setFrameShape(shape);
        setColors(e, QPalette::Base, c.backColor(), QPalette::Text, c.foreColor());
      } else {
        auto* e = static_cast<QLineEdit*>(w);
        const QString t = toQString(tb.text());
        if (e->text() != t) {
          e->setText(t);
          if (tb.caretPlaced()) e->setCursorPosition(static_cast<int>(tb.selStart()));
        }
        e->setReadOnly(tb.locked());
        if (e->hasFrame() != tb.border()) e->setFrame(tb.border());
        e->setAlignment(hAlign(c.alignment()) | Qt::AlignVCenter);
        setColors(e, QPalette::Base, c.backColor(), QPalette::Text, c.foreColor());
      }
      break;
    }
    case Kind::CommandButton: {
      auto* b = static_cast<QPushButton*>(w);
      const QString t = toQString(c.caption());
      if (b->text() != t) b->setText(t);
      setColors(b, QPalette::Button, c.backColor(), QPalette::ButtonText, c.foreColor());
      break;
    }
    case Kind::OptionButton:
    case Kind::CheckBox: {
      auto* b = static_cast<QAbstractButton*>(w);
      const QString t = toQString(c.caption());
      if (b->text() != t) b->setText(t);
      const bool on = c.kind() == Kind::OptionButton ? static_cast<OptionButton&>(c).value()
                                                    : static_cast<CheckBox&>(c).value() != 0;
      if (b->isChecked() != on) b->setChecked(on);
      b->setAutoFillBackground(true);
      setColors(b, QPalette::Window, c.backColor(), QPalette::WindowText, c.foreColor());
      break;
    }
    case Kind::Frame: {
      if (auto* g = dynamic_cast<QGroupBox*>(w)) {
        const QString t = toQString(c.caption());
        if (g->title() != t) g->setTitle(t);
      }
      w->setAutoFillBackground(true);
      setColors(w, QPalette::Window, c.backColor(), QPalette::WindowText, c.foreColor());
      break;
    }
    case Kind::ListBox: {
      auto* l = static_cast<QListWidget*>(w);
      auto& lb = static_cast<ListBox&>(c);
      bool same = l->count() == lb.listCount();
      for (int k = 0; same && k < l->count(); ++k) same = l->item(k)->text() == toQString(lb.list(k));
      if (!same) {
        l->clear();
        for (const Text& t : lb.items()) l->addItem(toQString(t));
      }
      if (l->currentRow() != lb.listIndex()) l->setCurrentRow(lb.listIndex());
      setColors(l, QPalette::Base, c.backColor(), QPalette::Text, c.foreColor());
      break;
    }
    case Kind::HScrollBar: {
      auto* s = static_cast<QScrollBar*>(w);
      auto& sb = static_cast<HScrollBar&>(c);
      s->setRange(sb.min(), sb.max());
      s->setSingleStep(sb.smallChange());
      s->setPageStep(sb.largeChange());
      if (s->value() != sb.value()) s->setValue(sb.value());
      break;
    }
    case Kind::Image: {
      auto* l = static_cast<QLabel*>(w);
      const QString key = QString::fromStdString(static_cast<Image&>(c).picture());
      if (l->property("picture").toString() != key || l->property("size").toSize() != w->size()) {
        l->setPixmap(picture(static_cast<Image&>(c).picture(), w->size()));
        l->setProperty("picture", key);
        l->setProperty("size", w->size());
      }
      break;
    }
    case Kind::Line: w->update(); break;
    case Kind::TabStrip:
    case Kind::TabbedDialog: {
      auto* t = static_cast<TabPanel*>(w);
      setColors(t->panel, QPalette::Window, c.backColor(), QPalette::WindowText, c.foreColor());
      t->panel->setAutoFillBackground(true);
      if (c.kind() == Kind::TabStrip) {
        const int i = static_cast<TabStrip&>(c).selectedItem() - 1;
        if (t->bar->currentIndex() != i) t->bar->setCurrentIndex(i);
      } else {
        const int i = static_cast<TabbedDialog&>(c).tab();
        if (t->bar->currentIndex() != i) t->bar->setCurrentIndex(i);
        const int h = t->barHeight();
        item.content->setGeometry(0, h, w->width(), std::max(0, w->height() - h));
        for (std::size_t k = 0; k < item.pages.size(); ++k) {
          item.pages[k]->setGeometry(0, 0, item.content->width(), item.content->height());
          item.pages[k]->setVisible(static_cast<int>(k) == i);
        }
      }
      break;
    }
  }
}

void FormWindow::present(bool modal) {
  form_->takeOpeningFocus();
  sync();
  if (modal) setWindowModality(Qt::ApplicationModal);
  // An open window is brought to the front where it is; only its first
  // show places it.
  if (!isVisible()) placeFrame();
  show();
  raise();
  activateWindow();
  syncing_ = true;
  syncFocus();
  syncing_ = false;
}

// The form's Left and Top are the outer corner, frame included. Until the
// window manager has framed the window its frame is not known, and the
// window lands with its client area at the corner; once the frame is known
// the window is put where its frame belongs.
void FormWindow::placeFrame() {
  placing_ = QPoint(px(form_->left()), px(form_->top()));
  stale_.reset();
  QWidget::create();
  if (!form_->showInTaskbar()) skipTaskbar();
  windowHandle()->installEventFilter(this);
  windowHandle()->setFramePosition(*placing_);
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

// Puts a framed window where its frame belongs, once; a window manager that
// keeps it elsewhere has the last word.
void FormWindow::settlePlacement() {
  if (!placing_ || windowHandle()->frameMargins().isNull()) return;  // not framed yet
  const QPoint frame = frameGeometry().topLeft();
  if (frame == *placing_) {
    placing_.reset();
  } else if (!stale_) {
    stale_ = frame;
    const QMargins m = windowHandle()->frameMargins();
    windowHandle()->setPosition(*placing_ + QPoint(m.left(), m.top()));
  } else if (frame != *stale_) {
    placing_.reset();
  }
}

void FormWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (!form_ || !windowHandle()) return;
  settlePlacement();
  if (placing_) return;
  // The user (or the window manager) moved the window: its Left and Top
  // follow the frame; no handler runs.
  const QPoint frame = frameGeometry().topLeft();
  if (frame != QPoint(px(form_->left()), px(form_->top()))) form_->move(twips(frame.x()), twips(frame.y()));
}

void FormWindow::waitUntilClosed() {
  if (!form_) return;
  QEventLoop loop;
  loop_ = &loop;
  loop.exec();
  loop_ = nullptr;
}

void FormWindow::detach() {
  form_ = nullptr;
  if (loop_) loop_->quit();
  hide();
  deleteLater();
}

QWidget* FormWindow::widgetOf(const Control& control) const {
  for (const Item& i : items_) {
    if (i.control == &control) return i.widget;
  }
  return nullptr;
}

FormWindow::Item* FormWindow::itemOf(QObject* w) {
  for (Item& i : items_) {
    if (i.widget == w) return &i;
    if (auto* e = dynamic_cast<QPlainTextEdit*>(i.widget); e && e->viewport() == w) return &i;
    if (auto* t = dynamic_cast<TabPanel*>(i.widget); t && (t->bar == w || (t->rows && t->rows == w))) return &i;
  }
  return nullptr;
}

void FormWindow::closeEvent(QCloseEvent* event) {
  if (form_) {
    Form* f = form_;
    f->userClose();
    if (form_) {
      // The window is still open (blocked by a modal window, say).
      event->ignore();
      return;
    }
  }
  event->accept();
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
  // A key that reaches the window itself: no control of it has the focus.
  if (form_ && !form_->focused()) {
    const int code = keyAscii(event);
    if (code >= 0) {
      form_->userKey(code);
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

void FormWindow::takeSelection(Item& item) {
  if (item.control->kind() != Kind::TextBox) return;
  auto& tb = static_cast<TextBox&>(*item.control);
  if (auto* line = dynamic_cast<QLineEdit*>(item.widget)) {
    if (line->hasSelectedText()) {
      tb.setSelection(static_cast<std::size_t>(line->selectionStart()),
                      static_cast<std::size_t>(line->selectedText().size()));
    } else {
      tb.setSelection(static_cast<std::size_t>(line->cursorPosition()), 0);
    }
  } else if (auto* e = dynamic_cast<QPlainTextEdit*>(item.widget)) {
    const QTextCursor c = e->textCursor();
    const QString s = e->toPlainText();
    const std::size_t start = fieldPosition(s, c.selectionStart());
    tb.setSelection(start, fieldPosition(s, c.selectionEnd()) - start);
  }
}

void FormWindow::giveSelection(Item& item) {
  if (item.control->kind() != Kind::TextBox) return;
  auto& tb = static_cast<TextBox&>(*item.control);
  if (!tb.caretPlaced()) return;
  const bool was = syncing_;
  syncing_ = true;
  if (auto* line = dynamic_cast<QLineEdit*>(item.widget); line && line->text() == toQString(tb.text())) {
    if (tb.selLength() > 0) {
      line->setSelection(static_cast<int>(tb.selStart()), static_cast<int>(tb.selLength()));
    } else {
      line->setCursorPosition(static_cast<int>(tb.selStart()));
    }
  } else if (auto* edit = dynamic_cast<QPlainTextEdit*>(item.widget);
             edit && edit->toPlainText() == fromCrLf(tb.text())) {
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(widgetPosition(tb.text(), tb.selStart()));
    cursor.setPosition(widgetPosition(tb.text(), tb.selStart() + tb.selLength()), QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
  }
  syncing_ = was;
}

// A key press on a control's widget goes the window's one road for keys:
// Tab moves the focus, a field takes its character from the window (the
// widget then shows the field's text), a button is pressed. Keys that make
// no character (arrows, Delete, Home, End, selecting) and the control keys a
// field handles itself stay the widget's; an edit they make comes back as
// the user's edit of the field.
bool FormWindow::handleKey(Item& item, QKeyEvent* e) {
  const bool plain = !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
  if (plain && (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab)) {
    form_->userKey(*item.control, keys::kTab, e->key() == Qt::Key_Backtab || (e->modifiers() & Qt::ShiftModifier));
    return true;
  }
  int code = keyAscii(e);
  const bool ctrl = e->modifiers() & Qt::ControlModifier, alt = e->modifiers() & Qt::AltModifier;
  if (ctrl && !alt) {
    // Ctrl with a letter is a control key (Ctrl+C is 3): the key handler
    // sees it and the widget does the rest (copy, paste, select all).
    if (e->key() < Qt::Key_A || e->key() > Qt::Key_Z) return false;
    code = e->key() - Qt::Key_A + 1;
  } else if (alt && !ctrl) {
    return false;  // access keys
  }
  if (code < 0) return false;
  takeSelection(item);
  const bool taken = form_->userKey(*item.control, code);
  if (taken && form_) giveSelection(item);
  return taken;
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  if (!form_) return QWidget::eventFilter(watched, event);
  if (watched == windowHandle()) {
    if (event->type() == QEvent::Expose) settlePlacement();
    return QWidget::eventFilter(watched, event);
  }
  if (event->type() == QEvent::KeyPress) {
    if (Item* item = itemOf(watched)) return handleKey(*item, static_cast<QKeyEvent*>(event));
  } else if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress) {
    // The desktop gave a widget the focus, or a mouse press gives it (also
    // in a window that is not active): the window keeps it.
    Item* item = itemOf(watched);
    const bool takes = event->type() == QEvent::FocusIn || (item && (item->widget->focusPolicy() & Qt::ClickFocus));
    if (item && takes && !syncing_ && form_->focused() != item->control) form_->userFocus(*item->control);
  } else if (event->type() == QEvent::MouseButtonRelease) {
    Item* item = itemOf(watched);
    if (item && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && item->control->Click) {
      Kind k = item->control->kind();
      if (k == Kind::Label || k == Kind::Image || k == Kind::Frame || k == Kind::TextBox) item->control->userClick();
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace kestrova::qt
