#pragma once

#include <QMargins>
#include <memory>
#include <optional>

#include "platform/form.h"

class QWidget;
class QWindow;

namespace platform::detail {

// What the window manager says about a form's top-level window. On X11 it
// is asked directly, as Qt learns a frame only after the window is mapped
// and a window state only after it took effect; elsewhere Qt's own view
// stands in.
class WindowManager {
 public:
  virtual ~WindowManager() = default;
  // The frame it will put around the window, asked before the window is
  // first shown; empty when it cannot say.
  virtual std::optional<QMargins> FrameAhead(QWidget& window) = 0;
  // The state it holds the window in now, also while a change asked by the
  // program has not yet taken effect; full screen counts as maximised.
  virtual WindowState StateOf(QWidget& window) = 0;
};

WindowManager& TheWindowManager();

// Tests put a window manager of their own in place; null brings back the
// one of the platform the program runs on.
void SetWindowManager(std::unique_ptr<WindowManager> manager);

// The window manager framed the window anew (mapped it, or answered a
// request for its frame): its form keeps its outer place with that frame.
void FrameChanged(QWidget& window, const QMargins& frame);

// The state of the window as Qt has it.
WindowState QtStateOf(const QWidget& window);

// A platform window that is never shown, made like the form's window (its
// kind, its buttons, whether it can be resized), for asking what frame
// such a window gets: the form's own window stays uncreated until it
// shows, where Qt places it as it was set.
std::unique_ptr<QWindow> WindowLike(const QWidget& window);

// The window manager of the X11 desktop, or null when the program runs on
// another platform.
std::unique_ptr<WindowManager> MakeX11WindowManager();

}  // namespace platform::detail
