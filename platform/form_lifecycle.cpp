#include <QEventLoop>

#include "platform/form.h"
#include "platform/form_window.h"
#include "platform/handler_gate.h"

// Life of a form: showing, hiding, unloading, window state and the Resize
// handler.
namespace platform {

bool Form::Visible() const { return window_->isVisible(); }

void Form::Show() {
  window_->show();
  window_->raise();
  window_->activateWindow();
}

void Form::Hide() { window_->hide(); }

void Form::UnloadForm() {
  if (unloaded_ || unloading_) return;
  unloading_ = true;
  if (!detail::HandlersStopped()) Unload();
  unloading_ = false;
  unloaded_ = true;
  window_->hide();
  if (release_) {
    auto release = std::move(release_);
    release_ = nullptr;
    release();  // may hand this form to the deferred delete
  }
}

void Form::OnCloseBox() { UnloadForm(); }

WindowState Form::State() const { return state_; }

void Form::SetWindowState(WindowState state) {
  Qt::WindowStates states = window_->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
  if (state == WindowState::Minimized) states |= Qt::WindowMinimized;
  if (state == WindowState::Maximized) states |= Qt::WindowMaximized;
  const bool changed = state != state_;
  // Recorded first: Qt reports the change back, and it must not count twice.
  state_ = state;
  window_->setWindowState(states);
  if (changed) RaiseResize();
}

void Form::OnStateChangedByUser(WindowState state) {
  if (state == state_) return;
  state_ = state;
  if (state == WindowState::Minimized) OnMinimised();
  RaiseResize();
}

void Form::RaiseResize() {
  if (!shownOnce_ || tearingDown_ || unloaded_ || detail::HandlersStopped()) return;
  lastResizeSize_ = window_->size();
  Resize();
}

void Form::OnSizeChanged() {
  if (!shownOnce_ || window_->size() == lastResizeSize_) return;
  RaiseResize();
}

void Form::OnShown() {
  if (shownOnce_) return;
  shownOnce_ = true;
  ApplyTabOrder();
  FocusFirstControl();
  RaiseResize();
}

void Form::OnHidden() {
  if (modalLoop_) modalLoop_->quit();
}

}  // namespace platform
