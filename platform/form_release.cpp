#include <QObject>

#include "platform/form.h"

namespace platform {
namespace {

// Holds a released form until Qt's deferred delete: that runs only once
// control is back in the event loop that was running when the form was
// released, so never under a handler of the form that is still running.
class FormReaper : public QObject {
 public:
  explicit FormReaper(std::unique_ptr<Form> form) : form_(std::move(form)) {}

 private:
  std::unique_ptr<Form> form_;
};

}  // namespace

void DeferDelete(std::unique_ptr<Form> form) {
  if (!form) return;
  (new FormReaper(std::move(form)))->deleteLater();
}

}  // namespace platform
