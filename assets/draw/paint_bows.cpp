// Bows, stood upright in their cells, and the crossbow.
#include <QtMath>
#include <vector>

#include "assets/draw/colours.h"
#include "assets/draw/paint_helpers.h"
#include "assets/draw/painters.h"

namespace draw {
namespace {

struct Cubic { QPointF a, b, c, d; };

// The centre line of each bow style in a 56x84 cell, from the top tip down.
const std::vector<Cubic>& Curve(int style) {
  static const std::vector<Cubic> kSimple{{{42, 3}, {10, 14}, {10, 70}, {42, 81}}};
  static const std::vector<Cubic> kLong{{{42, 2}, {8, 18}, {8, 66}, {42, 82}}};
  static const std::vector<Cubic> kRecurve{{{47, 4}, {38, 2}, {34, 8}, {27, 16}},
                                           {{27, 16}, {11, 32}, {11, 52}, {27, 68}},
                                           {{27, 68}, {34, 76}, {38, 82}, {47, 80}}};
  switch (style) {
    case bow::Recurve: case bow::Composite: case bow::Wind: return kRecurve;
    case bow::Long: case bow::Stone: return kLong;
    default: return kSimple;
  }
}

std::vector<QPointF> Sample(const std::vector<Cubic>& segments) {
  std::vector<QPointF> pts;
  for (const Cubic& s : segments) {
    for (int i = pts.empty() ? 0 : 1; i <= 30; ++i) {
      const double t = i / 30.0, u = 1 - t;
      pts.push_back(s.a * u * u * u + s.b * 3 * u * u * t + s.c * 3 * u * t * t + s.d * t * t * t);
    }
  }
  return pts;
}

// A limb thick in the middle and thin at the tips, along the points.
QPainterPath Limb(const std::vector<QPointF>& pts, double width) {
  QPainterPath left, right;
  const size_t n = pts.size();
  std::vector<QPointF> a, b;
  for (size_t i = 0; i < n; ++i) {
    const QPointF d = pts[std::min(i + 1, n - 1)] - pts[i > 0 ? i - 1 : 0];
    const double len = std::hypot(d.x(), d.y());
    const QPointF nrm(-d.y() / len, d.x() / len);
    const double h = width / 2 * (0.35 + 0.65 * std::sin(M_PI * double(i) / double(n - 1)));
    a.push_back(pts[i] + nrm * h);
    b.push_back(pts[i] - nrm * h);
  }
  QPainterPath path(a[0]);
  for (size_t i = 1; i < n; ++i) path.lineTo(a[i]);
  for (size_t i = n; i-- > 0;) path.lineTo(b[i]);
  path.closeSubpath();
  return path;
}

}  // namespace

void PaintBow(QPainter& p, QSizeF cell, const Item& it) {
  p.scale(cell.width() / 56, cell.height() / 84);
  const int style = it.detail;
  const QColor wood = Rgb(it.main);
  const std::vector<QPointF> pts = Sample(Curve(style));
  const double width = style == bow::Stone ? 8.0 : style == bow::Long ? 5.0 : 6.0;
  Line(p, pts.front(), pts.back(), QColor(225, 225, 215), 0.8);
  const QPainterPath limb = Limb(pts, width);
  Fill(p, limb, Metal(wood, QPointF(4, 40), QPointF(30, 44)), wood, 0.7);
  const QPointF mid = pts[pts.size() / 2];
  const QColor detail = Rgb(it.second, colour::Bone);
  switch (style) {
    case bow::Bone:
      for (size_t i = 8; i + 8 < pts.size(); i += 8) FillEllipse(p, pts[i], 2.8, 2.8, Ball(wood, pts[i], 3), wood, 0.5);
      break;
    case bow::Horned:
      Fill(p, Horn(pts[3], QPointF(22, 2), QPointF(16, 14), 5), Shade(detail, QPointF(16, 2), QPointF(30, 10)), detail, 0.6);
      for (size_t i = 14; i + 14 < pts.size(); i += 11) FillEllipse(p, pts[i], 1.6, 1.6, wood.darker(170), wood, 0);
      break;
    case bow::Fish: {
      const QColor scale = Rgb(it.second, colour::Silver);
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(scale, 0.7));
      for (size_t i = 6; i + 6 < pts.size(); i += 4) p.drawArc(QRectF(pts[i].x() - 1.6, pts[i].y() - 1.6, 3.2, 3.2), 180 * 16, 180 * 16);
      for (int end : {0, 1}) {
        const QPointF t = end ? pts.back() : pts.front();
        const double dir = end ? -1 : 1;
        Fill(p, Polygon({t, t + QPointF(-7, -4 * dir), t + QPointF(-2, 6 * dir)}), wood.lighter(130), wood, 0.5);
      }
      break;
    }
    case bow::Stone:
      p.setPen(QPen(wood.darker(200), 0.7));
      for (size_t i = 10; i + 10 < pts.size(); i += 9) p.drawLine(pts[i] + QPointF(-2, -1), pts[i] + QPointF(2, 1.5));
      break;
    case bow::Wind:
      // Gusts blowing past the bow.
      p.setBrush(Qt::NoBrush);
      for (int i = 0; i < 3; ++i) {
        const double y = 22 + i * 20;
        QPainterPath gust;
        gust.moveTo(2, y);
        gust.cubicTo(10, y - 5, 18, y + 5, 30, y);
        p.setPen(QPen(QColor(150, 210, 255, 220), 1.1));
        p.drawPath(gust);
      }
      break;
    case bow::Composite: {
      const QPainterPath inner = Limb(pts, width * 0.4);
      Fill(p, inner, QColor(215, 195, 150), wood, 0);
      break;
    }
    default:
      break;
  }
  const QColor grip = QColor(110, 60, 30);
  FillRect(p, QRectF(mid.x() - 3.2, mid.y() - 6, 6.4, 12), Metal(grip, QPointF(mid.x() - 3, 0), QPointF(mid.x() + 3, 0)),
           grip, 0.6);
}

