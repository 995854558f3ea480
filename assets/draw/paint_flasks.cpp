// Potions, elixirs, vials and the bottle: glass with coloured liquid.
#include <QtMath>

#include "assets/draw/colours.h"
#include "assets/draw/paint_helpers.h"
#include "assets/draw/painters.h"

namespace draw {
namespace {

const QColor kGlassEdge(200, 220, 235);
const QColor kCork(150, 100, 55);

// Glass body: faint tint, liquid clipped below `level`, edge, and a shine.
void Glass(QPainter& p, const QPainterPath& body, const QBrush& liquid, double level) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(70, 90, 110, 150));
  p.drawPath(body);
  p.save();
  p.setClipPath(body, Qt::IntersectClip);
  p.setBrush(liquid);
  p.drawRect(QRectF(-100, level, 300, 300));
  p.restore();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kGlassEdge, 0.9));
  p.drawPath(body);
}

void Shine(QPainter& p, QPointF a, QPointF b, double width) {
  Line(p, a, b, QColor(255, 255, 255, 190), width);
}

void Cork(QPainter& p, const QRectF& r) { FillRect(p, r, Shade(kCork, r.topLeft(), r.topRight()), kCork, 0.6); }

}  // namespace

void PaintPotion(QPainter& p, QSizeF cell, const Item& it) {
  p.scale(cell.width() / 28, cell.height() / 28);
  const bool full = it.detail == potion::Full;
  const QColor c = Rgb(it.main);
  const double r = full ? 10.0 : 8.6;
  const QPointF centre(14, full ? 16.8 : 18.0);
  const double neckW = full ? 6.0 : 5.0;
  const double neckTop = full ? 4.0 : 6.0;
  QPainterPath body;
  body.addEllipse(centre, r, r);
  body.addRect(QRectF(14 - neckW / 2, neckTop, neckW, centre.y() - neckTop));
  body = Union(body);
  Glass(p, body, Ball(c, centre, r * 1.1), full ? neckTop + 3 : centre.y() - r * 0.25);
  FillRect(p, QRectF(14 - neckW / 2 - 1.2, neckTop - 0.6, neckW + 2.4, 1.8), QColor(190, 210, 225), kGlassEdge, 0);
  Cork(p, QRectF(14 - neckW / 2 + 0.5, neckTop - 3.4, neckW - 1, 3));
  Shine(p, centre + QPointF(-r * 0.55, -r * 0.35), centre + QPointF(-r * 0.3, -r * 0.62), 1.6);
}

void PaintElixir(QPainter& p, QSizeF cell, const Item& it) {
  p.scale(cell.width() / 28, cell.height() / 28);
  const QColor c = Rgb(it.main);
  QPainterPath body;
  body.moveTo(12.3, 5.5);
  body.lineTo(15.7, 5.5);
  body.lineTo(15.7, 9.5);
  body.cubicTo(20.5, 11.5, 21.5, 14, 21, 19);
  body.cubicTo(20.6, 24.5, 18.5, 26.5, 14, 26.5);
  body.cubicTo(9.5, 26.5, 7.4, 24.5, 7, 19);
  body.cubicTo(6.5, 14, 7.5, 11.5, 12.3, 9.5);
  body.closeSubpath();
  Glass(p, body, Shade(c, QPointF(8, 12), QPointF(21, 25)), 8);
  const QColor stopper = Rgb(it.second, colour::Gold);
  FillRect(p, QRectF(11.2, 4.6, 5.6, 1.8), Metal(stopper, QPointF(11, 0), QPointF(17, 0)), stopper, 0.4);
  FillEllipse(p, QPointF(14, 2.9), 2.3, 2.0, Ball(stopper, QPointF(14, 2.9), 2.5), stopper, 0.4);
  Shine(p, QPointF(9.6, 14), QPointF(9.3, 21), 1.4);
}

void PaintVial(QPainter& p, QSizeF cell, const Item& it) {
  p.scale(cell.width() / 28, cell.height() / 28);
  const bool large = it.detail & vial::Large;
  const double halfW = large ? 6.0 : 3.2;
  const double top = large ? 6.5 : 5.5;
  QPainterPath body;
  body.addRoundedRect(QRectF(14 - halfW, top, halfW * 2, 26 - top), halfW * 0.95, halfW * 0.95);
  body.addRect(QRectF(14 - halfW, top, halfW * 2, halfW));
  body = Union(body);
  QBrush liquid;
  if (it.detail & vial::Rainbow) {
    QLinearGradient g(0, top + 2, 0, 26);
    const QColor hues[] = {QColor(240, 40, 40), QColor(250, 150, 30), QColor(245, 235, 60),
                           QColor(60, 200, 70), QColor(50, 110, 240), QColor(160, 60, 220)};
    for (int i = 0; i < 6; ++i) g.setColorAt(i / 5.0, hues[i]);
    liquid = g;
  } else {
    liquid = Metal(Rgb(it.main), QPointF(14 - halfW, 0), QPointF(14 + halfW, 0));
  }
  Glass(p, body, liquid, top + 2.5);
  FillRect(p, QRectF(14 - halfW - 1.2, top - 0.8, halfW * 2 + 2.4, 1.8), QColor(190, 210, 225), kGlassEdge, 0);
  Cork(p, QRectF(14 - halfW + 0.6, top - 4.3, halfW * 2 - 1.2, 3.6));
  Shine(p, QPointF(14 - halfW * 0.55, top + 4), QPointF(14 - halfW * 0.55, 22), large ? 1.5 : 1.0);
}

void PaintBottle(QPainter& p, QSizeF cell, const Item& it) {
  p.scale(cell.width() / 28, cell.height() / 56);
  const QColor glass = Rgb(it.main);
  QPainterPath body;
  body.moveTo(11, 8);
  body.lineTo(17, 8);
  body.lineTo(17, 18);
  body.cubicTo(20, 20, 22.5, 22, 22.5, 27);
  body.lineTo(22.5, 51);
  body.quadTo(22.5, 54.5, 19, 54.5);
  body.lineTo(9, 54.5);
  body.quadTo(5.5, 54.5, 5.5, 51);
  body.lineTo(5.5, 27);
  body.cubicTo(5.5, 22, 8, 20, 11, 18);
  body.closeSubpath();
  Fill(p, body, Metal(glass.lighter(130), QPointF(5, 0), QPointF(23, 0)), glass.lighter(180), 0.9);
  const QColor foil(150, 30, 30);
  FillRect(p, QRectF(10.3, 2.5, 7.4, 7), Metal(foil, QPointF(10, 0), QPointF(18, 0)), foil, 0.5);
  const QColor label = Rgb(it.second, colour::Parchment);
  FillRect(p, QRectF(7.5, 31, 13, 14), Shade(label, QPointF(7, 31), QPointF(20, 45)), label, 0.5);
  // A mug painted on the label.
  FillRect(p, QRectF(11, 35, 5, 6.5), QColor(130, 80, 30), QColor(130, 80, 30), 0.4);
  p.setPen(QPen(QColor(130, 80, 30), 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(14.8, 36.2, 3, 4), -90 * 16, 180 * 16);
  FillEllipse(p, QPointF(13.5, 34.8), 3.2, 1.4, QColor(250, 245, 230), QColor(250, 245, 230), 0);
  Shine(p, QPointF(8.3, 25), QPointF(8.3, 29), 1.4);
  Shine(p, QPointF(8.3, 47), QPointF(8.3, 51), 1.4);
}

}  // namespace draw
