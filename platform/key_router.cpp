#include "platform/key_router.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

#include "platform/controls.h"
#include "platform/focus_tracker.h"
#include "platform/form.h"
#include "platform/form_window.h"
#include "platform/handler_gate.h"
#include "platform/key_codes.h"

namespace platform::detail {
namespace {
// The replacement key press being delivered; it passes unfiltered.
const QEvent* g_replacement = nullptr;

bool IsEnter(const QKeyEvent* event) {
  return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}
}  // namespace

void KeyRouter::Install() {
  static KeyRouter* router = nullptr;
  if (router) return;
  router = new KeyRouter;
  qApp->installEventFilter(router);
}

bool KeyRouter::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride &&
      type != QEvent::KeyRelease) {
    return false;
  }
  if (type != QEvent::KeyPress) lastEvent_ = nullptr;  // a new key begins
  auto* receiver = qobject_cast<QWidget*>(watched);
  if (!receiver || event == g_replacement) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (type == QEvent::ShortcutOverride) return OnShortcutOverride(receiver, key);
  if (type != QEvent::KeyPress) return false;
  if (event == lastEvent_ && lastReceiver_ && receiver->isAncestorOf(lastReceiver_)) {
    return false;  // passed on to a parent after the control let it through
  }
  lastEvent_ = event;
  lastReceiver_ = receiver;
  return OnKeyPress(receiver, key);
}

bool KeyRouter::OnKeyPress(QWidget* receiver, QKeyEvent* event) {
  Control* control = FocusTracker::Instance().ControlOf(receiver);
  if (!control || HandlersStopped()) return false;
  // Such a key belongs to the menu access keys alone, which Qt has offered
  // it to already: no control types it.
  if (HeldWithAltOrSuper(event->modifiers()) && TypesCharacter(*event)) return true;
  const int typed = KeyAsciiOf(*event);
  if (typed != 0 && control->TakesCharacters()) {
    int code = typed;
    control->RaiseKeyPress(code);
    if (code == 0) return true;
    if (code != typed) {
      std::unique_ptr<QKeyEvent> replacement = KeyEventFor(code);
      if (replacement) {
        g_replacement = replacement.get();
        QCoreApplication::sendEvent(receiver, replacement.get());
        g_replacement = nullptr;
      }
      return true;
    }
  }
  if (!IsEnter(event)) return false;
  if (control->ClicksOnEnter()) {
    control->ClickForEnter();
    return true;
  }
  return ClickDefaultButton(control->OwnerForm());
}

bool KeyRouter::OnShortcutOverride(QWidget* receiver, QKeyEvent* event) {
  QWidget* window = receiver->window();
  if (!dynamic_cast<FormWindow*>(window)) return false;
  const QKeySequence pressed(event->keyCombination());
  for (QAction* action : window->actions()) {
    if (action->isEnabled() && action->shortcuts().contains(pressed)) {
      event->ignore();  // the widget does not claim it: the shortcut runs
      return true;
    }
  }
  return false;
}

}  // namespace platform::detail
