#include "qt/look.h"

#include <algorithm>

#include <QApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleOption>
#include <QStyleOptionGroupBox>
#include <QSvgRenderer>
#include <map>

#include "core/cp1252.h"

namespace kestrova::qt {
namespace {

double dotsPerInch() {
  static double dpi = [] {
    QScreen* s = QGuiApplication::primaryScreen();
    double d = s ? s->logicalDotsPerInch() : 96.0;
    return d > 0 ? d : 96.0;
  }();
  return dpi;
}

// The system colours of the classic desktop, by their index.
QColor systemColor(unsigned index) {
  switch (index) {
    case 0x01: return QColor(0, 128, 128);    // desktop
    case 0x02: return QColor(0, 0, 128);      // active caption
    case 0x05: return QColor(255, 255, 255);  // window background
    case 0x06: return QColor(0, 0, 0);        // window frame
    case 0x08: return QColor(0, 0, 0);        // window text
    case 0x09: return QColor(255, 255, 255);  // caption text
    case 0x0D: return QColor(0, 0, 128);      // highlight
    case 0x0E: return QColor(255, 255, 255);  // highlight text
    case 0x0F: return QColor(192, 192, 192);  // button face
    case 0x10: return QColor(128, 128, 128);  // button shadow
    case 0x11: return QColor(128, 128, 128);  // grey text
    case 0x12: return QColor(0, 0, 0);        // button text
    case 0x14: return QColor(255, 255, 255);  // button highlight
    case 0x18: return QColor(255, 255, 225);  // tooltip background
    default: return QColor(192, 192, 192);
  }
}

// A rectangle of alternate dots, one pixel wide, just inside `r`.
void drawFocusDots(QPainter* painter, const QRect& r, const QColor& color) {
  if (r.width() < 1 || r.height() < 1) return;
  painter->save();
  painter->setBrushOrigin(r.topLeft());
  const QBrush dots(color, Qt::Dense4Pattern);
  painter->fillRect(QRect(r.left(), r.top(), r.width(), 1), dots);
  painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), dots);
  painter->fillRect(QRect(r.left(), r.top(), 1, r.height()), dots);
  painter->fillRect(QRect(r.right(), r.top(), 1, r.height()), dots);
  painter->restore();
}

// The plain style, with the menu bar's items as closely spaced as the old
// desktop had them, so that a window's whole menu fits on its bar.
class ClassicStyle : public QProxyStyle {
 public:
  ClassicStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override {
    QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_MenuBarItem) s.rwidth() -= 6;
    return s;
  }

  // Frames as the old desktop drew them: an etched line whose top runs
  // through the middle of the caption, nothing filled inside.
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                       const QWidget* widget) const override {
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || !box) return QProxyStyle::subControlRect(control, option, sub, widget);
    const QRect r = option->rect;
    const int textHeight = option->fontMetrics.height();
    switch (sub) {
      case SC_GroupBoxFrame: return r.adjusted(0, textHeight / 2, 0, 0);
      case SC_GroupBoxLabel: {
        const int width = box->text.isEmpty() ? 0 : option->fontMetrics.horizontalAdvance(box->text) + 4;
        return QRect(r.left() + 6, r.top(), std::min(width, std::max(0, r.width() - 8)), textHeight);
      }
      case SC_GroupBoxContents: return r.adjusted(2, textHeight, -2, -2);
      default: return QRect();
    }
  }

  // The keyboard focus is always shown, as the old desktop showed it: a
  // rectangle of dots, on whatever has the focus (the caption of a button,
  // an option or a check box, a list's current item, the chosen tab).
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element != PE_FrameFocusRect) {
      QProxyStyle::drawPrimitive(element, option, painter, widget);
      return;
    }
    QColor dots = option->palette.color(QPalette::WindowText);
    const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option);
    if (focus && focus->backgroundColor.isValid()) {
      // Drawn over the background, as an inverted one stands out from it.
      const QColor b = focus->backgroundColor;
      dots = QColor(255 - b.red(), 255 - b.green(), 255 - b.blue());
    }
    drawFocusDots(painter, option->rect, dots);
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (!(option->state & State_HasFocus)) return;
    // A button's mark stands inside its edge, the chosen tab's around its
    // caption.
    QRect around;
    if (element == CE_PushButton) {
      around = subElementRect(SE_PushButtonFocusRect, option, widget);
    } else if (element == CE_TabBarTabLabel) {
      around =
          subElementRect(SE_TabBarTabText, option, widget).adjusted(-3, 0, 3, 0) & option->rect.adjusted(2, 2, -2, -1);
    } else {
      return;
    }
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(*option);
    focus.rect = around;
    drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
  }

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override {
    if (control == CC_ScrollBar) {
      // A scroll bar that has the focus shows it on its thumb.
      QProxyStyle::drawComplexControl(control, option, painter, widget);
      if (option->state & State_HasFocus) {
        const QRect thumb = subControlRect(control, option, SC_ScrollBarSlider, widget);
        drawFocusDots(painter, thumb.adjusted(2, 2, -2, -2), option->palette.color(QPalette::WindowText));
      }
      return;
    }
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || !box) {
      QProxyStyle::drawComplexControl(control, option, painter, widget);
      return;
    }
    const QRect frame = subControlRect(control, option, SC_GroupBoxFrame, widget);
    const QRect label = subControlRect(control, option, SC_GroupBoxLabel, widget);
    painter->save();
    QRegion clip(option->rect);
    if (!label.isEmpty()) clip -= label;
    painter->setClipRegion(clip);
    painter->setPen(QColor(128, 128, 128));
    painter->drawRect(frame.adjusted(0, 0, -2, -2));
    painter->setPen(QColor(255, 255, 255));
    painter->drawRect(frame.adjusted(1, 1, -1, -1));
    painter->restore();
    if (!label.isEmpty()) {
      const bool enabled = option->state & State_Enabled;
      painter->setPen(box->palette.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
      painter->drawText(label, Qt::AlignCenter | Qt::TextShowMnemonic, box->text);
    }
  }
};

}  // namespace

