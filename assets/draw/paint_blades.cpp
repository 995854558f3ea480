// Swords, daggers, axes, the halberd and spears, drawn along their axis:
// the butt at (0, 0), the tip at (0, -length).
#include <QtMath>
#include <functional>

#include "assets/draw/colours.h"
#include "assets/draw/paint_helpers.h"
#include "assets/draw/painters.h"

namespace draw {
namespace {

bool Wide(QSizeF cell) { return cell.width() >= 56; }

// A wooden shaft with a leather grip near the butt.
void Shaft(QPainter& p, double from, double to, double halfWidth, const QColor& wood) {
  FillRect(p, QRectF(-halfWidth, to, halfWidth * 2, from - to), Metal(wood, QPointF(-halfWidth, 0), QPointF(halfWidth, 0)),
           wood, 0.6);
  const QColor wrap = wood.darker(170);
  for (double y = from - 2; y > from - 14; y -= 2.2) {
    Line(p, QPointF(-halfWidth, y), QPointF(halfWidth, y - 1), wrap, 0.9);
  }
}

// The outline of a blade from its centre line, half width and edge ripple,
// each given along t from 0 (hilt) to 1 (tip).
QPainterPath BladePath(double base, double tip, const std::function<double(double)>& centre,
                       const std::function<double(double)>& half, const std::function<double(double)>& ripple) {
  const int n = 60;
  QPainterPath path;
  auto y = [&](double t) { return base + (tip - base) * t; };
  for (int i = 0; i <= n; ++i) {
    const double t = double(i) / n;
    const QPointF pt(centre(t) - half(t) - ripple(t), y(t));
    if (i == 0) path.moveTo(pt); else path.lineTo(pt);
  }
  for (int i = n; i >= 0; --i) {
    const double t = double(i) / n;
    path.lineTo(centre(t) + half(t) + ripple(t), y(t));
  }
  path.closeSubpath();
  return path;
}

void Guard(QPainter& p, int style, const QColor& metal, double y, double halfSpan) {
  const QBrush brush = Metal(metal, QPointF(0, y - 2), QPointF(0, y + 2));
  switch (style) {
    case blade::Wings: {
      QPainterPath wings = Polygon({{-halfSpan, y - 5}, {-2.5, y + 1.2}, {2.5, y + 1.2}, {halfSpan, y - 5},
                                    {2.5, y - 1.6}, {-2.5, y - 1.6}});
      Fill(p, wings, brush, metal, 0.6);
      FillEllipse(p, QPointF(0, y), 1.6, 1.6, Ball(QColor(220, 30, 40), QPointF(0, y), 2), metal, 0.4);
      break;
    }
    case blade::Disc:
      FillEllipse(p, QPointF(0, y), halfSpan * 0.55, 1.8, Metal(metal, QPointF(-4, 0), QPointF(4, 0)), metal, 0.6);
      break;
    case blade::Drooping:
      Fill(p, Polygon({{-halfSpan, y + 3.5}, {-halfSpan + 1.5, y - 1.3}, {halfSpan - 1.5, y - 1.3}, {halfSpan, y + 3.5},
                       {halfSpan - 2.5, y + 1.2}, {-halfSpan + 2.5, y + 1.2}}),
           brush, metal, 0.6);
      break;
    case blade::Spiked:
      Fill(p, Polygon({{-halfSpan, y - 4}, {-halfSpan + 2.5, y + 1.2}, {halfSpan - 2.5, y + 1.2}, {halfSpan, y - 4},
                       {halfSpan - 2.5, y - 1.3}, {-halfSpan + 2.5, y - 1.3}}),
           brush, metal, 0.6);
      break;
    case blade::Basket:
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(metal, 1.3));
      p.drawArc(QRectF(-1.0, y, halfSpan * 0.9, -y - 2), 270 * 16, 180 * 16);
      FillEllipse(p, QPointF(0, y), halfSpan * 0.6, 2.0, Metal(metal, QPointF(-5, 0), QPointF(5, 0)), metal, 0.6);
      break;
    default: {
      QPainterPath bar;
      bar.addRoundedRect(QRectF(-halfSpan, y - 1.3, halfSpan * 2, 2.6), 1.2, 1.2);
      Fill(p, bar, brush, metal, 0.6);
      FillEllipse(p, QPointF(-halfSpan, y), 1.5, 1.5, Ball(metal, QPointF(-halfSpan, y), 1.6), metal, 0.4);
      FillEllipse(p, QPointF(halfSpan, y), 1.5, 1.5, Ball(metal, QPointF(halfSpan, y), 1.6), metal, 0.4);
      break;
    }
  }
}

}  // namespace

