#include <QGroupBox>

#include "platform/controls.h"

namespace platform {

// The group box itself holds the frame's controls, so their places count
// from its top-left corner, caption band included.
Frame::Frame(Form& form, const QString& name, const QString& caption)
    : Control(form, new QGroupBox(caption), name) {}

QWidget* Frame::Inner() const { return Widget(); }

}  // namespace platform
