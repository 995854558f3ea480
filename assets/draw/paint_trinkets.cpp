// Rings, amulets, the brooch, the ankh, gems and the puzzle-box shapes.
#include <QtMath>

#include "assets/draw/colours.h"
#include "assets/draw/paint_helpers.h"
#include "assets/draw/painters.h"

namespace draw {
namespace {

void Sparkle(QPainter& p, QPointF c, double r) {
  p.setPen(QPen(QColor(255, 255, 255, 230), 0.8));
  p.drawLine(c - QPointF(r, 0), c + QPointF(r, 0));
  p.drawLine(c - QPointF(0, r), c + QPointF(0, r));
}

void Stone(QPainter& p, QPointF c, double r, const QColor& colour) {
  FillEllipse(p, c, r, r, Ball(colour, c, r * 1.2), colour, 0.6);
  Sparkle(p, c - QPointF(r * 0.35, r * 0.35), r * 0.45);
}

void Face(QPainter& p, std::initializer_list<QPointF> pts, const QColor& c, int tone) {
  Fill(p, Polygon(pts), tone >= 0 ? c.lighter(100 + tone) : c.darker(100 - tone), c, 0.5);
}

}  // namespace

void PaintRing(QPainter& p, QSizeF cell, const Item& it) {
  p.scale(cell.width() / 28, cell.height() / 28);
  const QColor band = Rgb(it.main);
  const bool thick = it.detail == ring::Thick;
  const QPointF c(14, 17);
  QPainterPath path;
  path.addEllipse(c, 9.6, 8.2);
  path.addEllipse(c + QPointF(0, thick ? 0.8 : 0.4), thick ? 5.4 : 6.8, thick ? 4.2 : 5.6);
  path.setFillRule(Qt::OddEvenFill);
  if (it.detail == ring::Thorny) {
    for (int i = 0; i < 12; ++i) {
      const double a = i * M_PI / 6 + 0.2;
      const QPointF dir(std::cos(a), std::sin(a) * 0.85);
      const QPointF side(-dir.y() * 1.4, dir.x() * 1.4);
      const QPointF base = c + QPointF(dir.x() * 9.0, dir.y() * 8.0 / 0.85);
      p.setPen(Qt::NoPen);
      p.setBrush(band.lighter(115));
      p.drawPolygon(QPolygonF({base + side, base - side, base + dir * 3.2}));
    }
  }
  Fill(p, path, Metal(band, QPointF(4, 9), QPointF(24, 25)), band, 0.7);
  const QColor stone = Rgb(it.second, colour::Ruby);
  switch (it.detail) {
    case ring::Stone:
      FillRect(p, QRectF(11, 8, 6, 3), Metal(band, QPointF(11, 0), QPointF(17, 0)), band, 0.5);
      Stone(p, QPointF(14, 7.2), 4.0, stone);
      break;
    case ring::Diamond:
      FillRect(p, QRectF(11, 8, 6, 3), Metal(band, QPointF(11, 0), QPointF(17, 0)), band, 0.5);
      Face(p, {{14, 2}, {18.5, 7}, {14, 12}}, stone, -20);
      Face(p, {{14, 2}, {9.5, 7}, {14, 12}}, stone, 40);
      Face(p, {{11.7, 4.5}, {16.3, 4.5}, {14, 7}}, stone, 80);
      Sparkle(p, QPointF(12.5, 5), 2);
      break;
    case ring::Skull:
      SmallSkull(p, QPointF(14, 7.5), 11, Rgb(it.second, colour::Bone));
      break;
    case ring::Inlay: {
      QPainterPath inlay;
      inlay.addEllipse(c + QPointF(0, 0.2), 8.2, 6.9);
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(stone, 1.1));
      p.drawPath(inlay);
      Stone(p, QPointF(14, 9.3), 1.8, stone);
      break;
    }
    default:
      break;
  }
}

