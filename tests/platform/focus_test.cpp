#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QToolBar>
#include <gtest/gtest.h>

#include "platform/controls.h"
#include "platform/services.h"
#include "platform/testing/message_box_script.h"
#include "platform/testing/user_input.h"
#include "test_form.h"

namespace platform::testing {
namespace {

// A window with two boxes, a list, a button and a toolbar, logging every
// focus event, Click and ButtonClick in one order.
class FocusTest : public ::testing::Test {
 protected:
  FocusTest() {
    first.Move(0, 0, 1500, 285);
    second.Move(0, 400, 1500, 285);
    list.Move(0, 800, 1500, 315);
    button.Move(0, 1200, 1500, 375);
    bar.Move(1800, 0, 1500, 390);
    bar.AddButton({Toolbar::ButtonStyle::Button, "Save", "Save As", {}});
    list.AddItems({"a", "b"});
    for (Control* control : std::initializer_list<Control*>{&first, &second, &list, &button}) {
      control->LostFocus = [this, control] { log << control->Name() + " LostFocus"; };
      control->GotFocus = [this, control] { log << control->Name() + " GotFocus"; };
    }
    button.Click = [this] { log << "button Click"; };
    bar.ButtonClick = [this](int index) { log << QString("bar ButtonClick %1").arg(index); };
  }
  void SetUp() override {
    ASSERT_TRUE(ShowAndActivate(form));
    ASSERT_TRUE(first.HasFocus()) << "the first control of the tab order has the focus";
    log.clear();
  }

  TestForm form;
  TextBox first{form, "first"};
  TextBox second{form, "second"};
  ComboBox list{form, "list", ComboBox::Style::DropDownList};
  CommandButton button{form, "button", "Go"};
  Toolbar bar{form, "bar"};
  QStringList log;
};

TEST_F(FocusTest, TabMovesTheFocusAndRaisesLostFocusThenGotFocus) {
  PressKey(first, Qt::Key_Tab);
  EXPECT_TRUE(second.HasFocus());
  EXPECT_EQ(log, (QStringList{"first LostFocus", "second GotFocus"}));
}

TEST_F(FocusTest, ClickedButtonTakesTheFocusSoLostFocusRunsBeforeClick) {
  ClickMouse(button);
  EXPECT_EQ(log, (QStringList{"first LostFocus", "button GotFocus", "button Click"}));
}

TEST_F(FocusTest, ToolbarClickLeavesTheFocusWhereItIs) {
  QWidget* tool = bar.Bar()->widgetForAction(bar.Bar()->actions().first());
  ASSERT_NE(tool, nullptr);
  ClickMouse(tool);
  EXPECT_EQ(log, QStringList{"bar ButtonClick 1"});
  EXPECT_TRUE(first.HasFocus());
}

TEST_F(FocusTest, MessageBoxRaisesNoLostFocus) {
  bool boxHadFocus = false;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    ActivateWindow(box);
    boxHadFocus = box->isAncestorOf(QApplication::focusWidget());
    box->button(QMessageBox::Ok)->click();
  });
  MsgBox("Error: value out of range");
  ProcessEvents();
  EXPECT_TRUE(boxHadFocus);
  ASSERT_TRUE(ActivateWindow(form.Window()));
  EXPECT_TRUE(first.HasFocus());
  EXPECT_TRUE(log.isEmpty()) << log.join(", ").toStdString();
}

TEST_F(FocusTest, FocusBackFromAnotherWindowToAnotherControlLosesTheOldOne) {
  TestForm other("Other");
  TextBox box(other, "box");
  ASSERT_TRUE(ShowAndActivate(other));
  ASSERT_TRUE(FocusControl(second));
  EXPECT_EQ(log, (QStringList{"first LostFocus", "second GotFocus"}));
}

TEST_F(FocusTest, ListPopupRaisesNoLostFocus) {
  ASSERT_TRUE(FocusControl(list));
  log.clear();
  list.Combo()->showPopup();
  ProcessEvents();
  list.Combo()->hidePopup();
  ProcessEvents();
  EXPECT_TRUE(list.HasFocus());
  EXPECT_TRUE(log.isEmpty()) << log.join(", ").toStdString();
}

TEST_F(FocusTest, SettingValuesRaisesNoFocusEvents) {
  second.SetText("x");
  list.SetListIndex(1);
  EXPECT_TRUE(first.HasFocus());
  EXPECT_EQ(log, QStringList{});
}

TEST(TabOrder, TabIndexMovesAControlAndFirstInOrderGetsTheFocus) {
  TestForm form;
  TextBox a(form, "a"), b(form, "b"), c(form, "c");
  Label label(form, "label", "not focusable");
  c.SetTabIndex(0);
  EXPECT_EQ(c.TabIndex(), 0);
  EXPECT_EQ(a.TabIndex(), 1);
  EXPECT_EQ(b.TabIndex(), 2);
  ASSERT_TRUE(ShowAndActivate(form));
  EXPECT_TRUE(c.HasFocus());
  PressKey(c, Qt::Key_Tab);
  EXPECT_TRUE(a.HasFocus());
  PressKey(a, Qt::Key_Tab);
  EXPECT_TRUE(b.HasFocus());
}

TEST(TabOrder, FirstFocusSkipsControlsThatCannotTakeIt) {
  TestForm form;
  Label label(form, "label", "caption");
  TextBox hidden(form, "hidden"), disabled(form, "disabled"), noStop(form, "noStop"),
      target(form, "target");
  hidden.SetVisible(false);
  disabled.SetEnabled(false);
  noStop.SetTabStop(false);
  ASSERT_TRUE(ShowAndActivate(form));
  EXPECT_TRUE(target.HasFocus());
}

}  // namespace
}  // namespace platform::testing