void PaintSword(QPainter& p, QSizeF cell, const Item& it) {
  const double u = Wide(cell) ? 1.35 : 1.0;
  double length = EnterAxis(p, cell, Wide(cell) ? 0.78 : 0.0, 8 * u) / u;
  p.scale(u, u);
  const QColor steel = Rgb(it.main);
  const QColor grip = Rgb(it.second, colour::Leather);
  const QColor metal = Rgb(it.accent, colour::Iron);
  const int shape = it.detail & 0xF;
  const int guard = it.detail & 0xF0;
  const bool dagger = length < 60;
  const double gripEnd = dagger ? -10.5 : -12.5;
  const double base = gripEnd - 1.5;
  const double tip = -length + 0.5;

  // Pommel and grip.
  FillEllipse(p, QPointF(0, -2.3), 2.3, 2.3, Ball(metal, QPointF(0, -2.3), 2.5), metal, 0.5);
  FillRect(p, QRectF(-1.6, gripEnd, 3.2, -4 - gripEnd), Metal(grip, QPointF(-1.6, 0), QPointF(1.6, 0)), grip, 0.5);
  for (double y = -5.5; y > gripEnd; y -= 2) Line(p, QPointF(-1.6, y), QPointF(1.6, y - 0.8), grip.darker(170), 0.6);

  double width = 2.5, curve = 0;
  switch (shape) {
    case blade::Broad: width = 3.6; break;
    case blade::Jagged: width = 2.3; break;
    case blade::Curved: width = 2.3; curve = Wide(cell) ? 5.0 : 4.0; break;
    case blade::Wavy: width = 2.3; break;
    case blade::Leaf: width = 2.4; break;
    case blade::Notched: width = 1.9; break;
    case blade::Slim: width = 1.7; curve = 3.0; break;
    default: break;
  }
  const double tipLength = shape == blade::Curved || shape == blade::Slim ? 0.22 : 0.14;
  auto centre = [&](double t) { return curve * t * t; };
  auto half = [&](double t) {
    double h = width;
    if (shape == blade::Leaf) h = width * (1.0 + 0.35 * std::sin(std::min(t / 0.75, 1.0) * M_PI));
    if (shape == blade::Broad) h = width * (1.0 - 0.15 * t);
    if (t > 1 - tipLength) h *= (1 - t) / tipLength;
    return h;
  };
  auto ripple = [&](double t) {
    const double along = t * (base - tip);
    if (t > 0.9) return 0.0;
    if (shape == blade::Jagged) return std::fmod(along, 4.0) * 0.45;
    if (shape == blade::Wavy) return 0.9 * std::sin(along * 0.9);
    return 0.0;
  };
  const QPainterPath bladePath = BladePath(base, tip, centre, half, ripple);
  Fill(p, bladePath, Metal(steel, QPointF(-width - 1, 0), QPointF(width + 1, 0)), steel, 0.6);
  const double fullerEnd = 0.7;
  if (shape != blade::Curved && shape != blade::Slim && shape != blade::Notched) {
    QPainterPath fuller;
    fuller.moveTo(centre(0), base);
    for (double t = 0.05; t <= fullerEnd; t += 0.05) fuller.lineTo(centre(t), base + (tip - base) * t);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(steel.darker(160), shape == blade::Broad ? 1.2 : 0.8));
    p.drawPath(fuller);
  } else if (shape == blade::Notched) {
    for (double y = base - 4; y > tip + 6; y -= 4.5) Line(p, QPointF(-1.9, y + 1), QPointF(1.9, y - 1), steel.darker(200), 0.6);
  } else {
    // A curved blade's edge catches the light along its outer side.
    QPainterPath edge;
    edge.moveTo(centre(0) + width * 0.7, base);
    for (double t = 0.05; t <= 0.85; t += 0.05) edge.lineTo(centre(t) + half(t) * 0.7, base + (tip - base) * t);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(steel.lighter(160), 0.6));
    p.drawPath(edge);
  }
  Guard(p, guard, metal, gripEnd - 0.7, dagger ? 6.0 : 8.0);
}

