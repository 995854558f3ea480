#include "assets/draw/paint_helpers.h"

#include <cmath>

namespace draw {

QColor Rgb(uint32_t rgb, uint32_t fallback) { return QColor::fromRgb(rgb ? rgb : fallback); }

QBrush Shade(const QColor& c, QPointF a, QPointF b) {
  QLinearGradient g(a, b);
  g.setColorAt(0, c.lighter(145));
  g.setColorAt(0.45, c);
  g.setColorAt(1, c.darker(190));
  return g;
}

QBrush Metal(const QColor& c, QPointF a, QPointF b) {
  QLinearGradient g(a, b);
  g.setColorAt(0, c.darker(170));
  g.setColorAt(0.35, c.lighter(150));
  g.setColorAt(0.55, c);
  g.setColorAt(1, c.darker(210));
  return g;
}

QBrush Ball(const QColor& c, QPointF centre, double radius) {
  QRadialGradient g(centre, radius, centre - QPointF(radius * 0.4, radius * 0.45));
  g.setColorAt(0, c.lighter(185));
  g.setColorAt(0.35, c);
  g.setColorAt(1, c.darker(260));
  return g;
}

void FillWithEdge(QPainter& p, const QPainterPath& path, const QBrush& brush, const QColor& edgeColour, double edge) {
  p.setBrush(brush);
  if (edge > 0) {
    p.setPen(QPen(edgeColour, edge, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  } else {
    p.setPen(Qt::NoPen);
  }
  p.drawPath(path);
}

void Fill(QPainter& p, const QPainterPath& path, const QBrush& brush, const QColor& base, double edge) {
  // A dark thing's edge is drawn lighter, or it would vanish on black.
  FillWithEdge(p, path, brush, base.lightness() < 80 ? base.lighter(260) : base.darker(230), edge);
}

void FillRect(QPainter& p, const QRectF& r, const QBrush& brush, const QColor& base, double edge) {
  QPainterPath path;
  path.addRect(r);
  Fill(p, path, brush, base, edge);
}

void FillEllipse(QPainter& p, QPointF centre, double rx, double ry, const QBrush& brush, const QColor& base,
                 double edge) {
  QPainterPath path;
  path.addEllipse(centre, rx, ry);
  Fill(p, path, brush, base, edge);
}

void Line(QPainter& p, QPointF a, QPointF b, const QColor& c, double width) {
  p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawLine(a, b);
}

QPainterPath Union(QPainterPath path) {
  path.setFillRule(Qt::WindingFill);
  return path.simplified();
}

QPainterPath Polygon(std::initializer_list<QPointF> points) {
  QPainterPath path;
  bool first = true;
  for (QPointF pt : points) {
    if (first) path.moveTo(pt); else path.lineTo(pt);
    first = false;
  }
  path.closeSubpath();
  return path;
}

QPainterPath Horn(QPointF root, QPointF bend, QPointF tip, double rootWidth) {
  // Offset the curve's control points sideways, narrowing towards the tip.
  const QPointF d = tip - root;
  const double len = std::hypot(d.x(), d.y());
  const QPointF n(-d.y() / len, d.x() / len);
  const double h = rootWidth / 2;
  QPainterPath path;
  path.moveTo(root + n * h);
  path.quadTo(bend + n * (h * 0.6), tip);
  path.quadTo(bend - n * (h * 0.6), root - n * h);
  path.closeSubpath();
  return path;
}

double EnterAxis(QPainter& p, QSizeF cell, double tilt, double room, double shift) {
  const double w = cell.width(), h = cell.height();
  const double reach = std::max(0.0, w / 2 - room) * tilt;
  const QPointF butt(w / 2 - reach + shift, h - 1.5);
  const QPointF tip(w / 2 + reach + shift, 1.5);
  const QPointF d = tip - butt;
  p.translate(butt);
  p.rotate(std::atan2(d.x(), -d.y()) * 180.0 / M_PI);
  return std::hypot(d.x(), d.y());
}

void SmallSkull(QPainter& p, QPointF c, double height, const QColor& bone) {
  const double r = height * 0.36;
  QPainterPath head;
  head.addEllipse(QPointF(c.x(), c.y() - height * 0.12), r * 1.05, r);
  head.addRoundedRect(QRectF(c.x() - r * 0.6, c.y() + r * 0.3, r * 1.2, height * 0.32), r * 0.2, r * 0.2);
  Fill(p, Union(head), Ball(bone, c - QPointF(0, height * 0.12), r * 1.4), bone, 0.5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 10, 10));
  p.drawEllipse(QPointF(c.x() - r * 0.42, c.y() - height * 0.07), r * 0.3, r * 0.34);
  p.drawEllipse(QPointF(c.x() + r * 0.42, c.y() - height * 0.07), r * 0.3, r * 0.34);
  p.drawPolygon(QPolygonF({QPointF(c.x(), c.y() + r * 0.15), QPointF(c.x() - r * 0.14, c.y() + r * 0.42),
                           QPointF(c.x() + r * 0.14, c.y() + r * 0.42)}));
}

}  // namespace draw
