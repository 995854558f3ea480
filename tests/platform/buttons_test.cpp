#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "platform/controls.h"
#include "platform/testing/user_input.h"
#include "test_form.h"

namespace platform::testing {
namespace {

class CheckBoxTest : public ::testing::Test {
 protected:
  CheckBoxTest() {
    check.Move(0, 0, 1500, 255);
    check.Click = [this] { values << check.Value(); };
  }
  TestForm form;
  CheckBox check{form, "Check_Ident", "Identified"};
  QList<int> values;
};

TEST_F(CheckBoxTest, SetValueRaisesClickOnlyWhenTheValueChanges) {
  check.SetValue(1);
  check.SetValue(1);
  check.SetValue(0);
  check.SetValue(0);
  EXPECT_EQ(values, (QList<int>{1, 0}));
}

TEST_F(CheckBoxTest, ValuesOtherThanZeroAndOneAreIgnored) {
  check.SetValue(2);
  check.SetValue(-1);
  EXPECT_EQ(check.Value(), 0);
  EXPECT_TRUE(values.isEmpty());
}

TEST_F(CheckBoxTest, UserToggleRaisesClickAfterTheValueChanged) {
  ASSERT_TRUE(ShowAndActivate(form));
  ClickMouse(check);
  ClickMouse(check);
  EXPECT_EQ(values, (QList<int>{1, 0}));
}

class OptionButtonTest : public ::testing::Test {
 protected:
  OptionButtonTest() {
    frame.Move(0, 0, 3015, 975);
    loose.Move(0, 1200, 1000, 255);
    for (OptionButton* option : {&warrior, &rogue, &loose}) {
      option->Click = [this, option] { clicks << option->Name(); };
    }
    warrior.Move(120, 240, 855, 255);
    rogue.Move(1080, 240, 855, 255);
  }
  TestForm form;
  Frame frame{form, "Frame_Graphic", "Graphic"};
  OptionButton warrior{frame, "Option_Ear1", "Warror"};
  OptionButton rogue{frame, "Option_Ear2", "Rogue"};
  OptionButton loose{form, "Option_Loose", "Loose"};
  QStringList clicks;
};

TEST_F(OptionButtonTest, ButtonsOfOneFrameExcludeEachOtherOnly) {
  warrior.SetValue(true);
  loose.SetValue(true);
  EXPECT_TRUE(warrior.Value()) << "a button of the form is of another set";
  rogue.SetValue(true);
  EXPECT_FALSE(warrior.Value());
  EXPECT_TRUE(rogue.Value());
  EXPECT_EQ(clicks, (QStringList{"Option_Ear1", "Option_Loose", "Option_Ear2"}));
}

TEST_F(OptionButtonTest, ClearingFromCodeIsAllowedAndRaisesNothing) {
  warrior.SetValue(true);
  clicks.clear();
  warrior.SetValue(false);
  EXPECT_FALSE(warrior.Value());
  EXPECT_TRUE(clicks.isEmpty());
}

TEST_F(OptionButtonTest, UserChoiceRaisesClickOfTheChosenButton) {
  warrior.SetValue(true);
  clicks.clear();
  ASSERT_TRUE(ShowAndActivate(form));
  ClickMouse(rogue);
  EXPECT_EQ(clicks, QStringList{"Option_Ear2"});
  EXPECT_FALSE(warrior.Value());
}

TEST(CommandButton, DoClickRaisesClickAndCaptionRoundTrips) {
  TestForm form;
  CommandButton button(form, "cmdClose", "Close");
  int clicks = 0;
  button.Click = [&] { ++clicks; };
  button.DoClick();
  EXPECT_EQ(clicks, 1);
  button.SetCaption("OK");
  EXPECT_EQ(button.Caption(), "OK");
}

TEST(Label, DoubledAmpersandShowsAsOneAndCaptionIsKept) {
  TestForm form;
  Label label(form, "Label_Abs", "Absorbtion && Angel");
  auto* shown = static_cast<QLabel*>(label.Widget());
  EXPECT_EQ(shown->text(), "Absorbtion & Angel");
  EXPECT_EQ(label.Caption(), "Absorbtion && Angel");
  label.SetCaption("&Level");
  EXPECT_EQ(shown->text(), "Level");
  EXPECT_TRUE(shown->wordWrap());
}

}  // namespace
}  // namespace platform::testing
