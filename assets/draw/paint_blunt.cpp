// Maces, morning stars, clubs, the flail, hammers and staffs, drawn along
// their axis: the butt at (0, 0), the head towards (0, -length).
#include <QtMath>

#include "assets/draw/colours.h"
#include "assets/draw/paint_helpers.h"
#include "assets/draw/painters.h"

namespace draw {
namespace {

bool Wide(QSizeF cell) { return cell.width() >= 56; }

void Handle(QPainter& p, double from, double to, double half, const QColor& wood) {
  FillRect(p, QRectF(-half, to, half * 2, from - to), Metal(wood, QPointF(-half, 0), QPointF(half, 0)), wood, 0.6);
  for (double y = from - 2; y > from - 13; y -= 2.2) Line(p, QPointF(-half, y), QPointF(half, y - 1), wood.darker(170), 0.8);
  FillEllipse(p, QPointF(0, from - 1), half + 0.6, 1.4, wood.darker(140), wood, 0.5);
}

void SpikedBall(QPainter& p, QPointF c, double r, const QColor& iron) {
  const QColor spike = iron.lighter(130);
  for (int i = 0; i < 10; ++i) {
    const double a = i * M_PI / 5 + 0.3;
    const QPointF dir(std::cos(a), std::sin(a));
    const QPointF side(-dir.y() * r * 0.28, dir.x() * r * 0.28);
    Fill(p, Polygon({c + dir * r * 0.8 + side, c + dir * r * 1.5, c + dir * r * 0.8 - side}), spike, iron, 0.5);
  }
  FillEllipse(p, c, r, r, Ball(iron, c, r * 1.2), iron, 0.6);
  for (QPointF d : {QPointF(-0.3, -0.2), QPointF(0.35, 0.1), QPointF(-0.05, 0.45)}) {
    FillEllipse(p, c + d * r, r * 0.16, r * 0.16, spike.lighter(140), iron, 0.4);
  }
}

void Spikes(QPainter& p, double y0, double y1, double half, const QColor& iron) {
  for (double y = y0; y > y1; y -= 5) {
    for (int side : {-1, 1}) {
      Fill(p, Polygon({{side * half * 0.8, y - 1.3}, {side * (half + 3.5), y - 0.3}, {side * half * 0.8, y + 1.3}}),
           iron.lighter(120), iron, 0.4);
    }
  }
}

}  // namespace

void PaintMace(QPainter& p, QSizeF cell, const Item& it) {
  const double length = EnterAxis(p, cell, Wide(cell) ? 0.5 : 0.0, 10);
  const QColor iron = Rgb(it.main);
  const QColor wood = Rgb(it.second, colour::Wood);
  const double top = -length;
  Handle(p, 0, top + 14, 1.8, wood);
  const double yh = top + 12;
  const QBrush metal = Metal(iron, QPointF(-9, 0), QPointF(9, 0));
  for (int side : {-1, 1}) {
    for (double dy : {-6.5, 0.0, 6.5}) {
      Fill(p, Polygon({{0, yh + dy - 4}, {side * 9.5, yh + dy - 1}, {side * 9.5, yh + dy + 1}, {0, yh + dy + 3}}), metal,
           iron, 0.5);
    }
  }
  FillRect(p, QRectF(-3.2, yh - 11, 6.4, 22), Metal(iron, QPointF(-3.2, 0), QPointF(3.2, 0)), iron, 0.6);
  FillEllipse(p, QPointF(0, top + 1.6), 2.2, 1.6, Ball(iron, QPointF(0, top + 1.6), 2), iron, 0.4);
}

void PaintMorningStar(QPainter& p, QSizeF cell, const Item& it) {
  const bool wide = Wide(cell);
  const double r = wide ? 10.5 : 7.0;
  const double length = EnterAxis(p, cell, wide ? 0.4 : 0.0, wide ? 16 : 11);
  const QColor iron = Rgb(it.main);
  Handle(p, 0, -length + r * 2, wide ? 2.3 : 1.8, Rgb(it.second, colour::Wood));
  FillRect(p, QRectF(-2.6, -length + r * 2.4, 5.2, 4), iron.darker(120), iron, 0.5);
  SpikedBall(p, QPointF(0, -length + r * 1.5), r, iron);
}

void PaintClub(QPainter& p, QSizeF cell, const Item& it) {
  const bool wide = Wide(cell);
  const double length = EnterAxis(p, cell, wide ? 0.45 : 0.0, 10);
  const QColor c = Rgb(it.main);
  const QColor iron = Rgb(it.second, colour::Iron);
  const double top = -length;
  switch (it.detail) {
    case club::Bone: {
      QPainterPath bone;
      bone.addRect(QRectF(-2.2, top + 6, 4.4, length - 10));
      for (double y : {top + 5.0, -4.0}) {
        bone.addEllipse(QPointF(-3, y), 3.6, 3.6);
        bone.addEllipse(QPointF(3, y), 3.6, 3.6);
      }
      Fill(p, Union(bone), Metal(c, QPointF(-6, 0), QPointF(6, 0)), c, 0.7);
      break;
    }
    case club::Board: {
      FillRect(p, QRectF(-4, top + 1, 8, length - 2), Shade(c, QPointF(-4, 0), QPointF(4, 0)), c, 0.7);
      p.setPen(QPen(c.darker(150), 0.6));
      for (double x : {-2.0, 0.5, 2.5}) p.drawLine(QPointF(x, top + 3), QPointF(x + 0.4, -3));
      FillEllipse(p, QPointF(0.5, top + 26), 1, 2.5, c.darker(200), c, 0);
      Line(p, QPointF(-1, top + 9), QPointF(10, top + 7.5), iron.lighter(130), 1.2);
      FillEllipse(p, QPointF(-1.2, top + 9), 1.6, 1.6, iron, iron, 0.4);
      break;
    }
    case club::Bat: {
      QPainterPath bat;
      bat.moveTo(-1.5, -2.5);
      bat.lineTo(-1.6, top + length * 0.55);
      bat.cubicTo(-4.8, top + length * 0.4, -5, top + 8, -4.8, top + 4);
      bat.quadTo(0, top - 0.5, 4.8, top + 4);
      bat.cubicTo(5, top + 8, 4.8, top + length * 0.4, 1.6, top + length * 0.55);
      bat.lineTo(1.5, -2.5);
      bat.closeSubpath();
      Spikes(p, top + length * 0.45, top + 6, 4.5, iron);
      Fill(p, bat, Metal(c, QPointF(-5, 0), QPointF(5, 0)), c, 0.7);
      FillEllipse(p, QPointF(0, -1.8), 3, 1.6, c.darker(130), c, 0.5);
      Handle(p, -3, top + length * 0.7, 1.5, QColor(60, 60, 70));
      break;
    }
    default: {
      QPainterPath club;
      club.moveTo(-1.8, -1);
      club.cubicTo(-3, top + length * 0.5, -6, top + 12, -5, top + 5);
      club.quadTo(0, top - 1, 5, top + 5);
      club.cubicTo(6, top + 12, 3, top + length * 0.5, 1.8, -1);
      club.closeSubpath();
      if (it.detail == club::Spiked) Spikes(p, top + length * 0.45, top + 5, 4.6, iron);
      Fill(p, club, Metal(c, QPointF(-5, 0), QPointF(5, 0)), c, 0.7);
      p.setPen(Qt::NoPen);
      p.setBrush(c.darker(190));
      p.drawEllipse(QPointF(-1.5, top + 14), 1.2, 1.8);
      p.drawEllipse(QPointF(1.8, top + 26), 1.0, 1.5);
      if (it.detail == club::Spiked) {
        for (double y = top + 8; y < top + length * 0.5; y += 6) FillEllipse(p, QPointF(0.5, y), 1, 1, iron.lighter(140), iron, 0);
      }
      break;
    }
  }
}

void PaintFlail(QPainter& p, QSizeF cell, const Item& it) {
  p.scale(cell.width() / 56, cell.height() / 84);
  const QColor iron = Rgb(it.main);
  const QColor wood = Rgb(it.second, colour::Wood);
  p.save();
  p.translate(28, 82);
  Handle(p, 0, -34, 2.2, wood);
  FillRect(p, QRectF(-3, -37, 6, 4), iron, iron, 0.5);
  p.restore();
  const QPointF hook(28, 45);
  const QPointF balls[] = {{10, 12}, {28, 8}, {46, 16}};
  for (QPointF b : balls) {
    for (int i = 1; i < 8; ++i) {
      const QPointF pt = hook + (b - hook) * (i / 8.0);
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(iron.lighter(140), 0.9));
      p.drawEllipse(pt, 1.3, 1.3);
    }
  }
  for (QPointF b : balls) SpikedBall(p, b, 5.5, iron);
}

