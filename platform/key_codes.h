#pragma once

#include <QKeyEvent>
#include <QString>
#include <memory>

// The character codes that KeyPress handlers see, and back.
namespace platform::detail {

// The code of a key press: the typed character, 8 for Backspace, 13 for
// Enter, 27 for Escape, 1 to 26 for Ctrl with a letter (Ctrl+C is 3). 0 for
// keys that raise no KeyPress: Tab, Delete, Insert, arrows, function keys,
// Alt combinations and lone modifiers.
int KeyAsciiOf(int key, Qt::KeyboardModifiers modifiers, const QString& text);
int KeyAsciiOf(const QKeyEvent& event);

// A key held with Alt or Super: it types nothing and only reaches the menu
// access keys. AltGr is not one (X reports it as neither, Windows as
// Ctrl+Alt), so the characters it types still arrive.
bool HeldWithAltOrSuper(Qt::KeyboardModifiers modifiers);
// A key press that would type a character into a box.
bool TypesCharacter(const QKeyEvent& event);

// A key press that types the given code, for a handler that replaced the
// code; null for a code no key stands for.
std::unique_ptr<QKeyEvent> KeyEventFor(int keyAscii);

}  // namespace platform::detail
