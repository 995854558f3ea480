#include <QApplication>
#include <QCloseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/controls.h"
#include "platform/testing/user_input.h"
#include "test_form.h"

namespace platform::testing {
namespace {

// A form with a button, counting how many of its kind are alive, so that a
// test sees when the layer really destroys one.
class CountedForm : public TestForm {
 public:
  CountedForm() : TestForm("Counted") {
    ++alive;
    button.Move(0, 0, 1200, 375);
  }
  ~CountedForm() override { --alive; }
  static inline int alive = 0;
  CommandButton button{*this, "Command1", "OK"};
};

class FormHandleTest : public ::testing::Test {
 protected:
  void TearDown() override { FlushDeferredDeletes(); }
  int created = 0;
  FormHandle<CountedForm> handle{[this] {
    ++created;
    return std::make_unique<CountedForm>();
  }};
};

TEST_F(FormHandleTest, FirstTouchLoadsTheFormUnseen) {
  EXPECT_FALSE(handle.IsLoaded());
  EXPECT_FALSE(handle->Visible());
  EXPECT_TRUE(handle.IsLoaded());
  EXPECT_EQ(created, 1);
  EXPECT_EQ(handle->log, QStringList{"Load"});
}

TEST_F(FormHandleTest, HideKeepsTheFormLoaded) {
  handle->Show();
  handle->Hide();
  EXPECT_FALSE(handle->Visible());
  EXPECT_TRUE(handle.IsLoaded());
  handle->Show();
  EXPECT_EQ(created, 1);
  EXPECT_EQ(handle->Count("Load"), 1);
}

TEST_F(FormHandleTest, UnloadRunsUnloadThenTheNextTouchLoadsAFreshForm) {
  handle->Show();
  CountedForm* first = &*handle;
  QStringList firstLog;
  first->onUnload = [&] { firstLog = first->log; };
  handle.Unload();
  EXPECT_EQ(firstLog.last(), "Unload");
  EXPECT_FALSE(handle.IsLoaded());
  EXPECT_FALSE(first->Visible());
  FlushDeferredDeletes();
  EXPECT_EQ(CountedForm::alive, 0);
  EXPECT_EQ(handle->log, QStringList{"Load"});
  EXPECT_EQ(created, 2);
}

TEST_F(FormHandleTest, UnloadOfANotLoadedFormDoesNothing) {
  handle.Unload();
  EXPECT_FALSE(handle.IsLoaded());
  EXPECT_EQ(created, 0);
}

TEST_F(FormHandleTest, CloseBoxUnloadsLikeUnload) {
  handle->Show();
  bool unloaded = false;
  handle->onUnload = [&] { unloaded = true; };
  handle->Window()->close();
  EXPECT_TRUE(unloaded);
  EXPECT_FALSE(handle.IsLoaded());
}

TEST_F(FormHandleTest, FormMayUnloadItselfFromItsOwnButtonHandler) {
  ASSERT_TRUE(ShowAndActivate(*handle));
  CountedForm* form = &*handle;
  bool afterUnload = false;
  form->button.Click = [&] {
    form->UnloadForm();
    afterUnload = form->IsUnloaded();  // the form is still there to ask
  };
  ClickMouse(form->button);
  EXPECT_TRUE(afterUnload);
  EXPECT_FALSE(handle.IsLoaded());
  FlushDeferredDeletes();
  EXPECT_EQ(CountedForm::alive, 0);
}

TEST_F(FormHandleTest, UnloadTwiceRunsUnloadOnce) {
  handle->Show();
  CountedForm* form = &*handle;
  int unloads = 0;
  form->onUnload = [&] {
    ++unloads;
    form->UnloadForm();  // from inside its own Unload
  };
  form->UnloadForm();
  form->UnloadForm();
  EXPECT_EQ(unloads, 1);
}

TEST(FormDestruction, RunsNoHandler) {
  int handlers = 0;
  {
    TestForm form;
    TextBox a(form, "a"), b(form, "b");
    a.LostFocus = b.GotFocus = b.LostFocus = [&] { ++handlers; };
    form.onUnload = [&] { ++handlers; };
    ASSERT_TRUE(ShowAndActivate(form));
    ASSERT_TRUE(a.HasFocus());
  }
  EXPECT_EQ(handlers, 0);
}

TEST(FormResize, RunsAtFirstShowingAndAtChangesOfSizeOnly) {
  TestForm form;
  form.SetBorderStyle(BorderStyle::Sizable);
  form.SetClientSize(3000, 3000);
  EXPECT_EQ(form.Count("Resize"), 0) << "not before the first showing";
  form.Show();
  EXPECT_EQ(form.Count("Resize"), 1);
  form.Hide();
  form.Show();
  EXPECT_EQ(form.Count("Resize"), 1) << "showing again is no resize";
  form.Move(0, 0, 6000, 4500);
  QTest::qWait(10);
  EXPECT_EQ(form.Count("Resize"), 2);
}

TEST(FormWindowState, SetWindowStateRaisesResizeOnceAtOnce) {
  TestForm form;
  form.SetMinButton(true);
  ASSERT_TRUE(ShowAndActivate(form));
  form.log.clear();
  form.SetWindowState(WindowState::Minimized);
  EXPECT_EQ(form.log, QStringList{"Resize"}) << "raised inside the call";
  EXPECT_EQ(form.State(), WindowState::Minimized);
  QTest::qWait(20);
  EXPECT_EQ(form.Count("Resize"), 1) << "not again when Qt reports the same state";
  form.SetWindowState(WindowState::Minimized);
  EXPECT_EQ(form.Count("Resize"), 1) << "no change, no Resize";
  form.SetWindowState(WindowState::Normal);
  EXPECT_EQ(form.Count("Resize"), 2);
  EXPECT_EQ(form.State(), WindowState::Normal);
}

TEST(FormWindowState, ResizeHandlerSeesTheNewState) {
  TestForm form;
  ASSERT_TRUE(ShowAndActivate(form));
  WindowState seen = WindowState::Normal;
  form.onResize = [&] { seen = form.State(); };
  form.SetWindowState(WindowState::Minimized);
  EXPECT_EQ(seen, WindowState::Minimized);
}

TEST(FormWindowState, UserMinimiseRaisesResize) {
  TestForm form;
  ASSERT_TRUE(ShowAndActivate(form));
  form.log.clear();
  form.Window()->showMinimized();  // as the window system reports it
  QTest::qWait(10);
  EXPECT_EQ(form.State(), WindowState::Minimized);
  EXPECT_EQ(form.log, QStringList{"Resize"});
}

}  // namespace
}  // namespace platform::testing