void PaintHammer(QPainter& p, QSizeF cell, const Item& it) {
  const bool maul = it.detail == hammer::Maul;
  const double length = EnterAxis(p, cell, 0.3, 17);
  const QColor iron = Rgb(it.main);
  const double top = -length;
  Handle(p, 0, top + 4, maul ? 2.4 : 2.0, Rgb(it.second, colour::Wood));
  const double half = maul ? 15 : 12, height = maul ? 15 : 10;
  const QBrush metal = Metal(iron, QPointF(0, top), QPointF(0, top + height));
  QPainterPath head;
  head.addRoundedRect(QRectF(-half + 2, top, half * 2 - 4, height), 1.5, 1.5);
  head.addRect(QRectF(-half, top + 1.2, 2.5, height - 2.4));
  if (maul) head.addRect(QRectF(half - 2.5, top + 1.2, 2.5, height - 2.4));
  else head.addPath(Polygon({{half - 2.5, top + 2}, {half + 3, top + height * 0.5}, {half - 2.5, top + height - 2}}));
  Fill(p, Union(head), metal, iron, 0.7);
  Line(p, QPointF(-half + 3, top + 1.5), QPointF(half - 3, top + 1.5), iron.lighter(170), 0.8);
  FillRect(p, QRectF(-3, top + height, 6, 3), iron.darker(130), iron, 0.5);
}

