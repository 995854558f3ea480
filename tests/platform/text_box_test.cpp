#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/controls.h"
#include "platform/testing/user_input.h"
#include "test_form.h"

namespace platform::testing {
namespace {

class TextBoxTest : public ::testing::Test {
 protected:
  TextBoxTest() {
    box.Move(0, 0, 3000, 285);
    other.Move(0, 600, 3000, 285);
    box.Change = [this] { changes << box.Text(); };
  }
  void ShowWithFocusInBox() {
    ASSERT_TRUE(ShowAndActivate(form));
    ASSERT_TRUE(FocusControl(box));
  }

  TestForm form;
  TextBox box{form, "Text_Box"};
  TextBox other{form, "Text_Other"};
  QStringList changes;
};

TEST_F(TextBoxTest, SetTextRaisesChangeAtOnceEvenWhenUnchanged) {
  box.SetText("abc");
  box.SetText("abc");
  EXPECT_EQ(changes, (QStringList{"abc", "abc"}));
}

TEST_F(TextBoxTest, SetTextIsCutToMaxLengthBeforeChange) {
  box.SetMaxLength(2);
  box.SetText("12345");
  EXPECT_EQ(box.Text(), "12");
  EXPECT_EQ(changes, QStringList{"12"});
}

TEST_F(TextBoxTest, MaxLengthZeroMeansNoLimit) {
  const QString record(736, QChar('A'));
  box.SetMaxLength(0);
  box.SetText(record);
  EXPECT_EQ(box.Text(), record);
}

TEST_F(TextBoxTest, SetTextInsideChangeRaisesChangeAgainNested) {
  QStringList order;
  box.Change = [&] {
    order << "enter " + box.Text();
    if (box.Text().size() < 3) box.SetText(box.Text() + "0");
    order << "leave " + box.Text();
  };
  box.SetText("7");
  EXPECT_EQ(order, (QStringList{"enter 7", "enter 70", "enter 700", "leave 700", "leave 700",
                                "leave 700"}));
}

TEST_F(TextBoxTest, SetTextRaisesNoKeyPressNorLostFocus) {
  int keys = 0, lost = 0;
  box.KeyPress = [&](int&) { ++keys; };
  box.LostFocus = [&] { ++lost; };
  ShowWithFocusInBox();
  box.SetText("12");
  other.SetText("34");
  EXPECT_EQ(keys, 0);
  EXPECT_EQ(lost, 0);
}

TEST_F(TextBoxTest, EachTypedCharacterRaisesOneChange) {
  ShowWithFocusInBox();
  TypeText(box, "ab");
  EXPECT_EQ(changes, (QStringList{"a", "ab"}));
}

// The digit filter of the forms: digits and Backspace pass, all else drops.
TEST_F(TextBoxTest, KeyPressFilterDropsWhatItSetsToZero) {
  QList<int> seen;
  box.KeyPress = [&](int& code) {
    seen << code;
    if (!((code >= '0' && code <= '9') || code == 8)) code = 0;
  };
  ShowWithFocusInBox();
  TypeText(box, "1a2");
  EXPECT_EQ(box.Text(), "12");
  PressKey(box, Qt::Key_Backspace);
  EXPECT_EQ(box.Text(), "1");
  PressKey(box, Qt::Key_Return);
  EXPECT_EQ(box.Text(), "1");
  EXPECT_EQ(seen, (QList<int>{'1', 'a', '2', 8, 13}));
}

TEST_F(TextBoxTest, CtrlVArrivesAs22AndIsDroppedByTheFilter) {
  QList<int> seen;
  box.KeyPress = [&](int& code) {
    seen << code;
    if (code == 22) code = 0;
  };
  QApplication::clipboard()->setText("99");
  ShowWithFocusInBox();
  PressKey(box, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(box.Text(), "");
  EXPECT_EQ(seen, QList<int>{22});
}

TEST_F(TextBoxTest, CtrlVPastesWhenTheHandlerLetsItPass) {
  box.KeyPress = [](int&) {};
  QApplication::clipboard()->setText("99");
  ShowWithFocusInBox();
  PressKey(box, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(box.Text(), "99");
  EXPECT_EQ(changes, QStringList{"99"});
}

TEST_F(TextBoxTest, ControlKeysArriveAsTheirCodes) {
  QList<int> seen;
  box.KeyPress = [&](int& code) { seen << code; };
  ShowWithFocusInBox();
  PressKey(box, Qt::Key_C, Qt::ControlModifier);
  PressKey(box, Qt::Key_X, Qt::ControlModifier);
  PressKey(box, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(seen, (QList<int>{3, 24, 26}));
}

TEST_F(TextBoxTest, ReplacedCodeTypesTheNewCharacter) {
  box.KeyPress = [](int& code) {
    if (code >= 'a' && code <= 'z') code -= 'a' - 'A';
  };
  ShowWithFocusInBox();
  TypeText(box, "ab1");
  EXPECT_EQ(box.Text(), "AB1");
  EXPECT_EQ(changes, (QStringList{"A", "AB", "AB1"}));
}

TEST_F(TextBoxTest, ReplacedByBackspaceDeletes) {
  box.KeyPress = [](int& code) {
    if (code == 'x') code = 8;
  };
  ShowWithFocusInBox();
  TypeText(box, "12x");
  EXPECT_EQ(box.Text(), "1");
}

TEST_F(TextBoxTest, KeysThatTypeNoCharacterRaiseNoKeyPress) {
  int keys = 0;
  box.KeyPress = [&](int&) { ++keys; };
  QApplication::clipboard()->setText("5");
  ShowWithFocusInBox();
  box.SetText("123");
  box.LineEdit()->setCursorPosition(1);
  PressKey(box, Qt::Key_Left);
  PressKey(box, Qt::Key_Right);
  PressKey(box, Qt::Key_Delete);
  PressKey(box, Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(keys, 0);
  EXPECT_EQ(box.Text(), "153") << "Delete and Shift+Insert kept their effect";
  PressKey(box, Qt::Key_Tab);
  EXPECT_EQ(keys, 0);
  EXPECT_TRUE(other.HasFocus());
}

TEST_F(TextBoxTest, LockedBoxIsSelectableAndCopyableButNotChangeable) {
  box.SetText("locked");
  box.SetLocked(true);
  ShowWithFocusInBox();
  TypeText(box, "zz");
  EXPECT_EQ(box.Text(), "locked");
  box.LineEdit()->selectAll();
  PressKey(box, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "locked");
}

class MultiLineTextBoxTest : public ::testing::Test {
 protected:
  MultiLineTextBoxTest() { box.Move(0, 0, 1500, 1500); }
  TestForm form;
  TextBox box{form, "ItemText", true};
};

TEST_F(MultiLineTextBoxTest, LinesEndInCarriageReturnAndLineFeed) {
  box.SetText("FF None\r\n00 Bronze\r\n");
  EXPECT_EQ(box.TextEdit()->toPlainText(), "FF None\n00 Bronze\n");
  EXPECT_EQ(box.Text(), "FF None\r\n00 Bronze\r\n");
}

TEST_F(MultiLineTextBoxTest, ScrollBarsNoneWrapsAndBothScrolls) {
  box.SetScrollBars(TextBox::ScrollBars::None);
  EXPECT_EQ(box.TextEdit()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  EXPECT_EQ(box.TextEdit()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  box.SetScrollBars(TextBox::ScrollBars::Both);
  EXPECT_EQ(box.TextEdit()->lineWrapMode(), QPlainTextEdit::NoWrap);
  EXPECT_EQ(box.TextEdit()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(box.TextEdit()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST_F(MultiLineTextBoxTest, LockedTextCanBeSelectedByKeyboardButNotTypedInto) {
  box.SetText("text");
  box.SetLocked(true);
  ASSERT_TRUE(ShowAndActivate(form));
  ASSERT_TRUE(FocusControl(box));
  TypeText(box, "more");
  EXPECT_EQ(box.Text(), "text");
  PressKey(box, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(box.TextEdit()->textCursor().selectedText(), "text");
}

TEST_F(MultiLineTextBoxTest, UserTypingBeyondMaxLengthIsTakenBack) {
  int changes = 0;
  box.Change = [&] { ++changes; };
  box.SetMaxLength(3);
  ASSERT_TRUE(ShowAndActivate(form));
  ASSERT_TRUE(FocusControl(box));
  TypeText(box, "abcd");
  EXPECT_EQ(box.Text(), "abc");
  EXPECT_EQ(changes, 4);
}

}  // namespace
}  // namespace platform::testing
