#pragma once

#include <deque>
#include <vector>

#include "platform/services.h"

namespace platform::testing {

// Answers every message box while it lives: from a queue of answers, else
// with the box's default button. Records each box it answered.
class MessageBoxScript {
 public:
  MessageBoxScript();
  ~MessageBoxScript();
  MessageBoxScript(const MessageBoxScript&) = delete;
  MessageBoxScript& operator=(const MessageBoxScript&) = delete;

  void Answer(int answer) { answers_.push_back(answer); }
  const std::vector<MessageBoxCall>& Calls() const { return calls_; }
  int Count() const { return static_cast<int>(calls_.size()); }
  // Optional: runs inside each box, as the user would act while it shows.
  std::function<void(const MessageBoxCall&)> WhileShown;

 private:
  std::deque<int> answers_;
  std::vector<MessageBoxCall> calls_;
};

}  // namespace platform::testing
