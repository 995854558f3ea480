// Body armour, tunics and robes, laid out flat and seen from the front.
#include <QtMath>
#include <vector>

#include "assets/draw/colours.h"
#include "assets/draw/paint_helpers.h"
#include "assets/draw/painters.h"

namespace draw {
namespace {

// The right half of an outline in a 56x84 box, from the neck to the hem's
// centre; the left half is its mirror image.
QPainterPath Mirrored(const std::vector<QPointF>& right) {
  QPainterPath path(QPointF(56 - right.front().x(), right.front().y()));
  for (const QPointF& pt : right) path.lineTo(pt);
  for (auto i = right.rbegin(); i != right.rend(); ++i) path.lineTo(56 - i->x(), i->y());
  path.closeSubpath();
  return path;
}

std::vector<QPointF> TorsoRight(int cut) {
  std::vector<QPointF> pts{{34, 3}, {46, 7}};
  if (cut & armour::Sleeves) {
    pts.insert(pts.end(), {{51, 10}, {54.5, 21}, {55, 32}, {47, 34}, {45, 27}});
  } else {
    pts.insert(pts.end(), {{50, 12}, {48, 20}, {44.5, 26}});
  }
  if (cut & armour::Long) {
    pts.insert(pts.end(), {{43, 40}, {42.5, 50}, {47, 66}, {51, 82}, {40, 83}, {28, 83.5}});
  } else if (cut & armour::Strips) {
    pts.insert(pts.end(), {{43, 40}, {42.5, 52}, {43, 58}, {28, 60}});
  } else {
    pts.insert(pts.end(), {{43, 40}, {42, 54}, {45, 80}, {28, 82}});
  }
  if (cut & armour::Ragged) {
    // Tear the hem into a jagged edge.
    pts.pop_back();
    pts.pop_back();
    pts.insert(pts.end(), {{43, 60}, {46, 76}, {41, 71}, {39, 81}, {35, 74}, {32, 82}, {28, 76}});
  }
  return pts;
}

void Texture(QPainter& p, int surface, const QColor& c, const QColor& trim) {
  switch (surface) {
    case armour::Plate:
      Line(p, QPointF(28, 12), QPointF(28, 54), c.lighter(160), 1.2);
      p.setBrush(Qt::NoBrush);
      for (double y = 40; y < 84; y += 6.5) {
        p.setPen(QPen(c.darker(200), 1.0));
        p.drawArc(QRectF(8, y - 6, 40, 10), 200 * 16, 140 * 16);
        p.setPen(QPen(trim, 0.6));
        p.drawArc(QRectF(8, y - 5, 40, 10), 200 * 16, 140 * 16);
      }
      FillEllipse(p, QPointF(20, 22), 6, 7, QColor(255, 255, 255, 45), c, 0);
      break;
    case armour::Chain:
      p.setBrush(Qt::NoBrush);
      for (int row = 0; row < 30; ++row) {
        for (int col = 0; col < 20; ++col) {
          const QPointF pt(col * 3.0 + (row % 2) * 1.5, row * 2.8 + 2);
          p.setPen(QPen(row % 2 ? c.lighter(150) : c.darker(150), 0.7));
          p.drawArc(QRectF(pt.x() - 1.3, pt.y() - 1.3, 2.6, 2.6), 0, 180 * 16);
        }
      }
      break;
    case armour::Studded:
      for (int row = 0; row < 14; ++row) {
        for (int col = 0; col < 9; ++col) {
          FillEllipse(p, QPointF(6 + col * 5.5 + (row % 2) * 2.75, 10 + row * 5.5), 1.1, 1.1, trim.lighter(130), trim, 0.4);
        }
      }
      break;
    case armour::Leather:
      p.setPen(QPen(c.lighter(150), 0.7, Qt::DashLine));
      p.drawLine(QPointF(19, 12), QPointF(17, 78));
      p.drawLine(QPointF(37, 12), QPointF(39, 78));
      p.drawLine(QPointF(28, 12), QPointF(28, 50));
      break;
    case armour::Cloth:
      p.setPen(QPen(c.darker(150), 0.8));
      for (double x : {18.0, 25.0, 32.0, 39.0}) p.drawLine(QPointF(x, 58), QPointF(x + (x - 28) * 0.2, 82));
      p.drawLine(QPointF(22, 14), QPointF(24, 40));
      break;
    case armour::Lamellar:
      for (double y = 8; y < 84; y += 5.5) {
        p.setPen(QPen(c.darker(190), 0.9));
        p.drawLine(QPointF(0, y), QPointF(56, y));
        p.setPen(QPen(trim, 0.8));
        for (double x = 4 + std::fmod(y, 2) * 2; x < 56; x += 4.5) p.drawLine(QPointF(x, y + 1), QPointF(x, y + 4));
      }
      break;
    case armour::Padded:
      p.setPen(QPen(c.darker(170), 0.8));
      for (double x = -84; x < 84; x += 7) {
        p.drawLine(QPointF(x, 0), QPointF(x + 84, 84));
        p.drawLine(QPointF(x + 84, 0), QPointF(x, 84));
      }
      break;
  }
}

void Stars(QPainter& p, const QColor& c) {
  static const QPointF kAt[] = {{20, 20}, {36, 28}, {24, 44}, {38, 56}, {16, 66}, {30, 74}, {44, 72}, {10, 40}, {47, 40}};
  p.setPen(QPen(c, 0.9));
  for (QPointF s : kAt) {
    p.drawLine(s - QPointF(2.2, 0), s + QPointF(2.2, 0));
    p.drawLine(s - QPointF(0, 2.2), s + QPointF(0, 2.2));
    p.drawLine(s - QPointF(1.3, 1.3), s + QPointF(1.3, 1.3));
    p.drawLine(s - QPointF(1.3, -1.3), s + QPointF(1.3, -1.3));
  }
}

void Neck(QPainter& p, const QColor& c) { FillEllipse(p, QPointF(28, 3.5), 6.5, 4, c.darker(300), c, 0.6); }

}  // namespace

void PaintArmour(QPainter& p, QSizeF cell, const Item& it) {
  p.scale(cell.width() / 56, cell.height() / 84);
  const QColor c = Rgb(it.main);
  const QColor trim = Rgb(it.second, colour::Gold);
  const int surface = it.detail & 0xF;
  const int cut = it.detail & ~0xF;
  if (cut & armour::Strips) {
    for (int i = 0; i < 7; ++i) {
      const double x = 10 + i * 5.4;
      FillRect(p, QRectF(x, 56, 4.6, 25 + (i % 2) * 2 - std::abs(i - 3) * 1.5),
               Shade(c, QPointF(x, 56), QPointF(x + 4.6, 82)), c, 0.6);
      Line(p, QPointF(x + 0.5, 79 - std::abs(i - 3) * 1.5), QPointF(x + 4.1, 79 - std::abs(i - 3) * 1.5), trim, 1.0);
    }
  }
  if (cut & armour::Horns) {
    for (int side : {-1, 1}) {
      Fill(p, Horn(QPointF(28 + side * 19, 9), QPointF(28 + side * 24, 6), QPointF(28 + side * 26, 0.5), 5),
           Shade(trim, QPointF(0, 0), QPointF(0, 10)), trim, 0.5);
    }
  }
  const QPainterPath body = Mirrored(TorsoRight(cut));
  Fill(p, body, Shade(c, QPointF(12, 6), QPointF(48, 80)), c, 0.8);
  p.save();
  p.setClipPath(body);
  Texture(p, surface, c, trim);
  if (cut & armour::Stripes) {
    for (double x = 8; x < 56; x += 8) FillRect(p, QRectF(x, 0, 3, 84), trim, trim, 0);
  }
  p.restore();
  if (surface == armour::Plate) {
    for (int side : {-1, 1}) {
      const QPointF s(28 + side * 17, 11.5);
      FillEllipse(p, s, 9, 7, Ball(c, s, 10), c, 0.7);
      p.setPen(QPen(trim, 0.9));
      p.setBrush(Qt::NoBrush);
      p.drawArc(QRectF(s.x() - 7, s.y() - 3, 14, 9), 200 * 16, 140 * 16);
    }
  }
  if (!(cut & (armour::Strips | armour::Ragged | armour::Long)) && surface != armour::Plate) {
    const QColor belt = QColor::fromRgb(colour::DarkLeather);
    FillRect(p, QRectF(13, 50, 30, 4.5), Metal(belt, QPointF(0, 50), QPointF(0, 55)), belt, 0.5);
    FillRect(p, QRectF(25.5, 49.3, 5, 6), Metal(trim, QPointF(25, 0), QPointF(31, 0)), trim, 0.5);
  }
  if (cut & armour::Ragged) {
    FillEllipse(p, QPointF(21, 30), 2.2, 3, QColor(12, 10, 8), c, 0.4);
    FillEllipse(p, QPointF(35, 46), 1.8, 2.4, QColor(12, 10, 8), c, 0.4);
  }
  Neck(p, c);
}

void PaintRobe(QPainter& p, QSizeF cell, const Item& it) {
  p.scale(cell.width() / 56, cell.height() / 84);
  const QColor c = Rgb(it.main);
  const QColor trim = Rgb(it.second, colour::Gold);
  if (it.detail == robe::Cape) {
    QPainterPath cape = Mirrored({{36, 3}, {45, 9}, {49, 30}, {53, 60}, {55, 80}, {47, 76}, {42, 82}, {36, 77}, {28, 82}});
    Fill(p, cape, Shade(c, QPointF(10, 5), QPointF(50, 80)), c, 0.8);
    p.save();
    p.setClipPath(cape);
    // Flames lick up from the hem.
    for (int i = 0; i < 7; ++i) {
      const double x = 4 + i * 8;
      QPainterPath flame;
      flame.moveTo(x - 4, 84);
      flame.quadTo(x - 3, 72, x + (i % 2 ? 2 : -2), 58 + (i % 3) * 4);
      flame.quadTo(x + 3, 72, x + 4, 84);
      QLinearGradient g(0, 58, 0, 84);
      g.setColorAt(0, trim);
      g.setColorAt(1, QColor(255, 120, 20));
      Fill(p, flame, g, trim, 0);
    }
    p.restore();
    Fill(p, Mirrored({{38, 2}, {46, 8}, {40, 14}, {28, 11}}), Shade(c.darker(130), QPointF(0, 2), QPointF(0, 14)), c, 0.6);
    FillEllipse(p, QPointF(28, 12), 2.5, 2.5, Ball(trim, QPointF(28, 12), 3), trim, 0.4);
    return;
  }
  FillEllipse(p, QPointF(28, 8), 12, 7, Ball(c.darker(140), QPointF(28, 8), 12), c, 0.6);
  const QPainterPath body = Mirrored({{34, 5}, {44, 9}, {52, 26}, {55, 44}, {46, 45}, {43, 36}, {43, 52}, {48, 70},
                                       {51, 82}, {28, 83}});
  Fill(p, body, Shade(c, QPointF(12, 6), QPointF(48, 80)), c, 0.8);
  p.save();
  p.setClipPath(body);
  p.setPen(QPen(c.darker(150), 0.8));
  for (double x : {19.0, 37.0}) p.drawLine(QPointF(x, 40), QPointF(x + (x - 28) * 0.4, 84));
  if (it.detail == robe::Studded) {
    for (int row = 0; row < 12; ++row) {
      for (int col = 0; col < 8; ++col) FillEllipse(p, QPointF(7 + col * 6 + (row % 2) * 3, 14 + row * 6), 1, 1, trim, trim, 0.3);
    }
  } else if (it.detail == robe::Stars) {
    Stars(p, trim);
  }
  FillRect(p, QRectF(25, 0, 6, 84), Shade(trim, QPointF(25, 0), QPointF(31, 0)), trim, 0);
  FillRect(p, QRectF(0, 79, 56, 5), Shade(trim, QPointF(0, 79), QPointF(0, 84)), trim, 0);
  for (int side : {-1, 1}) FillRect(p, QRectF(side > 0 ? 45 : 1, 41, 10, 3.5), trim, trim, 0);
  p.restore();
  Line(p, QPointF(16, 46), QPointF(40, 46), trim.darker(130), 2.0);
  Neck(p, c);
}

}  // namespace draw
