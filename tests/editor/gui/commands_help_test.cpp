#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QStringDecoder>

#include "editor_fixture.h"

namespace editor::testing {
namespace {

// The build puts the help file beside the program, in the editor's build
// folder; the source stands in the editor's source folder.
const QString kBuiltHelp = QStringLiteral(QT_TESTCASE_BUILDDIR "/../../editor/Zolv.hlp");
const QString kSourceHelp = QStringLiteral(QT_TESTCASE_SOURCEDIR "/../../editor/Zolv.hlp");

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(HelpFile, StandsBesideTheProgramAsWritten) {
  ASSERT_TRUE(QFile::exists(kBuiltHelp)) << kBuiltHelp.toStdString();
  EXPECT_EQ(FileBytes(kBuiltHelp), FileBytes(kSourceHelp));
}

TEST(HelpFile, IsPlainTextOnEveryWindowOfTheProgram) {
  const QByteArray bytes = FileBytes(kSourceHelp);
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString text = utf8(bytes);
  ASSERT_FALSE(utf8.hasError());
  for (const char* topic : {"EDITOR WINDOW", "PREFIX AND SUFFIX WINDOWS", "ITEM BROWSER",
                            "EAR MAKER", "ABOUT BOX", "Save As", "Check for Update", "F1"}) {
    EXPECT_TRUE(text.contains(topic)) << topic;
  }
  for (const QString& line : text.split('\n')) EXPECT_LE(line.size(), 80) << line.toStdString();
}

QPlainTextEdit* ShownHelpText() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == "platform_help_window" && window->isVisible()) {
      return window->findChild<QPlainTextEdit*>();
    }
  }
  return nullptr;
}

void HideHelp() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == "platform_help_window") window->hide();
  }
}

// No recorder in the way: the real help window shows the installed file.
class HelpWindowTest : public EditorTest, public ::testing::WithParamInterface<bool> {
 protected:
  void TearDown() override {
    HideHelp();
    EditorTest::TearDown();
  }
};

TEST_P(HelpWindowTest, ShowsTheHelpFileReadOnly) {
  const bool byMenu = GetParam();
  platform::InstallHelpKey(kBuiltHelp);
  HideHelp();
  Form1& f = Start();
  ASSERT_TRUE(platform::testing::ShowAndActivate(f));
  ASSERT_TRUE(platform::testing::FocusControl(f.Text_iName));
  if (byMenu) {
    f.mnuHelp.Trigger();
  } else {
    platform::testing::PressKey(f.Text_iName, Qt::Key_F1);
  }
  platform::testing::ProcessEvents();
  QPlainTextEdit* help = ShownHelpText();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isReadOnly());
  EXPECT_EQ(help->toPlainText(), QString::fromUtf8(FileBytes(kBuiltHelp)));
  EXPECT_EQ(f.Text_iName.Text(), "Name Identified") << "F1 types nothing";
}

INSTANTIATE_TEST_SUITE_P(F1KeyAndHelpCommand, HelpWindowTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "HelpMenu" : "F1Key"; });

}  // namespace
}  // namespace editor::testing
