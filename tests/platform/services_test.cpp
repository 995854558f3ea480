#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "platform/handler_gate.h"
#include "platform/services.h"
#include "platform/system_path.h"
#include "platform/testing/service_recorders.h"
#include "qt_printers.h"

namespace platform::testing {
namespace {

// Puts the current folder back after a test that moves it.
class FolderTest : public ::testing::Test {
 protected:
  void TearDown() override { ChangeFolder(start_); }
  QString start_ = CurrentFolder();
  QTemporaryDir dir_;
};

TEST_F(FolderTest, ChangeFolderMovesTheProcessesCurrentFolder) {
  ASSERT_TRUE(ChangeFolder(dir_.path()));
  EXPECT_EQ(QDir(CurrentFolder()).canonicalPath(), QDir(dir_.path()).canonicalPath());
  EXPECT_EQ(QDir::current().canonicalPath(), QDir(dir_.path()).canonicalPath());
}

// Linux names are bytes: a folder whose name is not UTF-8 is entered, held
// and entered again as the very same folder.
TEST_F(FolderTest, AFolderNamedByBytesThatAreNotTextIsKeptByteForByte) {
  const QByteArray folder = QFile::encodeName(dir_.path()) + "/bad\xff\xfe";
  ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
  ASSERT_TRUE(ChangeFolder(PathFromSystem(folder)));
  const QString held = CurrentFolder();
  EXPECT_EQ(PathToSystem(held), folder);
  ASSERT_TRUE(ChangeFolder(dir_.path()));
  ASSERT_TRUE(ChangeFolder(held));
  std::string now(4096, '\0');
  ASSERT_NE(::getcwd(now.data(), now.size()), nullptr);
  EXPECT_EQ(QByteArray(now.c_str()), folder);
}

TEST_F(FolderTest, AFolderPathEndingInTheSeparatorIsEntered) {
  EXPECT_TRUE(ChangeFolder(dir_.path() + "/"));
}

// A missing folder, a file, no path at all and a Windows path in quotes.
class BadFolderTest : public FolderTest, public ::testing::WithParamInterface<int> {};

TEST_P(BadFolderTest, FailsWithAReasonAndLeavesTheFolderAsItWas) {
  QFile plain(dir_.filePath("plain.itm"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  const QString paths[] = {dir_.filePath("missing"), dir_.filePath("plain.itm"), QString(),
                           "\"C:\\Items\\\""};
  ASSERT_TRUE(ChangeFolder(dir_.path()));
  const QString before = CurrentFolder();
  QString reason;
  EXPECT_FALSE(ChangeFolder(paths[GetParam()], &reason));
  EXPECT_FALSE(reason.isEmpty());
  EXPECT_EQ(CurrentFolder(), before);
}

INSTANTIATE_TEST_SUITE_P(Paths, BadFolderTest, ::testing::Range(0, 4));

TEST(SettingsFolder, IsUnderXdgConfigHomeElseDotConfig) {
  const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", "/tmp/cfg/");
  EXPECT_EQ(SettingsFolder(), "/tmp/cfg/quorvelin-item-editor");
  qputenv("XDG_CONFIG_HOME", "relative/cfg");
  EXPECT_EQ(SettingsFolder(), QDir::homePath() + "/.config/quorvelin-item-editor");
  qunsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(SettingsFolder(), QDir::homePath() + "/.config/quorvelin-item-editor");
  qputenv("XDG_CONFIG_HOME", "/tmp/cfg\xff");  // bytes that are not text
  EXPECT_EQ(PathToSystem(SettingsFolder()), "/tmp/cfg\xff/quorvelin-item-editor");
  if (!saved.isNull()) qputenv("XDG_CONFIG_HOME", saved);
}

TEST(CommandLine, IsTheArgumentsAfterTheProgramJoinedByBlanksByteForByte) {
  const struct {
    std::vector<const char*> argv;
    QByteArray line;
  } cases[] = {
      {{"editor"}, ""},
      {{"editor", "/items/Sword.itm"}, "/items/Sword.itm"},
      {{"editor", "/my", "items/Sword.itm"}, "/my items/Sword.itm"},
      {{"editor", "a  b", ""}, "a  b "},
      {{"editor", "/items/bad\xff\xfe.itm"}, "/items/bad\xff\xfe.itm"},
      {{"editor", "\xc3", "\xa9.itm"}, "\xc3 \xa9.itm"},  // a character cut by the blank
  };
  for (const auto& c : cases) {
    const QString line = CommandLine(static_cast<int>(c.argv.size()), c.argv.data());
    EXPECT_EQ(PathToSystem(line), c.line);
  }
}

TEST(ProgramFolder, HoldsTheRunningProgram) {
  EXPECT_TRUE(QDir(ProgramFolder()).exists(QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
}

TEST(OpenAddress, TheSeamReceivesTheAddressAsGiven) {
  AddressRecorder opener;
  EXPECT_TRUE(OpenAddress("https://example.org/a b;rm -rf ~"));
  EXPECT_EQ(opener.Addresses(), QStringList{"https://example.org/a b;rm -rf ~"});
}

TEST(OpenAddress, RefusalGivesFalseAndAReason) {
  AddressRecorder opener(false);
  QString reason;
  EXPECT_FALSE(OpenAddress("https://example.org", &reason));
  EXPECT_FALSE(reason.isEmpty());
}

TEST(OpenAddress, WithoutAnOpenerInstalledItFailsWithAReason) {
  const QByteArray path = qgetenv("PATH");
  QTemporaryDir empty;
  qputenv("PATH", empty.path().toLocal8Bit());
  QString reason;
  const bool opened = OpenAddress("https://example.org", &reason);
  qputenv("PATH", path);
  EXPECT_FALSE(opened);
  EXPECT_TRUE(reason.contains("xdg-open")) << reason.toStdString();
}

TEST(EndProgram, TheSeamEndsInsteadAndHandlersGoOn) {
  EndRecorder ender;
  EndProgram();
  EXPECT_EQ(ender.Count(), 1);
  EXPECT_FALSE(detail::HandlersStopped());
}

TEST(EndProgram, EndsTheEventLoopAndStopsEveryHandler) {
  QTimer::singleShot(0, [] { EndProgram(); });
  QTimer::singleShot(2000, [] { QCoreApplication::exit(1); });  // never hang
  EXPECT_EQ(QCoreApplication::exec(), 0);
  EXPECT_TRUE(detail::HandlersStopped());
  detail::ResumeHandlers();
}

TEST(Beep, TheCounterCountsInsteadOfRinging) {
  BeepCounter beeps;
  Beep();
  Beep();
  EXPECT_EQ(beeps.Count(), 2);
}

}  // namespace
}  // namespace platform::testing
