#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include "platform/controls.h"
#include "platform/digit_key_filter.h"
#include "platform/testing/user_input.h"
#include "test_form.h"

namespace platform::testing {
namespace {

// A reference window: a locked multi-line text and a default Close button.
class DefaultButtonTest : public ::testing::Test {
 protected:
  DefaultButtonTest() {
    text.SetLocked(true);
    text.SetText("FF None\r\n");
    text.Move(0, 0, 3000, 1500);
    line.Move(0, 1600, 3000, 285);
    check.Move(0, 2000, 1500, 255);
    close.Move(0, 2400, 1500, 375);
    other.Move(1600, 2400, 1500, 375);
    form.SetDefaultButton(&close);
    close.Click = [this] { clicks << "close"; };
    other.Click = [this] { clicks << "other"; };
  }
  void SetUp() override { ASSERT_TRUE(ShowAndActivate(form)); }
  TestForm form;
  TextBox text{form, "ItemText", true};
  TextBox line{form, "line"};
  CheckBox check{form, "check", "Check"};
  CommandButton close{form, "cmdClose", "Close"};
  CommandButton other{form, "cmdOther", "Other"};
  QStringList clicks;
};

TEST_F(DefaultButtonTest, EnterInALockedMultiLineBoxClicksTheDefaultButton) {
  ASSERT_TRUE(text.HasFocus());
  PressKey(text, Qt::Key_Return);
  EXPECT_EQ(clicks, QStringList{"close"});
  EXPECT_EQ(text.Text(), "FF None\r\n");
}

TEST_F(DefaultButtonTest, EnterAnywhereClicksIt) {
  for (Control* control : std::initializer_list<Control*>{&line, &check}) {
    ASSERT_TRUE(FocusControl(*control));
    PressKey(*control, Qt::Key_Enter);
  }
  EXPECT_EQ(clicks, (QStringList{"close", "close"}));
}

TEST_F(DefaultButtonTest, EnterOnAnotherFocusedButtonClicksThatOne) {
  ASSERT_TRUE(FocusControl(other));
  PressKey(other, Qt::Key_Return);
  EXPECT_EQ(clicks, QStringList{"other"});
}

TEST_F(DefaultButtonTest, KeyPressSeesEnterFirstAndMayDropIt) {
  line.KeyPress = [](int& code) {
    if (code == 13) code = 0;
  };
  ASSERT_TRUE(FocusControl(line));
  PressKey(line, Qt::Key_Return);
  EXPECT_TRUE(clicks.isEmpty());
}

TEST_F(DefaultButtonTest, DisabledDefaultButtonIsNotClicked) {
  close.SetEnabled(false);
  ASSERT_TRUE(FocusControl(line));
  PressKey(line, Qt::Key_Return);
  EXPECT_TRUE(clicks.isEmpty());
}

TEST(NoDefaultButton, EnterInAMultiLineBoxBreaksTheLine) {
  TestForm form;
  TextBox text(form, "text", true);
  text.Move(0, 0, 3000, 1500);
  ASSERT_TRUE(ShowAndActivate(form));
  TypeText(text, "a");
  PressKey(text, Qt::Key_Return);
  TypeText(text, "b");
  EXPECT_EQ(text.Text(), "a\r\nb");
}

class MenuTest : public ::testing::Test {
 protected:
  MenuTest() {
    box.Move(0, 0, 3000, 285);
    MenuItem& open = file.AddItem("mnuOpen", "&Open", QKeySequence("Ctrl+O"));
    file.AddItem("mnuSep1", "-");
    MenuItem& save = file.AddItem("mnuSaveAs", "Save &As", QKeySequence("Ctrl+A"));
    open.Click = [this] { log << "open"; };
    save.Click = [this] { log << "save"; };
  }
  TestForm form;
  Menu file{form, "mnuFile", "&File"};
  TextBox box{form, "Text_iName"};
  QStringList log;
};

TEST_F(MenuTest, ItemsSeparatorsAndAccessKeysAreOnTheMenuBar) {
  ASSERT_EQ(form.MenuBar()->actions().size(), 1);
  EXPECT_EQ(form.MenuBar()->actions()[0]->text(), "&File");
  const QList<QAction*> items = file.QtMenu()->actions();
  ASSERT_EQ(items.size(), 3);
  EXPECT_EQ(items[0]->text(), "&Open");
  EXPECT_TRUE(items[1]->isSeparator());
  EXPECT_EQ(items[2]->shortcut(), QKeySequence("Ctrl+A"));
}

TEST_F(MenuTest, ShortcutsWorkWhereverTheFocusIsEvenOverABoxsOwnKeys) {
  box.SetText("name");
  int keys = 0;
  box.KeyPress = [&](int&) { ++keys; };
  ASSERT_TRUE(ShowAndActivate(form));
  ASSERT_TRUE(box.HasFocus());
  PressKey(box, Qt::Key_O, Qt::ControlModifier);
  PressKey(box, Qt::Key_A, Qt::ControlModifier);  // select-all in a line edit otherwise
  EXPECT_EQ(log, (QStringList{"open", "save"}));
  EXPECT_EQ(keys, 0) << "the menu took the keys, the box saw none";
  EXPECT_FALSE(box.LineEdit()->hasSelectedText());
}

// Every kind of box, driven by the keys of one session: digits typed
// between keys held with Alt or Super, which type nothing and raise no
// KeyPress, and then Alt+F, which still opens the File menu.
TEST_F(MenuTest, KeysHeldWithAltOrSuperTypeNothingButAltFOpensTheMenu) {
  TextBox number(form, "Text_ReqSTR");
  ComboBox code(form, "Combo_Magic", ComboBox::Style::DropDownCombo);
  number.Move(0, 300, 495, 285);
  code.Move(0, 600, 1500, 315);
  QStringList keyPresses;
  box.KeyPress = [&](int& c) { keyPresses << QString(QChar(c)); };
  code.KeyPress = box.KeyPress;
  number.KeyPress = [&](int& c) {
    keyPresses << QString(QChar(c));
    c = DigitKeyFilter(c);
  };
  ASSERT_TRUE(ShowAndActivate(form));
  struct Held {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  const Held held[] = {{Qt::Key_B, Qt::AltModifier},
                       {Qt::Key_Minus, Qt::AltModifier},
                       {Qt::Key_Period, Qt::AltModifier},
                       {Qt::Key_Z, Qt::AltModifier | Qt::ShiftModifier},
                       {Qt::Key_K, Qt::MetaModifier}};
  for (Control* control : std::initializer_list<Control*>{&box, &number, &code}) {
    SCOPED_TRACE(control->Name().toStdString());
    keyPresses.clear();
    ASSERT_TRUE(FocusControl(*control));
    TypeText(*control, "1");
    for (const Held& h : held) PressKey(*control, h.key, h.modifiers);
    TypeText(*control, "2");
    const QString text = control == &code ? code.Text() : static_cast<TextBox*>(control)->Text();
    EXPECT_EQ(text, "12");
    EXPECT_EQ(keyPresses, (QStringList{"1", "2"}));
    PressKey(*control, Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(file.QtMenu()->isVisible()) << "Alt+F opened no menu";
    file.QtMenu()->hide();
  }
}

TEST_F(MenuTest, TriggerRunsClickButASeparatorRunsNothing) {
  MenuItem& exit = file.AddItem("mnuExit", "E&xit");
  exit.Click = [this] { log << "exit"; };
  exit.Trigger();
  file.AddItem("mnuSep2", "-").Trigger();
  EXPECT_EQ(log, QStringList{"exit"});
}

TEST_F(MenuTest, ClientAreaKeepsItsSizeUnderTheBar) {
  form.Show();
  EXPECT_EQ(form.ClientHeight(), 3000);
  EXPECT_EQ(form.ClientWidth(), 4500);
  EXPECT_GE(form.Client()->geometry().top(), form.MenuBar()->geometry().bottom());
  EXPECT_EQ(form.Window()->height(), form.MenuBar()->height() + 200);
}

}  // namespace
}  // namespace platform::testing
