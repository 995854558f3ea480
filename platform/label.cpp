#include <QLabel>

#include "platform/controls.h"

namespace platform {
namespace {

// "&&" is a written "&"; a single "&" only marks an access key, which a
// label has no use for.
QString ShownCaption(const QString& caption) {
  QString shown;
  shown.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] != QChar('&')) {
      shown += caption[i];
    } else if (i + 1 < caption.size() && caption[i + 1] == QChar('&')) {
      shown += QChar('&');
      ++i;
    }
  }
  return shown;
}

QLabel* MakeLabel() {
  auto* label = new QLabel;
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);  // a caption longer than the box wraps
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

QLabel* AsLabel(QWidget* w) { return static_cast<QLabel*>(w); }

}  // namespace

Label::Label(Form& form, const QString& name, const QString& caption)
    : Control(form, MakeLabel(), name) {
  SetCaption(caption);
}

Label::Label(Frame& frame, const QString& name, const QString& caption)
    : Control(frame, MakeLabel(), name) {
  SetCaption(caption);
}

void Label::SetCaption(const QString& caption) {
  caption_ = caption;
  AsLabel(Widget())->setText(ShownCaption(caption));
}

QString Label::Caption() const { return caption_; }

void Label::SetAlignment(Alignment alignment) {
  Qt::Alignment horizontal = Qt::AlignLeft;
  if (alignment == Alignment::Center) horizontal = Qt::AlignHCenter;
  if (alignment == Alignment::Right) horizontal = Qt::AlignRight;
  AsLabel(Widget())->setAlignment(horizontal | Qt::AlignTop);
}

}  // namespace platform
