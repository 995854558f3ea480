// Helms, crowns and caps, seen from the front in 56x56 cells.
#include <QtMath>

#include "assets/draw/colours.h"
#include "assets/draw/paint_helpers.h"
#include "assets/draw/painters.h"

namespace draw {
namespace {

QPainterPath Dome(double left, double right, double top, double brim) {
  QPainterPath dome;
  dome.moveTo(left, brim);
  dome.cubicTo(left - 1, top, right + 1, top, right, brim);
  dome.quadTo((left + right) / 2, brim + 5, left, brim);
  return dome;
}

// The band round the rim of a helm or crown, curving with the head.
QPainterPath Band(double left, double right, double y, double height) {
  const double mid = (left + right) / 2;
  QPainterPath band;
  band.moveTo(left, y);
  band.quadTo(mid, y + 7, right, y);
  band.lineTo(right, y + height);
  band.quadTo(mid, y + height + 7, left, y + height);
  band.closeSubpath();
  return band;
}

void Rivets(QPainter& p, double left, double right, double y, int n, const QColor& c) {
  const double mid = (left + right) / 2;
  for (int i = 0; i < n; ++i) {
    const double x = left + 3 + (right - left - 6) * i / (n - 1);
    const double t = (x - mid) / (right - left) * 2;
    FillEllipse(p, QPointF(x, y + 3.5 * (1 - t * t)), 1.1, 1.1, c.lighter(160), c, 0.3);
  }
}

void Jewel(QPainter& p, QPointF c, double r, const QColor& colour) {
  FillEllipse(p, c, r, r, Ball(colour, c, r * 1.2), colour, 0.5);
}

void Guards(QPainter& p, const QColor& iron, bool nose) {
  const QBrush metal = Metal(iron, QPointF(8, 0), QPointF(48, 0));
  Fill(p, Polygon({{9, 37}, {18, 41}, {17, 53}, {11, 50}}), metal, iron, 0.6);
  Fill(p, Polygon({{47, 37}, {38, 41}, {39, 53}, {45, 50}}), metal, iron, 0.6);
  if (nose) FillRect(p, QRectF(26.3, 38, 3.4, 14), Metal(iron, QPointF(26, 0), QPointF(30, 0)), iron, 0.6);
}

}  // namespace

void PaintHelm(QPainter& p, QSizeF cell, const Item& it) {
  p.scale(cell.width() / 56, cell.height() / 56);
  const QColor iron = Rgb(it.main);
  const QColor trim = Rgb(it.second, colour::Gold);
  const QColor gem = Rgb(it.accent, colour::Ruby);
  const QBrush domeBrush = Ball(iron, QPointF(28, 24), 28);
  switch (it.detail) {
    case helm::GreatWar: {
      QPainterPath bucket;
      bucket.moveTo(11, 52);
      bucket.lineTo(11, 18);
      bucket.cubicTo(11, 3, 45, 3, 45, 18);
      bucket.lineTo(45, 52);
      bucket.quadTo(28, 55, 11, 52);
      Fill(p, bucket, Metal(iron, QPointF(10, 0), QPointF(46, 0)), iron, 0.8);
      FillRect(p, QRectF(14, 24, 28, 4), QColor(10, 10, 12), iron, 0.5);
      FillRect(p, QRectF(26.5, 8, 3, 44), Metal(trim, QPointF(26, 0), QPointF(30, 0)), trim, 0.4);
      FillRect(p, QRectF(11, 19, 34, 2.2), Metal(trim, QPointF(0, 19), QPointF(0, 21)), trim, 0.4);
      for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) FillEllipse(p, QPointF(34 + c * 3, 34 + r * 4), 0.9, 0.9, QColor(10, 10, 12), iron, 0);
      }
      return;
    }
    case helm::Roman: {
      QPainterPath crest;
      crest.moveTo(12, 22);
      crest.cubicTo(12, -2, 44, -2, 44, 22);
      crest.lineTo(40, 22);
      crest.cubicTo(40, 5, 16, 5, 16, 22);
      crest.closeSubpath();
      Fill(p, crest, Shade(trim, QPointF(20, 0), QPointF(36, 20)), trim, 0.6);
      p.setPen(QPen(trim.darker(170), 0.6));
      for (int i = 0; i <= 12; ++i) {
        const double a = M_PI * (1 - i / 12.0);
        p.drawLine(QPointF(28 + std::cos(a) * 13, 18 - std::sin(a) * 13), QPointF(28 + std::cos(a) * 16, 18 - std::sin(a) * 16));
      }
      Fill(p, Dome(9, 47, 8, 37), domeBrush, iron, 0.8);
      Fill(p, Band(7, 49, 34, 4), Metal(iron, QPointF(0, 34), QPointF(0, 40)), iron, 0.6);
      Guards(p, iron, false);
      return;
    }
    case helm::Samurai: {
      for (int i = 2; i >= 0; --i) {
        const double y = 36 + i * 5;
        Fill(p, Band(5 + i * 0.5, 51 - i * 0.5, y, 5.5), Shade(iron.lighter(120), QPointF(0, y), QPointF(0, y + 6)), iron, 0.6);
        p.setPen(QPen(gem, 0.8));
        for (double x = 10; x < 48; x += 6) p.drawLine(QPointF(x, y + 2 + 3 * (1 - std::pow((x - 28) / 23, 2))), QPointF(x, y + 6 + 3 * (1 - std::pow((x - 28) / 23, 2))));
      }
      Fill(p, Dome(11, 45, 9, 37), domeBrush, iron, 0.8);
      for (int side : {-1, 1}) {
        Fill(p, Horn(QPointF(28 + side * 2, 30), QPointF(28 + side * 9, 16), QPointF(28 + side * 18, 2), 4.5), Metal(trim, QPointF(20, 0), QPointF(36, 0)), trim, 0.5);
      }
      Jewel(p, QPointF(28, 30), 3.5, trim);
      return;
    }
    case helm::SkullCap:
    case helm::Cushioned: {
      const bool padded = it.detail == helm::Cushioned;
      const QColor shell = padded ? Rgb(it.second, colour::Leather) : iron;
      const QPainterPath dome = Dome(7, 49, 5, 42);
      Fill(p, dome, Ball(shell, QPointF(28, 24), 30), shell, 0.8);
      if (padded) {
        p.save();
        p.setClipPath(dome);
        p.setPen(QPen(shell.darker(170), 0.8));
        for (double x = -20; x < 70; x += 7) {
          p.drawLine(QPointF(x, 5), QPointF(x + 40, 45));
          p.drawLine(QPointF(x + 40, 5), QPointF(x, 45));
        }
        p.restore();
      } else {
        Line(p, QPointF(28, 9), QPointF(28, 40), iron.lighter(150), 1.0);
        for (double y = 12; y < 38; y += 6) FillEllipse(p, QPointF(31, y), 1, 1, iron.lighter(170), iron, 0.3);
      }
      Fill(p, Band(6, 50, 38, 6), Metal(iron, QPointF(0, 38), QPointF(0, 45)), iron, 0.6);
      Rivets(p, 6, 50, 40.5, 7, iron);
      return;
    }
    default:
      break;
  }
  // Open helms: dome, band, and what the style adds.
  if (it.detail == helm::Horned) {
    for (int side : {-1, 1}) {
      Fill(p, Horn(QPointF(28 + side * 16, 26), QPointF(28 + side * 29, 20), QPointF(28 + side * 22, 2), 7),
           Shade(trim, QPointF(28 + side * 22, 2), QPointF(28 + side * 16, 26)), trim, 0.6);
    }
  }
  Fill(p, Dome(9, 47, 6, 37), domeBrush, iron, 0.8);
  Line(p, QPointF(28, 9), QPointF(28, 34), iron.lighter(140), 1.2);
  const bool jeweled = it.detail == helm::Jeweled;
  const QColor bandColour = jeweled ? trim : iron;
  Fill(p, Band(7, 49, 33, 5), Metal(bandColour, QPointF(0, 33), QPointF(0, 40)), bandColour, 0.6);
  if (jeweled) {
    for (int i = 0; i < 5; ++i) {
      const double x = 12 + i * 8;
      const double t = (x - 28) / 21;
      Jewel(p, QPointF(x, 35.5 + 3.5 * (1 - t * t)), i == 2 ? 3.2 : 1.8, i % 2 ? QColor(40, 110, 240) : gem);
    }
    Guards(p, iron, true);
  } else if (it.detail == helm::Goggled) {
    Guards(p, iron, false);
    for (int side : {-1, 1}) {
      const QPointF c(28 + side * 8, 30);
      FillEllipse(p, c, 6.5, 6.5, Metal(trim, c - QPointF(6, 6), c + QPointF(6, 6)), trim, 0.6);
      FillEllipse(p, c, 4.5, 4.5, Ball(gem, c, 5), gem, 0.4);
    }
    FillRect(p, QRectF(25, 28.5, 6, 2.5), trim, trim, 0.4);
  } else {
    Rivets(p, 7, 49, 35, 7, iron);
    Guards(p, iron, true);
  }
}

