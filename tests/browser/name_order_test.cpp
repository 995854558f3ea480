#include "browser/name_order.h"

#include <gtest/gtest.h>

#include "platform/system_path.h"

namespace browser {
namespace {

// The names as the system's bytes, sorted, and read back as text.
QStringList Sorted(const QStringList& names, NameOrder order) {
  platform::TextTable table;
  for (const QString& name : names) table.Append(name);
  SortNames(table, order);
  return table.Texts();
}

TEST(SortNames, ItemFilesInOneAlphabeticalRunWithLetterCaseIgnored) {
  const struct {
    QStringList in, out;
  } cases[] = {
      {{"b.zif", "A.itm", "c.ITM"}, {"A.itm", "b.zif", "c.ITM"}},
      {{"item10.itm", "item2.itm", "Item1.zif"}, {"Item1.zif", "item10.itm", "item2.itm"}},
      {{"a.itm", "A.itm", "B.ZIF"}, {"A.itm", "a.itm", "B.ZIF"}},  // fixed order for case twins
      {{"_x.itm", "[y.itm", "Z.itm"}, {"[y.itm", "_x.itm", "Z.itm"}},  // "Z" as "z", after "_"
      // Around the eighth byte, and the characters beside "A" to "Z".
      {{"abcdefgH1.itm", "ABCDEFGh0.itm", "abcdefg@.itm", "ABCDEFG{.itm", "abcdefg`.itm",
        "abcdefg[.itm", "ABCDEFGH", "abcdefgh"},
       {"abcdefg@.itm", "abcdefg[.itm", "abcdefg`.itm", "ABCDEFGH", "abcdefgh", "ABCDEFGh0.itm",
        "abcdefgH1.itm", "ABCDEFG{.itm"}},
      // Letters beyond ASCII fold too, and come after it.
      {{u"\u00e9clair.itm"_qs, "Zed.itm", u"\u00c9CLAIR.ITM"_qs, "Eclair.itm"},
       {"Eclair.itm", "Zed.itm", u"\u00c9CLAIR.ITM"_qs, u"\u00e9clair.itm"_qs}},
      {{}, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Sorted(c.in, NameOrder::Alphabetical), c.out) << c.out.join(',').toStdString();
  }
}

TEST(SortNames, FoldersCaseIgnoredAndNumbersByValue) {
  const QStringList names{"act 10", "Act 2", "beta", "ACT 1", "act 02", "Alpha", "_misc"};
  EXPECT_EQ(Sorted(names, NameOrder::Natural),
            (QStringList{"_misc", "ACT 1", "Act 2", "act 02", "act 10", "Alpha", "beta"}));
}

TEST(SortNames, NamesThatAreNotTextKeepTheirBytes) {
  const QString bad = platform::PathFromSystem("bad\xff\xfe.itm");
  const QString worse = platform::PathFromSystem("BAD\xfe.itm");
  const QStringList sorted = Sorted({worse, "a.itm", bad}, NameOrder::Alphabetical);
  EXPECT_EQ(sorted, (QStringList{"a.itm", worse, bad}));
  EXPECT_EQ(platform::PathToSystem(sorted[2]), QByteArray("bad\xff\xfe.itm"));
}

TEST(NameLess, AgreesWithTheSorts) {
  EXPECT_TRUE(FileNameLess("A.itm", "b.zif"));
  EXPECT_FALSE(FileNameLess("b.zif", "A.itm"));
  EXPECT_TRUE(FileNameLess("A.itm", "a.itm"));
  EXPECT_TRUE(FolderNameLess("Act 2", "act 10"));
  EXPECT_FALSE(FolderNameLess("act 10", "Act 2"));
}

}  // namespace
}  // namespace browser
