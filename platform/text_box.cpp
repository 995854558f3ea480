#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "platform/controls.h"
#include "platform/handler_gate.h"

namespace platform {
namespace {

// Longest text a line edit can hold; "no limit" for the forms.
constexpr int kLineEditLimit = 32767;

QWidget* MakeTextWidget(bool multiLine) {
  if (!multiLine) {
    auto* edit = new QLineEdit;
    edit->setMaxLength(kLineEditLimit);
    return edit;
  }
  auto* edit = new QPlainTextEdit;
  edit->setTabChangesFocus(true);  // Tab leaves the box, as in every other control
  edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return edit;
}

// Multi-line texts are given and read with CR LF line ends; the widget
// keeps plain line feeds.
QString ToWidgetText(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QChar('\r'), QChar('\n'));
  return text;
}

QString FromWidgetText(QString text) {
  text.replace(QChar('\n'), QStringLiteral("\r\n"));
  return text;
}

}  // namespace

TextBox::TextBox(Form& form, const QString& name, bool multiLine)
    : Control(form, MakeTextWidget(multiLine), name), multiLine_(multiLine) {
  Connect();
}

TextBox::TextBox(Frame& frame, const QString& name, bool multiLine)
    : Control(frame, MakeTextWidget(multiLine), name), multiLine_(multiLine) {
  Connect();
}

void TextBox::Connect() {
  if (QLineEdit* edit = LineEdit()) {
    // textEdited comes from the user alone (typing, paste, cut, undo).
    QObject::connect(edit, &QLineEdit::textEdited, edit, [this] { OnUserEdit(); });
  } else {
    QPlainTextEdit* text = TextEdit();
    QObject::connect(text, &QPlainTextEdit::textChanged, text, [this] {
      if (settingText_ == 0) OnUserEdit();
    });
  }
}

QLineEdit* TextBox::LineEdit() const { return multiLine_ ? nullptr : static_cast<QLineEdit*>(Widget()); }

QPlainTextEdit* TextBox::TextEdit() const {
  return multiLine_ ? static_cast<QPlainTextEdit*>(Widget()) : nullptr;
}

QString TextBox::Text() const {
  return multiLine_ ? FromWidgetText(TextEdit()->toPlainText()) : LineEdit()->text();
}

QString TextBox::Cut(const QString& text) const {
  return maxLength_ > 0 ? text.left(maxLength_) : text;
}

void TextBox::SetText(const QString& text) {
  const QString cut = Cut(text);
  ++settingText_;
  if (multiLine_) {
    TextEdit()->setPlainText(ToWidgetText(cut));
  } else {
    LineEdit()->setText(cut);
  }
  --settingText_;
  detail::Fire(Change);
}

void TextBox::OnUserEdit() {
  if (multiLine_ && maxLength_ > 0) {
    // The plain text widget knows no limit: take back what goes beyond it.
    QPlainTextEdit* edit = TextEdit();
    const QString text = edit->toPlainText();
    if (text.size() > maxLength_) {
      ++settingText_;
      edit->setPlainText(text.left(maxLength_));
      edit->moveCursor(QTextCursor::End);
      --settingText_;
    }
  }
  detail::Fire(Change);
}

void TextBox::SetMaxLength(int maxLength) {
  maxLength_ = std::max(0, maxLength);
  if (QLineEdit* edit = LineEdit()) edit->setMaxLength(maxLength_ > 0 ? maxLength_ : kLineEditLimit);
}

void TextBox::SetLocked(bool locked) {
  locked_ = locked;
  if (QLineEdit* edit = LineEdit()) {
    edit->setReadOnly(locked);
    return;
  }
  QPlainTextEdit* edit = TextEdit();
  edit->setReadOnly(locked);
  if (locked) {
    edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  }
}

void TextBox::SetScrollBars(ScrollBars bars) {
  QPlainTextEdit* edit = TextEdit();
  if (!edit) return;
  const bool horizontal = bars == ScrollBars::Horizontal || bars == ScrollBars::Both;
  const bool vertical = bars == ScrollBars::Vertical || bars == ScrollBars::Both;
  // Without a horizontal bar long lines wrap at the box's width.
  edit->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
  edit->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  edit->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TextBox::RaiseKeyPress(int& keyAscii) { detail::Fire(KeyPress, keyAscii); }

}  // namespace platform
