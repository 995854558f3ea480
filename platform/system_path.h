#pragma once
// File names on Linux are bytes, not text. A path read from the system is
// held as a QString that goes back to the system byte for byte: valid UTF-8
// becomes its characters, and each byte that is not part of valid UTF-8
// becomes a lone low surrogate (U+DC80 to U+DCFF), which no valid UTF-8 can
// yield. Every path that reaches the system goes through PathToSystem, never
// through Qt's own file name encoding, which loses such bytes.

#include <QByteArray>
#include <QString>

namespace platform {

QString PathFromSystem(const char* bytes, qsizetype size);
QString PathFromSystem(const char* bytes);  // zero-ended
inline QString PathFromSystem(const QByteArray& bytes) {
  return PathFromSystem(bytes.constData(), bytes.size());
}

// The bytes of a path held as PathFromSystem gives it; other text as UTF-8.
QByteArray PathToSystem(const QString& path);

// The path as a user is shown it: each byte that is not text shown as the
// replacement character U+FFFD.
QString ShownPath(const QString& path);

}  // namespace platform
