#include "assets/draw/strip_drawing.h"

#include <QPainter>

#include "assets/draw/item_table.h"
#include "assets/draw/painters.h"

namespace draw {

QImage DrawStrip(const assets::StripInfo& strip) {
  QImage image(strip.cells * strip.cellWidth, strip.cellHeight, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter p(&image);
  const QSizeF cell(strip.cellWidth, strip.cellHeight);
  for (int i = 0; i < strip.cells; ++i) {
    p.save();
    p.translate(i * strip.cellWidth, 0);
    const int code = strip.firstCode + i;
    if (code < assets::kGraphicCodes && assets::StripOfCode(code) == &strip) {
      PaintItem(p, cell, kItems[size_t(code)]);
    } else {
      p.setClipRect(QRectF(QPointF(0, 0), cell));
      PaintFace(p, cell);
    }
    p.restore();
  }
  return image;
}

}  // namespace draw
