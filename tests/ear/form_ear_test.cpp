#include "ear/form_ear.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "platform/form.h"
#include "platform/testing/user_input.h"

namespace ear {
namespace {

using platform::testing::ClickMouse;
using platform::testing::FlushDeferredDeletes;
using platform::testing::FocusControl;
using platform::testing::PressKey;
using platform::testing::PressKeyOnFocus;
using platform::testing::ShowAndActivate;
using platform::testing::TypeText;

constexpr int kCellPixels = 28;

// A strip of 50 cells, each of its own colour, so a wrong cell shows.
QImage CellStrip() {
  QImage strip(50 * kCellPixels, kCellPixels, QImage::Format_RGB32);
  QPainter painter(&strip);
  for (int n = 0; n < 50; ++n)
    painter.fillRect(n * kCellPixels, 0, kCellPixels, kCellPixels, QColor(n * 5, 200 - n * 3, 99));
  return strip;
}

class FormEarTest : public testing::Test {
 protected:
  FormEarTest()
      : strip_(CellStrip()),
        earMaker_([this] {
          return std::make_unique<Form_Ear>(
              [this](const QString& hex) { handedOver_ << hex; }, strip_, QIcon());
        }) {}
  ~FormEarTest() override {
    earMaker_.Unload();
    FlushDeferredDeletes();
  }

  // The dialog as the user meets it: shown, active, the focus in Text_Name.
  Form_Ear& Open() {
    EXPECT_TRUE(ShowAndActivate(*earMaker_));
    return *earMaker_;
  }
  bool Gone() {
    const bool unloaded = !earMaker_.IsLoaded();
    FlushDeferredDeletes();
    return unloaded;
  }
  void ExpectDesignContents() {
    Form_Ear& form = *earMaker_;
    EXPECT_EQ(form.Text_Name.Text(), "");
    EXPECT_TRUE(form.Option_Ear1.Value());
    EXPECT_FALSE(form.Option_Ear2.Value());
    EXPECT_FALSE(form.Option_Ear3.Value());
    EXPECT_EQ(form.Text_Level.Text(), "1");
  }

