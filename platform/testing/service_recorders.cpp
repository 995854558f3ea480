#include "platform/testing/service_recorders.h"

namespace platform::testing {

BeepCounter::BeepCounter() { SetBeepCounter([this] { ++count_; }); }
BeepCounter::~BeepCounter() { SetBeepCounter(nullptr); }

AddressRecorder::AddressRecorder(bool succeed) : succeed_(succeed) {
  SetAddressOpener([this](const QString& address) {
    addresses_ << address;
    return succeed_;
  });
}
AddressRecorder::~AddressRecorder() { SetAddressOpener(nullptr); }

EndRecorder::EndRecorder() { SetProgramEnder([this] { ++count_; }); }
EndRecorder::~EndRecorder() { SetProgramEnder(nullptr); }

HelpRecorder::HelpRecorder() { SetHelpViewer([this](const QString& path) { paths_ << path; }); }
HelpRecorder::~HelpRecorder() { SetHelpViewer(nullptr); }

SaveAsScript::SaveAsScript() {
  SaveAsDialog::SetResponder([this](const SaveAsDialog& dialog) -> std::optional<SaveAsDialog::Answer> {
    calls_.push_back({dialog.Title(), dialog.Filter(), dialog.DefaultExt(), dialog.FileName(),
                      dialog.FilterIndex()});
    if (answers_.empty() || !answers_.front()) {
      if (!answers_.empty()) answers_.pop_front();
      return std::nullopt;
    }
    SaveAsDialog::Answer answer = *answers_.front();
    answers_.pop_front();
    return answer;
  });
}
SaveAsScript::~SaveAsScript() { SaveAsDialog::SetResponder(nullptr); }

}  // namespace platform::testing
