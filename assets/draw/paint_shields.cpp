// Shields: an outline, a rim, a field and an emblem.
#include <QtMath>

#include "assets/draw/colours.h"
#include "assets/draw/paint_helpers.h"
#include "assets/draw/painters.h"

namespace draw {
namespace {

QPainterPath Outline(int shape, double w, double h) {
  QPainterPath path;
  const double m = 2.5;
  switch (shape) {
    case shield::Kite:
      path.moveTo(m + 1, h * 0.17);
      path.quadTo(w / 2, -h * 0.04, w - m - 1, h * 0.17);
      path.cubicTo(w - m, h * 0.5, w * 0.72, h * 0.78, w / 2, h - m);
      path.cubicTo(w * 0.28, h * 0.78, m, h * 0.5, m + 1, h * 0.17);
      break;
    case shield::Tower:
      path.moveTo(m + 2, m + 5);
      path.quadTo(w / 2, m - 3, w - m - 2, m + 5);
      path.lineTo(w - m - 2, h - m - 6);
      path.quadTo(w / 2, h - m + 2, m + 2, h - m - 6);
      break;
    case shield::Heater:
      path.moveTo(m, m + 2);
      path.quadTo(w / 2, m + 6, w - m, m + 2);
      path.lineTo(w - m, h * 0.45);
      path.cubicTo(w - m, h * 0.72, w * 0.7, h * 0.86, w / 2, h - m);
      path.cubicTo(w * 0.3, h * 0.86, m, h * 0.72, m, h * 0.45);
      break;
    default: {
      const double r = std::min(w, h) / 2 - m;
      path.addEllipse(QPointF(w / 2, h / 2), r, r);
      break;
    }
  }
  path.closeSubpath();
  return path;
}

void Lightning(QPainter& p, QPointF c, double s, const QColor& colour) {
  Fill(p, Polygon({c + QPointF(0.1 * s, -0.55 * s), c + QPointF(-0.28 * s, 0.06 * s), c + QPointF(-0.02 * s, 0.06 * s),
                   c + QPointF(-0.16 * s, 0.6 * s), c + QPointF(0.3 * s, -0.1 * s), c + QPointF(0.04 * s, -0.1 * s),
                   c + QPointF(0.22 * s, -0.55 * s)}),
       Shade(colour, c - QPointF(s, s) * 0.5, c + QPointF(s, s) * 0.5), colour, 0.6);
}

void Grin(QPainter& p, QPointF c, double s, const QColor& bone) {
  QPainterPath skull;
  skull.addEllipse(c + QPointF(0, -0.1 * s), 0.36 * s, 0.34 * s);
  skull.addRoundedRect(QRectF(c.x() - 0.24 * s, c.y() + 0.1 * s, 0.48 * s, 0.26 * s), 3, 3);
  Fill(p, Union(skull), Ball(bone, c, 0.45 * s), bone, 0.6);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 10, 10));
  for (int side : {-1, 1}) p.drawEllipse(c + QPointF(side * 0.14 * s, -0.08 * s), 0.1 * s, 0.11 * s);
  p.drawPolygon(QPolygonF({c + QPointF(0, 0.04 * s), c + QPointF(-0.05 * s, 0.14 * s), c + QPointF(0.05 * s, 0.14 * s)}));
  // The grin: a row of teeth across the jaw.
  p.setBrush(QColor(30, 20, 20));
  p.drawRect(QRectF(c.x() - 0.2 * s, c.y() + 0.2 * s, 0.4 * s, 0.09 * s));
  p.setPen(QPen(bone, 1.0));
  for (int i = -3; i <= 3; ++i) p.drawLine(c + QPointF(i * 0.055 * s, 0.2 * s), c + QPointF(i * 0.055 * s, 0.29 * s));
}

