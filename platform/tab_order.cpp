#include <QWidget>
#include <algorithm>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/form_window.h"

// The tab order of a form: controls in the order of their TabIndex, which
// starts as the order of creation. Setting an index moves the control to
// that place and renumbers the others, so the indexes stay 0, 1, 2, ...
namespace platform {
namespace {

bool TakesTabFocus(const Control* control, const QWidget* window) {
  const QWidget* w = control->Widget();
  return w && w->isEnabled() && w->isVisibleTo(window) && (w->focusPolicy() & Qt::TabFocus);
}

}  // namespace

void Form::AddToTabOrder(Control* control) {
  control->tabIndex_ = static_cast<int>(tabOrder_.size());
  tabOrder_.push_back(control);
  if (shownOnce_) ApplyTabOrder();
}

void Form::RemoveFromTabOrder(Control* control) {
  tabOrder_.erase(std::remove(tabOrder_.begin(), tabOrder_.end(), control), tabOrder_.end());
  for (size_t i = 0; i < tabOrder_.size(); ++i) tabOrder_[i]->tabIndex_ = static_cast<int>(i);
}

void Form::MoveInTabOrder(Control* control, int index) {
  RemoveFromTabOrder(control);
  const int place = std::clamp(index, 0, static_cast<int>(tabOrder_.size()));
  tabOrder_.insert(tabOrder_.begin() + place, control);
  for (size_t i = 0; i < tabOrder_.size(); ++i) tabOrder_[i]->tabIndex_ = static_cast<int>(i);
  if (shownOnce_) ApplyTabOrder();
}

void Form::ApplyTabOrder() {
  QWidget* previous = nullptr;
  for (Control* control : tabOrder_) {
    QWidget* w = control->Widget();
    if (!w || w->focusPolicy() == Qt::NoFocus) continue;
    if (previous) QWidget::setTabOrder(previous, w);
    previous = w;
  }
}

void Form::FocusFirstControl() {
  for (Control* control : tabOrder_) {
    if (TakesTabFocus(control, window_)) {
      control->Widget()->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

}  // namespace platform
