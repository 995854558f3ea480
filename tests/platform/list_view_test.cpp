#include "platform/list_view.h"

#include <QListView>
#include <QPixmap>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/form.h"
#include "platform/system_path.h"
#include "platform/testing/user_input.h"
#include "qt_printers.h"

namespace platform {
namespace {

using platform::testing::ProcessEvents;

QPixmap Square(int size, Qt::GlobalColor color) {
  QPixmap picture(size, size);
  picture.fill(color);
  return picture;
}

class ListViewForm : public Form {
 public:
  ListViewForm() : Form(QStringLiteral("ListViewForm")), List1(*this, QStringLiteral("List1")) {
    SetClientSize(6000, 4500);
    List1.Move(0, 0, 6000, 4500);
    ImageList large, small;
    large.Add("A", Square(32, Qt::red));
    large.Add("B", Square(32, Qt::blue));
    small.Add("B", Square(16, Qt::blue));
    small.Add("A", Square(16, Qt::red));
    List1.SetIcons(large);
    List1.SetSmallIcons(small);
    List1.ItemClick = [this](const QString& text, const QString& key) {
      log << "click " + text + " " + key;
    };
    List1.DblClick = [this] { log << QStringLiteral("dblclick"); };
    List1.KeyPress = [this](int& code) {
      log << "key " + QString::number(code);
      if (code == 'x') code = 0;
    };
  }
  ListView List1;
  QStringList log;
};

class ListViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* text : {"zeta", "alpha", "mid"}) form.List1.AddItem(text, "A");
    form.List1.AddItem("beta", "B");
  }
  // Lays the list out as the event loop would, then gives the entry's centre.
  QPoint CentreOf(int index) {
    ProcessEvents();
    QTest::qWait(20);
    return form.List1.ItemRect(index).center();
  }
  QWidget* Viewport() { return form.List1.List()->viewport(); }
  // Through the window, as the window system delivers them: a double click
  // arrives as press, release, press, double click, release.
  QPoint InWindow(QPoint at) { return Viewport()->mapTo(form.Window(), at); }
  void Click(QPoint at) {
    QTest::mouseClick(form.Window()->windowHandle(), Qt::LeftButton, {}, InWindow(at));
  }
  void DoubleClick(QPoint at) {
    QTest::mouseDClick(form.Window()->windowHandle(), Qt::LeftButton, {}, InWindow(at));
  }

  ListViewForm form;
};

TEST_F(ListViewTest, KeepsEntriesInTheOrderAddedWithTheirKeys) {
  ASSERT_EQ(form.List1.ItemCount(), 4);
  EXPECT_EQ(form.List1.ItemText(0), "zeta");
  EXPECT_EQ(form.List1.ItemText(3), "beta");
  EXPECT_EQ(form.List1.ItemImageKey(1), "A");
  EXPECT_EQ(form.List1.ItemImageKey(3), "B");
  EXPECT_EQ(form.List1.ItemText(4), "");
  EXPECT_EQ(form.List1.ItemImageKey(-1), "");
  EXPECT_TRUE(form.log.isEmpty()) << "adding from code raises nothing";
  form.List1.ClearItems();
  EXPECT_EQ(form.List1.ItemCount(), 0);
  EXPECT_TRUE(form.log.isEmpty()) << "clearing from code raises nothing";
}

