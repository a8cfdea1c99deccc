// How the design's texts, colours, fonts, sizes and pictures look on the
// Linux desktop.
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include "core/controls.h"

namespace kestrova::qt {

QString toQString(const Text& text);
Text fromQString(const QString& text);

// Twips to device-independent pixels, from the screen's logical dots per
// inch (15 twips a pixel at 96).
int px(double twips);
double twips(int pixels);

QColor color(Color c);
// A widget's background and text colours (the text of a disabled control
// greyed); nothing changes when they are already set.
void setColors(QWidget* w, QPalette::ColorRole back, Color bc, QPalette::ColorRole fore, Color fc);
QFont font(const Font& f);

// The default tab stops of a multi-line field, in pixels: every eight average
// characters of its font, as the old desktop set them.
qreal tabStopDistance(const Font& f);

// A picture of the design ("shell/logo.svg"), drawn at the given size; a
// null pixmap when there is none.
QPixmap picture(const std::string& name, QSize size);
// A picture's own size in pixels (an SVG's width and height); empty when
// there is none.
QSize pictureSize(const std::string& name);

// A window icon drawn for each size a desktop shows it at: up to 24 pixels
// from the picture's simplified drawing ("common/kestrova_small.svg" beside
// "common/kestrova.png"), so that it reads at that size, and above that from
// its scalable drawing ("common/kestrova.svg"), wherever it has them.
QIcon windowIcon(const std::string& name);
// The drawing that an icon of the given size is drawn from.
std::string iconDrawing(const std::string& name, int size);

// The look the designs were drawn against: the classic desktop colours, a
// plain style and the small sans face for menus and messages.
void applyClassicLook();

}  // namespace kestrova::qt