  QImage strip_;
  QStringList handedOver_;
  platform::FormHandle<Form_Ear> earMaker_;
};

TEST_F(FormEarTest, DesignHasItsCaptionsLimitsAndNoDefaultButton) {
  Form_Ear& form = Open();
  EXPECT_EQ(form.Caption(), "Create Ear");
  EXPECT_EQ(form.ClientWidth(), 3015);
  EXPECT_EQ(form.ClientHeight(), 2415);
  EXPECT_EQ(form.Label_Name.Caption(), "Name of ear's player");
  EXPECT_EQ(form.Label_Level.Caption(), "Level");
  EXPECT_EQ(form.Command_Create.Caption(), "Create Ear");
  EXPECT_EQ(form.Command_Cancel.Caption(), "Cancel");
  EXPECT_EQ(static_cast<QGroupBox*>(form.Frame_Graphic.Widget())->title(), "Graphic");
  EXPECT_EQ(form.Text_Name.MaxLength(), 15);
  EXPECT_EQ(form.Text_Level.MaxLength(), 2);
  EXPECT_EQ(form.DefaultButton(), nullptr);
  ExpectDesignContents();
}

TEST_F(FormEarTest, ControlsFillTheClientAreaEdgeToEdge) {
  Form_Ear& form = Open();
  EXPECT_EQ(form.Text_Name.Left(), 0);
  EXPECT_EQ(form.Text_Name.Width(), form.ClientWidth());
  EXPECT_EQ(form.Command_Create.Left(), 0);
  EXPECT_EQ(form.Command_Cancel.Left() + form.Command_Cancel.Width(), form.ClientWidth());
  EXPECT_EQ(form.Command_Cancel.Top() + form.Command_Cancel.Height(), form.ClientHeight());
}

TEST_F(FormEarTest, LoadCentresTheDialog) {
  Form_Ear& form = *earMaker_;
  EXPECT_NEAR(form.Left(), (platform::ScreenWidth() - form.Width()) / 2, 15);
  EXPECT_NEAR(form.Top(), (platform::ScreenHeight() - form.Height()) / 2, 15);
}

struct PictureCase {
  const char* box;
  platform::PictureBox Form_Ear::*picture;
  int cell;
};
void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.box; }

class FormEarPictureTest : public FormEarTest, public testing::WithParamInterface<PictureCase> {};

TEST_P(FormEarPictureTest, LoadPaintsTheCellOfTheClassCodeAndKeepsIt) {
  Form_Ear& form = *earMaker_;
  const platform::PictureBox& box = form.*GetParam().picture;
  // The border takes its share of the box; the cell is drawn from the corner.
  auto expected = [&] {
    const QSize area = box.Canvas().size();
    return strip_.copy(GetParam().cell * kCellPixels, 0, area.width(), area.height())
        .convertToFormat(QImage::Format_RGB32);
  };
  auto shown = [&] { return box.Canvas().convertToFormat(QImage::Format_RGB32); };
  ASSERT_FALSE(box.Canvas().isNull());
  EXPECT_TRUE(shown() == expected());
  Open();
  EXPECT_TRUE(shown() == expected()) << "kept once shown";
}

INSTANTIATE_TEST_SUITE_P(Classes, FormEarPictureTest,
                         testing::Values(PictureCase{"pic2", &Form_Ear::pic2, 20},
                                         PictureCase{"pic3", &Form_Ear::pic3, 21},
                                         PictureCase{"pic1", &Form_Ear::pic1, 19}));

TEST_F(FormEarTest, TabGoesNameSelectedOptionLevelButtonsThenPictures) {
  Form_Ear& form = Open();
  form.Option_Ear2.SetValue(true);
  EXPECT_TRUE(form.Text_Name.HasFocus()) << "focus on opening";
  const platform::Control* const order[] = {&form.Option_Ear2,    &form.Text_Level,
                                            &form.Command_Create, &form.Command_Cancel,
                                            &form.pic1,           &form.pic2,
                                            &form.pic3,           &form.Text_Name};
  for (const platform::Control* next : order) {
    PressKeyOnFocus(Qt::Key_Tab);
    EXPECT_TRUE(next->HasFocus()) << "expected " << next->Name().toStdString();
  }
}

TEST_F(FormEarTest, ArrowKeysChooseAClassAndTabLeavesFromIt) {
  Form_Ear& form = Open();
  PressKeyOnFocus(Qt::Key_Tab);
  ASSERT_TRUE(form.Option_Ear1.HasFocus());
  PressKeyOnFocus(Qt::Key_Right);
  PressKeyOnFocus(Qt::Key_Right);
  EXPECT_TRUE(form.Option_Ear3.Value());
  EXPECT_EQ(form.SelectedClass(), EarClass::Sorcerer);
  PressKeyOnFocus(Qt::Key_Tab);
  EXPECT_TRUE(form.Text_Level.HasFocus());
  PressKeyOnFocus(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(form.Option_Ear3.HasFocus()) << "back to the selected option";
}

TEST_F(FormEarTest, LevelBoxTakesTwoDigitsAndNothingElse) {
  Form_Ear& form = Open();
  ASSERT_TRUE(FocusControl(form.Text_Level));
  form.Text_Level.LineEdit()->selectAll();
  TypeText(form.Text_Level, "a4-\r7 9");
  EXPECT_EQ(form.Text_Level.Text(), "47");
}

struct LevelLeaving {
  const char* text;
  const char* afterLeaving;
};
void PrintTo(const LevelLeaving& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class FormEarLevelTest : public FormEarTest, public testing::WithParamInterface<LevelLeaving> {};

TEST_P(FormEarLevelTest, LeavingTheLevelBoxMakesAValueBelowOneIntoOne) {
  Form_Ear& form = Open();
  ASSERT_TRUE(FocusControl(form.Text_Level));
  form.Text_Level.SetText(GetParam().text);
  EXPECT_EQ(form.Text_Level.Text(), GetParam().text) << "setting it is no leaving";
  PressKey(form.Text_Level, Qt::Key_Tab);
  EXPECT_EQ(form.Text_Level.Text(), GetParam().afterLeaving);
}

INSTANTIATE_TEST_SUITE_P(Levels, FormEarLevelTest,
                         testing::Values(LevelLeaving{"", "1"}, LevelLeaving{"0", "1"},
                                         LevelLeaving{"00", "1"}, LevelLeaving{"01", "01"},
                                         LevelLeaving{"99", "99"}, LevelLeaving{"x5", "1"},
                                         LevelLeaving{"5x", "5x"}));

TEST_F(FormEarTest, LevelEmptiedWithBackspaceShowsOneAgainOnLeaving) {
  Form_Ear& form = Open();
  ASSERT_TRUE(FocusControl(form.Text_Level));
  form.Text_Level.LineEdit()->end(false);
  PressKey(form.Text_Level, Qt::Key_Backspace);
  EXPECT_EQ(form.Text_Level.Text(), "");
  ClickMouse(form.Text_Name);
  EXPECT_EQ(form.Text_Level.Text(), "1");
}

TEST_F(FormEarTest, CreateHandsOverTheEarOfWhatWasTypedAndUnloads) {
  Form_Ear& form = Open();
  TypeText(form.Text_Name, "Bob");
  ClickMouse(form.Option_Ear3);
  ASSERT_TRUE(FocusControl(form.Text_Level));
  form.Text_Level.LineEdit()->selectAll();
  TypeText(form.Text_Level, "5");
  ClickMouse(form.Command_Create);
  ASSERT_EQ(handedOver_.size(), 1);
  EXPECT_EQ(handedOver_[0].toStdString(), BuildEarHex("Bob", EarClass::Sorcerer, "5"));
  EXPECT_TRUE(Gone());
}

TEST_F(FormEarTest, CreateFromAnEmptiedLevelBoxBuildsLevelOne) {
  Form_Ear& form = Open();
  TypeText(form.Text_Name, "Bob");
  ASSERT_TRUE(FocusControl(form.Text_Level));
  form.Text_Level.LineEdit()->selectAll();
  TypeText(form.Text_Level, "0");
  ClickMouse(form.Command_Create);
  ASSERT_EQ(handedOver_.size(), 1);
  EXPECT_EQ(handedOver_[0].mid(2 * 196, 2), "01");
}

TEST_F(FormEarTest, CreateWithAnEmptyNameDoesNothing) {
  Form_Ear& form = Open();
  ClickMouse(form.Option_Ear2);
  ClickMouse(form.Command_Create);
  EXPECT_TRUE(handedOver_.isEmpty());
  ASSERT_TRUE(earMaker_.IsLoaded());
  EXPECT_TRUE(form.Visible());
  EXPECT_TRUE(form.Option_Ear2.Value()) << "what was entered stays";
}

// Characters beyond ASCII come as key events that carry their text.
void TypeCharacter(QWidget* target, QChar ch) {
  QTest::sendKeyEvent(QTest::Press, target, Qt::Key_unknown, QString(ch), Qt::NoModifier);
  QTest::sendKeyEvent(QTest::Release, target, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

TEST_F(FormEarTest, NameIsTakenAsTypedInTheCodePage) {
  Form_Ear& form = Open();
  for (QChar ch : QString::fromUtf8(" Zo\u00EB \u20AC\u0416"))
    TypeCharacter(platform::testing::KeyTarget(form.Text_Name), ch);
  ASSERT_EQ(form.Text_Name.Text(), QString::fromUtf8(" Zo\u00EB \u20AC\u0416"));
  ClickMouse(form.Command_Create);
  ASSERT_EQ(handedOver_.size(), 1);
  EXPECT_EQ(handedOver_[0].size(), 736) << "every character gives one byte";
  // blank, Z, o, e-diaeresis, blank, euro sign, then '?' for the Cyrillic letter
  EXPECT_EQ(handedOver_[0].mid(2 * 68, 16), "205A6FEB20803F00");
}

TEST_F(FormEarTest, EnterAndEscDoNothing) {
  Form_Ear& form = Open();
  TypeText(form.Text_Name, "Bob");
  PressKey(form.Text_Name, Qt::Key_Return);
  PressKey(form.Text_Name, Qt::Key_Escape);
  EXPECT_TRUE(handedOver_.isEmpty());
  ASSERT_TRUE(earMaker_.IsLoaded());
  EXPECT_TRUE(form.Visible());
}

enum class Ending { Create, Cancel, CloseBox };
void PrintTo(Ending e, std::ostream* os) {
  *os << (e == Ending::Create ? "Create" : e == Ending::Cancel ? "Cancel" : "close box");
}

class FormEarEndingTest : public FormEarTest, public testing::WithParamInterface<Ending> {};

TEST_P(FormEarEndingTest, EachEndingUnloadsAndTheNextShowingStartsFromTheDesign) {
  Form_Ear& form = Open();
  TypeText(form.Text_Name, "Bob");
  ClickMouse(form.Option_Ear3);
  form.Text_Level.SetText("42");
  switch (GetParam()) {
    case Ending::Create:
      ClickMouse(form.Command_Create);
      break;
    case Ending::Cancel:
      ClickMouse(form.Command_Cancel);
      break;
    case Ending::CloseBox:
      form.Window()->close();
      break;
  }
  EXPECT_EQ(handedOver_.size(), GetParam() == Ending::Create ? 1 : 0);
  EXPECT_TRUE(Gone());
  Open();
  ExpectDesignContents();
  EXPECT_TRUE(earMaker_->Text_Name.HasFocus());
}

INSTANTIATE_TEST_SUITE_P(Endings, FormEarEndingTest,
                         testing::Values(Ending::Create, Ending::Cancel, Ending::CloseBox));

}  // namespace
}  // namespace ear
