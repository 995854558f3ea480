#include "platform/window_manager.h"

#include <QWidget>
#include <QWindow>

#include "platform/form_window.h"

namespace platform::detail {
namespace {

// Without a window manager to ask, Qt's view: the frame its platform gives
// a created window, and the window state as Qt has it.
class QtWindowManager : public WindowManager {
 public:
  std::optional<QMargins> FrameAhead(QWidget& window) override {
    return WindowLike(window)->frameMargins();
  }

  WindowState StateOf(QWidget& window) override { return QtStateOf(window); }
};

std::unique_ptr<WindowManager>& Installed() {
  static std::unique_ptr<WindowManager> manager;
  return manager;
}

}  // namespace

WindowState QtStateOf(const QWidget& window) {
  const Qt::WindowStates states = window.windowState();
  if (states & Qt::WindowMinimized) return WindowState::Minimized;
  if (states & (Qt::WindowMaximized | Qt::WindowFullScreen)) return WindowState::Maximized;
  return WindowState::Normal;
}

std::unique_ptr<QWindow> WindowLike(const QWidget& window) {
  auto like = std::make_unique<QWindow>();
  like->setFlags(window.windowFlags());
  like->setMinimumSize(window.minimumSize());
  like->setMaximumSize(window.maximumSize());
  like->resize(window.size());
  like->create();
  return like;
}

WindowManager& TheWindowManager() {
  std::unique_ptr<WindowManager>& manager = Installed();
  if (!manager) manager = MakeX11WindowManager();
  if (!manager) manager = std::make_unique<QtWindowManager>();
  return *manager;
}

void SetWindowManager(std::unique_ptr<WindowManager> manager) {
  Installed() = std::move(manager);
}

void FrameChanged(QWidget& window, const QMargins& frame) {
  if (auto* formWindow = dynamic_cast<FormWindow*>(&window)) formWindow->FrameChanged(frame);
}

}  // namespace platform::detail
