#include "browser/name_order.h"

#include <gtest/gtest.h>

namespace browser {
namespace {

TEST(SortFileNames, OneAlphabeticalRunWithLetterCaseIgnored) {
  const struct {
    QStringList in, out;
  } cases[] = {
      {{"b.zif", "A.itm", "c.ITM"}, {"A.itm", "b.zif", "c.ITM"}},
      {{"item10.itm", "item2.itm", "Item1.zif"}, {"Item1.zif", "item10.itm", "item2.itm"}},
      {{"a.itm", "A.itm", "B.ZIF"}, {"A.itm", "a.itm", "B.ZIF"}},  // fixed order for case twins
      {{}, {}},
  };
  for (auto c : cases) {
    SortFileNames(c.in);
    EXPECT_EQ(c.in, c.out) << c.out.join(',').toStdString();
  }
}

TEST(SortFolderNames, CaseIgnoredAndNumbersByValue) {
  QStringList names{"act 10", "Act 2", "beta", "ACT 1", "act 02", "Alpha", "_misc"};
  SortFolderNames(names);
  EXPECT_EQ(names, (QStringList{"_misc", "ACT 1", "Act 2", "act 02", "act 10", "Alpha", "beta"}));
}

TEST(NameLess, AgreesWithTheSorts) {
  EXPECT_TRUE(FileNameLess("A.itm", "b.zif"));
  EXPECT_FALSE(FileNameLess("b.zif", "A.itm"));
  EXPECT_TRUE(FolderNameLess("Act 2", "act 10"));
  EXPECT_FALSE(FolderNameLess("act 10", "Act 2"));
}

}  // namespace
}  // namespace browser