void Devil(QPainter& p, QPointF c, double s, const QColor& skin) {
  for (int side : {-1, 1}) {
    Fill(p, Horn(c + QPointF(side * 0.2 * s, -0.25 * s), c + QPointF(side * 0.42 * s, -0.35 * s),
                 c + QPointF(side * 0.32 * s, -0.62 * s), 0.14 * s),
         QColor(230, 220, 200), QColor(230, 220, 200), 0.5);
  }
  QPainterPath face;
  face.moveTo(c + QPointF(-0.3 * s, -0.25 * s));
  face.quadTo(c + QPointF(0, -0.4 * s), c + QPointF(0.3 * s, -0.25 * s));
  face.quadTo(c + QPointF(0.32 * s, 0.2 * s), c + QPointF(0, 0.45 * s));
  face.quadTo(c + QPointF(-0.32 * s, 0.2 * s), c + QPointF(-0.3 * s, -0.25 * s));
  Fill(p, face, Ball(skin, c, 0.5 * s), skin, 0.6);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 240, 80));
  for (int side : {-1, 1}) {
    p.drawPolygon(QPolygonF({c + QPointF(side * 0.04 * s, -0.06 * s), c + QPointF(side * 0.2 * s, -0.12 * s),
                             c + QPointF(side * 0.16 * s, -0.02 * s)}));
  }
  p.setBrush(QColor(30, 0, 0));
  p.drawPolygon(QPolygonF({c + QPointF(-0.14 * s, 0.18 * s), c + QPointF(0.14 * s, 0.18 * s), c + QPointF(0, 0.3 * s)}));
  p.setBrush(QColor(250, 250, 240));
  for (int side : {-1, 1}) {
    p.drawPolygon(QPolygonF({c + QPointF(side * 0.09 * s, 0.18 * s), c + QPointF(side * 0.05 * s, 0.18 * s),
                             c + QPointF(side * 0.07 * s, 0.25 * s)}));
  }
}

void Lion(QPainter& p, QPointF c, double s, const QColor& colour) {
  QPainterPath mane;
  const int n = 14;
  for (int i = 0; i <= n * 2; ++i) {
    const double a = i * M_PI / n;
    const double r = (i % 2 ? 0.33 : 0.42) * s;
    const QPointF pt = c + QPointF(std::cos(a) * r, std::sin(a) * r);
    if (i == 0) mane.moveTo(pt); else mane.lineTo(pt);
  }
  const QColor maneColour = colour.lightness() < 60 ? colour : colour.darker(140);
  Fill(p, mane, maneColour, colour, 0.6);
  const QColor face = colour.lightness() < 60 ? QColor(70, 60, 50) : colour;
  FillEllipse(p, c + QPointF(0, 0.02 * s), 0.24 * s, 0.27 * s, Ball(face, c, 0.3 * s), face, 0.5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(250, 220, 80));
  for (int side : {-1, 1}) p.drawEllipse(c + QPointF(side * 0.1 * s, -0.06 * s), 0.045 * s, 0.035 * s);
  p.setBrush(QColor(20, 10, 10));
  p.drawPolygon(QPolygonF({c + QPointF(-0.07 * s, 0.07 * s), c + QPointF(0.07 * s, 0.07 * s), c + QPointF(0, 0.14 * s)}));
  p.setPen(QPen(QColor(20, 10, 10), 0.8));
  p.drawLine(c + QPointF(0, 0.14 * s), c + QPointF(0, 0.19 * s));
  p.drawArc(QRectF(c.x() - 0.1 * s, c.y() + 0.12 * s, 0.1 * s, 0.1 * s), 180 * 16, 180 * 16);
  p.drawArc(QRectF(c.x(), c.y() + 0.12 * s, 0.1 * s, 0.1 * s), 180 * 16, 180 * 16);
}

void Eagle(QPainter& p, QPointF c, double s, const QColor& colour) {
  auto at = [&](double x, double y) { return c + QPointF(x * s, y * s); };
  QPainterPath bird = Polygon({at(0, -0.3), at(0.08, -0.18), at(0.44, -0.36), at(0.38, -0.1), at(0.46, -0.12),
                               at(0.36, 0.06), at(0.1, 0.02), at(0.14, 0.38), at(0, 0.28), at(-0.14, 0.38),
                               at(-0.1, 0.02), at(-0.36, 0.06), at(-0.46, -0.12), at(-0.38, -0.1), at(-0.44, -0.36),
                               at(-0.08, -0.18)});
  Fill(p, bird, Shade(colour, at(-0.4, -0.4), at(0.4, 0.4)), colour, 0.6);
  FillEllipse(p, at(0, -0.3), 0.08 * s, 0.07 * s, colour, colour, 0.5);
  Fill(p, Polygon({at(0.06, -0.32), at(0.15, -0.28), at(0.06, -0.26)}), QColor(240, 190, 40), colour, 0.3);
}

