#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTextDocument>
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
  QString shownText;  // what the user reads
  QStringList buttons;
  QString defaultButton;
};

// The text as the box's label shows it: unchanged when the label takes it
// as plain text, else the text its markup renders to.
QString LabelShows(const QMessageBox& box) {
  const auto* label = box.findChild<QLabel*>("qt_msgbox_label");
  if (label == nullptr) return "(no label)";
  const Qt::TextFormat format = label->textFormat();
  if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(label->text()))) {
    return label->text();
  }
  QTextDocument rendered;
  rendered.setHtml(label->text());
  return rendered.toPlainText();
}

ShownBox ShowAndAnswer(const QString& text, int style, QMessageBox::StandardButton answer,
                       int* result) {
  ShownBox shown;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    shown.title = box->windowTitle();
    shown.text = box->text();
    shown.shownText = LabelShows(*box);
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

// Texts come from outside (file names, the system's reasons): markup in them
// is shown as the characters it is made of.
TEST(MsgBox, ShowsItsTextAsPlainText) {
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {
      {"Error: Cannot open the item file /tmp/<b>bold</b> &amp; x.itm\rNo such file or directory",
       "Error: Cannot open the item file /tmp/<b>bold</b> &amp; x.itm\nNo such file or directory"},
      {"<i>one</i>\r<br>two", "<i>one</i>\n<br>two"},
      {"a < b & c > d", "a < b & c > d"},
  };
  for (const auto& c : cases) {
    int result = 0;
    const ShownBox shown = ShowAndAnswer(c.text, kStyleOk, QMessageBox::Ok, &result);
    EXPECT_EQ(shown.shownText, QString(c.shown));
  }
}

}  // namespace
}  // namespace platform::testing
