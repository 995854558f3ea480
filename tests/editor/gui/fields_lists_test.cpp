#include <QString>
#include <ostream>

#include "editor_fixture.h"
#include "record/field_layout.h"

// The drop-down lists, the two check boxes and the price label.
namespace editor::testing {
namespace {

using platform::ComboBox;
using platform::testing::ClickMouse;
using platform::testing::FocusControl;
using platform::testing::PressKey;
using platform::testing::ShowAndActivate;

class ListFieldTest : public EditorTest {
 protected:
  Form1& Open(const QString& commandLine = QString()) {
    Form1& f = Start(commandLine);
    EXPECT_TRUE(ShowAndActivate(f));
    return f;
  }
  // Chooses an entry with the keys, as a user does: Home, then Down.
  static void ChooseWithKeys(ComboBox& list, int index) {
    PressKey(list, Qt::Key_Home);
    for (int step = 0; step < index; ++step) PressKey(list, Qt::Key_Down);
  }
  QString PriceCaption() { return form().LabelNamed("Label_Price").Caption(); }
};

// Each list writes the chosen index into its own byte at the choice, no
// focus change needed. The record holds A5 everywhere before.
struct ListCase {
  const char* list;
  int index;
  const char* pair;
};
void PrintTo(const ListCase& c, std::ostream* os) { *os << c.list << " entry " << c.index; }

class ListChoiceTest : public ListFieldTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(ListChoiceTest, ChoosingAnEntryWritesItsIndexAtOnce) {
  const ListCase& c = GetParam();
  Form1& f = Open();
  auto& list = static_cast<ComboBox&>(*f.FieldControl(c.list));
  ASSERT_TRUE(FocusControl(list));
  const std::string marked = RecordOfPairs("A5");
  ASSERT_TRUE(f.ItemHex.SetText(marked));
  ChooseWithKeys(list, c.index);
  EXPECT_EQ(list.ListIndex(), c.index);
  EXPECT_TRUE(list.HasFocus());
  EXPECT_EQ(f.ItemHex.Text(), WithPairs(marked, record::FindFieldByControl(c.list)->offset, c.pair));
}

INSTANTIATE_TEST_SUITE_P(DropDownLists, ListChoiceTest,
                         ::testing::Values(ListCase{"Combo_ItemUse", 13, "0D"},
                                           ListCase{"Combo_Format", 2, "02"},
                                           ListCase{"Combo_Place", 0, "00"},
                                           ListCase{"Combo_ShowStat", 4, "04"},
                                           ListCase{"Combo_MagType", 43, "2B"},
                                           ListCase{"Combo_ClassCode", 156, "9C"}));

TEST_F(ListFieldTest, PriceLabelFollowsShowStats) {
  Form1& f = Open(temp_.path() + "/");  // loads nothing: no choice made yet
  EXPECT_EQ(PriceCaption(), "Price - Gold");
  const char* captions[] = {"UnI. Price", "UnI. Price", "UnI. Price",
                            "UnI. Price", "Gold",       "Ear Level"};
  ASSERT_TRUE(FocusControl(f.Combo_ShowStat));
  for (int index = 0; index < 6; ++index) {
    // A caption it cannot have had from the entry before.
    f.LabelNamed("Label_Price").SetCaption("?");
    ChooseWithKeys(f.Combo_ShowStat, index);
    EXPECT_EQ(PriceCaption(), captions[index]) << "entry " << index;
  }
  ShowRecord(DefaultWith({{190, "04"}}));
  EXPECT_EQ(PriceCaption(), "Gold");
}

// The handlers run when ShowItem sets the lists and boxes; each writes back
// what was just read, so the record leaves as it came.
TEST_F(ListFieldTest, ShowingARecordWritesBackWhatItRead) {
  Form1& f = Start();
  const std::string shown =
      DefaultWith({{8, "0D"}, {56, "01"}, {60, "02"}, {189, "03"}, {190, "05"}, {192, "A7"},
                   {224, "2B"}, {356, "00"}, {360, "9C"}, {236, "FF"}, {196, "12"}});
  ShowRecord(shown);
  EXPECT_EQ(boxes_.Count(), 0);
  EXPECT_EQ(f.ItemHex.Text(), shown);
  EXPECT_EQ(PriceCaption(), "Ear Level");
}

TEST_F(ListFieldTest, ClassCodeAboveTheListIsStoredAs156) {
  Form1& f = Start();
  const std::string shown = DefaultWith({{360, "C8"}});
  ShowRecord(shown);
  EXPECT_EQ(f.Combo_ClassCode.Text(), "156 CRASH FROM HERE !!!!");
  EXPECT_EQ(f.ItemHex.Text(), WithPairs(shown, 360, "9C"));
}

TEST_F(ListFieldTest, UsableWritesAtEachClick) {
  Form1& f = Open();
  ASSERT_EQ(f.Check_Usable.Value(), 1);
  ASSERT_TRUE(FocusControl(f.Check_Usable));
  const std::string marked = RecordOfPairs("A5");
  ASSERT_TRUE(f.ItemHex.SetText(marked));
  ClickMouse(f.Check_Usable);
  EXPECT_EQ(f.Check_Usable.Value(), 0);
  EXPECT_EQ(f.ItemHex.Text(), WithPairs(marked, 356, "00"));
  ClickMouse(f.Check_Usable);
  EXPECT_EQ(f.ItemHex.Text(), WithPairs(marked, 356, "01"));
}

// A click on "Identified" changes only the caption; the byte follows when
// the focus leaves the box, also when nothing was clicked.
TEST_F(ListFieldTest, IdentifiedWritesOnlyOnLosingTheFocus) {
  Form1& f = Open();
  ASSERT_TRUE(FocusControl(f.Check_Ident));
  const std::string marked = RecordOfPairs("A5");
  ASSERT_TRUE(f.ItemHex.SetText(marked));
  ClickMouse(f.Check_Ident);
  EXPECT_EQ(f.Caption(), "Quorvelin's Item Editor - Name Identified");
  EXPECT_EQ(f.ItemHex.Text(), marked);
  Leave(f.Check_Ident);
  EXPECT_EQ(f.ItemHex.Text(), WithPairs(marked, 56, "01"));

  ASSERT_TRUE(FocusControl(f.Check_Ident));
  ASSERT_TRUE(f.ItemHex.SetText(marked));
  Leave(f.Check_Ident);
  EXPECT_EQ(f.ItemHex.Text(), WithPairs(marked, 56, "01"));

  ASSERT_TRUE(FocusControl(f.Check_Ident));
  ClickMouse(f.Check_Ident);
  EXPECT_EQ(f.Caption(), "Quorvelin's Item Editor - Name Unidentified");
  EXPECT_EQ(f.ItemHex.GetHexByte(56), "01");
  Leave(f.Check_Ident);
  EXPECT_EQ(f.ItemHex.GetHexByte(56), "00");
}

}  // namespace
}  // namespace editor::testing
