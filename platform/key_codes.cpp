#include "platform/key_codes.h"

namespace platform::detail {

namespace {
bool IsPrintable(const QString& text) {
  if (text.isEmpty()) return false;
  const char16_t c = text.at(0).unicode();
  return c >= 32 && c != 127;
}
}  // namespace

bool HeldWithAltOrSuper(Qt::KeyboardModifiers modifiers) {
  const bool ctrl = modifiers & Qt::ControlModifier;
  const bool alt = modifiers & Qt::AltModifier;
  return (alt && !ctrl) || (modifiers & Qt::MetaModifier);
}

bool TypesCharacter(const QKeyEvent& event) { return IsPrintable(event.text()); }

int KeyAsciiOf(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  const bool ctrl = modifiers & Qt::ControlModifier;
  const bool alt = modifiers & Qt::AltModifier;
  if (HeldWithAltOrSuper(modifiers)) return 0;
  switch (key) {
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
    case Qt::Key_Insert:
      return 0;
    default:
      break;
  }
  if (ctrl && !alt) {
    // The control codes, whatever text the platform attaches (X gives
    // "\x16" for Ctrl+V, a test driver may give "v").
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return key - Qt::Key_A + 1;
    return 0;
  }
  return IsPrintable(text) ? text.at(0).unicode() : 0;
}

int KeyAsciiOf(const QKeyEvent& event) {
  return KeyAsciiOf(event.key(), event.modifiers(), event.text());
}

std::unique_ptr<QKeyEvent> KeyEventFor(int keyAscii) {
  auto make = [](int key, Qt::KeyboardModifiers mods, const QString& text) {
    return std::make_unique<QKeyEvent>(QEvent::KeyPress, key, mods, text);
  };
  if (keyAscii == 8) return make(Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
  if (keyAscii == 13) return make(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  if (keyAscii == 27) return make(Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
  if (keyAscii >= 1 && keyAscii <= 26) {
    return make(Qt::Key_A + keyAscii - 1, Qt::ControlModifier, QString(QChar(keyAscii)));
  }
  if (keyAscii >= 32 && keyAscii != 127 && keyAscii <= 0xFFFF) {
    return make(Qt::Key_unknown, Qt::NoModifier, QString(QChar(keyAscii)));
  }
  return nullptr;
}

}  // namespace platform::detail
