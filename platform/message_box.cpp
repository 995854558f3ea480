#include <QApplication>
#include <QMessageBox>

#include "platform/services.h"

namespace platform {
namespace {

std::function<int(const MessageBoxCall&)> g_responder;

constexpr int kCancel = 2, kAbort = 3, kRetry = 4, kIgnore = 5;

struct ButtonSet {
  std::vector<QMessageBox::StandardButton> buttons;
  std::vector<int> answers;  // same order
};

// The low four bits of the style choose the buttons.
ButtonSet ButtonsOf(int style) {
  using B = QMessageBox;
  switch (style & 0xF) {
    case 1: return {{B::Ok, B::Cancel}, {kOk, kCancel}};
    case 2: return {{B::Abort, B::Retry, B::Ignore}, {kAbort, kRetry, kIgnore}};
    case 3: return {{B::Yes, B::No, B::Cancel}, {kYes, kNo, kCancel}};
    case 4: return {{B::Yes, B::No}, {kYes, kNo}};
    case 5: return {{B::Retry, B::Cancel}, {kRetry, kCancel}};
    default: return {{B::Ok}, {kOk}};
  }
}

QMessageBox::Icon IconOf(int style) {
  switch (style & 0x70) {
    case 16: return QMessageBox::Critical;
    case 32: return QMessageBox::Question;
    case 48: return QMessageBox::Warning;
    case 64: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

// Bits 8 and 9 name the default button: first, second or third.
size_t DefaultButtonOf(int style, const ButtonSet& set) {
  const size_t preferred = static_cast<size_t>((style >> 8) & 0x3);
  return preferred < set.buttons.size() ? preferred : 0;
}

// Character 13 breaks a line, alone or followed by a line feed.
QString ShownText(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QChar('\r'), QChar('\n'));
  return text;
}

}  // namespace

void SetMessageBoxResponder(std::function<int(const MessageBoxCall&)> responder) {
  g_responder = std::move(responder);
}

int DefaultAnswerOf(int style) {
  const ButtonSet set = ButtonsOf(style);
  return set.answers[DefaultButtonOf(style, set)];
}

int MsgBox(const QString& text, int style, const QString& title) {
  const QString caption = title.isEmpty() ? kAppTitle : title;
  if (g_responder) return g_responder(MessageBoxCall{text, style, caption});

  QMessageBox box(IconOf(style), caption, ShownText(text), QMessageBox::NoButton,
                  QApplication::activeWindow());
  // Texts hold file names and the system's reasons: never read them as markup.
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  const ButtonSet set = ButtonsOf(style);
  for (QMessageBox::StandardButton button : set.buttons) box.addButton(button);
  box.setDefaultButton(set.buttons[DefaultButtonOf(style, set)]);
  box.exec();
  const auto clicked = box.standardButton(box.clickedButton());
  for (size_t i = 0; i < set.buttons.size(); ++i) {
    if (set.buttons[i] == clicked) return set.answers[i];
  }
  // Closed without a button (Escape, close box): the last button's answer.
  return set.answers.back();
}

}  // namespace platform
