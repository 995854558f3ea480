#include <QDir>
#include <QFile>
#include <sys/stat.h>

#include "editor_fixture.h"
#include "platform/system_path.h"
#include "record/field_layout.h"
#include "record/item_files.h"

namespace editor::testing {
namespace {

// Writes an item file whose unidentified name is the given text.
QString WriteItem(const QString& path, const std::string& uName) {
  record::ItemHex hex;
  record::WriteName(hex, 61, uName);
  const auto report = record::SaveItmFile(QFile::encodeName(path).toStdString(), hex);
  EXPECT_TRUE(report.ok) << report.reason;
  return path;
}

QString CanonicalCurrentFolder() { return QDir::current().canonicalPath(); }

TEST_F(EditorTest, EmptyCommandLineShowsTheDefaultItem) {
  const QString before = QDir::currentPath();
  Form1& f = Start();
  EXPECT_EQ(f.Text_uName.Text(), "Name Unidentified");
  EXPECT_EQ(QDir::currentPath(), before);
  EXPECT_EQ(boxes_.Count(), 0);
}

TEST_F(EditorTest, ItemFileInAnyLetterCaseLoadsAndItsFolderBecomesCurrent) {
  QDir(temp_.path()).mkdir("Items");
  const QString path = WriteItem(temp_.path() + "/Items/Sword.ITM", "Sword");
  Form1& f = Start(path);
  EXPECT_EQ(f.Text_uName.Text(), "Sword");
  EXPECT_EQ(CanonicalCurrentFolder(), QDir(temp_.path() + "/Items").canonicalPath());
}

TEST_F(EditorTest, BareFileNameIsReadFromTheCurrentFolderWhichStays) {
  WriteItem(temp_.path() + "/Sword.itm", "Bare Sword");
  QDir::setCurrent(temp_.path());
  Form1& f = Start("Sword.itm");
  EXPECT_EQ(f.Text_uName.Text(), "Bare Sword");
  EXPECT_EQ(CanonicalCurrentFolder(), QDir(temp_.path()).canonicalPath());
}

TEST_F(EditorTest, FolderOnTheCommandLineLoadsNothingButBecomesCurrent) {
  QDir(temp_.path()).mkdir("Items");
  Form1& f = Start(temp_.path() + "/Items/");
  EXPECT_EQ(f.Text_uName.Text(), "");
  EXPECT_EQ(f.Combo_ItemUse.ListIndex(), -1);
  EXPECT_EQ(f.Caption(), "Quorvelin's Item Editor");
  EXPECT_EQ(f.ItemHex.Text(), record::DefaultItemHex);
  EXPECT_EQ(CanonicalCurrentFolder(), QDir(temp_.path() + "/Items").canonicalPath());
}

TEST_F(EditorTest, PathInQuotationMarksNamesNoItemFile) {
  const QString path = WriteItem(temp_.path() + "/Sword.itm", "Sword");
  Form1& f = Start("\"" + path + "\"");
  EXPECT_EQ(f.Text_uName.Text(), "");
  EXPECT_EQ(boxes_.Count(), 0);
  EXPECT_EQ(f.ItemHex.Text(), record::DefaultItemHex);
}

TEST_F(EditorTest, WrongLengthShowsFileLenghtErrorBeepsOnceAndKeepsTheRecord) {
  const QString path = temp_.path() + "/short.itm";
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray(399, 'x'));
  file.close();

  Form1& f = Start(path);
  EXPECT_EQ(f.Text_iName.Text(), "FileLenght Error");
  EXPECT_EQ(beeps_.Count(), 1);
  EXPECT_EQ(boxes_.Count(), 0);
  EXPECT_EQ(f.ItemHex.Text(), record::DefaultItemHex);
}

TEST_F(EditorTest, WrongLengthLaterKeepsEveryOtherControlOnTheShownItem) {
  Form1& f = Start();
  const QString path = temp_.path() + "/long.zif";
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray(400, 'x'));
  file.close();
  f.OpenItemFile(path);
  EXPECT_EQ(f.Text_iName.Text(), "FileLenght Error");
  EXPECT_EQ(f.Text_uName.Text(), "Name Unidentified");
  EXPECT_EQ(f.ItemHex.Text(), record::DefaultItemHex);
}

