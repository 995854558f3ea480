#include "record/code_page.h"

#include <gtest/gtest.h>

#include <string>

namespace record {
namespace {

TEST(CodePage, EveryByteRoundTrips) {
  for (int b = 0; b <= 255; ++b) {
    const char16_t ch = CodePageToUnicode(static_cast<uint8_t>(b));
    EXPECT_EQ(UnicodeToCodePage(ch), b) << "byte " << b;
  }
}

TEST(CodePage, WholeTextsRoundTripOneBytePerCharacter) {
  std::string bytes;
  for (int b = 1; b <= 255; ++b) bytes.push_back(static_cast<char>(b));
  const std::u16string text = FromCodePage(bytes);
  ASSERT_EQ(text.size(), bytes.size());
  EXPECT_EQ(ToCodePage(text), bytes);
}

struct Mapping {
  uint8_t byte;
  char16_t ch;
};
void PrintTo(const Mapping& m, std::ostream* os) {
  *os << "byte " << static_cast<int>(m.byte);
}

class CodePageMappingTest : public testing::TestWithParam<Mapping> {};

TEST_P(CodePageMappingTest, MapsBothWays) {
  EXPECT_EQ(CodePageToUnicode(GetParam().byte), GetParam().ch);
  EXPECT_EQ(UnicodeToCodePage(GetParam().ch), GetParam().byte);
}

INSTANTIATE_TEST_SUITE_P(
    Windows1252, CodePageMappingTest,
    testing::Values(Mapping{0x41, u'A'}, Mapping{0x7F, u'\u007F'},
                    Mapping{0x80, u'\u20AC'}, Mapping{0x82, u'\u201A'},
                    Mapping{0x8A, u'\u0160'}, Mapping{0x8C, u'\u0152'},
                    Mapping{0x96, u'\u2013'}, Mapping{0x99, u'\u2122'},
                    Mapping{0x9F, u'\u0178'}, Mapping{0xA0, u'\u00A0'},
                    Mapping{0xE9, u'\u00E9'}, Mapping{0xFF, u'\u00FF'},
                    // The five bytes Windows-1252 leaves unassigned.
                    Mapping{0x81, u'\u0081'}, Mapping{0x8D, u'\u008D'},
                    Mapping{0x8F, u'\u008F'}, Mapping{0x90, u'\u0090'},
                    Mapping{0x9D, u'\u009D'}));

TEST(CodePage, CharacterWithoutSingleByteFormBecomesQuestionMark) {
  // U+0080 and U+009F are C1 controls whose bytes Windows-1252 gives to
  // other characters.
  for (char16_t ch : {u'\u0080', u'\u009F', u'\u0100', u'\u4E2D', u'\uFFFD',
                      char16_t{0xD800}, char16_t{0xDC00}}) {
    EXPECT_EQ(UnicodeToCodePage(ch), '?') << static_cast<int>(ch);
  }
}

TEST(CodePage, EachCharacterTakesExactlyOneByte) {
  // "a", CJK, "é", a surrogate pair (one character), "€", a lone surrogate.
  std::u16string text = u"a\u4E2D\u00E9\U0001F600\u20AC";
  text += char16_t{0xD800};
  text += u'b';
  EXPECT_EQ(ToCodePage(text), "a?\xE9?\x80?b");
}

}  // namespace
}  // namespace record
