#include <QLabel>
#include <QPixmap>

#include "platform/controls.h"

namespace platform {
namespace {
QLabel* MakeImage() {
  auto* label = new QLabel;
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);  // at its own size, not stretched
  return label;
}
QLabel* AsLabel(QWidget* w) { return static_cast<QLabel*>(w); }
}  // namespace

ImageBox::ImageBox(Form& form, const QString& name) : Control(form, MakeImage(), name) {}
ImageBox::ImageBox(Frame& frame, const QString& name) : Control(frame, MakeImage(), name) {}

void ImageBox::SetPicture(const QImage& picture) {
  AsLabel(Widget())->setPixmap(QPixmap::fromImage(picture));
}

QImage ImageBox::Picture() const { return AsLabel(Widget())->pixmap().toImage(); }

void ImageBox::SetBorder(bool on) {
  AsLabel(Widget())->setFrameStyle(on ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
}

}  // namespace platform
