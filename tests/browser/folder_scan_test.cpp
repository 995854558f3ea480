#include "browser/folder_scan.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "temp_folder.h"

namespace browser {
namespace {

using browser_test::TempFolder;

TEST(MatchesPattern, WildcardsWithLetterCaseIgnored) {
  const struct {
    const char* name;
    const char* pattern;
    bool match;
  } cases[] = {
      {"A.itm", "*.itm", true},     {"c.ITM", "*.itm", true},   {"x.Zif", "*.zif", true},
      {"a.itmx", "*.itm", false},   {"itm", "*.itm", false},    {"a.itm.bak", "*.itm", false},
      {"a.b.itm", "*.itm", true},   {".itm", "*.itm", true},    {"ab", "a?", true},
      {"a", "a?", false},           {"abc", "*", true},         {"", "*", true},
      {"xyzzy", "x*z*y", true},     {"xyzzq", "x*z*y", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.match) << c.name << " ~ " << c.pattern;
  }
}

class ScanFolderTest : public testing::Test {
 protected:
  TempFolder temp;
};

TEST_F(ScanFolderTest, ListsVisibleSubFoldersAndMatchingRegularFiles) {
  for (const char* name : {"b.zif", "A.itm", "c.ITM", "notes.txt", ".hidden.itm", "d.itmx"}) {
    temp.MakeFile(name, "x");
  }
  for (const char* name : {"Sub 10", "sub 2", ".cache", "folder.itm"}) temp.MakeFolder(name);
  std::filesystem::create_symlink(temp.path() / "A.itm", temp.path() / "link.zif");
  std::filesystem::create_symlink(temp.path() / "sub 2", temp.path() / "linked");
  std::filesystem::create_symlink(temp.path() / "gone", temp.path() / "broken.itm");
  ASSERT_EQ(::mkfifo(temp.StdPath("pipe.itm").c_str(), 0600), 0);

  const FolderScan scan = ScanFolder(temp.Path());
  ASSERT_TRUE(scan.ok) << scan.reason.toStdString();
  EXPECT_EQ(scan.files.Texts(), (QStringList{"A.itm", "b.zif", "c.ITM", "link.zif"}));
  EXPECT_EQ(scan.folders.Texts(), (QStringList{"folder.itm", "linked", "sub 2", "Sub 10"}));
}

TEST_F(ScanFolderTest, EmptyFolderGivesNothing) {
  const FolderScan scan = ScanFolder(temp.Path());
  ASSERT_TRUE(scan.ok);
  EXPECT_TRUE(scan.files.IsEmpty());
  EXPECT_TRUE(scan.folders.IsEmpty());
}

TEST_F(ScanFolderTest, TheRootGivesItsSubFoldersByName) {
  const FolderScan scan = ScanFolder("/");
  ASSERT_TRUE(scan.ok);
  EXPECT_TRUE(scan.folders.Texts().contains("tmp"));
  for (const QString& name : scan.folders.Texts()) {
    EXPECT_FALSE(name.isEmpty() || name.contains('/')) << name.toStdString();
  }
}

TEST_F(ScanFolderTest, FolderThatCannotBeReadFailsWithTheReason) {
  temp.MakeFile("plain.itm", "x");
  for (const QString& path : {temp.Path("missing"), temp.Path("plain.itm")}) {
    const FolderScan scan = ScanFolder(path);
    EXPECT_FALSE(scan.ok) << path.toStdString();
    EXPECT_FALSE(scan.reason.isEmpty());
    EXPECT_TRUE(scan.files.IsEmpty());
  }
}

}  // namespace
}  // namespace browser