QString toQString(const Text& text) {
  QString out;
  out.reserve(static_cast<qsizetype>(text.size()));
  for (char c : text) out += QChar(static_cast<char16_t>(fromCp1252(static_cast<unsigned char>(c))));
  return out;
}

Text fromQString(const QString& text) {
  Text out;
  out.reserve(static_cast<std::size_t>(text.size()));
  for (QChar c : text) out += c.isSurrogate() ? '?' : toCp1252(c.unicode());
  return out;
}

void setColors(QWidget* w, QPalette::ColorRole back, Color bc, QPalette::ColorRole fore, Color fc) {
  QPalette p = w->palette();
  QColor b = color(bc), f = color(fc);
  if (p.color(back) == b && p.color(fore) == f) return;
  p.setColor(back, b);
  p.setColor(fore, f);
  p.setColor(QPalette::Disabled, back, b);
  p.setColor(QPalette::Disabled, fore, color(colors::kGreyText));
  w->setPalette(p);
}

int px(double tw) { return static_cast<int>(tw * dotsPerInch() / 1440.0 + (tw >= 0 ? 0.5 : -0.5)); }

double twips(int pixels) { return pixels * 1440.0 / dotsPerInch(); }

QColor color(Color c) {
  if (c & 0x80000000u) return systemColor(c & 0xFFu);
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

QFont font(const Font& f) {
  QFont q;
  if (f.name == "Fixedsys") {
    q.setFamilies({"DejaVu Sans Mono"});
    q.setStyleHint(QFont::TypeWriter);
    q.setFixedPitch(true);
  } else if (f.name == "Haettenschweiler") {
    // A heavy, very narrow display face: a bold sans squeezed to its width.
    q.setFamilies({"DejaVu Sans"});
    q.setStretch(50);
    q.setWeight(QFont::Bold);
  } else if (f.name == "Courier New" || f.name == "Courier") {
    q.setFamilies({"Liberation Mono"});
  } else if (f.name == "Times New Roman") {
    q.setFamilies({"Liberation Serif"});
  } else {
    // "MS Sans Serif", "Arial" and the rest: the metric-compatible sans face.
    q.setFamilies({"Liberation Sans"});
  }
  q.setPointSizeF(f.size);
  // Every attribute set, so that nothing is taken over from the container.
  if (f.bold) {
    q.setWeight(QFont::Bold);
  } else if (f.name != "Haettenschweiler") {
    q.setWeight(QFont::Normal);
  }
  if (f.name != "Haettenschweiler") q.setStretch(QFont::Unstretched);
  q.setItalic(f.italic);
  q.setUnderline(f.underline);
  return q;
}

qreal tabStopDistance(const Font& f) {
  // Fixedsys's characters are 120 twips wide; the fixed-pitch face that
  // stands in for it is narrower, so its stops keep Fixedsys's spacing and
  // tabbed columns stay under the headings drawn for them.
  if (f.name == "Fixedsys") return 8 * 120 * dotsPerInch() / 1440.0;
  return 8 * QFontMetricsF(font(f)).averageCharWidth();
}

QPixmap picture(const std::string& name, QSize size) {
  if (name.empty() || size.isEmpty()) return {};
  const QString path = ":/pictures/" + QString::fromStdString(name);
  if (!QFile::exists(path)) return {};
  qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
  QPixmap src;
  if (!path.endsWith(".svg")) {
    src.load(path, "PNG");  // named, so no reader is probed for it
    // A bitmap shown at its own size is used as it is decoded.
    if (src.size() == size * ratio) {
      src.setDevicePixelRatio(ratio);
      return src;
    }
  }
  QPixmap pm(size * ratio);
  pm.setDevicePixelRatio(ratio);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  if (path.endsWith(".svg")) {
    QSvgRenderer(path).render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
  } else {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(QRect(QPoint(0, 0), size), src);
  }
  return pm;
}

QSize pictureSize(const std::string& name) {
  if (name.empty()) return {};
  const QString path = ":/pictures/" + QString::fromStdString(name);
  if (!QFile::exists(path)) return {};
  if (path.endsWith(".svg")) return QSvgRenderer(path).defaultSize();
  return QImageReader(path, "PNG").size();  // read from the file's header
}

std::string iconDrawing(const std::string& name, int size) {
  constexpr int kLargestSmallIcon = 24;
  auto have = [](const std::string& n) { return QFile::exists(":/pictures/" + QString::fromStdString(n)); };
  const std::string stem = name.substr(0, name.rfind('.'));
  if (size <= kLargestSmallIcon && have(stem + "_small.svg")) return stem + "_small.svg";
  if (have(stem + ".svg")) return stem + ".svg";
  return name;
}

namespace {

// A window icon drawn at a size only when the desktop asks for that size
// (most never ask for most of them), each size from its own drawing.
class DrawnIcon : public QIconEngine {
 public:
  explicit DrawnIcon(std::string name) : name_(std::move(name)) {}
  QIconEngine* clone() const override { return new DrawnIcon(*this); }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (int side : kSides) sizes.append(QSize(side, side));
    return sizes;
  }
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = std::min(size.width(), size.height());
    return QSize(side, side);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
    const int side = std::min(size.width(), size.height());
    if (side <= 0) return {};
    auto it = drawn_.find(side);
    if (it == drawn_.end()) it = drawn_.emplace(side, picture(iconDrawing(name_, side), QSize(side, side))).first;
    if (mode == QIcon::Normal || mode == QIcon::Active) return it->second;
    QStyleOption option;
    return QApplication::style()->generatedIconPixmap(mode, it->second, &option);
  }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }

 private:
  static constexpr int kSides[] = {16, 22, 24, 32, 48, 64};
  std::string name_;
  std::map<int, QPixmap> drawn_;
};

}  // namespace

