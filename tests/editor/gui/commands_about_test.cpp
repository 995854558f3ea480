#include <QDeadlineTimer>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QThread>
#include <functional>

#include "assets/pictures.h"
#include "editor/form_about.h"
#include "editor/web_site.h"
#include "editor_fixture.h"
#include "platform/testing/modal_script.h"

namespace editor::testing {
namespace {

using platform::testing::AddressRecorder;
using platform::testing::ModalScript;

const QString kWebQuestion = QStringLiteral("Launch your web browser and connect to Quorvelin's site?");

// Runs the action inside the About box once it is up; a box the action
// leaves open is a failure, and is hidden so the test goes on.
std::function<void(platform::Form&)> InAboutBox(std::function<void(Form_About&)> action) {
  return [action = std::move(action)](platform::Form& form) {
    auto& about = dynamic_cast<Form_About&>(form);
    // Closing the box may destroy it while the action runs.
    const QPointer<QWidget> window = about.Window();
    action(about);
    if (window && about.Visible()) {
      ADD_FAILURE() << "the About box is still open";
      about.Hide();
    }
  };
}

std::array<int, 4> PlaceOf(const platform::Control& c) {
  return {c.Left(), c.Top(), c.Width(), c.Height()};
}

class AboutBoxTest : public EditorTest {
 protected:
  ModalScript modals_;
  AddressRecorder addresses_;
};

TEST_F(AboutBoxTest, ShowsAsDesigned) {
  modals_.Then(InAboutBox([](Form_About& about) {
    EXPECT_EQ(about.Caption(), "About Quorvelin's Item Editor");
    EXPECT_EQ(about.ClientWidth(), 4695);
    EXPECT_EQ(about.ClientHeight(), 2805);
    const Qt::WindowFlags flags = about.Window()->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::Tool)) << "tool-window border, not in the taskbar";
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(about.Window()->windowIcon().isNull());

    const QImage icon = assets::EditorIcon32().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(icon.size(), QSize(32, 32));
    for (int i : {0, 1}) {
      EXPECT_EQ(about.Image1[i].Picture().convertToFormat(QImage::Format_ARGB32), icon)
          << "Image1(" << i << ")";
    }
    EXPECT_EQ(PlaceOf(about.Image1[0]), (std::array{120, 120, 480, 480}));
    EXPECT_EQ(PlaceOf(about.Image1[1]), (std::array{4080, 120, 480, 480}));

    struct LabelCase {
      platform::Label& label;
      const char* caption;
      std::array<int, 4> place;
    };
    for (const LabelCase& c : {
             LabelCase{about.lbl_WUNA, "Quorvelin's Item Editor Version 2", {720, 180, 3255, 255}},
             LabelCase{about.Label3, "With this editor you can make items for Diablo",
                       {0, 900, 4695, 255}},
             LabelCase{about.Label2, "Use at your own risk", {0, 1170, 4695, 255}},
             LabelCase{about.Label4, "Latest update is available as Quorvelin's homepage",
                       {0, 1560, 4695, 255}},
         }) {
      EXPECT_EQ(c.label.Caption(), c.caption);
      EXPECT_EQ(PlaceOf(c.label), c.place) << c.caption;
      EXPECT_TRUE(static_cast<QLabel*>(c.label.Widget())->alignment() & Qt::AlignHCenter)
          << c.caption;
    }

    EXPECT_EQ(about.Command2.Caption(), AuthorWebAddress());
    EXPECT_EQ(PlaceOf(about.Command2), (std::array{600, 1800, 3495, 375}));
    EXPECT_EQ(about.Command1.Caption(), "OK");
    EXPECT_EQ(PlaceOf(about.Command1), (std::array{1800, 2340, 1095, 375}));
    EXPECT_EQ(about.DefaultButton(), &about.Command1);
    EXPECT_TRUE(about.Command1.HasFocus()) << "OK comes first in the tab order";
    about.Command1.DoClick();
  }));
  Start().mnuAbout.Trigger();
  EXPECT_EQ(modals_.Shown(), QStringList{"Form_About"});
}

struct AboutCloseWay {
  const char* name;
  std::function<void(Form_About&)> close;
};
void PrintTo(const AboutCloseWay& c, std::ostream* os) { *os << c.name; }

class AboutCloseTest : public AboutBoxTest, public ::testing::WithParamInterface<AboutCloseWay> {};

