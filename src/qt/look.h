// How the design's texts, colours, fonts, sizes and pictures look on the
// Linux desktop.
#pragma once

#include <QColor>
#include <QFont>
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

// The look the designs were drawn against: the classic desktop colours, a
// plain style and the small sans face for menus and messages.
void applyClassicLook();

}  // namespace kestrova::qt