TEST_F(ListViewTest, ATableIsAddedWholeWithOneKeyAndItsTextsComeBackByteForByte) {
  const QString notUtf8 = PathFromSystem("bad\xff.itm");
  TextTable names;
  names.Append(QStringLiteral("one"));
  names.Append(notUtf8);
  form.List1.AddItems(names, "B");
  form.List1.AddItems(TextTable(), "A");  // adds nothing
  form.List1.AddItem("last", "A");
  names.Append(QStringLiteral("later"));  // the list keeps what it was given
  ASSERT_EQ(form.List1.ItemCount(), 7);
  const struct {
    int index;
    QString text, key, shown;
  } entries[] = {
      {3, "beta", "B", "beta"},
      {4, "one", "B", "one"},
      {5, notUtf8, "B", u"bad\ufffd.itm"_qs},
      {6, "last", "A", "last"},
  };
  const QAbstractItemModel* model = form.List1.List()->model();
  for (const auto& e : entries) {
    EXPECT_EQ(form.List1.ItemText(e.index), e.text) << e.index;
    EXPECT_EQ(form.List1.ItemImageKey(e.index), e.key) << e.index;
    EXPECT_EQ(model->index(e.index, 0).data().toString(), e.shown) << e.index;
  }
  form.List1.ClickItem(5);
  EXPECT_EQ(form.log, QStringList{"click " + notUtf8 + " B"});
  EXPECT_EQ(PathToSystem(notUtf8), QByteArray("bad\xff.itm"));
}

TEST_F(ListViewTest, ABatchReachesTheViewInOneStep) {
  QAbstractItemModel* model = form.List1.List()->model();
  int inserts = 0, resets = 0;
  QObject::connect(model, &QAbstractItemModel::rowsInserted, [&] { ++inserts; });
  QObject::connect(model, &QAbstractItemModel::modelReset, [&] { ++resets; });
  {
    ListView::Batch outer(form.List1);
    form.List1.ClearItems();
    {
      ListView::Batch inner(form.List1);
      for (int n = 0; n < 500; ++n) form.List1.AddItem(QString::number(n), "A");
    }
    EXPECT_EQ(resets, 0);  // nested: the outer batch still holds it
  }
  EXPECT_EQ(inserts, 0);
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(model->rowCount(), 500);
}

TEST_F(ListViewTest, ViewsShowTheirOwnPicturesAndArrangement) {
  QListView* list = form.List1.List();
  const QModelIndex beta = list->model()->index(3, 0);
  const struct {
    int view, arrange;
    QListView::ViewMode mode;
    QListView::Flow flow;
    int icon;
  } cases[] = {
      {ListView::kLargeIcons, ListView::kArrangeLeft, QListView::IconMode, QListView::TopToBottom, 32},
      {ListView::kLargeIcons, ListView::kArrangeTop, QListView::IconMode, QListView::LeftToRight, 32},
      {ListView::kSmallIcons, ListView::kArrangeTop, QListView::ListMode, QListView::LeftToRight, 16},
      {ListView::kSmallIcons, ListView::kArrangeLeft, QListView::ListMode, QListView::TopToBottom, 16},
      {ListView::kList, ListView::kArrangeTop, QListView::ListMode, QListView::TopToBottom, 16},
  };
  for (const auto& c : cases) {
    form.List1.SetView(c.view);
    form.List1.SetArrange(c.arrange);
    EXPECT_EQ(list->viewMode(), c.mode) << c.view << "/" << c.arrange;
    EXPECT_EQ(list->flow(), c.flow) << c.view << "/" << c.arrange;
    EXPECT_TRUE(list->isWrapping());
    EXPECT_EQ(list->iconSize(), QSize(c.icon, c.icon));
    const QIcon icon = beta.data(Qt::DecorationRole).value<QIcon>();
    EXPECT_EQ(icon.availableSizes().value(0), QSize(c.icon, c.icon)) << c.view;
  }
  form.List1.SetView(7);  // not a view: nothing changes
  EXPECT_EQ(form.List1.View(), ListView::kList);
}

TEST_F(ListViewTest, EveryCellFitsTheWidestTextInTheListViews) {
  form.List1.SetView(ListView::kList);
  const QFontMetrics metrics(form.List1.List()->font());
  const QString wide = QStringLiteral("a rather long name of an item.itm");
  const int before = form.List1.CellSize().width();
  form.List1.AddItem(wide, "A");
  EXPECT_GE(form.List1.CellSize().width(), 16 + metrics.horizontalAdvance(wide));
  EXPECT_GT(form.List1.CellSize().width(), before);
  EXPECT_EQ(form.List1.List()->gridSize(), form.List1.CellSize());
  form.List1.AddItem(QString(500, 'W'), "A");  // one huge name does not widen every column
  EXPECT_LE(form.List1.CellSize().width(), 360);
}