void PaintCrown(QPainter& p, QSizeF cell, const Item& it) {
  p.scale(cell.width() / 56, cell.height() / 56);
  const QColor metal = Rgb(it.main);
  const QColor gem = Rgb(it.second, colour::Ruby);
  const QColor gem2 = Rgb(it.accent, colour::Sapphire);
  const QBrush brush = Metal(metal, QPointF(6, 10), QPointF(50, 50));
  const double bandTop = 36;
  auto rim = [&](double x) { const double t = (x - 28) / 22; return bandTop + 6 * (1 - t * t); };
  switch (it.detail) {
    case crown::Spiked:
      for (int i = 0; i < 7; ++i) {
        const double x = 9 + i * 6.3;
        const double h = i % 2 ? 14 : 26;
        Fill(p, Polygon({{x - 3, rim(x) + 1}, {x, rim(x) - h - 4}, {x + 3, rim(x) + 1}}), brush, metal, 0.6);
        FillEllipse(p, QPointF(x, rim(x) - h - 3), 1.2, 1.2, Rgb(it.second, colour::Gold), metal, 0.3);
      }
      break;
    case crown::Dark: {
      const double heights[] = {12, 22, 15, 30, 15, 22, 12};
      for (int i = 0; i < 7; ++i) {
        const double x = 9 + i * 6.3;
        Fill(p, Horn(QPointF(x, rim(x) + 1), QPointF(x + (i - 3) * 1.5, rim(x) - heights[i] * 0.5),
                     QPointF(x + (i - 3) * 2.5, rim(x) - heights[i]), 5.5),
             Shade(metal, QPointF(x, rim(x) - heights[i]), QPointF(x, rim(x))), metal, 0.6);
      }
      break;
    }
    case crown::Ornate: {
      for (int i = 0; i < 5; ++i) {
        const double x = 8 + i * 10;
        const double h = i % 2 ? 13 : 21;
        QPainterPath point;
        point.moveTo(x - 5, rim(x) + 1);
        point.quadTo(x - 1, rim(x) - h * 0.5, x, rim(x) - h);
        point.quadTo(x + 1, rim(x) - h * 0.5, x + 5, rim(x) + 1);
        point.closeSubpath();
        Fill(p, point, brush, metal, 0.6);
        Jewel(p, QPointF(x, rim(x) - h - 2), 2.4, i % 2 ? gem2 : gem);
      }
      QPainterPath arch;
      arch.moveTo(10, rim(10) - 2);
      arch.cubicTo(12, 6, 44, 6, 46, rim(46) - 2);
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(metal.darker(120), 2));
      p.drawPath(arch);
      FillEllipse(p, QPointF(28, 9), 3.4, 3.4, Ball(metal, QPointF(28, 9), 4), metal, 0.5);
      FillRect(p, QRectF(27, 0.8, 2, 6), metal, metal, 0.3);
      FillRect(p, QRectF(25, 2.8, 6, 2), metal, metal, 0.3);
      break;
    }
    default:
      for (int i = 0; i < 5; ++i) {
        const double x = 8 + i * 10;
        Fill(p, Polygon({{x - 5, rim(x) + 1}, {x, rim(x) - 20}, {x + 5, rim(x) + 1}}), brush, metal, 0.6);
        FillEllipse(p, QPointF(x, rim(x) - 21), 2.2, 2.2, Ball(metal, QPointF(x, rim(x) - 21), 2.5), metal, 0.4);
      }
      break;
  }
  Fill(p, Band(5, 51, bandTop, 9), Metal(metal, QPointF(0, bandTop), QPointF(0, bandTop + 14)), metal, 0.7);
  if (it.detail == crown::Dark) {
    SmallSkull(p, QPointF(28, bandTop + 10), 10, QColor(220, 210, 190));
    for (double x : {13.0, 43.0}) Jewel(p, QPointF(x, bandTop + 4 + 6 * (1 - std::pow((x - 28) / 23, 2))), 2, gem);
  } else {
    for (int i = 0; i < 5; ++i) {
      const double x = 10 + i * 9;
      const double t = (x - 28) / 23;
      Jewel(p, QPointF(x, bandTop + 4.5 + 6 * (1 - t * t)), i == 2 ? 3.0 : 2.0, i % 2 ? gem2 : gem);
    }
  }
}

