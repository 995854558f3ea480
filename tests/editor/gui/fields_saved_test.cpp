#include <QFile>

#include "editor_fixture.h"
#include "record/item_files.h"

// Edits made the way a user makes them reach the bytes of a saved file.
namespace editor::testing {
namespace {

using platform::testing::ClickMouse;
using platform::testing::FocusControl;
using platform::testing::PressKey;
using platform::testing::ShowAndActivate;

TEST_F(EditorTest, EditsOfEveryKindOfFieldReachTheSavedFile) {
  Form1& f = Start();
  ASSERT_TRUE(ShowAndActivate(f));
  ASSERT_TRUE(FocusControl(f.Combo_ItemUse));
  PressKey(f.Combo_ItemUse, Qt::Key_End);
  ClickMouse(f.Check_Usable);
  TypeInto(f.Text_iName, "Axe");
  TypeInto(f.Text_pHP, "300");
  TypeInto(f.Text_Price, "1000");
  TypeInto(f.Text_Prefix, "ab");
  TypeInto(f.Combo_Magic, "8");
  ClickMouse(f.Command_Indestructible);  // takes the focus: Combo_Magic commits

  const std::string path = (temp_.path() + "/edited.itm").toStdString();
  ASSERT_TRUE(record::SaveItmFile(path, f.ItemHex).ok);
  QFile file(QString::fromStdString(path));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray saved = file.readAll().mid(32);

  record::ItemHex expected;
  for (const auto& [offset, pair] : std::initializer_list<std::pair<int, const char*>>{
           {8, "0D"}, {356, "00"}, {125, "41"}, {126, "78"}, {127, "65"}, {128, "00"},
           {288, "FF"}, {196, "E8"}, {197, "03"}, {198, "00"}, {332, "AB"}, {217, "08"},
           {236, "FF"}, {240, "FF"}})
    expected.PutHexByte(offset, pair);
  ASSERT_EQ(saved.size(), record::kRecordBytes);
  for (int i = 0; i < record::kRecordBytes; ++i)
    EXPECT_EQ(static_cast<uint8_t>(saved[i]), expected.GetByte(i)) << "byte " << i;
}

}  // namespace
}  // namespace editor::testing
