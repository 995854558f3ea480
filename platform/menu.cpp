#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/handler_gate.h"

namespace platform {

void MenuItem::Trigger() {
  if (action_ && !action_->isSeparator() && action_->isEnabled()) action_->trigger();
}

void MenuItem::SetEnabled(bool enabled) {
  if (action_) action_->setEnabled(enabled);
}

Menu::Menu(Form& form, const QString& name, const QString& caption)
    : form_(&form), name_(name) {
  menu_ = form.MenuBar()->addMenu(caption);
  menu_->setObjectName(name);
  form.ApplyClientSize();  // the bar's height may have changed
}

MenuItem& Menu::AddItem(const QString& name, const QString& caption,
                        const QKeySequence& shortcut) {
  auto item = std::make_unique<MenuItem>();
  item->name_ = name;
  if (caption == QLatin1String("-")) {
    item->action_ = menu_->addSeparator();
  } else {
    QAction* action = menu_->addAction(caption);
    action->setObjectName(name);
    if (!shortcut.isEmpty()) {
      action->setShortcut(shortcut);
      // The window holds the shortcut too, so it works wherever the focus
      // is in the window and with the menu closed.
      action->setShortcutContext(Qt::WindowShortcut);
      form_->Window()->addAction(action);
    }
    MenuItem* raw = item.get();
    QObject::connect(action, &QAction::triggered, menu_, [raw] { detail::Fire(raw->Click); });
    item->action_ = action;
  }
  items_.push_back(std::move(item));
  return *items_.back();
}

}  // namespace platform
