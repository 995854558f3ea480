#include "platform/testing/modal_script.h"

#include "platform/testing/user_input.h"

namespace platform::testing {

ModalScript::ModalScript() {
  SetModalHook([this](Form& form) {
    shown_ << form.Name();
    ActivateWindow(form.Window());
    if (actions_.empty()) {
      form.Hide();
      return;
    }
    auto action = std::move(actions_.front());
    actions_.pop_front();
    action(form);
  });
}

ModalScript::~ModalScript() { SetModalHook(nullptr); }

}  // namespace platform::testing