void PaintAxe(QPainter& p, QSizeF cell, const Item& it) {
  const int style = it.detail;
  const bool twoSided = style == axe::Double;
  const double length = EnterAxis(p, cell, twoSided ? 0.0 : 0.25, 14, twoSided ? 0 : 7);
  const QColor steel = Rgb(it.main);
  const QColor wood = Rgb(it.second, colour::Wood);
  const double top = -length;
  const bool small = style == axe::Hatchet;
  Shaft(p, 0, top + 2, small ? 1.7 : 2.0, wood);
  const double yh = top + (small ? 11 : style == axe::Crescent ? 21 : 17);
  const QBrush metal = Metal(steel, QPointF(-22, yh - 10), QPointF(2, yh + 10));
  const QColor edge = steel.lighter(170);
  auto edgeLine = [&](const QPainterPath& curve) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(edge, 1.0));
    p.drawPath(curve);
  };
  auto crescent = [&](double side, double reach, double up, double down) {
    QPainterPath head;
    head.moveTo(0, yh - 4);
    head.lineTo(side * reach * 0.45, yh - up * 0.45);
    head.quadTo(side * reach * 0.8, yh - up * 0.8, side * reach * 0.95, yh - up);
    head.quadTo(side * reach * 1.2, yh, side * reach * 0.95, yh + down);
    head.quadTo(side * reach * 0.8, yh + down * 0.8, side * reach * 0.45, yh + down * 0.4);
    head.lineTo(0, yh + 4);
    head.closeSubpath();
    Fill(p, head, metal, steel, 0.7);
    QPainterPath curve;
    curve.moveTo(side * reach * 0.92, yh - up * 0.9);
    curve.quadTo(side * reach * 1.12, yh, side * reach * 0.92, yh + down * 0.9);
    edgeLine(curve);
  };
  switch (style) {
    case axe::Double:
      crescent(-1, 22, 14, 14);
      crescent(1, 22, 14, 14);
      break;
    case axe::Cleaver: {
      QPainterPath head;
      head.moveTo(1, yh - 12);
      head.lineTo(-20, yh - 14);
      head.quadTo(-23, yh, -20, yh + 14);
      head.lineTo(1, yh + 10);
      head.closeSubpath();
      head.addEllipse(QPointF(-6, yh - 7.5), 2.0, 2.0);
      head.setFillRule(Qt::OddEvenFill);
      Fill(p, head, metal, steel, 0.7);
      QPainterPath curve;
      curve.moveTo(-19.5, yh - 13);
      curve.quadTo(-22.3, yh, -19.5, yh + 13);
      edgeLine(curve);
      if (it.accent) {
        const QColor rune = Rgb(it.accent);
        for (int i = 0; i < 3; ++i) {
          const double y = yh - 4 + i * 6;
          Line(p, QPointF(-14, y), QPointF(-11, y - 2.5), rune, 0.9);
          Line(p, QPointF(-11, y - 2.5), QPointF(-9, y + 0.5), rune, 0.9);
          Line(p, QPointF(-12.5, y - 1), QPointF(-12.5, y + 2), rune, 0.9);
        }
      }
      break;
    }
    case axe::Bearded: {
      QPainterPath head;
      head.moveTo(0, yh - 5);
      head.lineTo(-19, yh - 8);
      head.quadTo(-22, yh + 4, -16, yh + 17);
      head.quadTo(-12, yh + 6, -1, yh + 4);
      head.closeSubpath();
      Fill(p, head, metal, steel, 0.7);
      QPainterPath curve;
      curve.moveTo(-18.5, yh - 7.5);
      curve.quadTo(-21.2, yh + 4, -15.8, yh + 16);
      edgeLine(curve);
      Fill(p, Polygon({{1, yh - 3.5}, {11, yh}, {1, yh + 3.5}}), metal, steel, 0.6);
      break;
    }
    case axe::Hatchet:
      crescent(-1, 15, 8, 8);
      Fill(p, Polygon({{1, yh - 3}, {5, yh - 2.5}, {5, yh + 2.5}, {1, yh + 3}}), metal, steel, 0.6);
      break;
    case axe::Crescent: {
      crescent(-1, 24, 19, 19);
      const QColor spike = Rgb(it.accent, colour::Red);
      Fill(p, Polygon({{1, yh - 3}, {14, yh - 6}, {1, yh + 3}}), Shade(spike, QPointF(0, yh - 3), QPointF(12, yh)),
           spike, 0.6);
      break;
    }
    default:
      crescent(-1, 21, 13, 13);
      Fill(p, Polygon({{1, yh - 3.5}, {5.5, yh - 3}, {5.5, yh + 3}, {1, yh + 3.5}}), metal, steel, 0.6);
      break;
  }
  // The socket that holds the head on the shaft.
  FillRect(p, QRectF(-3, yh - 5, 6, 10), Metal(steel.darker(130), QPointF(-3, 0), QPointF(3, 0)), steel, 0.6);
  FillRect(p, QRectF(-2.2, top + 0.5, 4.4, 2), steel.darker(140), steel, 0.5);
}

