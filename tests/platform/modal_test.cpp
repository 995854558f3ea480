#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/controls.h"
#include "platform/testing/modal_script.h"
#include "platform/testing/user_input.h"
#include "test_form.h"

namespace platform::testing {
namespace {

class ModalTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(ShowAndActivate(owner)); }
  void TearDown() override { FlushDeferredDeletes(); }
  TestForm owner{"Owner"};
  ModalScript script;
};

TEST_F(ModalTest, ShowModalReturnsWhenTheWindowIsHidden) {
  TestForm dialog("Dialog");
  bool modalWhileUp = false;
  script.Then([&](Form& form) {
    modalWhileUp = QApplication::activeModalWidget() == form.Window();
    form.Hide();
  });
  dialog.ShowModal();
  EXPECT_TRUE(modalWhileUp);
  EXPECT_EQ(script.Shown(), QStringList{"Dialog"});
  EXPECT_FALSE(dialog.Visible());
  EXPECT_FALSE(dialog.IsUnloaded());
  EXPECT_EQ(dialog.Window()->windowModality(), Qt::NonModal) << "a later Show is not modal";
}

// The About box: its OK button unloads it.
class AboutForm : public TestForm {
 public:
  AboutForm() : TestForm("About") {
    ok.Move(0, 0, 1200, 375);
    ok.Click = [this] { UnloadForm(); };
  }
  CommandButton ok{*this, "Command1", "OK"};
};

TEST_F(ModalTest, ShowModalReturnsWhenTheFormUnloadsItselfFromItsButton) {
  FormHandle<AboutForm> about([] { return std::make_unique<AboutForm>(); });
  script.Then([](Form& form) { ClickMouse(static_cast<AboutForm&>(form).ok); });
  about->ShowModal();
  EXPECT_FALSE(about.IsLoaded());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ModalTest, ShowModalReturnsWhenTheFormIsUnloadedFromTheHook) {
  FormHandle<TestForm> ear([] { return std::make_unique<TestForm>("Form_Ear"); });
  bool unloadRan = false;
  ear->onUnload = [&] { unloadRan = true; };
  script.Then([](Form& form) { form.UnloadForm(); });
  ear->ShowModal();
  EXPECT_TRUE(unloadRan);
  EXPECT_FALSE(ear.IsLoaded());
  EXPECT_EQ(ear->log, QStringList{"Load"}) << "the next touch loads a fresh one";
}

TEST_F(ModalTest, ShowModalReturnsWhenTheUserClosesTheWindow) {
  TestForm dialog("Dialog");
  script.Then([](Form& form) { form.Window()->close(); });
  dialog.ShowModal();
  EXPECT_TRUE(dialog.IsUnloaded());
  EXPECT_EQ(dialog.Count("Unload"), 1);
}

TEST_F(ModalTest, OtherWindowsTakeNoInputMeanwhile) {
  TestForm dialog("Dialog");
  CommandButton ownerButton(owner, "ownerButton", "Owner");
  ownerButton.Move(0, 0, 1200, 375);
  int ownerClicks = 0;
  ownerButton.Click = [&] { ++ownerClicks; };
  script.Then([&](Form& form) {
    ClickMouse(ownerButton);
    form.Hide();
  });
  dialog.ShowModal();
  EXPECT_EQ(ownerClicks, 0);
}

TEST_F(ModalTest, HandlerAfterShowModalRunsOnlyOnceTheDialogIsGone) {
  TestForm dialog("Dialog");
  QStringList order;
  script.Then([&](Form& form) {
    order << "inside";
    form.Hide();
  });
  dialog.ShowModal();
  order << "after";
  EXPECT_EQ(order, (QStringList{"inside", "after"}));
}

TEST_F(ModalTest, UnscriptedModalWindowIsHiddenSoTheTestGoesOn) {
  TestForm dialog("Dialog");
  dialog.ShowModal();
  EXPECT_FALSE(dialog.Visible());
}

}  // namespace
}  // namespace platform::testing