void PaintCap(QPainter& p, QSizeF cell, const Item& it) {
  p.scale(cell.width() / 56, cell.height() / 56);
  const QColor cloth = Rgb(it.main);
  const QColor brim = Rgb(it.second, colour::Leather);
  QPainterPath cap;
  cap.moveTo(8, 40);
  cap.cubicTo(4, 14, 30, 2, 44, 12);
  cap.cubicTo(52, 18, 50, 32, 48, 40);
  cap.closeSubpath();
  Fill(p, cap, Ball(cloth, QPointF(26, 20), 30), cloth, 0.8);
  p.setPen(QPen(cloth.darker(160), 0.8));
  p.drawLine(QPointF(28, 8), QPointF(20, 38));
  p.drawLine(QPointF(38, 10), QPointF(38, 38));
  Fill(p, Band(6, 50, 36, 8), Metal(brim, QPointF(0, 36), QPointF(0, 50)), brim, 0.7);
  FillEllipse(p, QPointF(33, 8.5), 3, 2.2, Ball(brim, QPointF(33, 8.5), 3), brim, 0.4);
}

void PaintJesterCap(QPainter& p, QSizeF cell, const Item& it) {
  p.scale(cell.width() / 56, cell.height() / 56);
  const QColor a = Rgb(it.main);
  const QColor b = Rgb(it.second, colour::Green);
  const QColor bell = Rgb(it.accent, colour::Gold);
  struct Point { QPointF root1, bend, tip, root2; bool first; };
  const Point points[] = {{{10, 42}, {2, 30}, {5, 14}, {24, 36}, true},
                          {{32, 36}, {54, 30}, {51, 14}, {46, 42}, true},
                          {{18, 38}, {20, 12}, {30, 4}, {38, 38}, false}};
  for (const Point& pt : points) {
    QPainterPath lobe;
    lobe.moveTo(pt.root1);
    lobe.quadTo(pt.bend, pt.tip);
    lobe.quadTo((pt.bend + pt.root2) / 2 + QPointF(0, 6), pt.root2);
    lobe.closeSubpath();
    const QColor c = pt.first ? a : b;
    Fill(p, lobe, Shade(c, pt.tip, pt.root2), c, 0.7);
    FillEllipse(p, pt.tip, 3.3, 3.3, Ball(bell, pt.tip, 3.6), bell, 0.5);
  }
  Fill(p, Band(8, 48, 38, 7), Metal(bell, QPointF(0, 38), QPointF(0, 50)), bell, 0.6);
  for (int i = 0; i < 5; ++i) {
    const double x = 12 + i * 8;
    const double t = (x - 28) / 20;
    FillEllipse(p, QPointF(x, 41.5 + 3.5 * (1 - t * t)), 1.6, 1.6, i % 2 ? a : b, bell, 0.3);
  }
}

}  // namespace draw
