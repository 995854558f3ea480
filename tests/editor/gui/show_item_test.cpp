#include <QStringList>

#include "editor_fixture.h"
#include "record/field_layout.h"

namespace editor::testing {
namespace {

TEST_F(EditorTest, DefaultRecordFillsEveryControlWithoutAMessage) {
  Form1& f = Start();
  EXPECT_EQ(boxes_.Count(), 0);
  EXPECT_EQ(f.ItemHex.Text(), record::DefaultItemHex);

  EXPECT_EQ(f.Text_ControlCode1.Text(), "00");
  EXPECT_EQ(f.Text_ControlCode2.Text(), "00");
  EXPECT_EQ(f.Combo_ItemUse.ListIndex(), 0);
  EXPECT_EQ(f.Check_Ident.Value(), 0);
  EXPECT_EQ(f.Combo_Format.ListIndex(), 0);
  EXPECT_EQ(f.Text_uName.Text(), "Name Unidentified");
  EXPECT_EQ(f.Text_iName.Text(), "Name Identified");
  EXPECT_EQ(f.Combo_Place.ListIndex(), 7);
  EXPECT_EQ(f.Combo_ShowStat.ListIndex(), 3);
  EXPECT_EQ(f.Combo_Graphic.ListIndex(), 0);
  EXPECT_EQ(f.Combo_MagType.ListIndex(), 0);
  EXPECT_EQ(f.Combo_ClassCode.ListIndex(), 0);
  EXPECT_EQ(f.Check_Usable.Value(), 1);
  EXPECT_EQ(f.Text_Prefix.Text(), "FF");
  EXPECT_EQ(f.Text_Suffix.Text(), "FF");
  for (platform::ComboBox* codeList :
       {&f.Combo_Magic, &f.Combo_Combat, &f.Combo_AddDamage, &f.Combo_MagicType, &f.Combo_Unique})
    EXPECT_TRUE(codeList->Text().startsWith("00")) << codeList->Name().toStdString();
  for (const record::FieldSpec& field : record::ItemFieldLayout) {
    if (field.form != record::FieldForm::OneByteNumber &&
        field.form != record::FieldForm::ThreeByteNumber)
      continue;
    auto* box = static_cast<platform::TextBox*>(f.FieldControl(std::string(field.control)));
    EXPECT_EQ(box->Text(), "0") << field.control;
  }
}

// Each list or check-box byte out of range shows its message, leaves the
// control as it was and the byte in the record.
struct Refusal {
  int offset;
  const char* pair;
  const char* message;
  const char* control;
};

class RefusalTest : public EditorTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusalTest, ShowsTheMessageAndKeepsControlAndByte) {
  const Refusal& r = GetParam();
  Form1& f = Start();
  platform::Control* control = f.FieldControl(r.control);
  auto state = [&] {
    if (auto* list = dynamic_cast<platform::ComboBox*>(control)) return list->ListIndex();
    return static_cast<platform::CheckBox*>(control)->Value();
  };
  const int before = state();

  ShowRecord(DefaultWith({{r.offset, r.pair}}));

  ASSERT_EQ(boxes_.Count(), 1);
  EXPECT_EQ(boxes_.Calls()[0].text, r.message);
  EXPECT_EQ(boxes_.Calls()[0].title, "Quorvelin's Item Editor");
  EXPECT_EQ(boxes_.Calls()[0].style, 0);
  EXPECT_EQ(state(), before);
  EXPECT_EQ(f.ItemHex.GetHexByte(r.offset), r.pair);
}

INSTANTIATE_TEST_SUITE_P(
    OutOfRange, RefusalTest,
    ::testing::Values(Refusal{8, "0E", "Error: Item Use more than 13", "Combo_ItemUse"},
                      Refusal{56, "02", "Error: Identified more than 1", "Check_Ident"},
                      Refusal{60, "03", "Error: Format > 2", "Combo_Format"},
                      Refusal{189, "08", "Error: Placement > 7", "Combo_Place"},
                      Refusal{190, "06", "Error: Show Status > 5", "Combo_ShowStat"},
                      Refusal{192, "A8", "Error: Show Graphic > 167", "Combo_Graphic"},
                      Refusal{224, "2C", "Error: Spell Type > 43", "Combo_MagType"},
                      Refusal{356, "02", "Error: Usable more than 1", "Check_Usable"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.control); });

TEST_F(EditorTest, SeveralBadFieldsShowOneMessageEachInStepOrder) {
  Start();
  ShowRecord(DefaultWith({{224, "FF"}, {8, "20"}, {189, "09"}}));
  QStringList texts;
  for (const platform::MessageBoxCall& call : boxes_.Calls()) texts << call.text;
  EXPECT_EQ(texts, QStringList({"Error: Item Use more than 13", "Error: Placement > 7",
                                "Error: Spell Type > 43"}));
}

TEST_F(EditorTest, ClassCodeAboveTheListShowsItsLastEntryWithoutAMessage) {
  Form1& f = Start();
  ShowRecord(DefaultWith({{360, "C8"}}));
  EXPECT_EQ(boxes_.Count(), 0);
  EXPECT_EQ(f.Combo_ClassCode.ListIndex(), 156);
  EXPECT_EQ(f.Combo_ClassCode.Text(), "156 CRASH FROM HERE !!!!");
}

TEST_F(EditorTest, NamesAreReadUpToTheirZeroAndCutToTheBox) {
  Form1& f = Start();
  // Identified name: three letters, a zero, three more; unidentified: no zero.
  std::string text = DefaultWith({{125, "41"}, {126, "42"}, {127, "43"}, {128, "00"},
                                  {129, "44"}, {130, "45"}, {131, "46"}});
  record::ItemHex hex;
  ASSERT_TRUE(hex.SetText(text));
  for (int i = 61; i <= 124; ++i) hex.PutHexByte(i, "5A");
  ShowRecord(hex.Text());
  EXPECT_EQ(f.Text_iName.Text(), "ABC");
  EXPECT_EQ(f.Text_uName.Text(), QString(63, 'Z'));
  EXPECT_EQ(f.ItemHex.GetHexByte(124), "5A");
}

TEST_F(EditorTest, NameBytesAboveAsciiShowAsCodePageCharacters) {
  Form1& f = Start();
  ShowRecord(DefaultWith({{125, "E9"}, {126, "80"}, {127, "00"}}));
  EXPECT_EQ(f.Text_iName.Text(), QString::fromUtf8("é€"));
}

TEST_F(EditorTest, ThreeByteNumbersShowTheirLittleEndianValue) {
  Form1& f = Start();
  ShowRecord(DefaultWith({{196, "FF"}, {197, "FF"}, {198, "FF"}, {199, "FF"},
                          {200, "E8"}, {201, "03"}, {236, "FF"}}));
  EXPECT_EQ(f.Text_Price.Text(), "16777215");
  EXPECT_EQ(f.Text_iPrice.Text(), "1000");
  EXPECT_EQ(f.Text_DurNow.Text(), "255");
}

}  // namespace
}  // namespace editor::testing
