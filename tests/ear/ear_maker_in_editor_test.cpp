// The ear maker as the editor shows it: modal, handing its ear over to the
// editor's record.
#include <gtest/gtest.h>

#include "ear/ear_builder.h"
#include "ear/form_ear.h"
#include "editor/frm_graphic.h"
#include "platform/testing/modal_script.h"
#include "platform/testing/user_input.h"
#include "tests/editor/gui/editor_fixture.h"

namespace ear {
namespace {

using platform::testing::ClickMouse;
using platform::testing::ModalScript;
using platform::testing::TypeText;

class EarMakerInEditorTest : public editor::testing::EditorTest {
 protected:
  // Shows the ear maker from the editor and runs the action in it.
  void MakeEar(std::function<void(Form_Ear&)> action) {
    ModalScript script;
    script.Then([&](platform::Form& shown) { action(static_cast<Form_Ear&>(shown)); });
    form().ShowEarMaker();
    EXPECT_EQ(script.Shown(), QStringList{"Form_Ear"});
  }
  static void CreateBob(Form_Ear& ear, platform::OptionButton Form_Ear::*option) {
    TypeText(ear.Text_Name, "Bob");
    ClickMouse(ear.*option);
    ClickMouse(ear.Command_Create);
  }
};

struct ShownEar {
  const char* caption;
  platform::OptionButton Form_Ear::*option;
  EarClass cls;
  const char* graphicEntry;
  int cell;  // of img00
};
void PrintTo(const ShownEar& e, std::ostream* os) { *os << e.caption; }

class EarShownInEditorTest : public EarMakerInEditorTest,
                             public testing::WithParamInterface<ShownEar> {};

TEST_P(EarShownInEditorTest, EditorTakesTheEarAndShowsIt) {
  Start();
  MakeEar([](Form_Ear& ear) { CreateBob(ear, GetParam().option); });

  EXPECT_EQ(form().ItemHex.Text(), BuildEarHex("Bob", GetParam().cls, "1"));
  EXPECT_EQ(form().Caption(), "Quorvelin's Item Editor - Ear of Bob");
  EXPECT_EQ(form().Combo_Graphic.Text(), GetParam().graphicEntry);

  // The preview draws a small cell at (210, 420) twips: 14, 28 pixels.
  const QImage strip = editor::frmGraphic::Instance().Strip("img00");
  const QImage cell = strip.copy(GetParam().cell * 28, 0, 28, 28).convertToFormat(QImage::Format_RGB32);
  const QImage shown =
      form().picGraphic.Canvas().copy(14, 28, 28, 28).convertToFormat(QImage::Format_RGB32);
  EXPECT_TRUE(shown == cell) << "picture of the class";
}

INSTANTIATE_TEST_SUITE_P(
    Classes, EarShownInEditorTest,
    testing::Values(
        ShownEar{"Warror", &Form_Ear::Option_Ear1, EarClass::Warrior, "14 Right Ear", 20},
        ShownEar{"Rogue", &Form_Ear::Option_Ear2, EarClass::Rogue, "15 Left Ear Gold Earring", 21},
        ShownEar{"Sorcerer", &Form_Ear::Option_Ear3, EarClass::Sorcerer,
                 "13 Right Ear Steel Earring", 19}));

// The price label follows Show Stats, a rule of the editor's list fields that
// is not built yet; enable this once it is.
TEST_F(EarMakerInEditorTest, PriceLabelReadsEarLevel) {
  Start();
  MakeEar([](Form_Ear& ear) { CreateBob(ear, &Form_Ear::Option_Ear1); });
  EXPECT_EQ(form().LabelNamed("Label_Price").Caption(), "Ear Level");
}

TEST_F(EarMakerInEditorTest, SameEarCreatedAgainAfterAnEditIsShownAfresh) {
  Start();
  MakeEar([](Form_Ear& ear) { CreateBob(ear, &Form_Ear::Option_Ear1); });
  const std::string ear = form().ItemHex.Text();
  form().Combo_Graphic.SetListIndex(0);
  ASSERT_EQ(form().ItemHex.GetByte(192), 0x00) << "the edit reached the record";

  MakeEar([](Form_Ear& ear) { CreateBob(ear, &Form_Ear::Option_Ear1); });
  EXPECT_EQ(form().ItemHex.Text(), ear);
  EXPECT_EQ(form().Combo_Graphic.Text(), "14 Right Ear");
}

TEST_F(EarMakerInEditorTest, EachShowingStartsFromTheDesign) {
  Start();
  MakeEar([](Form_Ear& ear) {
    TypeText(ear.Text_Name, "Bob");
    ClickMouse(ear.Option_Ear2);
    ClickMouse(ear.Command_Cancel);
  });
  MakeEar([](Form_Ear& ear) {
    EXPECT_EQ(ear.Text_Name.Text(), "");
    EXPECT_TRUE(ear.Option_Ear1.Value());
    EXPECT_EQ(ear.Text_Level.Text(), "1");
    ClickMouse(ear.Command_Cancel);
  });
}

enum class Leaving { Cancel, CloseBox, EmptyNameThenCancel };
void PrintTo(Leaving l, std::ostream* os) {
  *os << (l == Leaving::Cancel ? "Cancel" : l == Leaving::CloseBox ? "close box" : "empty name");
}

class EarLeftInEditorTest : public EarMakerInEditorTest,
                            public testing::WithParamInterface<Leaving> {};

TEST_P(EarLeftInEditorTest, LeavesTheEditorsRecordAsItWas) {
  Start();
  const std::string before = form().ItemHex.Text();
  const QString caption = form().Caption();
  MakeEar([](Form_Ear& ear) {
    switch (GetParam()) {
      case Leaving::Cancel:
        TypeText(ear.Text_Name, "Bob");
        ClickMouse(ear.Command_Cancel);
        break;
      case Leaving::CloseBox:
        TypeText(ear.Text_Name, "Bob");
        ear.Window()->close();
        break;
      case Leaving::EmptyNameThenCancel:
        ClickMouse(ear.Command_Create);
        EXPECT_TRUE(ear.Visible()) << "an empty name keeps the dialog open";
        ClickMouse(ear.Command_Cancel);
        break;
    }
  });
  EXPECT_EQ(form().ItemHex.Text(), before);
  EXPECT_EQ(form().Caption(), caption);
}

INSTANTIATE_TEST_SUITE_P(Endings, EarLeftInEditorTest,
                         testing::Values(Leaving::Cancel, Leaving::CloseBox,
                                         Leaving::EmptyNameThenCancel));

}  // namespace
}  // namespace ear
