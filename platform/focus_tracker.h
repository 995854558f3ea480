#pragma once

#include <QHash>
#include <QObject>
#include <unordered_map>

class QWidget;

namespace platform {
class Control;
class Form;
}  // namespace platform

namespace platform::detail {

// Turns Qt's focus changes into GotFocus and LostFocus. Each form remembers
// the control that had its focus last; only when the focus reaches another
// control of that same form does the first one lose it. Focus that goes to
// another window, a popup or a message box and comes back changes nothing.
class FocusTracker : public QObject {
 public:
  static FocusTracker& Instance();

  void Add(Control* control);
  void Remove(Control* control);
  void ForgetForm(const Form* form);
  // The control a widget belongs to (the widget or one of its parents inside
  // the same window), or null.
  Control* ControlOf(const QWidget* widget) const;
  // The control of the form that holds its focus, or null.
  Control* Current(const Form* form) const;

 private:
  FocusTracker();
  void OnFocusChanged(QWidget* old, QWidget* now);

  QHash<const QWidget*, Control*> controls_;
  std::unordered_map<const Form*, Control*> current_;
};

}  // namespace platform::detail
