#pragma once

#include <QStringList>
#include <deque>
#include <functional>

#include "platform/form.h"

namespace platform::testing {

// While it lives, each modal window that comes up runs the next scripted
// action from inside its modal loop. The action must hide or unload the
// window (or have the user close it); a window with no action left is
// hidden at once, so that a test never hangs on it.
class ModalScript {
 public:
  ModalScript();
  ~ModalScript();
  ModalScript(const ModalScript&) = delete;
  ModalScript& operator=(const ModalScript&) = delete;

  void Then(std::function<void(Form&)> action) { actions_.push_back(std::move(action)); }
  // Names of the forms shown modal, in order.
  const QStringList& Shown() const { return shown_; }

 private:
  std::deque<std::function<void(Form&)>> actions_;
  QStringList shown_;
};

}  // namespace platform::testing
