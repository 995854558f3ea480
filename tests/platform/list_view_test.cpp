#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/controls.h"
#include "platform/testing/user_input.h"
#include "test_form.h"

namespace platform::testing {
namespace {

class ListViewTest : public ::testing::Test {
 protected:
  ListViewTest() {
    list.Move(0, 0, 4500, 3000);
    list.SetView(ListView::View::List);
    list.ItemClick = [this](const ListView::Item& item) { log << "click " + item.text + " " + item.iconKey; };
    list.DblClick = [this] { log << "dblclick"; };
    list.AddItem("..", "Dir");
    list.AddItem("Swords", "Dir");
    list.AddItem("sword.itm", "Item");
  }
  void SetUp() override { ASSERT_TRUE(ShowAndActivate(form)); }
  QWidget* Viewport() const { return list.List()->viewport(); }
  QPoint CentreOf(int index) const {
    return list.List()->visualItemRect(list.List()->item(index - 1)).center();
  }

  TestForm form;
  ListView list{form, "ListView1"};
  QStringList log;
};

TEST_F(ListViewTest, EntriesKeepTheirOrderAndKeys) {
  EXPECT_EQ(list.ItemCount(), 3);
  EXPECT_EQ(list.ItemAt(3).text, "sword.itm");
  EXPECT_EQ(list.ItemAt(3).iconKey, "Item");
  EXPECT_EQ(list.ItemAt(4).text, "");
  EXPECT_TRUE(log.isEmpty()) << "adding from code raises nothing";
  list.Clear();
  EXPECT_EQ(list.ItemCount(), 0);
  EXPECT_TRUE(log.isEmpty());
}

TEST_F(ListViewTest, MouseClickRaisesItemClickAlsoOnTheChosenEntry) {
  QTest::mouseClick(Viewport(), Qt::LeftButton, Qt::NoModifier, CentreOf(3));
  QTest::mouseClick(Viewport(), Qt::LeftButton, Qt::NoModifier, CentreOf(3));
  EXPECT_EQ(log, (QStringList{"click sword.itm Item", "click sword.itm Item"}));
}

TEST_F(ListViewTest, MovingWithTheKeysChoosesTheEntry) {
  QTest::mouseClick(Viewport(), Qt::LeftButton, Qt::NoModifier, CentreOf(1));
  log.clear();
  PressKey(list, Qt::Key_Down);
  EXPECT_EQ(log, QStringList{"click Swords Dir"});
}

TEST_F(ListViewTest, DoubleClickAndKeyPressReachTheHandlers) {
  QList<int> codes;
  list.KeyPress = [&](int& code) { codes << code; };
  // A double click as the window system sends it: a click, then the second
  // press that it reports as a double click.
  QTest::mouseClick(Viewport(), Qt::LeftButton, Qt::NoModifier, CentreOf(2));
  QTest::mouseDClick(Viewport(), Qt::LeftButton, Qt::NoModifier, CentreOf(2));
  EXPECT_TRUE(log.contains("dblclick"));
  PressKey(list, Qt::Key_Backspace);
  PressKey(list, Qt::Key_Return);
  EXPECT_EQ(codes, (QList<int>{8, 13}));
}

TEST_F(ListViewTest, ViewsSetTheModeAndIconSize) {
  list.SetView(ListView::View::Icon);
  EXPECT_EQ(list.List()->viewMode(), QListView::IconMode);
  EXPECT_EQ(list.List()->iconSize(), QSize(32, 32));
  list.SetView(ListView::View::List);
  EXPECT_EQ(list.List()->viewMode(), QListView::ListMode);
  EXPECT_EQ(list.List()->flow(), QListView::TopToBottom);
  EXPECT_EQ(list.List()->iconSize(), QSize(16, 16));
}

}  // namespace
}  // namespace platform::testing