void Boss(QPainter& p, QPointF c, double r, const QColor& iron, double outer) {
  for (int i = 0; i < 8; ++i) {
    const double a = i * M_PI / 4;
    FillEllipse(p, c + QPointF(std::cos(a), std::sin(a)) * outer, 1.3, 1.3, iron.lighter(150), iron, 0.3);
  }
  FillEllipse(p, c, r, r, Ball(iron, c, r * 1.2), iron, 0.6);
}

}  // namespace

void PaintShield(QPainter& p, QSizeF cell, const Item& it) {
  const double w = cell.width(), h = cell.height();
  const int shape = it.detail & 0xF;
  const int emblem = it.detail & 0xF0;
  const QColor field = Rgb(it.main);
  const QColor rim = Rgb(it.second, colour::Iron);
  const QColor badge = Rgb(it.accent, colour::Gold);
  const QPainterPath outline = Outline(shape, w, h);
  Fill(p, outline, Ball(field, QPointF(w * 0.45, h * 0.4), std::max(w, h) * 0.7), field, 0);
  if (shape == shield::Round || shape == shield::Thick) {
    // Planks of a wooden shield.
    p.save();
    p.setClipPath(outline);
    p.setPen(QPen(field.darker(170), 0.8));
    for (double x = w / 2 - 15; x < w / 2 + 16; x += 7.5) p.drawLine(QPointF(x, 0), QPointF(x, h));
    p.restore();
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(rim, shape == shield::Thick ? 5.5 : 3.0));
  p.drawPath(outline);
  p.setPen(QPen(rim.lighter(160), 0.7));
  p.drawPath(outline);
  const QPointF c(w / 2, shape == shield::Round || shape == shield::Thick ? h / 2 : h * 0.42);
  const double s = std::min(w, h * 0.8) * 0.95;
  switch (emblem) {
    case shield::Lightning: Lightning(p, c, s, badge); break;
    case shield::Grin: Grin(p, c, s, badge); break;
    case shield::Devil: Devil(p, c, s, badge); break;
    case shield::Lion: Lion(p, c, s * 0.95, badge); break;
    case shield::Eagle: Eagle(p, c, s, badge); break;
    case shield::Boss: {
      const double r = std::min(w, h) * 0.14;
      if (shape == shield::Thick) {
        // Iron straps across the planks.
        p.save();
        p.setClipPath(outline);
        FillRect(p, QRectF(0, c.y() - 3, w, 6), Metal(rim, QPointF(0, c.y() - 3), QPointF(0, c.y() + 3)), rim, 0.4);
        FillRect(p, QRectF(c.x() - 3, 0, 6, h), Metal(rim, QPointF(c.x() - 3, 0), QPointF(c.x() + 3, 0)), rim, 0.4);
        p.restore();
      }
      Boss(p, c, r, rim, r + 4.5);
      if (shape == shield::Tower) {
        for (double y : {h * 0.15, h * 0.82}) FillRect(p, QRectF(6, y - 2, w - 12, 4), Metal(rim, QPointF(0, y - 2), QPointF(0, y + 2)), rim, 0.4);
        Lightning(p, QPointF(c.x(), h * 0.62), s * 0.35, badge);
      }
      break;
    }
    default: {
      p.save();
      p.setClipPath(outline);
      FillRect(p, QRectF(w / 2 - 3.5, 0, 7, h), Metal(badge, QPointF(w / 2 - 3.5, 0), QPointF(w / 2 + 3.5, 0)), badge, 0);
      FillRect(p, QRectF(0, h * 0.3, w, 7), Metal(badge, QPointF(0, h * 0.3), QPointF(0, h * 0.3 + 7)), badge, 0);
      p.restore();
      break;
    }
  }
}

}  // namespace draw