// Each showing loads the box afresh: a place it was moved to is not kept.
TEST_P(AboutCloseTest, ClosesAndTheNextShowingIsCentredAgain) {
  modals_.Then(InAboutBox([](Form_About& about) {
    about.Move(300, 450);
    GetParam().close(about);
  }));
  modals_.Then(InAboutBox([](Form_About& about) {
    ExpectCentredOnScreen(about);
    about.Command1.DoClick();
  }));
  Form1& f = Start();
  f.Toolbar1.ClickButton(7);
  platform::testing::FlushDeferredDeletes();
  f.Toolbar1.ClickButton(7);
  EXPECT_EQ(modals_.Shown(), (QStringList{"Form_About", "Form_About"}));
  EXPECT_EQ(boxes_.Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWay, AboutCloseTest,
    ::testing::Values(
        AboutCloseWay{"OK", [](Form_About& a) { platform::testing::ClickMouse(a.Command1); }},
        AboutCloseWay{"Enter",
                      [](Form_About& a) {
                        platform::testing::PressKeyOnFocus(Qt::Key_Return);
                        (void)a;
                      }},
        AboutCloseWay{"CloseBox", [](Form_About& a) { a.Window()->close(); }}),
    [](const auto& info) { return info.param.name; });

struct AnswerCase {
  const char* name;
  std::optional<int> answer;  // none: Enter, which takes the default button
  bool opens;
};
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class WebQuestionTest : public AboutBoxTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(WebQuestionTest, AddressButtonAsksAndTheAboutBoxStaysOpen) {
  if (GetParam().answer) boxes_.Answer(*GetParam().answer);
  modals_.Then(InAboutBox([](Form_About& about) {
    platform::testing::ClickMouse(about.Command2);
    EXPECT_TRUE(about.Visible());
    about.Command1.DoClick();
  }));
  Start().mnuAbout.Trigger();

  ASSERT_EQ(boxes_.Count(), 1);
  EXPECT_EQ(boxes_.Calls()[0].text, kWebQuestion);
  EXPECT_EQ(boxes_.Calls()[0].style, 260);
  EXPECT_EQ(boxes_.Calls()[0].title, "Quorvelin's Item Editor");
  EXPECT_EQ(addresses_.Addresses(),
            GetParam().opens ? QStringList{AuthorWebAddress()} : QStringList{});
}

TEST_P(WebQuestionTest, CheckForUpdateOpensTheAddressOnYesOnly) {
  if (GetParam().answer) boxes_.Answer(*GetParam().answer);
  Form1& f = Start();
  f.mnuUpdate.Trigger();
  EXPECT_EQ(boxes_.Count(), 1);
  EXPECT_EQ(addresses_.Addresses(),
            GetParam().opens ? QStringList{AuthorWebAddress()} : QStringList{});
  EXPECT_TRUE(modals_.Shown().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Answers, WebQuestionTest,
                         ::testing::Values(AnswerCase{"Yes", platform::kYes, true},
                                           AnswerCase{"No", platform::kNo, false},
                                           AnswerCase{"EnterTakesNo", std::nullopt, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(EditorTest, BrowserThatCannotStartIsReported) {
  AddressRecorder refusing(/*succeed=*/false);
  boxes_.Answer(platform::kYes);
  Start().Toolbar1.ClickButton(6);
  EXPECT_EQ(refusing.Addresses(), QStringList{AuthorWebAddress()});
  ASSERT_EQ(boxes_.Count(), 2);
  const platform::MessageBoxCall& report = boxes_.Calls()[1];
  EXPECT_TRUE(report.text.contains(AuthorWebAddress())) << report.text.toStdString();
  EXPECT_EQ(report.style, platform::kStyleOk);
}

// The real opener: the desktop's xdg-open, found on the PATH, is given the
// address as its one argument and no shell reads it. A stand-in opener
// writes down the arguments it was given.
TEST_F(EditorTest, AddressGoesToTheDesktopOpenerAsOneArgument) {
  const QString bin = temp_.path() + "/bin";
  const QString out = temp_.path() + "/arguments";
  ASSERT_TRUE(QDir().mkpath(bin));
  QFile opener(bin + "/xdg-open");
  ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
  opener.write(("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + out + ".part'\nmv '" + out +
                ".part' '" + out + "'\n")
                   .toUtf8());
  opener.close();
  opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", QFile::encodeName(bin) + ":" + path);

  boxes_.Answer(platform::kYes);
  Start().mnuUpdate.Trigger();
  qputenv("PATH", path);

  QDeadlineTimer deadline(10000);
  while (!QFile::exists(out) && !deadline.hasExpired()) QThread::msleep(20);
  QFile written(out);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << "the opener never ran";
  EXPECT_EQ(QString::fromUtf8(written.readAll()), "1\n" + AuthorWebAddress() + "\n");
  EXPECT_EQ(boxes_.Count(), 1) << "no failure to report";
}

}  // namespace
}  // namespace editor::testing
