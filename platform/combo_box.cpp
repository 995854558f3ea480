#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>

#include "platform/controls.h"
#include "platform/handler_gate.h"

namespace platform {
namespace {

// Qt gives an editable list a completer of its own unless its line edit
// brings one, and this toolkit removes it again at once (typed text is
// never completed by Qt). A line edit that brings this idle one spares
// building a completer for every list.
QCompleter* IdleCompleter() {
  static QPointer<QCompleter> idle;
  if (!idle) idle = new QCompleter(QCoreApplication::instance());
  return idle;
}

QComboBox* MakeCombo(ComboBox::Style style) {
  auto* combo = new QComboBox;
  if (style == ComboBox::Style::DropDownCombo) {
    // Editable as setEditable(true) makes it, without the drop-down Qt
    // readies there and the size it gives the list before it has a place.
    auto* edit = new QLineEdit;
    edit->setCompleter(IdleCompleter());
    combo->setLineEdit(edit);
    combo->setInsertPolicy(QComboBox::NoInsert);  // typed text never becomes an entry
    combo->setCompleter(nullptr);                 // nor is it completed by Qt
  }
  combo->setMaxVisibleItems(8);
  return combo;
}

// Counts the Change handlers running for texts set by code.
class SettingText {
 public:
  explicit SettingText(int& depth) : depth_(depth) { ++depth_; }
  ~SettingText() { --depth_; }
  SettingText(const SettingText&) = delete;
  SettingText& operator=(const SettingText&) = delete;

 private:
  int& depth_;
};

}  // namespace

ComboBox::ComboBox(Form& form, const QString& name, Style style)
    : Control(form, MakeCombo(style), name), style_(style) {
  Setup();
}

ComboBox::ComboBox(Frame& frame, const QString& name, Style style)
    : Control(frame, MakeCombo(style), name), style_(style) {
  Setup();
}

void ComboBox::Setup() {
  QComboBox* combo = Combo();
  // `activated` comes from the user's choice alone (mouse, keys, wheel).
  QObject::connect(combo, &QComboBox::activated, combo, [this](int index) { OnActivated(index); });
  if (QLineEdit* edit = combo->lineEdit()) {
    // Qt picks the entry that matches the text when editing ends and
    // reports it as a choice; a choice here is the user's alone.
    QObject::disconnect(edit, &QLineEdit::editingFinished, combo, nullptr);
    QObject::disconnect(edit, &QLineEdit::returnPressed, combo, nullptr);
    QObject::connect(edit, &QLineEdit::textEdited, edit, [this](const QString& text) {
      knownText_ = text;
      detail::Fire(Change);
    });
  }
}

QComboBox* ComboBox::Combo() const { return static_cast<QComboBox*>(Widget()); }

void ComboBox::AddItem(const QString& entry) { AddItems(QStringList{entry}); }

void ComboBox::AddItems(const QStringList& entries) {
  QComboBox* combo = Combo();
  const bool noChoice = combo->currentIndex() < 0;
  const QString text = combo->currentText();
  combo->addItems(entries);
  // Qt chooses the first entry of a list that had none; here a list has no
  // choice until one is made, and its text stays as it was.
  if (noChoice) {
    combo->setCurrentIndex(-1);
    if (combo->lineEdit()) combo->lineEdit()->setText(text);
  }
}

void ComboBox::Clear() {
  QComboBox* combo = Combo();
  const QString text = combo->currentText();
  combo->clear();
  // Clearing the entries of an editable list leaves its text alone.
  if (combo->lineEdit()) combo->lineEdit()->setText(text);
}

int ComboBox::ListCount() const { return Combo()->count(); }

QString ComboBox::List(int index) const {
  return index >= 0 && index < ListCount() ? Combo()->itemText(index) : QString();
}

int ComboBox::ListIndex() const {
  const int index = Combo()->currentIndex();
  if (index < 0 || style_ == Style::DropDownList) return index;
  return Text() == List(index) ? index : -1;
}

// Putting a text leaves it whole, without selection, the cursor at its end
// and nothing to undo. A field already in just that state (Qt has put the
// entry there as the choice changed) is not laid out a second time.
void ComboBox::PutText(const QString& text) {
  knownText_ = text;
  if (settingText_ > 0) {
    pendingText_ = text;
    return;
  }
  QLineEdit* edit = Combo()->lineEdit();
  if (!edit) return;
  const bool asPut = edit->text() == text && edit->cursorPosition() == text.size() &&
                     !edit->hasSelectedText() && !edit->isUndoAvailable() &&
                     !edit->isRedoAvailable() && !edit->isModified();
  if (!asPut) edit->setText(text);
}

void ComboBox::SetListIndex(int index) {
  if (index < -1 || index >= ListCount()) return;
  Combo()->setCurrentIndex(index);
  if (style_ == Style::DropDownCombo) {
    // Also when the entry was chosen already and the user has typed over it.
    PutText(List(index));
    detail::Fire(Change);
  }
  detail::Fire(Click);
}

QString ComboBox::Text() const {
  return settingText_ > 0 ? pendingText_ : Combo()->currentText();
}

void ComboBox::SetText(const QString& text) {
  if (style_ == Style::DropDownCombo) {
    // The Change handlers see the new text at once, and the field takes the
    // text they leave, laid out once: a code list completes a typed code
    // from inside its Change, replacing the text straight away.
    {
      const SettingText setting(settingText_);
      PutText(text);
      detail::Fire(Change);
    }
    if (settingText_ == 0) PutText(pendingText_);
    return;
  }
  // A list that takes no typing shows only its entries.
  const int index = Combo()->findText(text, Qt::MatchFixedString);
  if (index >= 0) Combo()->setCurrentIndex(index);
  detail::Fire(Change);
}

void ComboBox::OnActivated(int index) {
  if (style_ == Style::DropDownCombo) {
    // Qt has already put the entry's text into the field, unannounced.
    const bool changed = List(index) != knownText_;
    PutText(List(index));
    if (changed) detail::Fire(Change);
  }
  detail::Fire(Click);
}

void ComboBox::RaiseKeyPress(int& keyAscii) { detail::Fire(KeyPress, keyAscii); }

}  // namespace platform