QIcon windowIcon(const std::string& name) {
  if (name.empty() || !QFile::exists(":/pictures/" + QString::fromStdString(name))) return {};
  return QIcon(new DrawnIcon(name));
}

void applyClassicLook() {
  QApplication::setStyle(new ClassicStyle);
  QPalette p;
  p.setColor(QPalette::Window, systemColor(0x0F));
  p.setColor(QPalette::WindowText, systemColor(0x08));
  p.setColor(QPalette::Base, systemColor(0x05));
  p.setColor(QPalette::AlternateBase, QColor(224, 224, 224));
  p.setColor(QPalette::Text, systemColor(0x08));
  p.setColor(QPalette::Button, systemColor(0x0F));
  p.setColor(QPalette::ButtonText, systemColor(0x12));
  p.setColor(QPalette::Highlight, systemColor(0x0D));
  p.setColor(QPalette::HighlightedText, systemColor(0x0E));
  p.setColor(QPalette::Light, systemColor(0x14));
  p.setColor(QPalette::Midlight, QColor(223, 223, 223));
  p.setColor(QPalette::Mid, QColor(160, 160, 160));
  p.setColor(QPalette::Dark, systemColor(0x10));
  p.setColor(QPalette::Shadow, QColor(64, 64, 64));
  p.setColor(QPalette::ToolTipBase, systemColor(0x18));
  p.setColor(QPalette::ToolTipText, systemColor(0x08));
  p.setColor(QPalette::Disabled, QPalette::WindowText, systemColor(0x11));
  p.setColor(QPalette::Disabled, QPalette::Text, systemColor(0x11));
  p.setColor(QPalette::Disabled, QPalette::ButtonText, systemColor(0x11));
  QApplication::setPalette(p);
  // Menus and messages in the desktop's small sans face, as the designs had.
  Font menu;
  QApplication::setFont(font(menu));
}

}  // namespace kestrova::qt
