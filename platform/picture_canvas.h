#pragma once

#include <QColor>
#include <QFrame>
#include <QImage>

namespace platform::detail {

// The persistent drawing surface of a picture box: an image at the size of
// the area inside the border, kept across repaints and resizes.
class PictureCanvas : public QFrame {
 public:
  PictureCanvas();

  // Fitted to the box's size first: a hidden widget hears of no resize.
  QImage& Image() {
    FitImage();
    return image_;
  }
  const QImage& Image() const {
    const_cast<PictureCanvas*>(this)->FitImage();
    return image_;
  }
  QColor Background() const { return background_; }
  void SetBackground(const QColor& color);
  void SetBorder(bool on);
  void Clear();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FitImage();

  QImage image_;
  QColor background_;
};

}  // namespace platform::detail
