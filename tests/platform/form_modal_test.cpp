#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include "fake_window_manager.h"
#include "platform/testing/modal_script.h"
#include "platform/testing/user_input.h"
#include "test_form.h"

// A modal window stays on the screen: it asks for no minimise, and where a
// window manager minimises it all the same it comes back.
namespace platform::testing {
namespace {

class FormModalTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(ShowAndActivate(owner)); }
  void TearDown() override { FlushDeferredDeletes(); }
  WindowManagerScope windowManager;
  TestForm owner{"Owner"};
  ModalScript script;
};

bool AsksForMinimise(const Form& form) {
  return form.Window()->windowFlags().testFlag(Qt::WindowMinimizeButtonHint);
}

TEST_F(FormModalTest, AsksForNoMinimiseWhileItIsModal) {
  TestForm dialog("Dialog");
  dialog.SetMinButton(true);
  bool askedWhileModal = true;
  script.Then([&](Form& form) {
    askedWhileModal = AsksForMinimise(form);
    form.Hide();
  });
  dialog.ShowModal();
  EXPECT_FALSE(askedWhileModal);
  EXPECT_TRUE(AsksForMinimise(dialog)) << "shown without modality it has its button again";
}

struct MinimisedCase {
  const char* what;
  bool ownerMinimisedToo;
};

void PrintTo(const MinimisedCase& c, std::ostream* os) { *os << c.what; }

class MinimisedModalTest : public FormModalTest,
                           public ::testing::WithParamInterface<MinimisedCase> {};

// Minimised alone it comes back at once; minimised with the window under
// it, once that window is restored.
TEST_P(MinimisedModalTest, ComesBack) {
  const MinimisedCase& c = GetParam();
  TestForm dialog("Form_Ear");
  bool stayedAway = false, back = false;
  script.Then([&](Form& form) {
    if (c.ownerMinimisedToo) owner.Window()->setWindowState(Qt::WindowMinimized);
    form.Window()->setWindowState(Qt::WindowMinimized);
    ProcessEvents();
    stayedAway = form.Window()->isMinimized();
    if (c.ownerMinimisedToo) owner.Window()->setWindowState(Qt::WindowNoState);
    ProcessEvents();
    back = !form.Window()->isMinimized() && form.Window()->isVisible();
    form.Hide();
  });
  dialog.ShowModal();
  EXPECT_EQ(stayedAway, c.ownerMinimisedToo);
  EXPECT_TRUE(back);
}

INSTANTIATE_TEST_SUITE_P(Ways, MinimisedModalTest,
                         ::testing::Values(MinimisedCase{"alone", false},
                                           MinimisedCase{"with the window under it", true}));

}  // namespace
}  // namespace platform::testing
