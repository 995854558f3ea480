#include <QAction>
#include <QEvent>
#include <QToolBar>
#include <QToolButton>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/handler_gate.h"
#include "platform/twips.h"

namespace platform {
namespace {

QToolBar* MakeBar() {
  auto* bar = new QToolBar;
  bar->setMovable(false);
  bar->setFloatable(false);
  bar->setIconSize(QSize(16, 16));
  bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  bar->setFocusPolicy(Qt::NoFocus);
  return bar;
}

// Keeps a top-aligned toolbar as wide as its window's client area.
class FullWidth : public QObject {
 public:
  static constexpr const char* kName = "platform_full_width";
  FullWidth(QToolBar* bar, int height) : QObject(bar), bar_(bar), height_(height) {
    setObjectName(QLatin1String(kName));
    bar->parentWidget()->installEventFilter(this);
    Fit();
  }
  void SetHeight(int height) {
    height_ = height;
    Fit();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == bar_->parentWidget() && event->type() == QEvent::Resize) Fit();
    return false;
  }

 private:
  void Fit() { bar_->setGeometry(0, 0, bar_->parentWidget()->width(), height_); }
  QToolBar* bar_;
  int height_;
};

}  // namespace

Toolbar::Toolbar(Form& form, const QString& name) : Control(form, MakeBar(), name) {}

QToolBar* Toolbar::Bar() const { return static_cast<QToolBar*>(Widget()); }

int Toolbar::AddButton(const ButtonSpec& spec) {
  QAction* action = nullptr;
  if (spec.style == ButtonStyle::Separator) {
    action = Bar()->addSeparator();
  } else {
    action = Bar()->addAction(spec.icon, spec.key);
    action->setToolTip(spec.toolTip);
    action->setCheckable(spec.style == ButtonStyle::Check);
    if (QWidget* button = Bar()->widgetForAction(action)) {
      button->setFocusPolicy(Qt::NoFocus);  // a click leaves the focus where it is
    }
  }
  specs_.push_back(spec);
  actions_.push_back(action);
  const int index = static_cast<int>(actions_.size());
  if (spec.style != ButtonStyle::Separator) {
    // A check button has toggled already when `triggered` comes.
    QObject::connect(action, &QAction::triggered, Bar(), [this, index] {
      detail::Fire(ButtonClick, index);
    });
  }
  return index;
}

int Toolbar::ButtonCount() const { return static_cast<int>(specs_.size()); }

const Toolbar::ButtonSpec& Toolbar::Button(int index) const { return specs_.at(index - 1); }

QAction* Toolbar::ActionAt(int index) const {
  if (index < 1 || index > ButtonCount()) return nullptr;
  return actions_[index - 1];
}

void Toolbar::SetButtonIcon(int index, const QIcon& icon) {
  if (QAction* action = ActionAt(index)) {
    action->setIcon(icon);
    specs_[index - 1].icon = icon;
  }
}

int Toolbar::ButtonValue(int index) const {
  QAction* action = ActionAt(index);
  return action && action->isChecked() ? 1 : 0;
}

// Sets the pressed state only; no ButtonClick, as for any value set by code.
void Toolbar::SetButtonValue(int index, int value) {
  QAction* action = ActionAt(index);
  if (action && action->isCheckable()) action->setChecked(value != 0);
}

void Toolbar::ClickButton(int index) {
  QAction* action = ActionAt(index);
  if (action && !action->isSeparator() && action->isEnabled()) action->trigger();
}

void Toolbar::AlignTop(int heightTwips) {
  alignTopHeight_ = ToPixels(heightTwips);
  QObject* existing = Bar()->findChild<QObject*>(QLatin1String(FullWidth::kName),
                                                 Qt::FindDirectChildrenOnly);
  if (existing) {
    static_cast<FullWidth*>(existing)->SetHeight(alignTopHeight_);
  } else {
    new FullWidth(Bar(), alignTopHeight_);
  }
}

}  // namespace platform
