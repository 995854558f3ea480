#include <QAction>
#include <QPixmap>
#include <QToolBar>
#include <gtest/gtest.h>

#include "platform/controls.h"
#include "platform/testing/user_input.h"
#include "test_form.h"

namespace platform::testing {
namespace {

using Style = Toolbar::ButtonStyle;

QIcon Glyph() {
  QPixmap glyph(16, 16);
  glyph.fill(Qt::darkGreen);
  return QIcon(glyph);
}

class ToolbarTest : public ::testing::Test {
 protected:
  ToolbarTest() {
    bar.Move(0, 450, 2895, 390);
    bar.AddButton({Style::Button, "Large Icons", "Large Icons", Glyph()});
    bar.AddButton({Style::Separator, {}, {}, {}});
    bar.AddButton({Style::Check, "Show Drives and Folders", "Show Drives and Folders", Glyph()});
    bar.ButtonClick = [this](int index) { clicks << QString("%1:%2").arg(index).arg(bar.ButtonValue(index)); };
  }
  TestForm form;
  Toolbar bar{form, "Toolbar1"};
  QStringList clicks;
};

TEST_F(ToolbarTest, ButtonsCountFromOneWithSeparatorsCounted) {
  EXPECT_EQ(bar.ButtonCount(), 3);
  EXPECT_EQ(bar.Button(3).key, "Show Drives and Folders");
  EXPECT_EQ(bar.Bar()->actions()[2]->toolTip(), "Show Drives and Folders");
  EXPECT_TRUE(bar.Bar()->actions()[1]->isSeparator());
}

TEST_F(ToolbarTest, CheckButtonTogglesBeforeButtonClick) {
  bar.ClickButton(3);
  bar.ClickButton(3);
  bar.ClickButton(1);
  EXPECT_EQ(clicks, (QStringList{"3:1", "3:0", "1:0"}));
}

TEST_F(ToolbarTest, SettingTheValueFromCodeRaisesNothing) {
  bar.SetButtonValue(3, 1);
  EXPECT_EQ(bar.ButtonValue(3), 1);
  bar.SetButtonValue(1, 1);
  EXPECT_EQ(bar.ButtonValue(1), 0) << "a plain button is never pressed";
  EXPECT_TRUE(clicks.isEmpty());
}

TEST_F(ToolbarTest, SeparatorsAndIndexesOutsideRunNothing) {
  bar.ClickButton(2);
  bar.ClickButton(0);
  bar.ClickButton(4);
  EXPECT_TRUE(clicks.isEmpty());
  EXPECT_EQ(bar.ButtonValue(9), 0);
}

TEST_F(ToolbarTest, UserClickRaisesButtonClickAndTakesNoFocus) {
  ASSERT_TRUE(ShowAndActivate(form));
  ClickMouse(bar.Bar()->widgetForAction(bar.Bar()->actions()[2]));
  EXPECT_EQ(clicks, QStringList{"3:1"});
  EXPECT_EQ(bar.Bar()->widgetForAction(bar.Bar()->actions()[0])->focusPolicy(), Qt::NoFocus);
}

TEST(ToolbarAlignTop, SpansTheWindowTopAndFollowsItsWidth) {
  TestForm form;
  form.SetBorderStyle(BorderStyle::Sizable);
  Toolbar bar(form, "Toolbar1");
  bar.AlignTop(390);
  EXPECT_EQ(bar.Top(), 0);
  EXPECT_EQ(bar.Width(), form.ClientWidth());
  EXPECT_EQ(bar.Height(), 390);
  form.Show();
  form.SetWidth(9000);
  ProcessEvents();
  EXPECT_EQ(bar.Width(), form.ClientWidth());
}

}  // namespace
}  // namespace platform::testing
