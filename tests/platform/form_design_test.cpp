#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

#include "platform/controls.h"
#include "platform/twips.h"
#include "test_form.h"

namespace platform::testing {
namespace {

struct FrameCase {
  const char* what;
  BorderStyle border;
  bool minButton;
  bool maxButton;
  bool showInTaskbar;
  Qt::WindowType type;  // Qt::Tool windows are kept out of the taskbar
  Qt::WindowFlags present;
  Qt::WindowFlags absent;
};

void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.what; }

class BorderTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(BorderTest, GivesTheWindowItsFrame) {
  const FrameCase& c = GetParam();
  TestForm form;
  form.SetBorderStyle(c.border);
  form.SetMinButton(c.minButton);
  form.SetMaxButton(c.maxButton);
  form.SetShowInTaskbar(c.showInTaskbar);
  const Qt::WindowFlags flags = form.Window()->windowFlags();
  EXPECT_EQ(form.Window()->windowType(), c.type) << c.what;
  EXPECT_EQ(flags & c.present, c.present) << c.what;
  EXPECT_EQ(flags & c.absent, Qt::WindowFlags()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Styles, BorderTest,
    ::testing::Values(
        FrameCase{"editor: fixed with a minimise button", BorderStyle::FixedSingle, true, false,
                  true, Qt::Window, Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint,
                  Qt::WindowMaximizeButtonHint},
        FrameCase{"reference window: fixed, close box only", BorderStyle::FixedSingle, false,
                  false, true, Qt::Window, Qt::WindowCloseButtonHint,
                  Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint},
        FrameCase{"browser: sizable with both buttons", BorderStyle::Sizable, true, true, true,
                  Qt::Window, Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint, {}},
        FrameCase{"about box: tool window outside the taskbar", BorderStyle::FixedToolWindow,
                  true, true, false, Qt::Tool, Qt::WindowCloseButtonHint,
                  Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint}));

TEST(FormSize, FixedFormsKeepTheirClientSizeAndSizableOnesFollowTheUser) {
  TestForm fixed;
  fixed.SetClientSize(7215, 5370);
  EXPECT_EQ(fixed.ClientWidth(), 7215);
  EXPECT_EQ(fixed.ClientHeight(), 5370);
  EXPECT_EQ(fixed.Window()->minimumSize(), fixed.Window()->maximumSize());
  TestForm sizable;
  sizable.SetBorderStyle(BorderStyle::Sizable);
  EXPECT_NE(sizable.Window()->minimumSize(), sizable.Window()->maximumSize());
}

TEST(FormPlace, OuterPlaceAndSizeInTwips) {
  TestForm form;
  form.SetBorderStyle(BorderStyle::Sizable);
  form.Move(1560, 1470, 4695, 5325);
  EXPECT_EQ(form.Left(), 1560);
  EXPECT_EQ(form.Top(), 1470);
  EXPECT_EQ(form.Width(), 4695);
  EXPECT_EQ(form.Height(), 5325);
  form.SetLeft(150);
  form.SetHeight(3000);
  EXPECT_EQ(form.Left(), 150);
  EXPECT_EQ(form.Top(), 1470);
  EXPECT_EQ(form.Height(), 3000);
  form.Show();
  EXPECT_EQ(form.Left(), ToTwips(form.Window()->frameGeometry().left()));
  EXPECT_EQ(form.Width(), ToTwips(form.Window()->frameGeometry().width()));
}

TEST(FormPlace, CenterOnScreenCountsTheOuterSize) {
  TestForm form;
  form.SetClientSize(3000, 1500);
  CenterOnScreen(form);
  EXPECT_EQ(form.Left(), (ScreenWidth() - form.Width()) / 2);
  EXPECT_EQ(form.Top(), (ScreenHeight() - form.Height()) / 2);
}

TEST(FormPlace, ScreenSizeIsInTwips) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(ScreenWidth(), screen.width() * 15);
  EXPECT_EQ(ScreenHeight(), screen.height() * 15);
}

TEST(FormCaption, IsShownAsWrittenEvenWithQtsMarker) {
  TestForm form;
  form.SetCaption("Quorvelin's Item Editor - [*] Sword");
  EXPECT_EQ(form.Caption(), "Quorvelin's Item Editor - [*] Sword");
  form.Show();
  EXPECT_EQ(form.Window()->windowTitle().count("[*]"), 2) << "escaped for Qt";
}

TEST(ControlPlace, IsInTwipsAndInsideAFrameCountsFromTheFrame) {
  TestForm form;
  Frame frame(form, "Frame_Req", "Req");
  frame.Move(5925, 495, 615, 1365);
  TextBox box(frame, "Text_ReqSTR");
  box.Move(60, 195, 495, 285);
  EXPECT_EQ(box.Left(), 60);
  EXPECT_EQ(box.Width(), 495);
  EXPECT_EQ(box.Widget()->parentWidget(), frame.Inner());
  EXPECT_EQ(box.Widget()->mapTo(form.Client(), QPoint(0, 0)), QPoint(399, 46));
}

TEST(ControlPlace, VisibleIsTheControlsOwnSetting) {
  TestForm form;
  TextBox box(form, "Text_TempEar");
  EXPECT_TRUE(box.Visible()) << "while its window is not shown yet";
  box.SetVisible(false);
  EXPECT_FALSE(box.Visible());
}

}  // namespace
}  // namespace platform::testing
