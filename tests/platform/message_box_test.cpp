#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/services.h"
#include "platform/testing/message_box_script.h"
#include "qt_printers.h"

namespace platform::testing {
namespace {

TEST(MessageBoxScript, RecordsTextStyleAndTitleAndAnswersFromItsQueue) {
  MessageBoxScript script;
  script.Answer(kYes);
  EXPECT_EQ(MsgBox("Launch?", kStyleYesNoDefaultNo, kAppTitle), kYes);
  EXPECT_EQ(MsgBox("Error: 300"), kOk) << "an empty queue answers the default button";
  EXPECT_EQ(MsgBox("Launch?", kStyleYesNoDefaultNo), kNo);
  ASSERT_EQ(script.Count(), 3);
  EXPECT_EQ(script.Calls()[0].text, "Launch?");
  EXPECT_EQ(script.Calls()[0].style, 260);
  EXPECT_EQ(script.Calls()[1].title, "Quorvelin's Item Editor");
}

TEST(MessageBoxScript, EmptyTitleMeansTheProgramsTitle) {
  MessageBoxScript script;
  MsgBox("x", kStyleOk, QString());
  EXPECT_EQ(script.Calls()[0].title, kAppTitle);
}

TEST(DefaultAnswerOf, FollowsTheDefaultButtonBits) {
  EXPECT_EQ(DefaultAnswerOf(0), kOk);
  EXPECT_EQ(DefaultAnswerOf(4), kYes);
  EXPECT_EQ(DefaultAnswerOf(260), kNo);
  EXPECT_EQ(DefaultAnswerOf(3 + 512), 2) << "Yes/No/Cancel, third default: Cancel";
  EXPECT_EQ(DefaultAnswerOf(512), kOk) << "a default beyond the buttons is the first";
}

// The real box, looked at from inside while it waits for its answer.
struct ShownBox {
  QString title, text;
  QStringList buttons;
  QString defaultButton;
};

ShownBox ShowAndAnswer(const QString& text, int style, QMessageBox::StandardButton answer,
                       int* result) {
  ShownBox shown;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    shown.title = box->windowTitle();
    shown.text = box->text();
    for (QAbstractButton* b : box->buttons()) shown.buttons << b->text().remove('&');
    if (box->defaultButton()) shown.defaultButton = box->defaultButton()->text().remove('&');
    box->button(answer)->click();
  });
  *result = MsgBox(text, style);
  return shown;
}

TEST(MsgBox, TextAloneShowsOkUnderTheProgramsTitle) {
  int result = 0;
  const ShownBox shown = ShowAndAnswer("File saved", kStyleOk, QMessageBox::Ok, &result);
  EXPECT_EQ(result, kOk);
  EXPECT_EQ(shown.title, kAppTitle);
  EXPECT_EQ(shown.buttons, QStringList{"OK"});
}

TEST(MsgBox, Style260GivesYesAndNoWithNoTheDefault) {
  int result = 0;
  ShownBox shown = ShowAndAnswer("Launch?", kStyleYesNoDefaultNo, QMessageBox::Yes, &result);
  EXPECT_EQ(result, kYes);
  shown.buttons.sort();
  EXPECT_EQ(shown.buttons, (QStringList{"No", "Yes"}));
  EXPECT_EQ(shown.defaultButton, "No");
  ShowAndAnswer("Launch?", kStyleYesNoDefaultNo, QMessageBox::No, &result);
  EXPECT_EQ(result, kNo);
}

TEST(MsgBox, CharacterThirteenBreaksTheLine) {
  int result = 0;
  const ShownBox shown =
      ShowAndAnswer("Error: one\rtwo\r\nthree", kStyleOk, QMessageBox::Ok, &result);
  EXPECT_EQ(shown.text, "Error: one\ntwo\nthree");
}

}  // namespace
}  // namespace platform::testing
