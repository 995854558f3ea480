#pragma once

#include "platform/window_manager.h"

namespace platform::testing {

// A window manager that frames windows as the test says and holds them in
// the state the test says (as Qt has it, unless told otherwise). It stands
// in while it lives; the platform's own comes back after.
class FakeWindowManager : public detail::WindowManager {
 public:
  std::optional<QMargins> frameAhead;  // empty: it cannot tell ahead
  std::optional<WindowState> held;     // empty: the state as Qt has it

  std::optional<QMargins> FrameAhead(QWidget&) override { return frameAhead; }
  WindowState StateOf(QWidget& window) override { return held.value_or(detail::QtStateOf(window)); }
};

class WindowManagerScope {
 public:
  WindowManagerScope() {
    auto fake = std::make_unique<FakeWindowManager>();
    fake_ = fake.get();
    detail::SetWindowManager(std::move(fake));
  }
  ~WindowManagerScope() { detail::SetWindowManager(nullptr); }
  WindowManagerScope(const WindowManagerScope&) = delete;
  WindowManagerScope& operator=(const WindowManagerScope&) = delete;
  FakeWindowManager* operator->() const { return fake_; }

 private:
  FakeWindowManager* fake_;
};

}  // namespace platform::testing
