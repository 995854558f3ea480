#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

namespace platform::detail {

// One application-wide filter for the keys that reach the controls:
//  - KeyPress: each typed character goes to the control's handler first,
//    which may change the code (the changed character is typed instead) or
//    drop it with 0;
//  - a key held with Alt or Super types nothing into any control;
//  - Enter clicks a focused command button, else the form's default button;
//  - a menu shortcut of the window wins over a box that would take the key
//    itself (Ctrl+A selects all in a line edit, but here it is the menu's).
class KeyRouter : public QObject {
 public:
  static void Install();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  KeyRouter() = default;
  bool OnKeyPress(QWidget* receiver, QKeyEvent* event);
  bool OnShortcutOverride(QWidget* receiver, QKeyEvent* event);

  // A key event that a widget ignores travels on to its parents as the same
  // object; these tell that passage from a new key press.
  const QEvent* lastEvent_ = nullptr;
  const QWidget* lastReceiver_ = nullptr;
};

}  // namespace platform::detail
