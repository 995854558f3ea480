#pragma once

#include <QString>
#include <Qt>

class QWidget;

namespace platform {
class Control;
class Form;
}  // namespace platform

// Real key and mouse events for tests, sent the way the window system sends
// them (QTest), to the widget that has the focus.
namespace platform::testing {

// On the offscreen platform a window takes the focus only once it is
// active; these show it and make it so. False when it did not become active.
bool ActivateWindow(QWidget* window);
bool ShowAndActivate(Form& form);

// The widget of the control that key events go to.
QWidget* KeyTarget(const Control& control);

// Gives the control the focus (as a click on it would) and waits for it.
bool FocusControl(Control& control);
void TypeText(Control& control, const QString& text);
void PressKey(Control& control, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Presses the key on whatever widget has the focus now.
void PressKeyOnFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A left mouse click in the middle of the control (or of the given widget).
void ClickMouse(Control& control);
void ClickMouse(QWidget* widget);

// Runs the events that are waiting, then the deferred deletes.
void ProcessEvents();
void FlushDeferredDeletes();

}  // namespace platform::testing