TEST_F(EditorTest, MissingFileIsReportedAndNothingIsCreated) {
  const QString path = temp_.path() + "/missing.itm";
  Form1& f = Start(path);
  ASSERT_EQ(boxes_.Count(), 1);
  EXPECT_TRUE(boxes_.Calls()[0].text.contains(path));
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_EQ(f.ItemHex.Text(), record::DefaultItemHex);
  EXPECT_EQ(beeps_.Count(), 0);
}

TEST_F(EditorTest, FolderThatCannotBeEnteredLeavesTheCurrentFolder) {
  const QString before = QDir::currentPath();
  Start(temp_.path() + "/no such folder/x.itm");
  EXPECT_EQ(QDir::currentPath(), before);
}

// Linux names are bytes: an item file in a folder whose name is not UTF-8,
// itself so named, is read, its folder becomes the current one byte for
// byte, and a message about such a path shows it as text.
TEST_F(EditorTest, NamesThatAreNotTextOpenAndTheirFolderBecomesCurrent) {
  const QByteArray folder = QFile::encodeName(temp_.path()) + "/Items\xe9";
  ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
  const QByteArray item = folder + "/bad\xff\xfe.itm";
  record::ItemHex hex;
  record::WriteName(hex, 61, "Byte Named");
  ASSERT_TRUE(record::SaveItmFile(item.toStdString(), hex).ok);

  Form1& f = Start(platform::PathFromSystem(item));
  EXPECT_EQ(boxes_.Count(), 0);
  EXPECT_EQ(f.Text_uName.Text(), "Byte Named");
  EXPECT_EQ(platform::PathToSystem(platform::CurrentFolder()), folder);

  f.OpenItemFile(platform::PathFromSystem(folder + "/gone\xff.itm"));
  ASSERT_EQ(boxes_.Count(), 1);
  EXPECT_TRUE(boxes_.Calls()[0].text.contains(u"/Items\uFFFD/gone\uFFFD.itm"_qs))
      << boxes_.Calls()[0].text.toStdString();
}

struct HandOver {
  int length;
  bool replaces;
};

class HandOverTest : public EditorTest, public ::testing::WithParamInterface<HandOver> {};

TEST_P(HandOverTest, OnlyATextOfExactly736CharactersReplacesTheRecord) {
  Form1& f = Start();
  record::ItemHex ear;
  record::WriteName(ear, 61, "Handed Over");
  const QString text = QString::fromStdString(ear.Text()).left(GetParam().length).leftJustified(
      GetParam().length, '0');
  f.Text_TempEar.SetText(text);
  EXPECT_EQ(f.Text_uName.Text(), GetParam().replaces ? "Handed Over" : "Name Unidentified");
  EXPECT_EQ(f.ItemHex.Text() == ear.Text(), GetParam().replaces);
}

INSTANTIATE_TEST_SUITE_P(Lengths, HandOverTest,
                         ::testing::Values(HandOver{735, false}, HandOver{736, true},
                                           HandOver{737, false}),
                         [](const ::testing::TestParamInfo<HandOver>& info) {
                           return "Length" + std::to_string(info.param.length);
                         });

TEST_F(EditorTest, TheSameHandOverTwiceShowsTheFreshRecordAgain) {
  Form1& f = Start();
  record::ItemHex ear;
  record::WriteName(ear, 61, "Ear");
  f.Text_TempEar.SetText(QString::fromStdString(ear.Text()));
  f.ItemHex.PutHexByte(61, "41");
  f.Text_uName.SetText("Edited");
  f.Text_TempEar.SetText(QString::fromStdString(ear.Text()));
  EXPECT_EQ(f.Text_uName.Text(), "Ear");
  EXPECT_EQ(f.ItemHex.Text(), ear.Text());
}

}  // namespace
}  // namespace editor::testing