void PaintAmulet(QPainter& p, QSizeF cell, const Item& it) {
  p.scale(cell.width() / 28, cell.height() / 28);
  const QColor chain = Rgb(it.accent, colour::Gold);
  const QColor metal = Rgb(it.main);
  const QColor stone = Rgb(it.second, colour::Red);
  // The chain: beads along two curves meeting above the pendant.
  p.setPen(QPen(chain.darker(150), 0.5));
  p.setBrush(chain);
  for (int side : {-1, 1}) {
    for (int i = 0; i <= 9; ++i) {
      const double t = i / 9.0;
      const QPointF a(14 + side * 11.5, 2), b(14 + side * 11, 12), e(14 + side * 1.5, 12);
      const QPointF pt = a * (1 - t) * (1 - t) + b * 2 * t * (1 - t) + e * t * t;
      p.drawEllipse(pt, 1.0, 1.0);
    }
  }
  switch (it.detail) {
    case amulet::Teardrop: {
      QPainterPath drop;
      drop.moveTo(14, 12);
      drop.cubicTo(18, 15, 21, 19, 21, 21.5);
      drop.cubicTo(21, 25.5, 17.5, 27, 14, 27);
      drop.cubicTo(10.5, 27, 7, 25.5, 7, 21.5);
      drop.cubicTo(7, 19, 10, 15, 14, 12);
      Fill(p, drop, Ball(metal, QPointF(14, 20.5), 8), metal, 0.7);
      Stone(p, QPointF(14, 21.5), 3.2, stone);
      break;
    }
    case amulet::Eye: {
      QPainterPath eye;
      eye.moveTo(5, 19.5);
      eye.quadTo(14, 10, 23, 19.5);
      eye.quadTo(14, 29, 5, 19.5);
      Fill(p, eye, Metal(metal, QPointF(5, 14), QPointF(23, 25)), metal, 0.7);
      FillEllipse(p, QPointF(14, 19.5), 4.2, 4.2, QColor(235, 230, 215), metal, 0.5);
      FillEllipse(p, QPointF(14, 19.5), 2.8, 2.8, Ball(stone.lighter(300), QPointF(14, 19.5), 3), stone, 0.3);
      Sparkle(p, QPointF(13, 18.5), 1.0);
      break;
    }
    default:
      FillEllipse(p, QPointF(14, 19.5), 7, 7, Metal(metal, QPointF(7, 13), QPointF(21, 26)), metal, 0.7);
      Stone(p, QPointF(14, 19.5), 3.6, stone);
      break;
  }
  FillEllipse(p, QPointF(14, 12), 1.6, 1.6, chain, chain, 0.5);
}

void PaintBrooch(QPainter& p, QSizeF cell, const Item& it) {
  p.scale(cell.width() / 28, cell.height() / 28);
  const QColor gold = Rgb(it.main);
  const QColor shell = Rgb(it.second, colour::Teal);
  for (int side : {-1, 1}) {
    for (int i = 0; i < 3; ++i) {
      const double y = 11 + i * 5;
      Line(p, QPointF(14 + side * 4, y), QPointF(14 + side * 9, y - 2 + i * 2.5), gold, 1.2);
      Line(p, QPointF(14 + side * 9, y - 2 + i * 2.5), QPointF(14 + side * 11.5, y + 1 + i * 2), gold, 1.0);
    }
    Line(p, QPointF(14 + side * 1.2, 4.5), QPointF(14 + side * 4.5, 1.2), gold, 0.9);
  }
  FillEllipse(p, QPointF(14, 6.2), 3.2, 2.6, Ball(gold, QPointF(14, 6.2), 3), gold, 0.6);
  FillEllipse(p, QPointF(14, 16.5), 7, 9.5, Ball(gold, QPointF(14, 16.5), 9), gold, 0.6);
  FillEllipse(p, QPointF(14, 17), 5.3, 7.8, Ball(shell, QPointF(14, 17), 8), shell, 0.5);
  Line(p, QPointF(14, 9.5), QPointF(14, 24.5), gold, 0.9);
  Stone(p, QPointF(14, 6.3), 1.3, QColor(220, 30, 30));
}

void PaintAnkh(QPainter& p, QSizeF cell, const Item& it) {
  p.scale(cell.width() / 28, cell.height() / 28);
  const QColor gold = Rgb(it.main);
  QPainterPath loop;
  loop.addEllipse(QPointF(14, 7.8), 5.2, 6.3);
  loop.addEllipse(QPointF(14, 7.6), 2.4, 3.7);
  loop.setFillRule(Qt::OddEvenFill);
  QPainterPath cross = Polygon({{4, 13}, {24, 13}, {24, 17}, {4, 17}});
  cross.addPath(Polygon({{12.2, 13}, {15.8, 13}, {17.2, 26.5}, {10.8, 26.5}}));
  Fill(p, Union(cross), Metal(gold, QPointF(4, 10), QPointF(24, 27)), gold, 0.7);
  Fill(p, loop, Metal(gold, QPointF(8, 2), QPointF(20, 14)), gold, 0.7);
}

