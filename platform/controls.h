#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QKeySequence>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QWidget;
class QLineEdit;
class QPlainTextEdit;
class QComboBox;
class QCheckBox;
class QRadioButton;
class QPushButton;
class QLabel;
class QGroupBox;
class QToolBar;
class QAction;
class QMenu;

namespace platform {

class Form;
class Frame;
namespace detail {
class KeyRouter;
class FocusTracker;
class PictureCanvas;
}  // namespace detail

// Base of the controls: one widget placed on a form's client area or inside
// a frame, in twips. The event rules every control keeps:
//  - LostFocus is raised only when the focus moves to another control of the
//    same window; never when the window loses activation or a popup opens.
//  - Setting a value from code never raises KeyPress or LostFocus.
class Control {
 public:
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  void Move(int left, int top, int width, int height);  // twips
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetVisible(bool visible);
  bool Visible() const;
  void SetEnabled(bool enabled);
  void SetToolTip(const QString& tip);
  void SetFocus();
  bool HasFocus() const;
  // Tab order: controls take the focus in the order of this index, lowest
  // first; the window's first control in that order has the focus on opening.
  void SetTabIndex(int index);
  int TabIndex() const { return tabIndex_; }
  void SetTabStop(bool on);

  QWidget* Widget() const { return widget_; }
  const QString& Name() const { return name_; }
  Form& OwnerForm() const { return *form_; }

  std::function<void()> LostFocus;
  std::function<void()> GotFocus;

 protected:
  Control(Form& form, QWidget* widget, const QString& name);
  Control(Frame& frame, QWidget* widget, const QString& name);

  // Controls that take typing raise KeyPress through these; the key router
  // calls them for each typed character, before the widget sees it.
  virtual bool TakesCharacters() const { return false; }
  virtual void RaiseKeyPress(int& /*keyAscii*/) {}
  // Enter clicks a focused command button rather than the default one.
  virtual bool ClicksOnEnter() const { return false; }
  virtual void ClickForEnter() {}

 private:
  friend class Form;
  friend class detail::KeyRouter;
  friend class detail::FocusTracker;
  void Register();

  Form* form_;
  QPointer<QWidget> widget_;  // a frame that goes first takes its children along
  QString name_;
  int tabIndex_ = 0;
};

// Single- or multi-line text box.
//  - SetText raises Change at once, also when the text is unchanged; the text
//    is cut to MaxLength first.
//  - KeyPress is raised for each typed character before the box takes it,
//    with the character code, which the handler may change (0 drops it).
//    Tab, Delete, arrows and pasting by the context menu or Shift+Insert
//    raise none; Backspace is 8, Enter 13, Ctrl+C/V/X/Z are 3/22/24/26.
class TextBox : public Control {
 public:
  enum class ScrollBars { None, Horizontal, Vertical, Both };
  TextBox(Form& form, const QString& name, bool multiLine = false);
  TextBox(Frame& frame, const QString& name, bool multiLine = false);

  QString Text() const;
  void SetText(const QString& text);
  int MaxLength() const { return maxLength_; }  // 0: no limit
  void SetMaxLength(int maxLength);
  void SetLocked(bool locked);  // the user can select and copy, not change
  void SetScrollBars(ScrollBars bars);  // multi-line only; None wraps lines
  bool Locked() const { return locked_; }
  bool MultiLine() const { return multiLine_; }
  QLineEdit* LineEdit() const;       // single-line boxes
  QPlainTextEdit* TextEdit() const;  // multi-line boxes

  std::function<void()> Change;
  std::function<void(int& keyAscii)> KeyPress;

 protected:
  bool TakesCharacters() const override { return true; }
  void RaiseKeyPress(int& keyAscii) override;

 private:
  void Connect();
  void OnUserEdit();
  QString Cut(const QString& text) const;

  bool multiLine_;
  int maxLength_ = 0;
  bool locked_ = false;
  int settingText_ = 0;  // set while code changes the widget's text
};

// Combo box: an editable code list (DropDownCombo) or a list that takes no
// typing (DropDownList). Never sorted.
//  - SetListIndex raises Click at once, also when that entry is already
//    chosen. On an editable list it first puts the entry's text into the
//    text field, which raises Change.
//  - SetText (editable lists) raises Change at once, also when unchanged.
//  - The user's choice of an entry raises Click (and Change on an editable
//    list); each edit of the text raises Change.
class ComboBox : public Control {
 public:
  enum class Style { DropDownCombo, DropDownList };
  ComboBox(Form& form, const QString& name, Style style);
  ComboBox(Frame& frame, const QString& name, Style style);

  void AddItem(const QString& entry);
  void AddItems(const QStringList& entries);
  void Clear();
  int ListCount() const;
  QString List(int index) const;
  // -1 when no entry is chosen; on an editable list also when the text is
  // not that of the chosen entry (the user has typed over it).
  int ListIndex() const;
  // An index outside -1 .. ListCount()-1 is ignored: nothing changes and
  // nothing is raised.
  void SetListIndex(int index);
  QString Text() const;
  void SetText(const QString& text);
  Style ListStyle() const { return style_; }
  QComboBox* Combo() const;

  std::function<void()> Click;
  std::function<void()> Change;
  std::function<void(int& keyAscii)> KeyPress;

 protected:
  bool TakesCharacters() const override { return true; }
  void RaiseKeyPress(int& keyAscii) override;

 private:
  void Setup();
  void OnActivated(int index);
  void PutText(const QString& text);  // into the field of an editable list

