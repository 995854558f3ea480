#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "platform/controls.h"
#include "platform/handler_gate.h"

namespace platform {
namespace {
QCheckBox* MakeCheckBox(const QString& caption) { return new QCheckBox(caption); }
QRadioButton* MakeOption(const QString& caption) { return new QRadioButton(caption); }
QPushButton* MakeButton(const QString& caption) {
  auto* button = new QPushButton(caption);
  button->setAutoDefault(false);  // only the form's default button answers Enter
  return button;
}
// `clicked` is the user's click (or Enter/Space); code changes go without it.
void RaiseOnClicked(QAbstractButton* button, const std::function<void()>* handler) {
  QObject::connect(button, &QAbstractButton::clicked, button, [handler] { detail::Fire(*handler); });
}
QCheckBox* AsCheckBox(QWidget* w) { return static_cast<QCheckBox*>(w); }
QRadioButton* AsOption(QWidget* w) { return static_cast<QRadioButton*>(w); }
QPushButton* AsButton(QWidget* w) { return static_cast<QPushButton*>(w); }
}  // namespace

// --- CheckBox

CheckBox::CheckBox(Form& form, const QString& name, const QString& caption)
    : Control(form, MakeCheckBox(caption), name) {
  RaiseOnClicked(AsCheckBox(Widget()), &Click);
}

CheckBox::CheckBox(Frame& frame, const QString& name, const QString& caption)
    : Control(frame, MakeCheckBox(caption), name) {
  RaiseOnClicked(AsCheckBox(Widget()), &Click);
}

int CheckBox::Value() const { return AsCheckBox(Widget())->isChecked() ? 1 : 0; }

void CheckBox::SetValue(int value) {
  if (value != 0 && value != 1) return;  // no third state here
  if (value == Value()) return;
  AsCheckBox(Widget())->setChecked(value == 1);
  detail::Fire(Click);
}

// --- OptionButton: exclusive among the buttons of its parent widget.

OptionButton::OptionButton(Frame& frame, const QString& name, const QString& caption)
    : Control(frame, MakeOption(caption), name) {
  Connect();
}

OptionButton::OptionButton(Form& form, const QString& name, const QString& caption)
    : Control(form, MakeOption(caption), name) {
  Connect();
}

void OptionButton::Connect() {
  QRadioButton* option = AsOption(Widget());
  QObject::connect(option, &QRadioButton::toggled, option, [this](bool on) {
    if (on && settingValue_ == 0) detail::Fire(Click);
  });
}

bool OptionButton::Value() const { return AsOption(Widget())->isChecked(); }

void OptionButton::SetValue(bool value) {
  if (value == Value()) return;
  QRadioButton* option = AsOption(Widget());
  ++settingValue_;
  if (value) {
    option->setChecked(true);
  } else {
    // Qt keeps one of an exclusive set checked; clearing is allowed here.
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
  }
  --settingValue_;
  if (value) detail::Fire(Click);
}

// --- CommandButton: takes the focus on a mouse click (Qt's own default on
// this platform), so the focus change comes before `clicked`.

CommandButton::CommandButton(Form& form, const QString& name, const QString& caption)
    : Control(form, MakeButton(caption), name) {
  RaiseOnClicked(AsButton(Widget()), &Click);
}

CommandButton::CommandButton(Frame& frame, const QString& name, const QString& caption)
    : Control(frame, MakeButton(caption), name) {
  RaiseOnClicked(AsButton(Widget()), &Click);
}

void CommandButton::SetCaption(const QString& caption) { AsButton(Widget())->setText(caption); }
QString CommandButton::Caption() const { return AsButton(Widget())->text(); }
void CommandButton::DoClick() { detail::Fire(Click); }

}  // namespace platform
