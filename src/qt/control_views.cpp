#include "qt/control_views.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStringList>
#include <QStyleOption>
#include <QTabBar>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>
#include <limits>
#include <type_traits>
#include <vector>

#include "core/cp1252.h"
#include "qt/form_window.h"
#include "qt/look.h"
#include "qt/tab_rows.h"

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

// A list that has the focus with no item chosen shows the mark where its
// first item stands, as the old lists did.
class ListWidget : public QListWidget {
 public:
  using QListWidget::QListWidget;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QListWidget::paintEvent(event);
    if (!hasFocus() || currentIndex().isValid()) return;
    QPainter p(viewport());
    QStyleOptionFocusRect mark;
    mark.initFrom(this);
    const int row = count() > 0 ? visualItemRect(item(0)).height() : fontMetrics().height() + 2;
    mark.rect = QRect(0, 0, viewport()->width(), row);
    mark.backgroundColor = palette().color(QPalette::Base);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &mark, &p, this);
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

// A field's text as a multi-line widget shows it, in one pass: CR LF, and a
// CR or LF alone, become the widget's one line break.
QString fromCrLf(const Text& t) {
  QString s(static_cast<qsizetype>(t.size()), Qt::Uninitialized);
  QChar* out = s.data();
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (c == '\r') {
      if (i + 1 < t.size() && t[i + 1] == '\n') ++i;
      *out++ = QChar(u'\n');
    } else {
      *out++ = QChar(static_cast<char16_t>(fromCp1252(static_cast<unsigned char>(c))));
    }
  }
  s.truncate(static_cast<qsizetype>(out - s.constData()));
  return s;
}

