#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/controls.h"
#include "platform/testing/user_input.h"
#include "test_form.h"

namespace platform::testing {
namespace {

const QStringList kEntries{"00 None", "01 Fire", "02 Ice"};

// One log for Click and Change, with the text each one saw.
class ComboBoxTest : public ::testing::Test {
 protected:
  ComboBoxTest() {
    for (ComboBox* combo : {&list, &codes}) {
      combo->AddItems(kEntries);
      combo->Click = [this, combo] { log << combo->Name() + " Click " + combo->Text(); };
      combo->Change = [this, combo] { log << combo->Name() + " Change " + combo->Text(); };
    }
    list.Move(0, 0, 2000, 315);
    codes.Move(0, 600, 2000, 315);
  }
  TestForm form;
  ComboBox list{form, "List", ComboBox::Style::DropDownList};
  ComboBox codes{form, "Codes", ComboBox::Style::DropDownCombo};
  QStringList log;
};

TEST_F(ComboBoxTest, StylesAreEditableOrNot) {
  EXPECT_FALSE(list.Combo()->isEditable());
  EXPECT_TRUE(codes.Combo()->isEditable());
  EXPECT_EQ(codes.Combo()->completer(), nullptr);
  EXPECT_EQ(list.ListIndex(), -1) << "adding entries chooses none";
  EXPECT_EQ(codes.Text(), "");
  EXPECT_EQ(list.ListCount(), 3);
  EXPECT_EQ(list.List(2), "02 Ice");
  EXPECT_EQ(list.List(3), "");
}

TEST_F(ComboBoxTest, EntriesAreAddedInOrderAndClearedApart) {
  codes.SetText("7");
  list.AddItems({"03 Stone", "04 Wind"});
  codes.AddItem("03 Stone");
  EXPECT_EQ(list.ListCount(), 5);
  EXPECT_EQ(list.List(3), "03 Stone");
  EXPECT_EQ(list.List(4), "04 Wind");
  EXPECT_EQ(list.ListIndex(), -1) << "adding entries chooses none";
  EXPECT_EQ(codes.Text(), "7") << "nor changes an editable list's text";
  codes.Clear();
  EXPECT_EQ(codes.ListCount(), 0);
  EXPECT_EQ(codes.Text(), "7") << "clearing the entries leaves the text";
  EXPECT_EQ(list.ListCount(), 5);
}

TEST_F(ComboBoxTest, SetTextOnAListChoosesTheEntryOfThatTextInAnyCase) {
  list.SetText("01 FIRE");
  EXPECT_EQ(list.ListIndex(), 1);
  EXPECT_EQ(list.Text(), "01 Fire");
  list.SetText("05 Mud");
  EXPECT_EQ(list.ListIndex(), 1) << "a text of no entry changes nothing";
}

TEST_F(ComboBoxTest, SetListIndexRaisesClickEvenWhenAlreadyChosen) {
  list.SetListIndex(1);
  list.SetListIndex(1);
  EXPECT_EQ(log, (QStringList{"List Click 01 Fire", "List Click 01 Fire"}));
  EXPECT_EQ(list.ListIndex(), 1);
}

TEST_F(ComboBoxTest, SetListIndexOnEditableListPutsTheTextFirst) {
  codes.SetListIndex(2);
  EXPECT_EQ(log, (QStringList{"Codes Change 02 Ice", "Codes Click 02 Ice"}));
  EXPECT_EQ(codes.ListIndex(), 2);
}

TEST_F(ComboBoxTest, SetListIndexRestoresTheEntryTextOverTypedText) {
  codes.SetListIndex(2);
  codes.SetText("2");
  EXPECT_EQ(codes.ListIndex(), -1) << "typed over, no entry is chosen";
  log.clear();
  codes.SetListIndex(2);
  EXPECT_EQ(codes.Text(), "02 Ice");
  EXPECT_EQ(log, (QStringList{"Codes Change 02 Ice", "Codes Click 02 Ice"}));
}

TEST_F(ComboBoxTest, SetListIndexOutOfRangeChangesNothing) {
  list.SetListIndex(1);
  log.clear();
  list.SetListIndex(3);
  list.SetListIndex(-2);
  EXPECT_EQ(list.ListIndex(), 1);
  EXPECT_TRUE(log.isEmpty());
}

TEST_F(ComboBoxTest, SetTextRaisesChangeEvenWhenUnchanged) {
  codes.SetText("2c");
  codes.SetText("2c");
  EXPECT_EQ(log, (QStringList{"Codes Change 2c", "Codes Change 2c"}));
  EXPECT_EQ(codes.ListCount(), 3) << "a text never becomes an entry";
}

// The code lists complete a typed code from inside their Change handler.
TEST_F(ComboBoxTest, SetListIndexInsideChangeRaisesBothAgainNested) {
  codes.Change = [this] {
    log << "Change " + codes.Text();
    if (codes.Text().size() == 2) codes.SetListIndex(codes.Text().toInt());
  };
  codes.SetText("01");
  EXPECT_EQ(log, (QStringList{"Change 01", "Change 01 Fire", "Codes Click 01 Fire"}));
}

TEST_F(ComboBoxTest, TypingRaisesChangeForEachCharacterAndCompletesNested) {
  codes.Change = [this] {
    log << "Change " + codes.Text();
    if (codes.Text().size() == 2) codes.SetListIndex(codes.Text().toInt());
  };
  ASSERT_TRUE(ShowAndActivate(form));
  ASSERT_TRUE(FocusControl(codes));
  TypeText(codes, "02");
  EXPECT_EQ(codes.Text(), "02 Ice");
  EXPECT_EQ(log, (QStringList{"Change 0", "Change 02", "Change 02 Ice", "Codes Click 02 Ice"}));
}

TEST_F(ComboBoxTest, KeyboardChoiceRaisesClick) {
  ASSERT_TRUE(ShowAndActivate(form));
  ASSERT_TRUE(FocusControl(list));
  list.SetListIndex(0);
  log.clear();
  PressKey(list, Qt::Key_Down);
  EXPECT_EQ(log, QStringList{"List Click 01 Fire"});
}

TEST_F(ComboBoxTest, UserChoiceOnEditableListRaisesChangeOnlyWhenTheTextChanges) {
  codes.Combo()->setCurrentIndex(0);
  emit codes.Combo()->activated(1);  // as the popup reports a chosen entry
  emit codes.Combo()->activated(1);
  EXPECT_EQ(log, (QStringList{"Codes Change 01 Fire", "Codes Click 01 Fire", "Codes Click 01 Fire"}));
}

TEST_F(ComboBoxTest, LeavingAnEditableListWithAnEntryTextRaisesNoClick) {
  ASSERT_TRUE(ShowAndActivate(form));
  ASSERT_TRUE(FocusControl(codes));
  TypeText(codes, "02 Ice");
  log.clear();
  PressKey(codes, Qt::Key_Return);
  ASSERT_TRUE(FocusControl(list));
  EXPECT_TRUE(log.isEmpty()) << log.join(", ").toStdString();
  EXPECT_EQ(codes.ListCount(), 3);
}

TEST_F(ComboBoxTest, KeyPressOnEditableListLikeTextBox) {
  codes.KeyPress = [](int& code) {
    if (code == 'x') code = 0;
    if (code == 'a') code = 'A';
  };
  ASSERT_TRUE(ShowAndActivate(form));
  ASSERT_TRUE(FocusControl(codes));
  TypeText(codes, "xa1");
  EXPECT_EQ(codes.Text(), "A1");
}

}  // namespace
}  // namespace platform::testing
