// Small odd things: scrolls, gold, ears, brain, claw, tooth, brush, pouch.
#include <QtMath>
#include <algorithm>
#include <vector>

#include "assets/draw/colours.h"
#include "assets/draw/paint_helpers.h"
#include "assets/draw/painters.h"

namespace draw {

void PaintScroll(QPainter& p, QSizeF cell, const Item& it) {
  p.scale(cell.width() / 28, cell.height() / 28);
  const QColor paper = Rgb(it.main);
  const QColor ribbon = Rgb(it.second, colour::Red);
  p.translate(14, 14);
  p.rotate(-40);
  const QRectF roll(-12, -5, 24, 10);
  FillRect(p, roll, Shade(paper, QPointF(0, -5), QPointF(0, 5)), paper, 0.6);
  // The paper's end curls: the outer turn and the dark hollow inside it.
  for (double x : {-12.0, 12.0}) {
    FillEllipse(p, QPointF(x, 0), 2.4, 5, Shade(paper.lighter(110), QPointF(x, -5), QPointF(x, 5)), paper, 0.6);
    FillEllipse(p, QPointF(x, 0.4), 1.1, 2.6, paper.darker(220), paper, 0);
  }
  FillRect(p, QRectF(-2.2, -5.6, 4.4, 11.2), Shade(ribbon, QPointF(0, -5), QPointF(0, 5)), ribbon, 0.5);
  FillEllipse(p, QPointF(0, 5.5), 2.6, 2.6, Ball(ribbon, QPointF(0, 5.5), 3), ribbon, 0.5);
}

void PaintGold(QPainter& p, QSizeF cell, const Item& it) {
  p.scale(cell.width() / 28, cell.height() / 28);
  const QColor gold = Rgb(it.main);
  // Rows of coins from the bottom of the pile up, each row narrower.
  static const std::vector<int> kRows[] = {{3, 2}, {4, 3, 2}, {5, 4, 3, 2, 1}};
  const int size = std::clamp(it.detail, 1, 3);
  const auto& rows = kRows[size - 1];
  const double grow = size == 1 ? 1.35 : size == 2 ? 1.15 : 1.0;
  const double rx = 3.1 * grow, ry = 1.9 * grow, step = 5.0 * grow, rise = 3.6 * grow;
  double y = size == 1 ? 20.5 : 24.5;
  for (const int n : rows) {
    const double x0 = 14 - (n - 1) * step / 2;
    for (int i = 0; i < n; ++i) {
      const QPointF c(x0 + i * step + ((n % 2) ? 0 : 0.3), y);
      FillEllipse(p, c + QPointF(0, 1), rx, ry, gold.darker(200), gold, 0);
      FillEllipse(p, c, rx, ry, Shade(gold, c - QPointF(rx, ry), c + QPointF(rx, ry)), gold, 0.5);
      FillEllipse(p, c, rx * 0.55, ry * 0.5, Qt::NoBrush, gold.lighter(130), 0.5);
    }
    y -= rise;
  }
  if (it.detail >= 2) {
    // A coin standing on its edge catches the light.
    const QPointF c(it.detail == 3 ? 22.5 : 20.5, y + rise + 1);
    FillEllipse(p, c, 2.3, 3.4, Metal(gold, c - QPointF(2.3, 0), c + QPointF(2.3, 0)), gold, 0.5);
  }
}

void PaintEar(QPainter& p, QSizeF cell, const Item& it) {
  p.scale(cell.width() / 28, cell.height() / 28);
  if (it.detail == ear::Left) {
    p.translate(28, 0);
    p.scale(-1, 1);
  }
  const QColor skin = Rgb(it.main);
  QPainterPath outer;
  outer.moveTo(11.5, 24.5);
  outer.cubicTo(16.5, 26.5, 18.5, 21, 19.5, 18);
  outer.cubicTo(23.5, 13.5, 23, 2.5, 14.5, 2.5);
  outer.cubicTo(7.5, 2.5, 5.5, 8.5, 7.5, 11.5);
  outer.cubicTo(9.5, 13.5, 7.5, 16.5, 9.5, 18.5);
  outer.cubicTo(10.5, 20.5, 8, 22.5, 11.5, 24.5);
  Fill(p, outer, Ball(skin, QPointF(14, 12), 14), skin, 0.8);
  FillEllipse(p, QPointF(12.8, 13.5), 2.4, 3.4, skin.darker(220), skin, 0);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(skin.darker(160), 1.3, Qt::SolidLine, Qt::RoundCap));
  QPainterPath fold;
  fold.moveTo(10.5, 7.5);
  fold.cubicTo(15.5, 4.5, 19.5, 8.5, 17.5, 14);
  fold.cubicTo(16.5, 17, 14, 18, 12.5, 17.5);
  p.drawPath(fold);
  if (it.second) {
    const QColor ring = Rgb(it.second);
    p.setPen(QPen(ring, 1.6));
    p.drawEllipse(QPointF(12.3, 25.2), 2.3, 2.3);
    p.setPen(QPen(ring.lighter(150), 0.6));
    p.drawArc(QRectF(10, 22.9, 4.6, 4.6), 100 * 16, 70 * 16);
  }
}

