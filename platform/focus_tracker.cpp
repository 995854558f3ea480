#include "platform/focus_tracker.h"

#include <QApplication>

#include "platform/controls.h"
#include "platform/handler_gate.h"

namespace platform::detail {

FocusTracker& FocusTracker::Instance() {
  static FocusTracker* tracker = new FocusTracker;  // lives as long as the program
  return *tracker;
}

FocusTracker::FocusTracker() {
  connect(qApp, &QApplication::focusChanged, this, &FocusTracker::OnFocusChanged);
}

void FocusTracker::Add(Control* control) { controls_.insert(control->Widget(), control); }

void FocusTracker::Remove(Control* control) {
  for (auto it = controls_.begin(); it != controls_.end();) {
    it = it.value() == control ? controls_.erase(it) : std::next(it);
  }
  for (auto& [form, current] : current_) {
    if (current == control) current = nullptr;
  }
}

void FocusTracker::ForgetForm(const Form* form) { current_.erase(form); }

Control* FocusTracker::ControlOf(const QWidget* widget) const {
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    if (Control* control = controls_.value(w, nullptr)) return control;
    if (w->isWindow()) break;
  }
  return nullptr;
}

Control* FocusTracker::Current(const Form* form) const {
  const auto it = current_.find(form);
  return it == current_.end() ? nullptr : it->second;
}

void FocusTracker::OnFocusChanged(QWidget* /*old*/, QWidget* now) {
  Control* next = ControlOf(now);
  if (!next) return;
  const Form* form = &next->OwnerForm();
  Control*& current = current_[form];
  Control* previous = current;
  if (previous == next) return;
  current = next;
  if (previous) Fire(previous->LostFocus);
  // A LostFocus handler may have moved the focus on again.
  if (Current(form) == next) Fire(next->GotFocus);
}

}  // namespace platform::detail
