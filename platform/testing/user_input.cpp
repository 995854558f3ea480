#include "platform/testing/user_input.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QWindow>

#include "platform/controls.h"
#include "platform/form.h"

namespace platform::testing {

bool ActivateWindow(QWidget* window) {
  if (!window->isVisible()) window->show();
  window->raise();
  window->activateWindow();
  QApplication::setActiveWindow(window);
  const bool active = QTest::qWaitForWindowActive(window, 2000);
  QApplication::processEvents();  // let the layouts settle before any click
  return active;
}

bool ShowAndActivate(Form& form) {
  form.Show();
  return ActivateWindow(form.Window());
}

QWidget* KeyTarget(const Control& control) {
  QWidget* focus = QApplication::focusWidget();
  QWidget* widget = control.Widget();
  if (focus && (focus == widget || widget->isAncestorOf(focus))) return focus;
  // Where the control hands its focus on, its keys go too.
  while (widget->focusProxy()) widget = widget->focusProxy();
  return widget;
}

bool FocusControl(Control& control) {
  ActivateWindow(control.Widget()->window());
  control.Widget()->setFocus(Qt::MouseFocusReason);
  QApplication::processEvents();
  return control.HasFocus();
}

void TypeText(Control& control, const QString& text) { QTest::keyClicks(KeyTarget(control), text); }

void PressKey(Control& control, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(KeyTarget(control), key, modifiers);
}

void PressKeyOnFocus(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

void ClickMouse(Control& control) { ClickMouse(control.Widget()); }

// Through the widget's window, as the window system delivers a click: so a
// window blocked by a modal one takes no click either.
void ClickMouse(QWidget* widget) {
  QWidget* window = widget->window();
  QWindow* handle = window->windowHandle();
  if (!handle) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    return;
  }
  const QPoint at = widget->mapTo(window, widget->rect().center());
  QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, at);
}

void ProcessEvents() { QApplication::processEvents(); }

void FlushDeferredDeletes() {
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace platform::testing