TEST_F(ListViewTest, AClickOnAnEntryRaisesItemClickWithTextAndKeyAlsoWhenChosen) {
  ASSERT_TRUE(testing::ShowAndActivate(form));
  Click(CentreOf(3));
  Click(CentreOf(3));
  EXPECT_EQ(form.log, (QStringList{"click beta B", "click beta B"}));
}

TEST_F(ListViewTest, ADoubleClickRaisesOneItemClickThenDblClickAlsoOffTheEntries) {
  ASSERT_TRUE(testing::ShowAndActivate(form));
  DoubleClick(CentreOf(1));
  EXPECT_EQ(form.log, (QStringList{"click alpha A", "dblclick"}));
  form.log.clear();
  DoubleClick(Viewport()->rect().bottomRight() - QPoint(5, 5));
  EXPECT_EQ(form.log, QStringList{"dblclick"});
}

TEST_F(ListViewTest, TypedKeysRaiseKeyPressWithTheirCodes) {
  testing::PressKey(form.List1, Qt::Key_Backspace);
  testing::PressKey(form.List1, Qt::Key_Return);
  testing::PressKey(form.List1, Qt::Key_M);
  testing::PressKey(form.List1, Qt::Key_Down);  // arrows raise none
  EXPECT_EQ(form.log, (QStringList{"key 8", "key 13", "key 109"}));
}

TEST_F(ListViewTest, ADroppedKeyDoesNotReachTheList) {
  form.List1.List()->setCurrentIndex(form.List1.List()->model()->index(0, 0));
  testing::PressKey(form.List1, Qt::Key_M);  // type-ahead finds "mid"
  EXPECT_EQ(form.List1.List()->currentIndex().row(), 2);
  testing::PressKey(form.List1, Qt::Key_X);  // dropped: no type-ahead
  EXPECT_EQ(form.List1.List()->currentIndex().row(), 2);
}

TEST_F(ListViewTest, AHandlerThatRefillsTheListWhileClickedIsSafe) {
  form.List1.ItemClick = [this](const QString&, const QString&) {
    ListView::Batch batch(form.List1);
    form.List1.ClearItems();
    form.List1.AddItem("fresh", "B");
  };
  ASSERT_TRUE(testing::ShowAndActivate(form));
  DoubleClick(CentreOf(2));
  EXPECT_EQ(form.List1.ItemCount(), 1);
  EXPECT_EQ(form.log.back(), "dblclick");
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// An entry takes its whole cell in every view, also when the entries were
// added while another view was shown (the browser lists in one icon view and
// then shows the other): a narrower entry would lose its text to eliding.
TEST(ListViewCells, EntriesFillTheirCellsAfterAViewChange) {
  for (int view : {ListView::kLargeIcons, ListView::kSmallIcons, ListView::kList}) {
    ListViewForm form;
    form.Show();
    form.List1.SetView(view == ListView::kLargeIcons ? ListView::kSmallIcons
                                                     : ListView::kLargeIcons);
    {
      ListView::Batch listing(form.List1);
      for (const char* text : {"..", "sub", "a longer name.itm"}) form.List1.AddItem(text, "A");
    }
    form.List1.SetView(view);
    ProcessEvents();
    QTest::qWait(20);
    for (int i = 0; i < form.List1.ItemCount(); ++i) {
      EXPECT_EQ(form.List1.ItemRect(i).size(), form.List1.CellSize())
          << "view " << view << ", entry " << i;
    }
  }
}

}  // namespace
}  // namespace platform