void PaintBrain(QPainter& p, QSizeF cell, const Item& it) {
  p.scale(cell.width() / 28, cell.height() / 28);
  const QColor c = Rgb(it.main);
  QPainterPath brain;
  brain.addEllipse(QPointF(14, 14), 12, 9.5);
  brain.addEllipse(QPointF(19, 19.5), 5, 4);  // cerebellum
  Fill(p, Union(brain), Ball(c, QPointF(14, 13), 14), c, 0.8);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(c.darker(175), 1.0, Qt::SolidLine, Qt::RoundCap));
  // The folds: wavy strokes over each half, and the fissure between them.
  struct Fold { double x, y, len, phase; };
  static const Fold kFolds[] = {{4, 10, 8, 0}, {5, 15, 8, 1}, {7, 19.5, 6, 0.5}, {16, 8, 8, 1.2}, {15, 13, 9, 0},
                                {16, 17.5, 6, 0.7}, {8, 6, 5, 0.3}};
  for (const Fold& f : kFolds) {
    QPainterPath w;
    w.moveTo(f.x, f.y);
    for (double t = 0.5; t <= f.len; t += 0.5) w.lineTo(f.x + t, f.y + 1.3 * std::sin(t * 1.4 + f.phase));
    p.drawPath(w);
  }
  p.setPen(QPen(c.darker(220), 1.1));
  p.drawLine(QPointF(14, 5), QPointF(14.5, 22));
}

void PaintClaw(QPainter& p, QSizeF cell, const Item& it) {
  p.scale(cell.width() / 28, cell.height() / 28);
  const QColor hide = Rgb(it.main);
  const QColor nail = Rgb(it.second, colour::Bone);
  // Three talons curling out of the foot.
  struct Talon { QPointF root, bend, tip; };
  static const Talon kTalons[] = {{{9, 17}, {3, 10}, {6, 3}}, {{14, 15}, {13, 6}, {19, 2}},
                                  {{18, 18}, {24, 13}, {26, 6}}};
  for (const Talon& t : kTalons) {
    Fill(p, Horn(t.root, t.bend, t.tip, 5.5), Shade(nail, t.tip, t.root), nail, 0.6);
  }
  QPainterPath foot;
  foot.moveTo(5, 20);
  foot.cubicTo(6, 14, 20, 12, 22, 18);
  foot.cubicTo(24, 23, 18, 27, 12, 26.5);
  foot.cubicTo(7, 26, 4.5, 24, 5, 20);
  Fill(p, foot, Ball(hide, QPointF(13, 19), 10), hide, 0.7);
  p.setPen(QPen(hide.darker(180), 0.7));
  for (double x : {9.5, 13.5, 17.5}) p.drawArc(QRectF(x - 2, 19, 4, 3), 0, 180 * 16);
}

