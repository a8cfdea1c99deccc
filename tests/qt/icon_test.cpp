// Catches a small icon that is the large drawing shrunk, and installed icons
// that are not the window icon's own pictures.
//
// The program's icon is drawn for each size it is shown at: the small sizes
// from a simplified drawing that reads there, not the large one shrunk; the
// installed pictures are the window icon's own.
#include <QDir>
#include <QIcon>
#include <QImage>

#include <cstdlib>

#include "qt/desktop.h"
#include "qt/look.h"
#include "shell/main_window.h"

namespace kestrova::qt {
namespace {

// How far two pictures of one size lie apart: the mean difference of their
// colour and alpha values, 0 to 255.
double difference(const QImage& a, const QImage& b) {
  const QImage x = a.convertToFormat(QImage::Format_ARGB32);
  const QImage y = b.convertToFormat(QImage::Format_ARGB32);
  if (x.size() != y.size()) return 255;
  double sum = 0;
  for (int row = 0; row < x.height(); ++row) {
    for (int col = 0; col < x.width(); ++col) {
      const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) +
             std::abs(qAlpha(p) - qAlpha(q));
    }
  }
  return sum / (4.0 * x.width() * x.height());
}

QImage shrunk(const QImage& large, int size) {
  return large.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

constexpr double kSameDrawing = 6;
constexpr double kOtherDrawing = 12;

TEST_F(Desktop, WindowIconIsDrawnForEachSize) {
  startProgram(app);
  const QIcon icon = host.windowOf(app.load<Form1>())->windowIcon();
  const QImage large = icon.pixmap(QSize(64, 64)).toImage();
  ASSERT_EQ(large.size(), QSize(64, 64));
  for (int size : {16, 22, 24}) {
    const QImage small = icon.pixmap(QSize(size, size)).toImage();
    ASSERT_EQ(small.size(), QSize(size, size));
    EXPECT_GT(difference(small, shrunk(large, size)), kOtherDrawing) << size << " px is the large drawing shrunk";
  }
  for (int size : {32, 48}) {
    EXPECT_LT(difference(icon.pixmap(QSize(size, size)).toImage(), shrunk(large, size)), kSameDrawing) << size;
  }
}

// The hicolor pictures the build installs (the tests run in the build folder).
TEST_F(Desktop, InstalledIconsAreTheWindowIconsPictures) {
  startProgram(app);
  const QIcon icon = host.windowOf(app.load<Form1>())->windowIcon();
  const QString dir = "packaging/icons/%1x%1/example.harnwick.Kestrova99.png";
  const QImage largest(dir.arg(256));
  ASSERT_FALSE(largest.isNull()) << "no " << dir.arg(256).toStdString() << " in " << QDir::currentPath().toStdString();
  for (int size : {16, 22, 24, 32, 48, 64}) {
    const QImage installed(dir.arg(size));
    ASSERT_EQ(installed.size(), QSize(size, size)) << size;
    EXPECT_LT(difference(installed, icon.pixmap(QSize(size, size)).toImage()), kSameDrawing) << size;
  }
  EXPECT_GT(difference(QImage(dir.arg(16)), shrunk(largest, 16)), kOtherDrawing);
}

}  // namespace
}  // namespace kestrova::qt
