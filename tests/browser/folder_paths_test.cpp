#include "browser/folder_paths.h"

#include <gtest/gtest.h>

#include <QDir>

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

}  // namespace
}  // namespace browser
