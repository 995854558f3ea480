#pragma once

#include <functional>
#include <utility>

// Decides whether event handlers may run at all. They stop for good once the
// program is ending, and for the span of a teardown, so that destroying a
// form or a control never runs a handler of its own or of a neighbour.
namespace platform::detail {

bool HandlersStopped();
void StopHandlers();
void ResumeHandlers();  // tests only: undo StopHandlers

// While one of these lives, no handler runs.
class TeardownScope {
 public:
  TeardownScope();
  ~TeardownScope();
  TeardownScope(const TeardownScope&) = delete;
  TeardownScope& operator=(const TeardownScope&) = delete;
};

// Runs a handler if one is set and handlers may run. The handler is copied
// first: it may replace itself while it runs.
template <class Handler, class... Args>
void Fire(const Handler& handler, Args&&... args) {
  if (!handler || HandlersStopped()) return;
  auto copy = handler;
  copy(std::forward<Args>(args)...);
}

}  // namespace platform::detail
