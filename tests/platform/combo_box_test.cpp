#include <QAbstractItemView>
#include <functional>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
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

// A code typed or set is completed from inside Change; the handlers see
// each text in turn, the field shows only the last one.
TEST_F(ComboBoxTest, TextCompletedInsideChangeReachesTheFieldOnce) {
  const std::pair<const char*, std::function<void()>> completions[] = {
      {"by choosing the entry", [this] { codes.SetListIndex(codes.Text().toInt()); }},
      {"by setting its text", [this] { codes.SetText(codes.List(codes.Text().toInt())); }},
  };
  for (const auto& [how, complete] : completions) {
    codes.SetText("");
    log.clear();
    codes.Change = [this, complete = complete] {
      log << "Change " + codes.Text();
      if (codes.Text().size() == 2) complete();
    };
    QSignalSpy shown(codes.Combo()->lineEdit(), &QLineEdit::textChanged);
    codes.SetText("01");
    EXPECT_EQ(log.value(0), "Change 01") << how;
    EXPECT_EQ(log.value(1), "Change 01 Fire") << how;
    EXPECT_EQ(codes.Text(), "01 Fire") << how;
    EXPECT_EQ(shown.count(), 1) << how << ": the field was laid out for each text";
    EXPECT_EQ(shown.value(0).value(0).toString(), "01 Fire") << how;
  }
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

// A text set from code stands whole in the field, the cursor at its end,
// nothing selected and nothing to undo, also when it was there already.
TEST_F(ComboBoxTest, TextSetFromCodeStandsAsPutAlsoWhenUnchanged) {
  ASSERT_TRUE(ShowAndActivate(form));
  ASSERT_TRUE(FocusControl(codes));
  TypeText(codes, "02 Ice");
  PressKey(codes, Qt::Key_Home);
  PressKey(codes, Qt::Key_Right, Qt::ShiftModifier);
  QLineEdit* edit = codes.Combo()->lineEdit();
  for (const auto& put : std::initializer_list<std::function<void()>>{
           [&] { codes.SetText("02 Ice"); }, [&] { codes.SetListIndex(2); }}) {
    PressKey(codes, Qt::Key_Home);
    PressKey(codes, Qt::Key_Right, Qt::ShiftModifier);
    put();
    EXPECT_EQ(codes.Text(), "02 Ice");
    EXPECT_EQ(edit->cursorPosition(), 6);
    EXPECT_FALSE(edit->hasSelectedText());
    EXPECT_FALSE(edit->isUndoAvailable());
  }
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
