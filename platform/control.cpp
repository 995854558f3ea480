#include <QApplication>

#include "platform/controls.h"
#include "platform/focus_tracker.h"
#include "platform/form.h"
#include "platform/handler_gate.h"
#include "platform/key_router.h"
#include "platform/twips.h"

namespace platform {

Control::Control(Form& form, QWidget* widget, const QString& name)
    : form_(&form), widget_(widget), name_(name) {
  widget->setParent(form.Client());
  Register();
}

Control::Control(Frame& frame, QWidget* widget, const QString& name)
    : form_(&frame.OwnerForm()), widget_(widget), name_(name) {
  widget->setParent(frame.Inner());
  Register();
}

void Control::Register() {
  widget_->setObjectName(name_);
  // Visible within its parent, as designed. Built before its parent is
  // shown, it shows with the parent, by then in its place: shown now, Qt
  // would first size it to its contents, which costs a text layout each.
  if (widget_->parentWidget()->isVisible()) widget_->show();
  form_->AddToTabOrder(this);
  detail::FocusTracker::Instance().Add(this);
  detail::KeyRouter::Install();
}

Control::~Control() {
  detail::FocusTracker::Instance().Remove(this);
  form_->RemoveFromTabOrder(this);
  if (form_->defaultButton_ == this) form_->defaultButton_ = nullptr;
  detail::TeardownScope quiet;  // the focus moving on runs no handler
  delete widget_.data();
}

void Control::Move(int left, int top, int width, int height) {
  widget_->setGeometry(ToPixels(left), ToPixels(top), ToPixels(width), ToPixels(height));
}

int Control::Left() const { return ToTwips(widget_->x()); }
int Control::Top() const { return ToTwips(widget_->y()); }
int Control::Width() const { return ToTwips(widget_->width()); }
int Control::Height() const { return ToTwips(widget_->height()); }

void Control::SetVisible(bool visible) { widget_->setVisible(visible); }
bool Control::Visible() const { return !widget_->isHidden(); }
void Control::SetEnabled(bool enabled) { widget_->setEnabled(enabled); }
void Control::SetToolTip(const QString& tip) { widget_->setToolTip(tip); }
void Control::SetFocus() { widget_->setFocus(Qt::OtherFocusReason); }

bool Control::HasFocus() const {
  // The widget that has, or will have when its window is active, the focus.
  const QWidget* focus = widget_->window()->focusWidget();
  return detail::FocusTracker::Instance().ControlOf(focus) == this;
}

void Control::SetTabIndex(int index) { form_->MoveInTabOrder(this, index); }

void Control::SetTabStop(bool on) {
  if (widget_->focusPolicy() == Qt::NoFocus) return;  // takes no focus at all
  widget_->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

}  // namespace platform
