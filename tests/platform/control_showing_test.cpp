#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "platform/controls.h"
#include "test_form.h"

namespace platform::testing {
namespace {

// A control is visible within its window as designed, but shown only with
// the window, once it has its place: a control shown ahead of its window is
// first sized to its contents by Qt, a text layout each, paid for nothing.
struct ControlKind {
  const char* what;
  std::function<std::unique_ptr<Control>(Form&)> make;
};

void PrintTo(const ControlKind& kind, std::ostream* os) { *os << kind.what; }

const ControlKind kKinds[] = {
    {"text box", [](Form& f) { return std::make_unique<TextBox>(f, "Text1"); }},
    {"multi-line text box", [](Form& f) { return std::make_unique<TextBox>(f, "Text1", true); }},
    {"drop-down list",
     [](Form& f) { return std::make_unique<ComboBox>(f, "Combo1", ComboBox::Style::DropDownList); }},
    {"editable list",
     [](Form& f) { return std::make_unique<ComboBox>(f, "Combo1", ComboBox::Style::DropDownCombo); }},
    {"check box", [](Form& f) { return std::make_unique<CheckBox>(f, "Check1", "Usable"); }},
    {"option button", [](Form& f) { return std::make_unique<OptionButton>(f, "Option1", "Rogue"); }},
    {"command button", [](Form& f) { return std::make_unique<CommandButton>(f, "Command1", "OK"); }},
    {"label", [](Form& f) { return std::make_unique<Label>(f, "Label1", "Name Identified"); }},
    {"frame", [](Form& f) { return std::make_unique<Frame>(f, "Frame1", "Req"); }},
    {"picture box", [](Form& f) { return std::make_unique<PictureBox>(f, "Picture1"); }},
    {"image", [](Form& f) { return std::make_unique<ImageBox>(f, "Image1"); }},
    {"toolbar", [](Form& f) { return std::make_unique<Toolbar>(f, "Toolbar1"); }},
};

class ControlShowingTest : public ::testing::TestWithParam<ControlKind> {
 protected:
  TestForm form;
};

TEST_P(ControlShowingTest, BuiltOnAnUnseenFormItShowsWithTheFormInItsPlace) {
  const std::unique_ptr<Control> control = GetParam().make(form);
  EXPECT_FALSE(control->Widget()->testAttribute(Qt::WA_WState_ExplicitShowHide))
      << "shown ahead of its form";
  EXPECT_TRUE(control->Visible()) << "visible as designed";
  control->Move(150, 300, 1500, 285);
  form.Show();
  EXPECT_TRUE(control->Widget()->isVisible());
  EXPECT_EQ(control->Widget()->geometry(), QRect(10, 20, 100, 19));
}

TEST_P(ControlShowingTest, BuiltOnAShownFormItShowsAtOnce) {
  form.Show();
  const std::unique_ptr<Control> control = GetParam().make(form);
  control->Move(150, 300, 1500, 285);
  EXPECT_TRUE(control->Widget()->isVisible());
  EXPECT_EQ(control->Widget()->geometry(), QRect(10, 20, 100, 19));
}

TEST_P(ControlShowingTest, HiddenBeforeItsFormIsShownItStaysHidden) {
  const std::unique_ptr<Control> control = GetParam().make(form);
  control->SetVisible(false);
  form.Show();
  EXPECT_FALSE(control->Visible());
  EXPECT_FALSE(control->Widget()->isVisible());
  control->SetVisible(true);
  EXPECT_TRUE(control->Widget()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Kinds, ControlShowingTest, ::testing::ValuesIn(kKinds));

TEST(ControlShowing, ControlsOfAFrameShowWithTheirFormInTheirPlace) {
  TestForm form;
  Frame frame(form, "Frame_Req", "Req");
  frame.Move(0, 0, 3000, 1500);
  TextBox box(frame, "Text_ReqSTR");
  box.Move(60, 195, 495, 285);
  EXPECT_FALSE(box.Widget()->testAttribute(Qt::WA_WState_ExplicitShowHide));
  form.Show();
  EXPECT_TRUE(box.Widget()->isVisible());
  EXPECT_EQ(box.Widget()->geometry(), QRect(4, 13, 33, 19));
}

}  // namespace
}  // namespace platform::testing
