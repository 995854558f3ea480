#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/handler_gate.h"
#include "platform/services.h"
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
  if (!saved.isNull()) qputenv("XDG_CONFIG_HOME", saved);
}

TEST(CommandLine, IsTheArgumentsAfterTheProgramJoinedByBlanks) {
  // The test program runs with gtest's arguments only, and those are gone
  // by now; what is left is the program's name.
  const QStringList arguments = QCoreApplication::arguments();
  EXPECT_EQ(CommandLine(), arguments.mid(1).join(' '));
  EXPECT_FALSE(CommandLine().startsWith(' '));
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