void PaintStaff(QPainter& p, QSizeF cell, const Item& it) {
  const double length = EnterAxis(p, cell, 0.55, 12);
  const QColor wood = Rgb(it.main);
  const QColor head = Rgb(it.second, colour::Ruby);
  const QColor extra = Rgb(it.accent, colour::Gold);
  const double top = -length;
  FillRect(p, QRectF(-2.1, top + 8, 4.2, length - 9), Metal(wood, QPointF(-2.1, 0), QPointF(2.1, 0)), wood, 0.6);
  FillEllipse(p, QPointF(0, -1.8), 2.3, 1.5, wood.darker(150), wood, 0.4);
  switch (it.detail) {
    case staff::Striped: {
      p.save();
      QPainterPath shaft;
      shaft.addRect(QRectF(-2.1, top + 8, 4.2, length - 9));
      p.setClipPath(shaft);
      for (double y = top + 10; y < 0; y += 7) {
        Fill(p, Polygon({{-3, y}, {3, y - 3.5}, {3, y - 0.5}, {-3, y + 3}}), head, head, 0);
      }
      p.restore();
      FillEllipse(p, QPointF(0, top + 5), 4.5, 4.5, Ball(extra, QPointF(0, top + 5), 5), extra, 0.6);
      break;
    }
    case staff::Jewel:
      for (int side : {-1, 1}) Fill(p, Horn(QPointF(side * 1.5, top + 16), QPointF(side * 7.5, top + 9), QPointF(side * 3, top + 1.5), 2.5), extra, extra, 0.5);
      FillEllipse(p, QPointF(0, top + 7.5), 5.3, 5.3, Ball(head, QPointF(0, top + 7.5), 6), head, 0.6);
      FillRect(p, QRectF(-2.8, top + 13, 5.6, 3.5), Metal(extra, QPointF(-3, 0), QPointF(3, 0)), extra, 0.5);
      break;
    case staff::Shaman: {
      QPainterPath crook;
      crook.moveTo(-2, top + 12);
      crook.cubicTo(-2, top - 2, 12, top - 2, 10, top + 10);
      crook.lineTo(7, top + 10);
      crook.cubicTo(8, top + 3, 2, top + 2, 2, top + 12);
      crook.closeSubpath();
      Fill(p, crook, Metal(wood, QPointF(-2, 0), QPointF(10, 0)), wood, 0.6);
      for (int i = 0; i < 3; ++i) {
        const QPointF a(8.5, top + 10 + i * 0.5);
        Line(p, a, a + QPointF(-1 + i * 1.5, 6 + i * 2), QColor(200, 180, 140), 0.6);
        FillEllipse(p, a + QPointF(-1 + i * 1.5, 6 + i * 2 + 2.5), 1.1, 2.8, i == 1 ? extra : head, head, 0.4);
      }
      for (double y = top + 14; y < top + 22; y += 2.5) FillEllipse(p, QPointF(0, y), 2.6, 1.1, extra, extra, 0.3);
      break;
    }
    case staff::Skull:
      Fill(p, Horn(QPointF(-4.5, top + 8), QPointF(-11, top + 6), QPointF(-9, top + 0.5), 3), head, head, 0.4);
      Fill(p, Horn(QPointF(4.5, top + 8), QPointF(11, top + 6), QPointF(9, top + 0.5), 3), head, head, 0.4);
      SmallSkull(p, QPointF(0, top + 11), 20, head);
      p.setPen(Qt::NoPen);
      p.setBrush(extra);
      p.drawEllipse(QPointF(-2.5, top + 10.3), 1.2, 1.2);
      p.drawEllipse(QPointF(2.5, top + 10.3), 1.2, 1.2);
      break;
  }
}

}  // namespace draw
