#include <QPainter>

#include "platform/controls.h"
#include "platform/picture_canvas.h"
#include "platform/twips.h"

namespace platform {

PictureBox::PictureBox(Form& form, const QString& name)
    : Control(form, new detail::PictureCanvas, name) {
  canvas_ = static_cast<detail::PictureCanvas*>(Widget());
}

PictureBox::PictureBox(Frame& frame, const QString& name)
    : Control(frame, new detail::PictureCanvas, name) {
  canvas_ = static_cast<detail::PictureCanvas*>(Widget());
}

// A new background clears what was drawn, as the canvas is repainted in it.
void PictureBox::SetBackColor(const QColor& color) { canvas_->SetBackground(color); }
QColor PictureBox::BackColor() const { return canvas_->Background(); }
void PictureBox::SetBorder(bool on) { canvas_->SetBorder(on); }
void PictureBox::Cls() { canvas_->Clear(); }
const QImage& PictureBox::Canvas() const { return canvas_->Image(); }

void PictureBox::PaintPicture(const QImage& picture, int x, int y, int srcX, int srcY, int width,
                              int height) {
  const QRect source(ToPixels(srcX), ToPixels(srcY), ToPixels(width), ToPixels(height));
  QPainter painter(&canvas_->Image());
  // Every pixel is copied as it is: no colour of the picture is transparent.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(QPoint(ToPixels(x), ToPixels(y)), picture, source);
  painter.end();
  canvas_->update();
}

}  // namespace platform
