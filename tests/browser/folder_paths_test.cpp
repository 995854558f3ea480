#include "browser/folder_paths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <sys/stat.h>

#include "platform/services.h"
#include "platform/system_path.h"
#include "temp_folder.h"

namespace browser {
namespace {

TEST(LastPathPart, GivesThePartAfterTheLastSeparator) {
  const struct {
    const char* path;
    const char* part;
  } cases[] = {
      {"/games/items", "items"}, {"items", "items"}, {"/", ""},
      {"/games/", ""},           {"", ""},           {"/a b/c.d", "c.d"},
  };
  for (const auto& c : cases) EXPECT_EQ(LastPathPart(c.path), c.part) << c.path;
}

TEST(JoinPath, PutsExactlyOneSeparatorBetween) {
  EXPECT_EQ(JoinPath("/items", "A.itm"), "/items/A.itm");
  EXPECT_EQ(JoinPath("/", "A.itm"), "/A.itm");
  EXPECT_TRUE(EndsInSeparator("/"));
  EXPECT_FALSE(EndsInSeparator("/items"));
}

TEST(ResolvePath, GivesAnAbsolutePathWithoutDotParts) {
  const struct {
    const char* path;
    const char* resolved;
  } cases[] = {
      {"/items/sub/..", "/items"}, {"/items/..", "/"}, {"/..", "/"},
      {"/../..", "/"},             {"/a//b/./c/", "/a/b/c"}, {"/", "/"},
  };
  for (const auto& c : cases) EXPECT_EQ(ResolvePath(c.path), c.resolved) << c.path;
  EXPECT_EQ(ResolvePath("sub"), QDir::currentPath() + "/sub");
}

// Bytes that are not UTF-8 stay as they were, in the path and in the
// current folder that a relative path is resolved against.
TEST(ResolvePath, KeepsBytesThatAreNotText) {
  using platform::PathFromSystem, platform::PathToSystem;
  EXPECT_EQ(PathToSystem(ResolvePath(PathFromSystem("/a/b\xff/../c\xfe/./d\xe9"))),
            "/a/c\xfe/d\xe9");
  browser_test::TempFolder temp;
  const QByteArray folder = QFile::encodeName(temp.Path()) + "/bad\xff";
  ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
  const QString start = platform::CurrentFolder();
  ASSERT_TRUE(platform::ChangeFolder(PathFromSystem(folder)));
  EXPECT_EQ(PathToSystem(ResolvePath("sub")), folder + "/sub");
  platform::ChangeFolder(start);
}

}  // namespace
}  // namespace browser