void PaintTooth(QPainter& p, QSizeF cell, const Item& it) {
  p.scale(cell.width() / 28, cell.height() / 28);
  const QColor c = Rgb(it.main);
  QPainterPath fang;
  fang.moveTo(8, 3);
  fang.cubicTo(10, 1.5, 18, 1.5, 20, 3);
  fang.cubicTo(21, 9, 19, 15, 17, 19);
  fang.quadTo(15, 23.5, 11.5, 26.5);
  fang.quadTo(12.5, 20, 10.5, 15);
  fang.cubicTo(8.5, 11, 7, 7, 8, 3);
  Fill(p, fang, Shade(c, QPointF(9, 4), QPointF(20, 20)), c, 0.8);
  // The root end is stained where it left the jaw.
  FillRect(p, QRectF(8.3, 2.5, 11.5, 2.2), QColor(190, 120, 110), c, 0);
  Line(p, QPointF(11, 7), QPointF(12.5, 16), QColor(255, 255, 250, 200), 1.2);
}

void PaintBrush(QPainter& p, QSizeF cell, const Item& it) {
  p.scale(cell.width() / 28, cell.height() / 28);
  const QColor wood = Rgb(it.main);
  const QColor paint = Rgb(it.second, colour::Red);
  p.translate(14, 14);
  p.rotate(45);
  p.scale(1.3, 1.3);
  QPainterPath handle;
  handle.addRoundedRect(QRectF(-1.6, -1, 3.2, 15), 1.5, 1.5);
  Fill(p, handle, Metal(wood, QPointF(-2, 0), QPointF(2, 0)), wood, 0.5);
  FillRect(p, QRectF(-2.4, -5, 4.8, 4.5), Metal(QColor(200, 200, 210), QPointF(-2.4, 0), QPointF(2.4, 0)),
           QColor(200, 200, 210), 0.5);
  QPainterPath tuft;
  tuft.moveTo(-2.6, -5);
  tuft.cubicTo(-3.6, -9, -1.5, -12, 0, -14);
  tuft.cubicTo(1.5, -12, 3.6, -9, 2.6, -5);
  tuft.closeSubpath();
  const QColor bristle(215, 190, 140);
  Fill(p, tuft, Metal(bristle, QPointF(-3, 0), QPointF(3, 0)), bristle, 0.5);
  p.save();
  p.setClipPath(tuft);
  FillRect(p, QRectF(-4, -15, 8, 5.5), Metal(paint, QPointF(-3, 0), QPointF(3, 0)), paint, 0);
  p.restore();
}

void PaintPouch(QPainter& p, QSizeF cell, const Item& it) {
  p.scale(cell.width() / 28, cell.height() / 28);
  const QColor c = Rgb(it.main);
  QPainterPath bag;
  bag.moveTo(10.5, 8.5);
  bag.cubicTo(3, 12, 2, 25, 9, 26.5);
  bag.lineTo(19, 26.5);
  bag.cubicTo(26, 25, 25, 12, 17.5, 8.5);
  bag.closeSubpath();
  Fill(p, bag, Ball(c, QPointF(13, 17), 13), c, 0.8);
  QPainterPath neck;
  neck.moveTo(10.5, 9);
  neck.lineTo(8, 3);
  neck.quadTo(14, 5, 20, 3);
  neck.lineTo(17.5, 9);
  neck.closeSubpath();
  Fill(p, neck, Shade(c.lighter(110), QPointF(8, 3), QPointF(20, 9)), c, 0.7);
  const QColor cord(220, 190, 120);
  Line(p, QPointF(9.5, 9), QPointF(18.5, 9), cord, 1.6);
  Line(p, QPointF(17, 9.2), QPointF(20.5, 15), cord, 1.0);
  FillEllipse(p, QPointF(20.8, 15.5), 1.2, 1.2, cord, cord, 0);
  p.setPen(QPen(c.darker(170), 0.7));
  p.drawArc(QRectF(8, 14, 12, 9), 200 * 16, 140 * 16);
}

}  // namespace draw
