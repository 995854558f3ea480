#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <vector>

#include "platform/form.h"
#include "platform/form_window.h"
#include "platform/window_manager.h"

// Modal showing: the form takes the input from every other window until it
// is hidden or unloaded, and stays on the screen meanwhile.
namespace platform {
namespace {
std::function<void(Form&)> g_modalHook;
// The forms shown modal, the innermost last.
std::vector<Form*> g_modalForms;
}  // namespace

void SetModalHook(std::function<void(Form&)> hook) { g_modalHook = std::move(hook); }

void Form::ShowModal() {
  const std::shared_ptr<bool> alive = alive_;
  if (window_->isVisible()) window_->hide();  // modality takes effect at show
  window_->setWindowModality(Qt::ApplicationModal);
  modal_ = true;
  if (minButton_) ApplyFrame();
  g_modalForms.push_back(this);
  Show();
  if (!*alive) return;
  if (window_->isVisible() && !unloaded_) {
    QEventLoop loop;
    modalLoop_ = &loop;
    modalRunning_ = true;
    if (g_modalHook) {
      QTimer::singleShot(0, &loop, [this, alive] {
        auto hook = g_modalHook;
        if (*alive && hook && window_->isVisible()) hook(*this);
      });
    }
    loop.exec(QEventLoop::DialogExec);
    // The form may have been unloaded and destroyed while the loop ran.
    if (!*alive) return;
    modalLoop_ = nullptr;
    modalRunning_ = false;
  }
  EndModal();
  window_->setWindowModality(Qt::NonModal);
  if (minButton_) ApplyFrame();
}

void Form::EndModal() {
  modal_ = false;
  std::erase(g_modalForms, this);
}

// Window managers that minimise a modal window all the same (openbox
// offers it) leave the windows it blocks with nothing on the screen to
// bring it back. Minimised alone, it comes back at once; minimised with
// the window under it, it comes back when that window is restored.
void Form::OnMinimised() {
  if (!IsInnermostModal()) return;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window == window_ || !FormOf(window) || !window->isVisible()) continue;
    // Asked of the window manager: Qt may not have heard yet that the
    // window under it went with it.
    if (detail::TheWindowManager().StateOf(*window) == WindowState::Minimized) continue;
    QTimer::singleShot(0, window_, [this] { BringBack(); });
    return;
  }
}

void Form::OnRestored() {
  if (g_modalForms.empty()) return;
  Form* modal = g_modalForms.back();
  if (modal != this && modal->window_->isMinimized()) modal->BringBack();
}

bool Form::IsInnermostModal() const { return !g_modalForms.empty() && g_modalForms.back() == this; }

void Form::BringBack() {
  if (!window_->isMinimized()) return;
  window_->showNormal();
  Show();
}

}  // namespace platform