void PaintGem(QPainter& p, QSizeF cell, const Item& it) {
  p.scale(cell.width() / 28, cell.height() / 28);
  const QColor c = Rgb(it.main);
  const QPointF centre(14, 14.5);
  const int n = 8;
  auto at = [&](int i, double rx, double ry) {
    const double a = (i + 0.5) * 2 * M_PI / n;
    return centre + QPointF(std::cos(a) * rx, std::sin(a) * ry);
  };
  for (int i = 0; i < n; ++i) {
    const int tone = (i % 2 ? 30 : -40) + (i < n / 2 ? -30 : 30);
    Face(p, {at(i, 12, 10), at(i + 1, 12, 10), at(i + 1, 6, 5), at(i, 6, 5)}, c, tone);
  }
  QPainterPath table;
  for (int i = 0; i < n; ++i) {
    if (i == 0) table.moveTo(at(i, 6, 5)); else table.lineTo(at(i, 6, 5));
  }
  table.closeSubpath();
  Fill(p, table, Ball(c, centre, 7), c, 0.5);
  Sparkle(p, QPointF(10.5, 11), 2.5);
}

void PaintOrb(QPainter& p, QSizeF cell, const Item& it) {
  p.scale(cell.width() / 28, cell.height() / 28);
  const QColor c = Rgb(it.main);
  const QPointF centre(14, 14);
  FillEllipse(p, centre, 11.5, 11.5, Ball(c, centre, 12), c, 0.7);
  const QColor line = it.detail == puzzle::Pattern ? Rgb(it.second, colour::Gold) : c.darker(170);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(line, it.detail == puzzle::Pattern ? 1.1 : 0.8));
  p.drawEllipse(centre, 11.4, 4);
  p.drawEllipse(centre, 4.5, 11.4);
  if (it.detail == puzzle::Pattern) {
    p.drawEllipse(centre, 2.2, 2.2);
    p.drawEllipse(centre, 8, 8);
  } else {
    p.drawEllipse(centre, 9.5, 11.4);
  }
  Sparkle(p, QPointF(9.5, 8.5), 1.8);
}

void PaintCube(QPainter& p, QSizeF cell, const Item& it) {
  p.scale(cell.width() / 28, cell.height() / 28);
  const QColor c = Rgb(it.main);
  const QPointF top(14, 2.5), left(3.5, 8.5), right(24.5, 8.5), mid(14, 14.5), bl(3.5, 20), br(24.5, 20),
      bottom(14, 26);
  Face(p, {top, right, mid, left}, c, 70);
  Face(p, {left, mid, bottom, bl}, c, 10);
  Face(p, {mid, right, br, bottom}, c, -45);
  if (it.detail == puzzle::Pattern) {
    const QColor gold = Rgb(it.second, colour::Gold);
    auto inset = [](QPointF a, QPointF b, QPointF cc, QPointF d) {
      const QPointF m = (a + b + cc + d) / 4;
      auto in = [&](QPointF q) { return m + (q - m) * 0.68; };
      return QPolygonF({in(a), in(b), in(cc), in(d), in(a)});
    };
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(gold, 1.0));
    p.drawPolyline(inset(top, right, mid, left));
    p.drawPolyline(inset(left, mid, bottom, bl));
    p.drawPolyline(inset(mid, right, br, bottom));
    p.drawEllipse(QPointF(14, 8.5), 3.2, 1.9);
    p.drawEllipse(QPointF(8.8, 17.3), 1.8, 2.8);
    p.drawEllipse(QPointF(19.2, 17.3), 1.8, 2.8);
  } else {
    Line(p, top, mid, c.lighter(190), 0.5);
    Sparkle(p, QPointF(10, 8), 2);
  }
}

void PaintPyramid(QPainter& p, QSizeF cell, const Item& it) {
  p.scale(cell.width() / 28, cell.height() / 28);
  const QColor c = Rgb(it.main);
  const QPointF apex(14, 2), left(2.5, 21.5), front(12, 26), right(25.5, 20.5);
  Face(p, {apex, left, front}, c, 45);
  Face(p, {apex, front, right}, c, -35);
  if (it.detail == puzzle::Pattern) {
    const QColor gold = Rgb(it.second, colour::Gold);
    p.setPen(QPen(gold, 1.0));
    for (double t : {0.45, 0.75}) {
      p.drawLine(apex + (left - apex) * t, apex + (front - apex) * t);
      p.drawLine(apex + (front - apex) * t, apex + (right - apex) * t);
    }
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(10.5, 17.5), 1.8, 1.3);
    p.drawEllipse(QPointF(17.5, 17.5), 1.8, 1.3);
  } else {
    Line(p, apex, front, c.lighter(180), 0.6);
  }
}

}  // namespace draw
