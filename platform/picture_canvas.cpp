#include "platform/picture_canvas.h"

#include <QPainter>

namespace platform::detail {

PictureCanvas::PictureCanvas() : background_(palette().color(QPalette::Window)) {
  // No area until the box is placed: a new widget's size is Qt's guess for
  // a window (640 x 480), a canvas of 1.2 MB drawn on by nobody.
  resize(0, 0);
  setFocusPolicy(Qt::NoFocus);
  SetBorder(true);
  FitImage();
}

void PictureCanvas::SetBackground(const QColor& color) {
  background_ = color;
  Clear();
}

void PictureCanvas::SetBorder(bool on) {
  setFrameStyle(on ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
  setLineWidth(on ? 2 : 0);
  FitImage();
}

void PictureCanvas::Clear() {
  FitImage();
  image_.fill(background_);
  update();
}

void PictureCanvas::FitImage() {
  const QSize size = contentsRect().size().expandedTo(QSize(0, 0));
  if (image_.size() == size) return;
  // What was drawn stays where it was; new area shows the background.
  QImage fitted(size, QImage::Format_RGB32);
  fitted.fill(background_);
  if (!image_.isNull()) {
    QPainter painter(&fitted);
    painter.drawImage(0, 0, image_);
  }
  image_ = fitted;
  update();
}

void PictureCanvas::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);  // the border
  QPainter painter(this);
  painter.drawImage(contentsRect().topLeft(), Image());
}

void PictureCanvas::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  FitImage();
}

}  // namespace platform::detail