// A widget's text as the field's, in one pass: line breaks become CR LF
// when `crLf`. `exact` tells whether the widget shows exactly that text (no
// character fell outside the program's character set).
Text fromWidget(const QString& s, bool crLf, bool& exact) {
  Text out;
  out.reserve(static_cast<std::size_t>(s.size()));
  exact = true;
  for (QChar c : s) {
    if (crLf && c == u'\n') {
      out += "\r\n";
      continue;
    }
    const char b = c.isSurrogate() ? '?' : toCp1252(c.unicode());
    if (fromCp1252(static_cast<unsigned char>(b)) != c.unicode()) exact = false;
    out += b;
  }
  return out;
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

std::size_t fieldPosition(const Text& t, int pos) {
  std::size_t i = 0;
  int k = 0;
  for (; k < pos && i < t.size(); ++k) i += t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n' ? 2 : 1;
  return i + static_cast<std::size_t>(std::max(0, pos - k));
}

// A view whose widget is of class W.
template <class W>
class ViewOf : public ControlView {
 public:
  using ControlView::ControlView;

 protected:
  W* w() const { return static_cast<W*>(widget()); }
};

class LabelView : public ViewOf<QLabel> {
 public:
  LabelView(FormWindow& window, Control& c, const ControlView* container, QWidget* parent)
      : ViewOf(window, c, container) {
    auto* l = new QLabel(parent);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    setWidget(l);
  }

 protected:
  void copy() override {
    const Control& c = control();
    const QString t = toQString(c.caption());
    if (w()->text() != t) w()->setText(t);
    w()->setAlignment(hAlign(c.alignment()) | Qt::AlignTop);
    w()->setAutoFillBackground(!c.transparent());
    setColors(w(), QPalette::Window, c.backColor(), QPalette::WindowText, c.foreColor());
  }
};

// A single-line field.
class LineFieldView : public ViewOf<QLineEdit> {
 public:
  LineFieldView(FormWindow& window, TextBox& tb, const ControlView* container, QWidget* parent)
      : ViewOf(window, tb, container), tb_(tb) {
    auto* e = new QLineEdit(parent);
    // It shows whatever the field holds (a paste of a long text, twice).
    e->setMaxLength(std::numeric_limits<int>::max());
    setWidget(e);
    QObject::connect(e, &QLineEdit::textEdited, receiver(), [this](const QString& s) {
      if (!listening()) return;
      bool exact = true;
      shown_ = fromWidget(s, false, exact);
      unsure_ = !exact;
      touched();
      tb_.userEdit(shown_);
    });
  }

  void takeSelection() override {
    if (w()->hasSelectedText()) {
      tb_.setSelection(static_cast<std::size_t>(w()->selectionStart()),
                       static_cast<std::size_t>(w()->selectedText().size()));
    } else {
      tb_.setSelection(static_cast<std::size_t>(w()->cursorPosition()), 0);
    }
  }

  void giveSelection() override {
    if (!tb_.caretPlaced() || w()->text() != toQString(tb_.text())) return;
    if (tb_.selLength() > 0) {
      w()->setSelection(static_cast<int>(tb_.selStart()), static_cast<int>(tb_.selLength()));
    } else {
      w()->setCursorPosition(static_cast<int>(tb_.selStart()));
    }
  }

 protected:
  void copy() override {
    QLineEdit* e = w();
    if (unsure_ || tb_.text() != shown_) {
      shown_ = tb_.text();
      unsure_ = false;
      const QString t = toQString(shown_);
      if (e->text() != t) {
        e->setText(t);
        if (tb_.caretPlaced()) e->setCursorPosition(static_cast<int>(tb_.selStart()));
      }
    }
    e->setReadOnly(tb_.locked());
    if (e->hasFrame() != tb_.border()) e->setFrame(tb_.border());
    e->setAlignment(hAlign(tb_.alignment()) | Qt::AlignVCenter);
    setColors(e, QPalette::Base, tb_.backColor(), QPalette::Text, tb_.foreColor());
  }

 private:
  TextBox& tb_;
  Text shown_;           // the text the widget shows, as the field's
  bool unsure_ = false;  // the widget shows a character the field cannot hold
};

// A multi-line field.
class TextFieldView : public ViewOf<QPlainTextEdit> {
 public:
  TextFieldView(FormWindow& window, TextBox& tb, const ControlView* container, QWidget* parent)
      : ViewOf(window, tb, container), tb_(tb) {
    auto* e = new QPlainTextEdit(parent);
    e->setVerticalScrollBarPolicy(tb.verticalScrollBar() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The old desktop's fields set their text a pixel or two from the edge.
    e->document()->setDocumentMargin(2);
    e->viewport()->installEventFilter(watcher());
    setWidget(e);
    QObject::connect(e, &QPlainTextEdit::textChanged, receiver(), [this] {
      if (!listening()) return;
      bool exact = true;
      shown_ = fromWidget(w()->toPlainText(), true, exact);
      unsure_ = !exact;
      touched();
      tb_.userEdit(shown_);
    });
  }

  bool owns(const QObject* object) const override { return object == widget() || object == w()->viewport(); }

  void takeSelection() override {
    const QTextCursor c = w()->textCursor();
    const std::size_t start = fieldPosition(shown_, c.selectionStart());
    tb_.setSelection(start, fieldPosition(shown_, c.selectionEnd()) - start);
  }

  void catchUp() override { copyText(); }

  void giveSelection() override {
    // The widget shows the field's text once its last copy has caught up.
    if (!tb_.caretPlaced() || unsure_ || shown_ != tb_.text()) return;
    QTextCursor cursor = w()->textCursor();
    cursor.setPosition(widgetPosition(shown_, tb_.selStart()));
    cursor.setPosition(widgetPosition(shown_, tb_.selStart() + tb_.selLength()), QTextCursor::KeepAnchor);
    w()->setTextCursor(cursor);
  }

 protected:
  void copy() override {
    QPlainTextEdit* e = w();
    QTextOption option = e->document()->defaultTextOption();
    if (option.alignment() != hAlign(tb_.alignment())) {
      option.setAlignment(hAlign(tb_.alignment()));
      e->document()->setDefaultTextOption(option);
    }
    // A hidden field's text waits until the field is shown, or its widget
    // looked at (a listing kept out of sight is long).
    if (tb_.visible()) copyText();
    const qreal stops = tabStopDistance(tb_.font());
    if (e->tabStopDistance() != stops) e->setTabStopDistance(stops);
    if (e->isReadOnly() != tb_.locked()) e->setReadOnly(tb_.locked());
    // A locked text is only kept from changing: the user still places the
    // caret and selects with the mouse and the keyboard.
    const Qt::TextInteractionFlags flags =
        tb_.locked() ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard : Qt::TextEditorInteraction;
    if (e->textInteractionFlags() != flags) e->setTextInteractionFlags(flags);
    const QFrame::Shape shape = tb_.border() ? QFrame::StyledPanel : QFrame::NoFrame;
    if (e->frameShape() != shape) e->setFrameShape(shape);
    setColors(e, QPalette::Base, tb_.backColor(), QPalette::Text, tb_.foreColor());
  }

 private:
  void copyText() {
    if (!unsure_ && tb_.text() == shown_) return;
    QPlainTextEdit* e = w();
    shown_ = tb_.text();
    unsure_ = false;
    e->setPlainText(fromCrLf(shown_));
    if (tb_.caretPlaced()) {
      QTextCursor cursor = e->textCursor();
      cursor.setPosition(widgetPosition(shown_, tb_.selStart()));
      e->setTextCursor(cursor);
    }
  }

  TextBox& tb_;
  Text shown_;  // the text the widget shows, as the field's (CR LF)
  bool unsure_ = false;
};

class ButtonView : public ViewOf<QPushButton> {
 public:
  ButtonView(FormWindow& window, CommandButton& c, const ControlView* container, QWidget* parent)
      : ViewOf(window, c, container) {
    auto* b = new QPushButton(parent);
    b->setAutoDefault(false);
    // Drawn with the default button's frame; the window itself presses it.
    b->setDefault(c.isDefault());
    setWidget(b);
    QObject::connect(b, &QPushButton::clicked, receiver(), [this] {
      if (attached()) control().userClick();
    });
  }

 protected:
  void copy() override {
    const Control& c = control();
    const QString t = toQString(c.caption());
    if (w()->text() != t) w()->setText(t);
    setColors(w(), QPalette::Button, c.backColor(), QPalette::ButtonText, c.foreColor());
  }
};

// An option button or a check box: a caption and a mark the user clicks.
template <class Button, class C>
class ChoiceView : public ViewOf<QAbstractButton> {
 public:
  ChoiceView(FormWindow& window, C& c, const ControlView* container, QWidget* parent)
      : ViewOf(window, c, container), c_(c) {
    auto* b = new WholeAreaButton<Button>(parent);
    if constexpr (std::is_same_v<Button, QRadioButton>) b->setAutoExclusive(false);
    setWidget(b);
    QObject::connect(b, &QAbstractButton::clicked, receiver(), [this] {
      if (!attached()) return;
      touched();  // the widget changed its mark itself
      c_.userClick();
    });
  }

 protected:
  void copy() override {
    QAbstractButton* b = w();
    const QString t = toQString(c_.caption());
    if (b->text() != t) b->setText(t);
    const bool on = c_.value() != 0;
    if (b->isChecked() != on) b->setChecked(on);
    b->setAutoFillBackground(true);
    setColors(b, QPalette::Window, c_.backColor(), QPalette::WindowText, c_.foreColor());
  }

 private:
  C& c_;
};

class FrameView : public ViewOf<QWidget> {
 public:
  FrameView(FormWindow& window, Frame& f, const ControlView* container, QWidget* parent)
      : ViewOf(window, f, container) {
    if (f.border()) {
      group_ = new QGroupBox(parent);
      setWidget(group_);
    } else {
      setWidget(new QWidget(parent));
    }
  }

 protected:
  void copy() override {
    const Control& c = control();
    if (group_) {
      const QString t = toQString(c.caption());
      if (group_->title() != t) group_->setTitle(t);
    }
    w()->setAutoFillBackground(true);
    setColors(w(), QPalette::Window, c.backColor(), QPalette::WindowText, c.foreColor());
  }

 private:
  QGroupBox* group_ = nullptr;
};

class ListView : public ViewOf<QListWidget> {
 public:
  ListView(FormWindow& window, ListBox& lb, const ControlView* container, QWidget* parent)
      : ViewOf(window, lb, container), lb_(lb) {
    auto* l = new ListWidget(parent);
    // A name wider than the list is cut at its edge, as the old lists had it.
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A click lands on the items' area: the window sees it give the focus.
    l->viewport()->installEventFilter(watcher());
    setWidget(l);
    QObject::connect(l, &QListWidget::currentRowChanged, receiver(), [this](int row) {
      if (!listening()) return;
      touched();
      lb_.userSelect(row);
    });
  }

  bool owns(const QObject* object) const override { return object == widget() || object == w()->viewport(); }

 protected:
  void copy() override {
    QListWidget* l = w();
    if (lb_.items() != shown_) {
      shown_ = lb_.items();
      QStringList texts;
      texts.reserve(static_cast<qsizetype>(shown_.size()));
      for (const Text& t : shown_) texts.append(toQString(t));
      l->clear();
      l->addItems(texts);
    }
    if (l->currentRow() != lb_.listIndex()) l->setCurrentRow(lb_.listIndex());
    setColors(l, QPalette::Base, lb_.backColor(), QPalette::Text, lb_.foreColor());
  }

 private:
  ListBox& lb_;
  std::vector<Text> shown_;  // the items the widget shows
};

class ScrollBarView : public ViewOf<QScrollBar> {
 public:
  ScrollBarView(FormWindow& window, HScrollBar& sb, const ControlView* container, QWidget* parent)
      : ViewOf(window, sb, container), sb_(sb) {
    auto* s = new QScrollBar(Qt::Horizontal, parent);
    setWidget(s);
    QObject::connect(s, &QScrollBar::valueChanged, receiver(), [this](int v) {
      if (!listening()) return;
      touched();
      sb_.userScroll(v);
    });
  }

 protected:
  void copy() override {
    QScrollBar* s = w();
    s->setRange(sb_.min(), sb_.max());
    s->setSingleStep(sb_.smallChange());
    s->setPageStep(sb_.largeChange());
    if (s->value() != sb_.value()) s->setValue(sb_.value());
  }

 private:
  HScrollBar& sb_;
};

class ImageView : public ViewOf<QLabel> {
 public:
  ImageView(FormWindow& window, Image& image, const ControlView* container, QWidget* parent)
      : ViewOf(window, image, container), image_(image) {
    auto* l = new QLabel(parent);
    l->setScaledContents(false);
    setWidget(l);
  }

 protected:
  void copy() override {
    QLabel* l = w();
    const QString key = QString::fromStdString(image_.picture());
    if (l->property("picture").toString() != key || l->property("size").toSize() != l->size()) {
      l->setPixmap(picture(image_.picture(), l->size()));
      l->setProperty("picture", key);
      l->setProperty("size", l->size());
    }
  }

 private:
  Image& image_;
};

class LineView : public ViewOf<LineWidget> {
 public:
  LineView(FormWindow& window, Line& line, const ControlView* container, QWidget* parent)
      : ViewOf(window, line, container), line_(line) {
    setWidget(new LineWidget(parent));
  }

 protected:
  // A line's widget is the box around its two ends.
  void place(QPoint off) override {
    LineWidget* lw = w();
    const int pad = std::max(1, line_.width);
    QPoint a(px(line_.x1) - off.x(), px(line_.y1) - off.y()), b(px(line_.x2) - off.x(), px(line_.y2) - off.y());
    QRect box = QRect(a, b).normalized().adjusted(-pad, -pad, pad, pad);
    if (lw->geometry() != box) lw->setGeometry(box);
    lw->line = QLine(a - box.topLeft(), b - box.topLeft());
    lw->color = color(line_.foreColor());
    lw->width = line_.width;
  }
  void copy() override { w()->update(); }

 private:
  Line& line_;
};

// A tab strip, whose tabs count from 1, or a tabbed dialog, whose tabs count
// from 0 and whose pages hold its controls.
template <class C, bool dialog>
class TabsView : public ViewOf<TabPanel> {
 public:
  TabsView(FormWindow& window, C& c, const ControlView* container, QWidget* parent)
      : ViewOf<TabPanel>(window, c, container), c_(c) {
    auto* t = new TabPanel(parent, watcher());
    setWidget(t);
    for (const Text& tab : c.tabs()) t->bar->addTab(toQString(tab));
    if constexpr (dialog) {
      content_ = new QWidget(t);
      for (std::size_t k = 0; k < c.tabs().size(); ++k) pages_.push_back(new QWidget(content_));
    }
    QObject::connect(t->bar, &QTabBar::currentChanged, receiver(), [this](int i) {
      if (!listening()) return;
      touched();
      c_.userSelect(dialog ? i : i + 1);
    });
  }

  bool owns(const QObject* object) const override {
    const TabPanel* t = w();
    return object == t || object == t->bar || (t->rows && object == t->rows);
  }
  QWidget* holder(int page) const override {
    if (pages_.empty()) return widget();
    return pages_.at(static_cast<std::size_t>(std::clamp<int>(page, 0, static_cast<int>(pages_.size()) - 1)));
  }
  QPoint contentOffset() const override { return content_ ? content_->pos() : QPoint(); }

 protected:
  int current() const {
    if constexpr (dialog) {
      return c_.tab();
    } else {
      return c_.selectedItem() - 1;
    }
  }
  void copy() override {
    TabPanel* t = w();
    setColors(t->panel, QPalette::Window, c_.backColor(), QPalette::WindowText, c_.foreColor());
    t->panel->setAutoFillBackground(true);
    if (t->bar->currentIndex() != current()) t->bar->setCurrentIndex(current());
  }
  // The page area stands below the tabs, whose height follows the panel's
  // own arrangement of them in rows.
  void follow() override {
    if constexpr (dialog) {
      TabPanel* t = w();
      const int i = current();
      const int h = t->barHeight();
      content_->setGeometry(0, h, t->width(), std::max(0, t->height() - h));
      for (std::size_t k = 0; k < pages_.size(); ++k) {
        pages_[k]->setGeometry(0, 0, content_->width(), content_->height());
        pages_[k]->setVisible(static_cast<int>(k) == i);
      }
    }
  }

 private:
  C& c_;
  QWidget* content_ = nullptr;
  std::vector<QWidget*> pages_;
};

// A control of a kind that has no widget of its own (none so far).
class PlainView : public ViewOf<QWidget> {
 public:
  PlainView(FormWindow& window, Control& c, const ControlView* container, QWidget* parent)
      : ViewOf(window, c, container) {
    setWidget(new QWidget(parent));
  }

 protected:
  void copy() override {}
};

template <class V, class C>
std::unique_ptr<ControlView> make(FormWindow& window, Control& c, const ControlView* container, QWidget* parent) {
  return std::make_unique<V>(window, static_cast<C&>(c), container, parent);
}

}  // namespace

ControlView::ControlView(FormWindow& window, Control& control, const ControlView* container)
    : window_(window), control_(control), container_(container) {}

ControlView::~ControlView() = default;

QWidget* ControlView::holder(int) const { return widget_; }

bool ControlView::listening() const { return window_.form_ && !window_.syncing_; }

bool ControlView::attached() const { return window_.form_ != nullptr; }

QObject* ControlView::watcher() const { return &window_; }

void ControlView::sync() {
  const QPoint offset = container_ ? container_->contentOffset() : QPoint();
  if (stale_ || control_.revision() != copied_ || offset != offset_) {
    stale_ = false;
    copied_ = control_.revision();
    offset_ = offset;
    QWidget* w = widget_;
    const Control& c = control_;
    place(offset);
    if (w->isHidden() == c.visible()) w->setVisible(c.visible());
    // The control's own setting: a control disabled inside a disabled frame
    // stays disabled when the frame is enabled again.
    if (w->isEnabledTo(w->parentWidget()) != c.enabled()) w->setEnabled(c.enabled());
    const QFont f = qt::font(c.font());
    // Set explicitly, so that a container's own font never reaches its controls.
    if (!w->testAttribute(Qt::WA_SetFont) || w->font() != f) w->setFont(f);
    copy();
  }
  follow();
}

void ControlView::catchUpWidget() {
  const bool was = window_.syncing_;
  window_.syncing_ = true;
  catchUp();
  window_.syncing_ = was;
}

void ControlView::place(QPoint off) {
  const Rect& r = control_.geometry();
  const QRect g(px(r.left) - off.x(), px(r.top) - off.y(), px(r.width), px(r.height));
  if (widget_->geometry() != g) widget_->setGeometry(g);
}

std::unique_ptr<ControlView> makeView(FormWindow& window, Control& c, const ControlView* container, QWidget* parent) {
  switch (c.kind()) {
    case Kind::Label: return make<LabelView, Control>(window, c, container, parent);
    case Kind::TextBox:
      if (static_cast<TextBox&>(c).multiLine()) return make<TextFieldView, TextBox>(window, c, container, parent);
      return make<LineFieldView, TextBox>(window, c, container, parent);
    case Kind::CommandButton: return make<ButtonView, CommandButton>(window, c, container, parent);
    case Kind::OptionButton:
      return make<ChoiceView<QRadioButton, OptionButton>, OptionButton>(window, c, container, parent);
    case Kind::CheckBox: return make<ChoiceView<QCheckBox, CheckBox>, CheckBox>(window, c, container, parent);
    case Kind::Frame: return make<FrameView, Frame>(window, c, container, parent);
    case Kind::ListBox: return make<ListView, ListBox>(window, c, container, parent);
    case Kind::HScrollBar: return make<ScrollBarView, HScrollBar>(window, c, container, parent);
    case Kind::Image: return make<ImageView, Image>(window, c, container, parent);
    case Kind::Line: return make<LineView, Line>(window, c, container, parent);
    case Kind::TabStrip: return make<TabsView<TabStrip, false>, TabStrip>(window, c, container, parent);
    case Kind::TabbedDialog: return make<TabsView<TabbedDialog, true>, TabbedDialog>(window, c, container, parent);
  }
  return make<PlainView, Control>(window, c, container, parent);
}

}  // namespace kestrova::qt