void PaintHalberd(QPainter& p, QSizeF cell, const Item& it) {
  const double length = EnterAxis(p, cell, 0.3, 14);
  const QColor steel = Rgb(it.main);
  const QColor wood = Rgb(it.second, colour::Wood);
  const double top = -length;
  Shaft(p, 0, top + 12, 1.8, wood);
  const QBrush metal = Metal(steel, QPointF(-16, top), QPointF(6, top + 30));
  Fill(p, Polygon({{0, top}, {2.6, top + 8}, {1.6, top + 14}, {-1.6, top + 14}, {-2.6, top + 8}}), metal, steel, 0.6);
  QPainterPath blade;
  blade.moveTo(-1, top + 14);
  blade.lineTo(-13, top + 11);
  blade.quadTo(-19, top + 21, -13, top + 31);
  blade.lineTo(-1, top + 25);
  blade.closeSubpath();
  Fill(p, blade, metal, steel, 0.7);
  Line(p, QPointF(-13.5, top + 12.5), QPointF(-16.3, top + 21), steel.lighter(170), 0.9);
  Fill(p, Horn(QPointF(1, top + 20), QPointF(8, top + 19), QPointF(12, top + 13), 4.5), metal, steel, 0.6);
  FillRect(p, QRectF(-2.5, top + 13, 5, 13), Metal(steel.darker(130), QPointF(-2.5, 0), QPointF(2.5, 0)), steel, 0.6);
}

void PaintSpear(QPainter& p, QSizeF cell, const Item& it) {
  const bool reaper = it.detail == spear::Reaper;
  const double length = EnterAxis(p, cell, reaper ? 0.3 : 0.6, reaper ? 16 : 8);
  const QColor steel = Rgb(it.main);
  const QColor wood = Rgb(it.second, colour::Wood);
  const double top = -length;
  Shaft(p, 0, top + 18, 1.8, wood);
  const QBrush metal = Metal(steel, QPointF(-6, top), QPointF(6, top + 12));
  if (reaper) {
    QPainterPath scythe;
    scythe.moveTo(0, top + 8);
    scythe.cubicTo(-10, top - 1, -24, top + 6, -26, top + 26);
    scythe.cubicTo(-20, top + 14, -10, top + 10, 0, top + 14);
    scythe.closeSubpath();
    Fill(p, scythe, Metal(steel, QPointF(-20, top), QPointF(-10, top + 20)), steel, 0.7);
    QPainterPath edge;
    edge.moveTo(-2, top + 6.8);
    edge.cubicTo(-11, top + 0.5, -23, top + 7, -25, top + 23);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(steel.lighter(170), 0.9));
    p.drawPath(edge);
  } else {
    Fill(p, Horn(QPointF(-1, top + 19), QPointF(-11, top + 18), QPointF(-10, top + 7), 4.5), metal, steel, 0.6);
  }
  QPainterPath head;
  head.moveTo(0, top);
  head.quadTo(6.5, top + 9, 2.2, top + 19);
  head.lineTo(-2.2, top + 19);
  head.quadTo(-6.5, top + 9, 0, top);
  Fill(p, head, metal, steel, 0.6);
  Line(p, QPointF(0, top + 3), QPointF(0, top + 17), steel.darker(150), 0.8);
  FillRect(p, QRectF(-2.4, top + 18, 4.8, 4.5), steel.darker(130), steel, 0.5);
}

}  // namespace draw
