#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "platform/services.h"

namespace platform {
namespace {

struct Stroke {
  int key;
  QString text;
};

// "{F1}", "{BS}" and the other named keys in braces; any other character
// types itself.
std::vector<Stroke> ParseKeys(const QString& keys) {
  static const std::vector<std::pair<QString, Stroke>> named = {
      {QStringLiteral("F1"), {Qt::Key_F1, {}}},
      {QStringLiteral("BS"), {Qt::Key_Backspace, QStringLiteral("\b")}},
      {QStringLiteral("BACKSPACE"), {Qt::Key_Backspace, QStringLiteral("\b")}},
      {QStringLiteral("BKSP"), {Qt::Key_Backspace, QStringLiteral("\b")}},
      {QStringLiteral("ENTER"), {Qt::Key_Return, QStringLiteral("\r")}},
      {QStringLiteral("TAB"), {Qt::Key_Tab, QStringLiteral("\t")}},
      {QStringLiteral("ESC"), {Qt::Key_Escape, QString(QChar(27))}},
      {QStringLiteral("DEL"), {Qt::Key_Delete, {}}},
  };
  std::vector<Stroke> strokes;
  for (qsizetype i = 0; i < keys.size(); ++i) {
    if (keys[i] == QChar('{')) {
      const qsizetype close = keys.indexOf(QChar('}'), i + 1);
      if (close > i) {
        const QString name = keys.mid(i + 1, close - i - 1).toUpper();
        for (const auto& [n, stroke] : named) {
          if (n == name) strokes.push_back(stroke);
        }
        i = close;
        continue;
      }
    }
    if (keys[i] == QChar('~')) {
      strokes.push_back({Qt::Key_Return, QStringLiteral("\r")});
      continue;
    }
    const QChar c = keys[i];
    const int key = c.isLetterOrNumber() ? static_cast<int>(c.toUpper().unicode()) : static_cast<int>(Qt::Key_unknown);
    strokes.push_back({key, QString(c)});
  }
  return strokes;
}

// Delivered through the application, so its filters (help key, KeyPress)
// see the keys like typed ones.
void Deliver(const std::vector<Stroke>& strokes) {
  for (const Stroke& stroke : strokes) {
    QPointer<QWidget> target = QApplication::focusWidget();
    if (!target) target = QApplication::activeWindow();
    if (!target) return;
    QKeyEvent press(QEvent::KeyPress, stroke.key, Qt::NoModifier, stroke.text);
    QCoreApplication::sendEvent(target, &press);
    if (!target) continue;
    QKeyEvent release(QEvent::KeyRelease, stroke.key, Qt::NoModifier, stroke.text);
    QCoreApplication::sendEvent(target, &release);
  }
}

}  // namespace

void SendKeys(const QString& keys) {
  std::vector<Stroke> strokes = ParseKeys(keys);
  if (strokes.empty()) return;
  // Queued: the keys arrive once the running handler has returned.
  QMetaObject::invokeMethod(qApp, [strokes] { Deliver(strokes); }, Qt::QueuedConnection);
}

}  // namespace platform
