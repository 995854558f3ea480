#include "platform/form_window.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/handler_gate.h"
#include "platform/window_manager.h"

namespace platform {

FormWindow::FormWindow(Form& form) : form_(&form) {}

void FormWindow::closeEvent(QCloseEvent* event) {
  // The form decides: its Unload runs, then it hides and releases itself.
  event->ignore();
  form_->OnCloseBox();
}

void FormWindow::FrameChanged(const QMargins& frame) { form_->OnFrameChanged(frame); }

void FormWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  const WindowState state = detail::QtStateOf(*this);
  form_->OnStateChangedByUser(state);
  if (state == WindowState::Normal) form_->OnRestored();
}

void FormWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  form_->OnPlaceChanged();
  form_->OnSizeChanged();
}

void FormWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  form_->OnPlaceChanged();
}

void FormWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!event->spontaneous()) form_->OnShown();
}

void FormWindow::hideEvent(QHideEvent* event) {
  QMainWindow::hideEvent(event);
  if (!event->spontaneous()) form_->OnHidden();
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
  // Enter that no control took (a label, the bare client area) still
  // clicks the default button.
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && !detail::HandlersStopped() && ClickDefaultButton(*form_)) {
    event->accept();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

bool ClickDefaultButton(Form& form) {
  CommandButton* button = form.DefaultButton();
  if (!button || !button->Widget() || !button->Widget()->isEnabled()) return false;
  button->DoClick();
  return true;
}

Form* FormOf(const QWidget* widget) {
  if (!widget) return nullptr;
  auto* window = dynamic_cast<const FormWindow*>(widget->window());
  return window ? &window->OwnerForm() : nullptr;
}

}  // namespace platform
