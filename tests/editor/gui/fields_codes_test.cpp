#include <QString>
#include <ostream>

#include "editor_fixture.h"
#include "record/field_layout.h"

// The two-character code boxes and the editable code lists: padded and
// written on leaving, the lists completing a typed code as it is typed.
namespace editor::testing {
namespace {

using platform::ComboBox;
using platform::TextBox;
using platform::testing::FocusControl;
using platform::testing::PressKey;
using platform::testing::ShowAndActivate;

class CodeFieldTest : public EditorTest {
 protected:
  Form1& Open() {
    Form1& f = Start();
    EXPECT_TRUE(ShowAndActivate(f));
    return f;
  }
  // The record holds A5 everywhere while the control is edited, so only the
  // control's own byte may change.
  std::string MarkRecordOnceFocused(platform::Control& control) {
    EXPECT_TRUE(FocusControl(control));
    const std::string marked = RecordOfPairs("A5");
    EXPECT_TRUE(form().ItemHex.SetText(marked));
    return marked;
  }
  int OffsetOf(const char* control) { return record::FindFieldByControl(control)->offset; }
};

// Code boxes: no filter, at most two characters, written as they stand.
struct CodeBoxCase {
  const char* box;
  const char* typed;
  const char* shown;
  const char* pair;
};
void PrintTo(const CodeBoxCase& c, std::ostream* os) { *os << c.box << " \"" << c.typed << "\""; }

class CodeBoxTest : public CodeFieldTest, public ::testing::WithParamInterface<CodeBoxCase> {};

TEST_P(CodeBoxTest, LeavingPadsAndWritesTheCharactersAsTyped) {
  const CodeBoxCase& c = GetParam();
  Form1& f = Open();
  auto& box = static_cast<TextBox&>(*f.FieldControl(c.box));
  const std::string marked = MarkRecordOnceFocused(box);
  TypeInto(box, c.typed);
  Leave(box);
  EXPECT_EQ(box.Text(), c.shown);
  EXPECT_EQ(f.ItemHex.Text(), WithPairs(marked, OffsetOf(c.box), c.pair));
}

INSTANTIATE_TEST_SUITE_P(
    AllFour, CodeBoxTest,
    ::testing::Values(CodeBoxCase{"Text_ControlCode1", "", "00", "00"},
                      CodeBoxCase{"Text_ControlCode2", "7", "07", "07"},
                      CodeBoxCase{"Text_Prefix", "ab", "ab", "ab"},
                      CodeBoxCase{"Text_Prefix", "zz", "zz", "zz"},
                      CodeBoxCase{"Text_Suffix", "F", "0F", "0F"},
                      CodeBoxCase{"Text_Suffix", "abc", "ab", "ab"}));

TEST_F(CodeFieldTest, LowerCaseCodeIsKeptShownAgainAndReadAsItsValue) {
  Form1& f = Open();
  TypeInto(f.Text_Prefix, "ab");
  Leave(f.Text_Prefix);
  TypeInto(f.Text_Suffix, "zz");
  Leave(f.Text_Suffix);
  EXPECT_EQ(f.ItemHex.GetByte(332), 171);
  EXPECT_EQ(f.ItemHex.GetByte(333), 0);
  ShowRecord(f.ItemHex.Text());
  EXPECT_EQ(f.Text_Prefix.Text(), "ab");
  EXPECT_EQ(f.Text_Suffix.Text(), "zz");
}

// Code lists: what the text is once typed (or pasted), what it is after
// leaving, and the byte written.
struct CodeListCase {
  const char* list;
  const char* entered;
  bool pasted;
  const char* whileEditing;
  const char* afterLeaving;
  const char* pair;
};
void PrintTo(const CodeListCase& c, std::ostream* os) {
  *os << c.list << (c.pasted ? " pasted \"" : " typed \"") << c.entered << "\"";
}

class CodeListTest : public CodeFieldTest, public ::testing::WithParamInterface<CodeListCase> {};

TEST_P(CodeListTest, CompletesPadsAndWritesTheFirstTwoCharacters) {
  const CodeListCase& c = GetParam();
  Form1& f = Open();
  auto& list = static_cast<ComboBox&>(*f.FieldControl(c.list));
  const std::string marked = MarkRecordOnceFocused(list);
  if (c.pasted) {
    PasteInto(list, QString::fromUtf8(c.entered));
  } else {
    TypeInto(list, QString::fromUtf8(c.entered));
  }
  EXPECT_EQ(list.Text(), QString::fromUtf8(c.whileEditing));
  EXPECT_EQ(f.ItemHex.Text(), marked) << "nothing is written before leaving";
  Leave(list);
  EXPECT_EQ(list.Text(), QString::fromUtf8(c.afterLeaving));
  EXPECT_EQ(f.ItemHex.Text(), WithPairs(marked, OffsetOf(c.list), c.pair));
}

constexpr const char* kBear = "08 Bear : Knocks Target Back";
constexpr const char* kCleaver = "00 The Butcher's Cleaver";

INSTANTIATE_TEST_SUITE_P(
    ByCode, CodeListTest,
    ::testing::Values(
        CodeListCase{"Combo_Magic", "8", false, "8", kBear, "08"},
        CodeListCase{"Combo_Magic", "08", false, kBear, kBear, "08"},
        CodeListCase{"Combo_Magic", "40", false, "40 Vampire : Steals 5% Mana",
                     "40 Vampire : Steals 5% Mana", "40"},
        CodeListCase{"Combo_Magic", "80", false, "80 Leech : Steals 3% Life",
                     "80 Leech : Steals 3% Life", "80"},
        CodeListCase{"Combo_Magic", "03", false, "03", "03", "03"},
        CodeListCase{"Combo_Magic", "ab", false, "ab", "ab", "ab"},
        CodeListCase{"Combo_Magic", "", false, "", "00 None", "00"},
        CodeListCase{"Combo_Magic", "08 Bear", true, "08 Bear", "08 Bear", "08"},
        CodeListCase{"Combo_Combat", "40", false, "40 Stability : Faster Hit Recovery",
                     "40 Stability : Faster Hit Recovery", "40"},
        CodeListCase{"Combo_AddDamage", "1", false, "1", "01 Blocking: Fast Block", "01"},
        CodeListCase{"Combo_AddDamage", "80", false, "80 Unknown code", "80 Unknown code",
                     "80"}));

INSTANTIATE_TEST_SUITE_P(
    ByIndex, CodeListTest,
    ::testing::Values(
        CodeListCase{"Combo_MagicType", "2c", false, "2C Spectral Elixir", "2C Spectral Elixir",
                     "2C"},
        CodeListCase{"Combo_MagicType", "2D", false, "2D", "2D", "2D"},
        CodeListCase{"Combo_MagicType", "1g", false, "01 Unknown code", "01 Unknown code", "01"},
        CodeListCase{"Combo_MagicType", "7", false, "7", "07 Full Mana", "07"},
        CodeListCase{"Combo_Unique", "5A", false, "5A", "5A", "5A"},
        CodeListCase{"Combo_Unique", "0a", false, "0A The Rift Bow", "0A The Rift Bow", "0A"},
        CodeListCase{"Combo_Unique", "xx", false, kCleaver, kCleaver, "00"},
        CodeListCase{"Combo_Unique", "", false, "", kCleaver, "00"},
        CodeListCase{"Combo_Unique", "123", true, "123", "123", "12"}));

TEST_F(CodeFieldTest, ChosenEntryKeepsItsOwnTextAndWritesItsCode) {
  Form1& f = Open();
  ASSERT_TRUE(FocusControl(f.Combo_Magic));
  // From no choice, five steps down reach the fifth entry.
  for (int step = 0; step < 5; ++step) PressKey(f.Combo_Magic, Qt::Key_Down);
  EXPECT_EQ(f.Combo_Magic.Text(), "08 Bear: Knocks Target Back");
  Leave(f.Combo_Magic);
  EXPECT_EQ(f.Combo_Magic.Text(), "08 Bear: Knocks Target Back");
  EXPECT_EQ(f.ItemHex.GetHexByte(217), "08");
}

// Deleting a completed text back to its code completes it again at once.
TEST_F(CodeFieldTest, CompletedTextCutBackToItsCodeCompletesAgain) {
  Form1& f = Open();
  for (ComboBox* list : {&f.Combo_Magic, &f.Combo_Unique}) {
    SCOPED_TRACE(list->Name().toStdString());
    TypeInto(*list, "12");
    const QString completed = list->Text();
    PressKey(*list, Qt::Key_Home);
    PressKey(*list, Qt::Key_Right);
    PressKey(*list, Qt::Key_Right);
    PressKey(*list, Qt::Key_End, Qt::ShiftModifier);
    PressKey(*list, Qt::Key_Delete);
    EXPECT_EQ(list->Text(), completed);
  }
  EXPECT_EQ(f.Combo_Magic.Text(), "12") << "not a bit code";
  EXPECT_EQ(f.Combo_Unique.Text(), "12 Windforce");
}

// Showing a record completes what it can and writes none of the nine bytes.
TEST_F(CodeFieldTest, ShowingARecordCompletesButWritesNothing) {
  Form1& f = Start();
  const std::string shown = DefaultWith({{4, "zz"}, {5, "7"}, {217, "08"}, {218, "40"},
                                         {219, "03"}, {220, "2D"}, {308, "0a"}, {332, "ab"}});
  ShowRecord(shown);
  EXPECT_EQ(f.ItemHex.Text(), shown);
  EXPECT_EQ(f.Text_ControlCode1.Text(), "zz");
  EXPECT_EQ(f.Text_ControlCode2.Text(), "07");
  EXPECT_EQ(f.Text_Prefix.Text(), "ab");
  EXPECT_EQ(f.Combo_Magic.Text(), kBear);
  EXPECT_EQ(f.Combo_Magic.ListIndex(), -1) << "a completion chooses no entry";
  EXPECT_EQ(f.Combo_Combat.Text(), "40 Stability : Faster Hit Recovery");
  EXPECT_EQ(f.Combo_AddDamage.Text(), "03");
  EXPECT_EQ(f.Combo_MagicType.Text(), "2D");
  EXPECT_EQ(f.Combo_Unique.Text(), "0A The Rift Bow");
  EXPECT_EQ(f.Combo_Unique.ListIndex(), 10);
}

}  // namespace
}  // namespace editor::testing
