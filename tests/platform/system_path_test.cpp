#include <gtest/gtest.h>

#include "platform/system_path.h"
#include "qt_printers.h"

namespace platform {
namespace {

struct NameCase {
  const char* what;
  QByteArray bytes;
  QString shown;  // as the user sees it
};

class SystemPathTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(SystemPathTest, GoesBackToTheSystemByteForByteAndShowsAsText) {
  const NameCase& c = GetParam();
  const QString held = PathFromSystem(c.bytes);
  EXPECT_EQ(PathToSystem(held), c.bytes);
  EXPECT_EQ(ShownPath(held), c.shown);
  // The zero-ended form reads the same.
  EXPECT_EQ(PathFromSystem(c.bytes.constData()), held);
}

INSTANTIATE_TEST_SUITE_P(
    Names, SystemPathTest,
    ::testing::Values(
        NameCase{"ascii", "/tmp/items/Sword.itm", u"/tmp/items/Sword.itm"_qs},
        NameCase{"empty", "", QString()},
        NameCase{"utf8", "/tmp/\xc3\xa9p\xc3\xa9\x65.itm", QString::fromUtf8("/tmp/\xc3\xa9p\xc3\xa9\x65.itm")},
        NameCase{"four-byte", "\xf0\x9f\x97\xa1.zif", QString::fromUtf8("\xf0\x9f\x97\xa1.zif")},
        NameCase{"latin1 bytes", "bad\xff\xfe.itm", u"bad\uFFFD\uFFFD.itm"_qs},
        NameCase{"overlong slash", "a\xc0\xaf" "b", u"a\uFFFD\uFFFDb"_qs},
        NameCase{"encoded surrogate", "\xed\xa0\x80", u"\uFFFD\uFFFD\uFFFD"_qs},
        NameCase{"cut short at the end", "x\xe2\x82", u"x\uFFFD\uFFFD"_qs},
        NameCase{"text between bad bytes", "\xe9t\xc3\xa9\xe9", QString::fromUtf8("\xef\xbf\xbdt\xc3\xa9\xef\xbf\xbd")},
        NameCase{"above U+10FFFF", "\xf4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"_qs}),
    [](const auto& info) {
      std::string name;
      for (char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST(SystemPathTypedTest, TextTypedByTheUserGoesToTheSystemAsUtf8) {
  EXPECT_EQ(PathToSystem(QString::fromUtf8("/tmp/\xc3\xa9p\xc3\xa9\x65.itm")),
            QByteArray("/tmp/\xc3\xa9p\xc3\xa9\x65.itm"));
}

TEST(SystemPathTypedTest, ABadByteKeptInAPathStaysWhenTheTextAroundItChanges) {
  const QString folder = PathFromSystem("/tmp/bad\xff");
  EXPECT_EQ(PathToSystem(folder + u"/Axe.itm"_qs), QByteArray("/tmp/bad\xff/Axe.itm"));
}

}  // namespace
}  // namespace platform