void PaintCrossbow(QPainter& p, QSizeF cell, const Item& it) {
  p.scale(cell.width() / 56, cell.height() / 84);
  const QColor wood = Rgb(it.main);
  const QColor iron = Rgb(it.second, colour::Iron);
  // The stock, widening into the butt.
  QPainterPath stock = Polygon({{25.5, 10}, {30.5, 10}, {31, 56}, {35, 80}, {21, 80}, {25, 56}});
  Fill(p, stock, Metal(wood, QPointF(21, 0), QPointF(35, 0)), wood, 0.7);
  // The prod: a short steel bow across the front.
  std::vector<QPointF> prod;
  for (int i = 0; i <= 40; ++i) {
    const double t = i / 40.0;
    prod.emplace_back(3 + 50 * t, 24 - 14 * std::sin(M_PI * t));
  }
  Line(p, prod.front(), QPointF(28, 40), QColor(225, 225, 215), 0.8);
  Line(p, prod.back(), QPointF(28, 40), QColor(225, 225, 215), 0.8);
  Fill(p, Limb(prod, 5), Metal(iron, QPointF(0, 8), QPointF(0, 26)), iron, 0.7);
  FillRect(p, QRectF(24, 8, 8, 7), Metal(iron, QPointF(24, 0), QPointF(32, 0)), iron, 0.6);
  // The bolt and the trigger.
  Line(p, QPointF(28, 40), QPointF(28, 3), QColor(150, 110, 60), 1.4);
  Fill(p, Polygon({{28, 0.8}, {30, 5}, {26, 5}}), iron.lighter(150), iron, 0.4);
  FillRect(p, QRectF(24.5, 38.5, 7, 3), iron, iron, 0.5);
  Fill(p, Horn(QPointF(30, 50), QPointF(34, 54), QPointF(31, 60), 2.2), iron, iron, 0.4);
}

}  // namespace draw
