#include "platform/testing/message_box_script.h"

namespace platform::testing {

MessageBoxScript::MessageBoxScript() {
  SetMessageBoxResponder([this](const MessageBoxCall& call) {
    calls_.push_back(call);
    if (WhileShown) WhileShown(call);
    if (answers_.empty()) return DefaultAnswerOf(call.style);
    const int answer = answers_.front();
    answers_.pop_front();
    return answer;
  });
}

MessageBoxScript::~MessageBoxScript() { SetMessageBoxResponder(nullptr); }

}  // namespace platform::testing
