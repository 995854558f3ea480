#include "assets/draw/banner.h"

#include <QFont>
#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>

namespace draw {
namespace {

// A font that ships with Debian (fonts-dejavu-core), loaded from its file so
// the banner does not depend on the machine's font setup.
QString TitleFamily() {
  const int id = QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf");
  const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
  return families.isEmpty() ? QString("DejaVu Serif") : families.first();
}

QPainterPath TextPath(const QString& text, int pixelSize, double spacing) {
  QFont font(TitleFamily());
  font.setBold(true);
  font.setPixelSize(pixelSize);
  font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
  QPainterPath path;
  path.addText(0, 0, font, text);
  return path;
}

void Ornament(QPainter& p, double from, double to, double y) {
  QLinearGradient g(from, 0, to, 0);
  const bool fadeLeft = from < to;
  g.setColorAt(fadeLeft ? 0 : 1, QColor(120, 70, 20, 0));
  g.setColorAt(fadeLeft ? 1 : 0, QColor(210, 160, 70));
  p.setPen(QPen(QBrush(g), 1.0));
  p.drawLine(QPointF(from, y), QPointF(to, y));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(220, 170, 80));
  const double x = fadeLeft ? to : from;
  p.drawPolygon(QPolygonF({QPointF(x - 2.5, y), QPointF(x, y - 2.5), QPointF(x + 2.5, y), QPointF(x, y + 2.5)}));
}

}  // namespace

QImage DrawBanner() {
  QImage image(kBannerWidth, kBannerHeight, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath title = TextPath("QUORVELIN'S ITEM EDITOR", 18, 1.6);
  QPainterPath version = TextPath("2", 24, 0);
  const double gap = 9;
  const QRectF tb = title.boundingRect(), vb = version.boundingRect();
  const double total = tb.width() + gap + vb.width();
  const double left = (kBannerWidth - total) / 2;
  title.translate(left - tb.left(), 14 - tb.center().y());
  version.translate(left + tb.width() + gap - vb.left(), 14 - vb.center().y());

  Ornament(p, 6, left - 8, 14);
  Ornament(p, left + total + 8, kBannerWidth - 6, 14);
  // A dark red shadow under pale gold letters.
  for (const QPainterPath* path : {&title, &version}) {
    p.save();
    p.translate(1.2, 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 15, 10));
    p.drawPath(*path);
    p.restore();
  }
  QLinearGradient light(0, 5, 0, 23);
  light.setColorAt(0, QColor(255, 252, 235));
  light.setColorAt(0.55, QColor(240, 220, 170));
  light.setColorAt(1, QColor(200, 160, 90));
  p.setPen(QPen(QColor(90, 50, 20), 0.6));
  p.setBrush(light);
  p.drawPath(title);
  QLinearGradient warm(0, 2, 0, 26);
  warm.setColorAt(0, QColor(255, 245, 215));
  warm.setColorAt(1, QColor(235, 150, 70));
  p.setBrush(warm);
  p.drawPath(version);
  return image;
}

}  // namespace draw
