// Larger odd things: books, the mushroom, rocks, the map, the tavern sign,
// the anvil, and the face of the last cell.
#include <QtMath>

#include "assets/draw/colours.h"
#include "assets/draw/paint_helpers.h"
#include "assets/draw/painters.h"

namespace draw {

void PaintBook(QPainter& p, QSizeF cell, const Item& it) {
  p.scale(cell.width() / 56, cell.height() / 56);
  const QColor cover = Rgb(it.main);
  const QColor metal = Rgb(it.second, colour::Gold);
  const bool tome = it.detail == book::Tome;
  const double thick = tome ? 9 : 6;
  // Pages seen at the side and bottom, then the cover over them.
  const QColor page(236, 228, 200);
  Fill(p, Polygon({{46, 5}, {46 + thick * 0.6, 5 + thick * 0.6}, {46 + thick * 0.6, 52}, {10 + thick * 0.6, 52},
                   {10, 48}}),
       Shade(page, QPointF(46, 5), QPointF(52, 52)), page, 0.6);
  p.setPen(QPen(page.darker(140), 0.5));
  for (double d = 1.5; d < thick * 0.6; d += 1.5) p.drawLine(QPointF(46 + d, 6 + d), QPointF(46 + d, 49 + d * 0.4));
  const QRectF front(8, 4, 38, 45);
  QPainterPath coverPath;
  coverPath.addRoundedRect(front, 2, 2);
  Fill(p, coverPath, Ball(cover, QPointF(22, 18), 42), cover, 0.8);
  FillRect(p, QRectF(8, 4, 6, 45), Shade(cover.darker(150), QPointF(8, 0), QPointF(14, 0)), cover, 0.5);
  p.setPen(QPen(metal, 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(17, 8, 25, 37));
  for (QPointF c : {QPointF(17, 8), QPointF(42, 8), QPointF(17, 45), QPointF(42, 45)}) {
    FillEllipse(p, c, 2.2, 2.2, Ball(metal, c, 2.5), metal, 0.4);
  }
  const QPointF centre(29.5, 26.5);
  if (tome) {
    FillRect(p, QRectF(41, 22, 9, 9), Metal(metal, QPointF(0, 22), QPointF(0, 31)), metal, 0.5);
    FillEllipse(p, centre, 8, 8, Ball(metal, centre, 9), metal, 0.6);
    FillEllipse(p, centre, 4.2, 4.2, Ball(Rgb(it.accent, colour::Ruby), centre, 5), metal, 0.4);
  } else {
    p.setPen(QPen(metal, 1.2));
    p.drawEllipse(centre, 7, 7);
    QPolygonF star;
    for (int i = 0; i <= 5; ++i) {
      const double a = -M_PI / 2 + i * 4 * M_PI / 5;
      star << centre + QPointF(std::cos(a), std::sin(a)) * 6.5;
    }
    p.setPen(QPen(metal, 0.9));
    p.drawPolyline(star);
  }
}

void PaintMushroom(QPainter& p, QSizeF cell, const Item& it) {
  p.scale(cell.width() / 56, cell.height() / 56);
  const QColor cap = Rgb(it.main);
  const QColor stem = Rgb(it.second, colour::Bone);
  QPainterPath stalk;
  stalk.moveTo(22, 30);
  stalk.cubicTo(21, 40, 17, 48, 19, 53);
  stalk.lineTo(37, 53);
  stalk.cubicTo(39, 48, 35, 40, 34, 30);
  stalk.closeSubpath();
  Fill(p, stalk, Metal(stem, QPointF(18, 0), QPointF(38, 0)), stem, 0.7);
  QPainterPath top;
  top.moveTo(3, 32);
  top.cubicTo(2, 2, 54, 2, 53, 32);
  top.quadTo(28, 40, 3, 32);
  Fill(p, top, Ball(cap.lighter(160), QPointF(24, 14), 34), cap.lighter(200), 0.9);
  p.setPen(QPen(stem.darker(150), 0.6));
  for (double x = 12; x < 46; x += 4) p.drawLine(QPointF(x, 33 + (1 - std::pow((x - 28) / 25, 2)) * 2.5), QPointF(28 + (x - 28) * 0.5, 30));
  for (QPointF s : {QPointF(16, 16), QPointF(30, 11), QPointF(40, 19), QPointF(24, 24), QPointF(45, 28), QPointF(10, 27)}) {
    FillEllipse(p, s, 2.6, 1.8, QColor(150, 140, 160), cap, 0);
  }
}

void PaintRock(QPainter& p, QSizeF cell, const Item& it) {
  p.scale(cell.width() / 56, cell.height() / 56);
  const QColor stone = Rgb(it.main);
  // Facets of a lump of stone, each lit by how much it faces the upper left.
  struct Facet { std::initializer_list<QPointF> pts; int tone; };
  const Facet facets[] = {
      {{{9, 20}, {18, 11}, {26, 18}, {17, 28}}, 30},
      {{{18, 11}, {30, 8}, {42, 12}, {33, 19}, {26, 18}}, 45},
      {{{42, 12}, {50, 22}, {40, 27}, {33, 19}}, 5},
      {{{50, 22}, {52, 36}, {45, 47}, {40, 37}, {40, 27}}, -35},
      {{{26, 18}, {33, 19}, {40, 27}, {40, 37}, {29, 39}, {21, 31}, {17, 28}}, 15},
      {{{5, 34}, {9, 20}, {17, 28}, {21, 31}, {14, 48}}, -5},
      {{{14, 48}, {21, 31}, {29, 39}, {40, 37}, {45, 47}, {30, 51}}, -45},
  };
  for (const Facet& f : facets) {
    const QColor tone = f.tone >= 0 ? stone.lighter(100 + f.tone) : stone.darker(100 - f.tone);
    Fill(p, Polygon(f.pts), tone, stone, 0.6);
  }
  // Grit on the surface.
  static const QPointF kSpeckles[] = {{14, 22}, {24, 14}, {36, 15}, {30, 28}, {44, 30}, {12, 38}, {24, 44}, {38, 44},
                                      {20, 34}, {46, 22}, {34, 36}, {28, 20}};
  for (QPointF s : kSpeckles) FillEllipse(p, s, 0.8, 0.8, stone.darker(170), stone, 0);
  if (it.second) {
    const QColor gold = Rgb(it.second);
    for (QPointF n : {QPointF(20, 24), QPointF(32, 14), QPointF(33, 29), QPointF(45, 31), QPointF(22, 42), QPointF(34, 45),
                      QPointF(11, 33)}) {
      Fill(p, Polygon({n + QPointF(-3.5, 0), n + QPointF(-1, -3), n + QPointF(3, -1.5), n + QPointF(2.5, 2.5),
                       n + QPointF(-1.5, 2.5)}),
           Ball(gold, n, 4), gold, 0.5);
    }
  }
}

void PaintMap(QPainter& p, QSizeF cell, const Item& it) {
  p.scale(cell.width() / 56, cell.height() / 56);
  const QColor paper = Rgb(it.main);
  const QColor ink = Rgb(it.second, 0x604020);
  const QColor mark = Rgb(it.accent, colour::Red);
  QPainterPath sheet;
  sheet.moveTo(5, 8);
  sheet.quadTo(28, 4, 51, 8);
  sheet.quadTo(48, 28, 51, 48);
  sheet.quadTo(28, 52, 5, 48);
  sheet.quadTo(8, 28, 5, 8);
  Fill(p, sheet, Ball(paper, QPointF(24, 20), 40), paper, 0.8);
  for (double x : {19.0, 33.0}) Line(p, QPointF(x, 6), QPointF(x, 50), paper.darker(125), 0.8);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(ink, 1.0));
  p.drawEllipse(QPointF(22, 30), 9, 7);
  p.drawEllipse(QPointF(22, 30), 4, 3);
  const QPointF stars[] = {{12, 14}, {22, 18}, {30, 13}, {40, 20}, {44, 34}, {36, 42}};
  for (size_t i = 0; i + 1 < std::size(stars); ++i) {
    p.setPen(QPen(ink, 0.8, Qt::DashLine));
    p.drawLine(stars[i], stars[i + 1]);
  }
  for (QPointF s : stars) FillEllipse(p, s, 1.6, 1.6, ink, ink, 0);
  Line(p, QPointF(38, 38), QPointF(44, 44), mark, 2);
  Line(p, QPointF(44, 38), QPointF(38, 44), mark, 2);
}

void PaintTavernSign(QPainter& p, QSizeF cell, const Item& it) {
  p.scale(cell.width() / 56, cell.height() / 84);
  const QColor wood = Rgb(it.main);
  const QColor paint = Rgb(it.second, colour::Gold);
  const QColor iron(120, 120, 130);
  FillRect(p, QRectF(2, 5, 52, 4), Metal(iron, QPointF(0, 5), QPointF(0, 9)), iron, 0.5);
  FillEllipse(p, QPointF(3.5, 7), 2.5, 3.5, iron.darker(130), iron, 0.4);
  for (double x : {10.0, 46.0}) {
    for (double y = 10; y < 22; y += 3) {
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(iron.lighter(130), 0.9));
      p.drawEllipse(QPointF(x, y), 1.2, 1.6);
    }
  }
  QPainterPath board;
  board.addRoundedRect(QRectF(3, 22, 50, 56), 4, 4);
  Fill(p, board, Shade(wood, QPointF(3, 22), QPointF(53, 78)), wood, 1.0);
  p.setPen(QPen(wood.darker(150), 0.7));
  for (double y = 30; y < 78; y += 9) p.drawLine(QPointF(4, y), QPointF(52, y));
  p.setPen(QPen(paint, 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(6, 25, 44, 50), 3, 3);
  // A foaming mug of ale painted on the board.
  const QColor ale(230, 160, 40);
  FillRect(p, QRectF(15, 38, 20, 28), Shade(ale, QPointF(15, 0), QPointF(35, 0)), ale, 0.7);
  p.setPen(QPen(ale.darker(140), 2.4));
  p.drawArc(QRectF(30, 43, 12, 16), -90 * 16, 180 * 16);
  for (double x : {17.0, 23.0, 29.0, 33.0}) FillEllipse(p, QPointF(x, 37), 4, 3.5, QColor(250, 248, 238), QColor(250, 248, 238), 0);
  Line(p, QPointF(20, 44), QPointF(20, 62), ale.lighter(140), 1.5);
}

void PaintAnvil(QPainter& p, QSizeF cell, const Item& it) {
  p.scale(cell.width() / 56, cell.height() / 84);
  const QColor iron = Rgb(it.main);
  const QColor wood = Rgb(it.second, colour::Wood);
  // A stump under the anvil fills the tall cell.
  QPainterPath stump;
  stump.moveTo(12, 44);
  stump.lineTo(44, 44);
  stump.lineTo(46, 78);
  stump.quadTo(28, 83, 10, 78);
  stump.closeSubpath();
  Fill(p, stump, Metal(wood, QPointF(10, 0), QPointF(46, 0)), wood, 0.8);
  p.setPen(QPen(wood.darker(160), 0.7));
  for (double x : {18.0, 26.0, 34.0, 40.0}) p.drawLine(QPointF(x, 48), QPointF(x + 0.8, 78));
  QPainterPath anvil;
  anvil.moveTo(1, 24);
  anvil.quadTo(8, 24, 14, 22);
  anvil.lineTo(52, 22);
  anvil.lineTo(52, 29);
  anvil.lineTo(42, 31);
  anvil.quadTo(36, 33, 37, 38);
  anvil.lineTo(44, 44);
  anvil.lineTo(14, 44);
  anvil.lineTo(21, 38);
  anvil.quadTo(22, 33, 15, 31);
  anvil.quadTo(8, 28, 1, 24);
  Fill(p, anvil, Metal(iron, QPointF(0, 22), QPointF(0, 44)), iron, 0.8);
  Line(p, QPointF(14, 22.6), QPointF(51.5, 22.6), iron.lighter(220), 1.0);
  FillEllipse(p, QPointF(44, 25.5), 1.5, 1.2, QColor(10, 10, 10), iron, 0);
  // A red-hot glow on the face: an anvil of fury.
  QRadialGradient glow(QPointF(32, 21), 10);
  glow.setColorAt(0, QColor(255, 140, 40, 200));
  glow.setColorAt(1, QColor(255, 60, 0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(QPointF(32, 21), 10, 5);
}

void PaintFace(QPainter& p, QSizeF cell) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(cell.width() / 56, cell.height() / 84);
  const QColor skin(250, 205, 150);
  const QColor hair(150, 80, 30);
  FillEllipse(p, QPointF(4.5, 46), 4, 6, skin.darker(110), skin, 0.6);
  FillEllipse(p, QPointF(51.5, 46), 4, 6, skin.darker(110), skin, 0.6);
  FillEllipse(p, QPointF(28, 46), 24, 31, Ball(skin, QPointF(28, 42), 34), skin, 0.8);
  QPainterPath tuft;
  tuft.moveTo(7, 34);
  tuft.cubicTo(4, 10, 20, 6, 28, 8);
  tuft.cubicTo(26, 1, 34, 1, 33, 8);
  tuft.cubicTo(46, 8, 54, 18, 49, 34);
  tuft.cubicTo(44, 22, 36, 20, 30, 24);
  tuft.cubicTo(24, 18, 12, 22, 7, 34);
  Fill(p, tuft, Ball(hair, QPointF(24, 14), 26), hair, 0.7);
  for (int side : {-1, 1}) {
    const QPointF eye(28 + side * 9, 42);
    FillEllipse(p, eye, 4.5, 5.5, QColor(255, 255, 255), QColor(80, 60, 50), 0.8);
    FillEllipse(p, eye + QPointF(0.5, 1), 2.5, 3, QColor(60, 120, 200), QColor(60, 120, 200), 0);
    FillEllipse(p, eye + QPointF(0.5, 1), 1.2, 1.4, QColor(10, 10, 10), QColor(10, 10, 10), 0);
    FillEllipse(p, eye + QPointF(-0.6, -0.4), 0.8, 0.8, QColor(255, 255, 255), QColor(255, 255, 255), 0);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(hair.darker(120), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(eye.x() - 5, eye.y() - 11, 10, 6), 30 * 16, 120 * 16);
    FillEllipse(p, QPointF(28 + side * 15, 55), 4.5, 3, QColor(245, 140, 130, 170), skin, 0);
  }
  FillEllipse(p, QPointF(28, 51), 3, 2.4, skin.darker(125), skin, 0);
  QPainterPath smile;
  smile.moveTo(17, 58);
  smile.quadTo(28, 72, 39, 58);
  smile.quadTo(28, 65, 17, 58);
  Fill(p, smile, QColor(150, 40, 40), QColor(150, 40, 40), 1.0);
  FillEllipse(p, QPointF(28, 64.5), 4, 1.8, QColor(240, 110, 110), QColor(240, 110, 110), 0);
  p.restore();
}

}  // namespace draw
