#include <QApplication>
#include <QClipboard>
#include <QString>
#include <ostream>

#include "editor_fixture.h"
#include "record/field_layout.h"

// The one-byte and three-byte number boxes: typed digits only, committed on
// leaving, clamped, and never writing beyond their own bytes.
namespace editor::testing {
namespace {

using platform::TextBox;
using platform::testing::FocusControl;
using platform::testing::PressKey;
using platform::testing::ShowAndActivate;
using platform::testing::TypeText;

class NumberFieldTest : public EditorTest {
 protected:
  Form1& Open() {
    Form1& f = Start();
    EXPECT_TRUE(ShowAndActivate(f));
    return f;
  }
  TextBox& Box(const std::string& name) {
    return static_cast<TextBox&>(*form().FieldControl(name));
  }
};

// Every box of both families, straight from the layout: its key filter drops
// what is no digit, and its commit writes its own bytes and no other, the
// byte after a three-byte field included.
TEST_F(NumberFieldTest, EveryNumberBoxFiltersAndWritesOnlyItsOwnBytes) {
  Form1& f = Open();
  const std::string marked = RecordOfPairs("5A");
  int boxes = 0;
  for (const record::FieldSpec& field : record::ItemFieldLayout) {
    const bool oneByte = field.form == record::FieldForm::OneByteNumber;
    if (!oneByte && field.form != record::FieldForm::ThreeByteNumber) continue;
    SCOPED_TRACE(std::string(field.control));
    TextBox& box = Box(std::string(field.control));
    ASSERT_TRUE(FocusControl(box));
    // Marked after the focus arrived: the control that gave it up has
    // committed already.
    ASSERT_TRUE(f.ItemHex.SetText(marked));
    ClearField(box);
    TypeText(box, oneByte ? "2a0.0" : "1a0-0 0");
    EXPECT_EQ(box.Text(), oneByte ? "200" : "1000");
    EXPECT_EQ(f.ItemHex.Text(), marked) << "nothing is written before leaving";
    Leave(box);
    EXPECT_FALSE(box.HasFocus());
    EXPECT_EQ(f.ItemHex.Text(), WithPairs(marked, field.offset, oneByte ? "C8" : "E80300"));
    ++boxes;
  }
  EXPECT_EQ(boxes, 33);
}

// What a box shows and stores after typing and leaving. The record holds 5A
// everywhere before, so only the field's own bytes may change.
struct TypedCase {
  const char* box;
  const char* typed;  // "\b" is backspace, "\r" Enter
  const char* shown;
  const char* pairs;
};
void PrintTo(const TypedCase& c, std::ostream* os) {
  *os << c.box << " typed \"" << c.typed << "\"";
}

class TypedNumberTest : public NumberFieldTest,
                        public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedNumberTest, LeavingClampsFillsAndWrites) {
  const TypedCase& c = GetParam();
  Form1& f = Open();
  TextBox& box = Box(c.box);
  const int offset = record::FindFieldByControl(c.box)->offset;
  ASSERT_TRUE(FocusControl(box));
  const std::string marked = RecordOfPairs("5A");
  ASSERT_TRUE(f.ItemHex.SetText(marked));
  TypeInto(box, QString::fromUtf8(c.typed));
  Leave(box);
  EXPECT_EQ(box.Text(), c.shown);
  EXPECT_EQ(f.ItemHex.Text(), WithPairs(marked, offset, c.pairs));
}

INSTANTIATE_TEST_SUITE_P(
    OneByte, TypedNumberTest,
    ::testing::Values(TypedCase{"Text_pHP", "300", "255", "FF"},
                      TypedCase{"Text_pHP", "256", "255", "FF"},
                      TypedCase{"Text_pHP", "255", "255", "FF"},
                      TypedCase{"Text_pHP", "0", "0", "00"},
                      TypedCase{"Text_ReqDEX", "", "0", "00"},
                      TypedCase{"Text_pLR", "007", "007", "07"},
                      TypedCase{"Text_pLR", "15", "15", "0F"},
                      TypedCase{"Text_SpellIncrease", "99999999999", "255", "FF"},
                      TypedCase{"Text_DurNow", "00000000000300", "255", "FF"},
                      TypedCase{"Text_DurMax", "00000000000000000099", "00000000000000000099",
                                "63"},
                      TypedCase{"Text_pStr", "1a-. \r2", "12", "0C"},
                      TypedCase{"Text_pStr", "123\b4", "124", "7C"},
                      TypedCase{"Text_ReqVIT", "200", "200", "C8"}));

INSTANTIATE_TEST_SUITE_P(
    ThreeByte, TypedNumberTest,
    ::testing::Values(TypedCase{"Text_Price", "16777215", "16777215", "FFFFFF"},
                      TypedCase{"Text_Price", "16777216", "16777215", "FFFFFF"},
                      TypedCase{"Text_iPrice", "99999999999999999999", "16777215", "FFFFFF"},
                      TypedCase{"Text_AC", "", "0", "000000"},
                      TypedCase{"Text_DamMin", "255", "255", "FF0000"},
                      TypedCase{"Text_DamMin", "256", "256", "000100"},
                      TypedCase{"Text_DamMin", "65535", "65535", "FFFF00"},
                      TypedCase{"Text_DamMin", "65536", "65536", "000001"},
                      TypedCase{"Text_DamMin", "1000", "1000", "E80300"},
                      TypedCase{"Text_LigTo", "0042", "0042", "2A0000"},
                      TypedCase{"Text_ToHit", "4x-2. \r", "42", "2A0000"},
                      TypedCase{"Text_ACp", "99\b1", "91", "5B0000"}));

TEST_F(NumberFieldTest, LeadingZerosStayUntilTheNextShowing) {
  Form1& f = Open();
  TypeInto(f.Text_LigTo, "0042");
  Leave(f.Text_LigTo);
  EXPECT_EQ(f.Text_LigTo.Text(), "0042");
  ShowRecord(f.ItemHex.Text());
  EXPECT_EQ(f.Text_LigTo.Text(), "42");
}

TEST_F(NumberFieldTest, ZeroCommittedLeavesAnFFAfterTheField) {
  Form1& f = Open();
  ShowRecord(DefaultWith({{316, "01"}, {319, "FF"}}));
  TypeInto(f.Text_FireDamTo, "0");
  Leave(f.Text_FireDamTo);
  EXPECT_EQ(PairsAt(f.ItemHex, 316, 4), "000000FF");
}

// The copy, cut, paste and undo keys arrive as control codes, which the
// filter drops: the box keeps its text and the clipboard its content.
TEST_F(NumberFieldTest, ControlKeysDoNothingInEitherFamily) {
  Form1& f = Open();
  for (TextBox* box : {&f.Text_pMana, &f.Text_CharNow}) {
    SCOPED_TRACE(box->Name().toStdString());
    TypeInto(*box, "12");
    QApplication::clipboard()->setText("99");
    PressKey(*box, Qt::Key_Home, Qt::ShiftModifier);  // all of it selected
    for (Qt::Key key : {Qt::Key_C, Qt::Key_X, Qt::Key_V, Qt::Key_Z})
      PressKey(*box, key, Qt::ControlModifier);
    EXPECT_EQ(box->Text(), "12");
    EXPECT_EQ(QApplication::clipboard()->text(), "99");
  }
}

// A typed value is pending until the box is left; leaving without typing
// writes the shown value again, so the record stays as it was.
TEST_F(NumberFieldTest, TypedValueIsPendingAndAnUntouchedBoxRewritesTheSame) {
  Form1& f = Open();
  const std::string shown = DefaultWith({{256, "07"}, {196, "E8"}, {197, "03"}, {198, "01"}});
  ShowRecord(shown);
  for (TextBox* box : {&f.Text_pStr, &f.Text_Price}) {
    ASSERT_TRUE(FocusControl(*box));
    Leave(*box);
  }
  EXPECT_EQ(f.ItemHex.Text(), shown);
  EXPECT_EQ(f.Text_Price.Text(), "66536");

  TypeInto(f.Text_pStr, "77");
  EXPECT_EQ(f.ItemHex.GetHexByte(256), "07");
  Leave(f.Text_pStr);
  EXPECT_EQ(f.ItemHex.GetHexByte(256), "4D");
}

TEST_F(NumberFieldTest, ShowingARecordReplacesAPendingValue) {
  Form1& f = Open();
  TypeInto(f.Text_pVit, "99");
  ShowRecord(DefaultWith({{268, "05"}}));
  EXPECT_EQ(f.Text_pVit.Text(), "5");
  Leave(f.Text_pVit);
  EXPECT_EQ(f.ItemHex.GetHexByte(268), "05");
}

// Pasted text passes no key filter. Whatever it is, the commit writes only a
// value the field holds; text that is not plain digits is replaced by what
// the record then holds. The field holds 7 before each paste.
struct PastedCase {
  const char* box;
  const char* pasted;
  const char* shown;
  const char* pairs;
};
void PrintTo(const PastedCase& c, std::ostream* os) {
  *os << c.box << " pasted \"" << c.pasted << "\"";
}

class PastedNumberTest : public NumberFieldTest,
                         public ::testing::WithParamInterface<PastedCase> {};

TEST_P(PastedNumberTest, PastedTextNeverLeavesBoxAndRecordApart) {
  const PastedCase& c = GetParam();
  Form1& f = Open();
  TextBox& box = Box(c.box);
  const record::FieldSpec& field = *record::FindFieldByControl(c.box);
  const std::string seven = field.width == 1 ? "07" : "070000";
  ASSERT_TRUE(FocusControl(box));
  const std::string marked = WithPairs(RecordOfPairs("5A"), field.offset, seven);
  ASSERT_TRUE(f.ItemHex.SetText(marked));
  PasteInto(box, QString::fromUtf8(c.pasted));
  ASSERT_EQ(box.Text(), QString::fromUtf8(c.pasted)) << "the paste reached the box unfiltered";
  Leave(box);
  EXPECT_EQ(box.Text(), c.shown);
  EXPECT_EQ(f.ItemHex.Text(), WithPairs(marked, field.offset, c.pairs));
}

INSTANTIATE_TEST_SUITE_P(
    OneByte, PastedNumberTest,
    ::testing::Values(PastedCase{"Text_pStr", "300x", "255", "FF"},
                      PastedCase{"Text_pStr", "255.5", "255", "FF"},
                      PastedCase{"Text_pStr", "042", "042", "2A"},
                      PastedCase{"Text_pStr", "12x", "12", "0C"},
                      PastedCase{"Text_pStr", " 42", "42", "2A"},
                      PastedCase{"Text_pStr", "+9", "9", "09"},
                      PastedCase{"Text_pStr", "word", "0", "00"},
                      PastedCase{"Text_pStr", "-5", "7", "07"},
                      PastedCase{"Text_pStr", "12.5", "7", "07"},
                      PastedCase{"Text_pStr", "-", "0", "00"}));

INSTANTIATE_TEST_SUITE_P(
    ThreeByte, PastedNumberTest,
    ::testing::Values(PastedCase{"Text_DamMax", "99999999x", "16777215", "FFFFFF"},
                      PastedCase{"Text_DamMax", "-99999999", "7", "070000"},
                      PastedCase{"Text_DamMax", "12x", "12", "0C0000"},
                      PastedCase{"Text_DamMax", "1 000", "1000", "E80300"},
                      PastedCase{"Text_DamMax", "0.5", "7", "070000"},
                      PastedCase{"Text_DamMax", "abc", "0", "000000"}));

TEST_F(NumberFieldTest, IndestructibleSetsBothDurationsAndNothingElse) {
  Form1& f = Open();
  const std::string shown = WithPairs(DefaultWith({{236, "0A"}, {240, "14"}}), 237, "A5A5A5");
  ShowRecord(shown);
  // A value still pending in a duration box is committed first, then
  // overwritten.
  TypeInto(f.Text_DurNow, "12");
  platform::testing::ClickMouse(f.Command_Indestructible);
  EXPECT_EQ(f.Text_DurNow.Text(), "255");
  EXPECT_EQ(f.Text_DurMax.Text(), "255");
  EXPECT_EQ(f.ItemHex.Text(), WithPairs(WithPairs(shown, 236, "FF"), 240, "FF"));
}

}  // namespace
}  // namespace editor::testing