  Style style_;
  QString knownText_;  // the field's text as last set or typed
  int settingText_ = 0;  // Change handlers running for a text set by code
  QString pendingText_;  // the text they see, put into the field after them
};

// Check box; Value is 0 (clear) or 1 (checked). Changing Value from code
// raises Click, as does the user's toggle.
class CheckBox : public Control {
 public:
  CheckBox(Form& form, const QString& name, const QString& caption);
  CheckBox(Frame& frame, const QString& name, const QString& caption);
  int Value() const;
  void SetValue(int value);
  std::function<void()> Click;
};

// Option button; the buttons of one frame (or form) exclude each other.
class OptionButton : public Control {
 public:
  OptionButton(Frame& frame, const QString& name, const QString& caption);
  OptionButton(Form& form, const QString& name, const QString& caption);
  bool Value() const;
  void SetValue(bool value);
  std::function<void()> Click;

 private:
  void Connect();
  int settingValue_ = 0;
};

// Command button. A mouse click takes the focus first, so the LostFocus of
// the control that had it runs before Click.
class CommandButton : public Control {
 public:
  CommandButton(Form& form, const QString& name, const QString& caption);
  CommandButton(Frame& frame, const QString& name, const QString& caption);
  void SetCaption(const QString& caption);
  QString Caption() const;
  void DoClick();  // as if clicked (used by Enter on the default button)
  std::function<void()> Click;

 protected:
  bool ClicksOnEnter() const override { return true; }
  void ClickForEnter() override { DoClick(); }
};

class Label : public Control {
 public:
  enum class Alignment { Left, Center, Right };
  Label(Form& form, const QString& name, const QString& caption);
  Label(Frame& frame, const QString& name, const QString& caption);
  // "&&" shows as one "&"; a caption longer than the box wraps.
  void SetCaption(const QString& caption);
  QString Caption() const;
  void SetAlignment(Alignment alignment);

 private:
  QString caption_;
};

// Frame with an optional caption; controls built on it are placed relative
// to its top-left corner.
class Frame : public Control {
 public:
  Frame(Form& form, const QString& name, const QString& caption);
  QWidget* Inner() const;
};

// Picture box with a persistent canvas at its own size: what is drawn stays
// and is repainted by the toolkit. Coordinates are twips from the top-left.
class PictureBox : public Control {
 public:
  PictureBox(Form& form, const QString& name);
  PictureBox(Frame& frame, const QString& name);
  void SetBackColor(const QColor& color);
  void SetBorder(bool on);
  // Fills the canvas with the background colour.
  void Cls();
  // Copies the rectangle (srcX, srcY, width, height) of the picture into the
  // canvas at (x, y), at the rectangle's own size; no colour is transparent.
  void PaintPicture(const QImage& picture, int x, int y, int srcX, int srcY, int width,
                    int height);
  const QImage& Canvas() const;
  QColor BackColor() const;

 private:
  detail::PictureCanvas* canvas_;
};

// Image control holding one picture.
class ImageBox : public Control {
 public:
  ImageBox(Form& form, const QString& name);
  ImageBox(Frame& frame, const QString& name);
  void SetPicture(const QImage& picture);
  QImage Picture() const;
  void SetBorder(bool on);
};

// Toolbar whose buttons are told apart by index, from 1, separators counted.
// Its buttons never take the focus.
class Toolbar : public Control {
 public:
  enum class ButtonStyle { Button, Separator, Check };
  struct ButtonSpec {
    ButtonStyle style = ButtonStyle::Button;
    QString key;
    QString toolTip;
    QIcon icon;
  };
  Toolbar(Form& form, const QString& name);
  // Adds the next button; returns its index.
  int AddButton(const ButtonSpec& spec);
  int ButtonCount() const;
  const ButtonSpec& Button(int index) const;
  void SetButtonIcon(int index, const QIcon& icon);
  // Pressed state of a check-style button: 1 pressed, 0 released.
  int ButtonValue(int index) const;
  void SetButtonValue(int index, int value);
  // Simulates the user's click on a button (check buttons toggle first).
  void ClickButton(int index);
  // Stretches the toolbar along the top edge of its window, full width.
  void AlignTop(int heightTwips);
  QToolBar* Bar() const;

  std::function<void(int index)> ButtonClick;

 private:
  QAction* ActionAt(int index) const;  // null outside 1 .. ButtonCount()

  std::vector<ButtonSpec> specs_;
  std::vector<QAction*> actions_;
  int alignTopHeight_ = 0;  // pixels; 0 when placed as a control
};

// Menu bar entries of a form: a title with items; "&" marks the access key.
class MenuItem {
 public:
  QAction* Action() const { return action_; }
  const QString& Name() const { return name_; }
  void Trigger();  // as if chosen by the user
  void SetEnabled(bool enabled);
  std::function<void()> Click;

 private:
  friend class Menu;
  QAction* action_ = nullptr;
  QString name_;
};

class Menu {
 public:
  Menu(Form& form, const QString& name, const QString& caption);
  // A caption of "-" adds a separator line (which runs nothing).
  MenuItem& AddItem(const QString& name, const QString& caption,
                    const QKeySequence& shortcut = QKeySequence());
  QMenu* QtMenu() const { return menu_; }
  const QString& Name() const { return name_; }

 private:
  Form* form_;
  QString name_;
  QMenu* menu_;
  std::vector<std::unique_ptr<MenuItem>> items_;
};

}  // namespace platform
