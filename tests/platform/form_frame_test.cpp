#include <QApplication>
#include <QWidget>
#include <array>
#include <gtest/gtest.h>

#include "fake_window_manager.h"
#include "platform/testing/user_input.h"
#include "platform/twips.h"
#include "test_form.h"

// A form's outer place counts the frame that the window manager adds, the
// same before the first showing as after it, whenever the frame is learned.
namespace platform::testing {
namespace {

// An uneven frame, as window managers draw them: left, top, right, bottom.
const QMargins kFrame(3, 22, 3, 6);

// The browser's design place: left, top, width, height in twips.
constexpr std::array<int, 4> kPlace{1560, 1470, 4695, 5325};

std::array<int, 4> OuterPlace(const Form& form) {
  return {form.Left(), form.Top(), form.Width(), form.Height()};
}

// Where the window's client area stands for an outer place and a frame.
QRect ClientFor(const std::array<int, 4>& place, const QMargins& frame) {
  return QRect(ToPixels(place[0]), ToPixels(place[1]), ToPixels(place[2]), ToPixels(place[3]))
      .marginsRemoved(frame);
}

class FormFrameTest : public ::testing::Test {
 protected:
  void TearDown() override { FlushDeferredDeletes(); }
  WindowManagerScope windowManager;
};

TEST_F(FormFrameTest, APlaceSetUnseenReadsBackUnchangedBeforeAndAfterTheFirstShowing) {
  windowManager->frameAhead = kFrame;
  TestForm form;
  form.SetBorderStyle(BorderStyle::Sizable);
  form.Move(kPlace[0], kPlace[1], kPlace[2], kPlace[3]);
  EXPECT_EQ(OuterPlace(form), kPlace);
  EXPECT_EQ(form.Window()->geometry(), ClientFor(kPlace, kFrame));
  ASSERT_TRUE(ShowAndActivate(form));
  EXPECT_EQ(OuterPlace(form), kPlace);
  EXPECT_EQ(form.ClientWidth(), kPlace[2] - ToTwips(3 + 3));
  EXPECT_EQ(form.ClientHeight(), kPlace[3] - ToTwips(22 + 6));
}

// Each field set alone, as the settings file sets them, keeps the others.
TEST_F(FormFrameTest, EachFieldSetAloneKeepsTheOthers) {
  windowManager->frameAhead = kFrame;
  TestForm form;
  form.SetBorderStyle(BorderStyle::Sizable);
  form.Move(kPlace[0], kPlace[1], kPlace[2], kPlace[3]);
  form.SetTop(2250);
  form.SetLeft(6000);
  form.SetHeight(6300);
  form.SetWidth(5700);
  EXPECT_EQ(OuterPlace(form), (std::array{6000, 2250, 5700, 6300}));
}

struct LearnedFrameCase {
  const char* what;
  BorderStyle border;
};

void PrintTo(const LearnedFrameCase& c, std::ostream* os) { *os << c.what; }

class LearnedFrameTest : public FormFrameTest,
                         public ::testing::WithParamInterface<LearnedFrameCase> {};

// The window manager foretold no frame and draws one at the mapping: the
// outer place stays where it was set.
TEST_P(LearnedFrameTest, KeepsTheOuterPlaceAndServesTheNextWindowOfItsStyle) {
  const LearnedFrameCase& c = GetParam();
  windowManager->frameAhead = QMargins();
  TestForm form;
  form.SetBorderStyle(c.border);
  form.Move(kPlace[0], kPlace[1], kPlace[2], kPlace[3]);
  ASSERT_TRUE(ShowAndActivate(form));
  const int clientWidth = form.ClientWidth();
  detail::FrameChanged(*form.Window(), kFrame);
  ProcessEvents();
  EXPECT_EQ(form.Left(), kPlace[0]);
  EXPECT_EQ(form.Top(), kPlace[1]);
  EXPECT_EQ(form.Window()->geometry().topLeft(), ClientFor(kPlace, kFrame).topLeft());
  if (c.border == BorderStyle::Sizable) {
    EXPECT_EQ(OuterPlace(form), kPlace);
    EXPECT_EQ(form.Window()->geometry(), ClientFor(kPlace, kFrame));
  } else {
    EXPECT_EQ(form.ClientWidth(), clientWidth) << "a fixed window keeps its client area";
    EXPECT_EQ(form.Width(), clientWidth + ToTwips(3 + 3));
  }

  windowManager->frameAhead.reset();
  TestForm next;
  next.SetBorderStyle(c.border);
  next.Move(kPlace[0], kPlace[1], kPlace[2], kPlace[3]);
  EXPECT_EQ(next.Window()->geometry().topLeft(), ClientFor(kPlace, kFrame).topLeft())
      << "the last frame seen of its style counts before the first showing";
}

INSTANTIATE_TEST_SUITE_P(
    Styles, LearnedFrameTest,
    ::testing::Values(LearnedFrameCase{"sizable", BorderStyle::Sizable},
                      LearnedFrameCase{"fixed", BorderStyle::FixedSingle},
                      LearnedFrameCase{"tool window", BorderStyle::FixedToolWindow}));

TEST_F(FormFrameTest, CentringCountsTheFrame) {
  windowManager->frameAhead = kFrame;
  TestForm form;  // fixed, 4500 x 3000 twips of client area
  CenterOnScreen(form);
  EXPECT_EQ(form.Width(), 4500 + ToTwips(3 + 3));
  EXPECT_EQ(form.Height(), 3000 + ToTwips(22 + 6));
  EXPECT_NEAR(form.Left(), (ScreenWidth() - form.Width()) / 2, kTwipsPerPixel);
  EXPECT_NEAR(form.Top(), (ScreenHeight() - form.Height()) / 2, kTwipsPerPixel);
  EXPECT_EQ(form.Window()->geometry().top(), ToPixels(form.Top()) + 22);
}

struct LateCentringCase {
  const char* what;
  bool movedAfterCentring;
};

void PrintTo(const LateCentringCase& c, std::ostream* os) { *os << c.what; }

class LateCentringTest : public FormFrameTest,
                         public ::testing::WithParamInterface<LateCentringCase> {};

// A busy window manager answers the question for the frame too late: the
// form is centred without it, and framed only once it shows.
TEST_P(LateCentringTest, ACentredFormStaysCentredAndAMovedOneWhereItWasMoved) {
  const LateCentringCase& c = GetParam();
  windowManager->frameAhead = QMargins();
  TestForm form;  // fixed, 4500 x 3000 twips of client area
  CenterOnScreen(form);
  if (c.movedAfterCentring) form.Move(600, 450);
  ASSERT_TRUE(ShowAndActivate(form));
  detail::FrameChanged(*form.Window(), kFrame);
  ProcessEvents();
  EXPECT_EQ(form.Height(), 3000 + ToTwips(22 + 6));
  if (c.movedAfterCentring) {
    EXPECT_EQ(form.Left(), 600);
    EXPECT_EQ(form.Top(), 450);
  } else {
    EXPECT_NEAR(form.Left(), (ScreenWidth() - form.Width()) / 2, kTwipsPerPixel);
    EXPECT_NEAR(form.Top(), (ScreenHeight() - form.Height()) / 2, kTwipsPerPixel);
  }
  EXPECT_EQ(form.Window()->geometry().top(), ToPixels(form.Top()) + 22);
}

INSTANTIATE_TEST_SUITE_P(Places, LateCentringTest,
                         ::testing::Values(LateCentringCase{"centred", false},
                                           LateCentringCase{"moved after centring", true}));

struct HeldStateCase {
  const char* what;
  WindowState held;
  QRect geometry;  // where the window manager puts the client area
  QMargins frame;  // the frame it draws then
};

void PrintTo(const HeldStateCase& c, std::ostream* os) { *os << c.what; }

class NormalPlaceTest : public FormFrameTest,
                        public ::testing::WithParamInterface<HeldStateCase> {};

// Window managers configure a window to its maximised size before they
// report the state, and restore it only a while after the program asked.
TEST_P(NormalPlaceTest, IsReportedWhileTheWindowManagerHoldsAnotherState) {
  const HeldStateCase& c = GetParam();
  windowManager->frameAhead = kFrame;
  TestForm form;
  form.SetBorderStyle(BorderStyle::Sizable);
  form.Move(kPlace[0], kPlace[1], kPlace[2], kPlace[3]);
  ASSERT_TRUE(ShowAndActivate(form));

  windowManager->held = c.held;
  form.Window()->setGeometry(c.geometry);
  detail::FrameChanged(*form.Window(), c.frame);
  ProcessEvents();
  EXPECT_EQ(OuterPlace(form), kPlace) << "held " << c.what;
  form.SetWindowState(WindowState::Normal);
  EXPECT_EQ(OuterPlace(form), kPlace) << "asked back to normal, not there yet";

  windowManager->held = WindowState::Normal;
  form.Window()->setGeometry(ClientFor(kPlace, kFrame).translated(30, 45));
  ProcessEvents();
  EXPECT_EQ(OuterPlace(form),
            (std::array{kPlace[0] + ToTwips(30), kPlace[1] + ToTwips(45), kPlace[2], kPlace[3]}))
      << "moved by the user once normal";
}

INSTANTIATE_TEST_SUITE_P(
    States, NormalPlaceTest,
    ::testing::Values(
        HeldStateCase{"maximised", WindowState::Maximized, QRect(0, 19, 1280, 1005),
                      QMargins(0, 19, 0, 0)},
        HeldStateCase{"minimised", WindowState::Minimized, QRect(0, 0, 160, 28),
                      QMargins(0, 0, 0, 0)}));

}  // namespace
}  // namespace platform::testing
