#include "ear/ear_builder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "record/item_hex.h"

namespace ear {
namespace {

// The ear as the editor will read it: through the record's own accessors.
record::ItemHex ReadEar(const std::string& hex) {
  record::ItemHex item;
  EXPECT_TRUE(item.SetText(hex)) << "length " << hex.size();
  return item;
}

std::vector<int> BytesAt(const record::ItemHex& item, int from, int count) {
  std::vector<int> bytes;
  for (int n = from; n < from + count; ++n) bytes.push_back(item.GetByte(n));
  return bytes;
}

std::vector<int> CodesOf(std::string_view text) { return {text.begin(), text.end()}; }

TEST(BuildEarHex, BobSorcererFiveIsTheWholeRecordWithZerosElsewhere) {
  const std::string hex = BuildEarHex("Bob", EarClass::Sorcerer, "5");
  ASSERT_EQ(hex.size(), 736u);
  EXPECT_EQ(hex.find_first_not_of("0123456789ABCDEF"), std::string::npos);

  std::map<int, int> expected = {
      {3, 0x62},   {4, 0x6F},   {5, 0x42},                                  // "boB"
      {68, 0x42},  {69, 0x6F},  {70, 0x62},                                 // "Bob"
      {125, 0x48}, {126, 0x65}, {127, 0x61}, {128, 0x72}, {129, 0x74},      // "Heart"
      {189, 0x07}, {190, 0x05}, {192, 0x13}, {196, 0x05}, {220, 0x2B},
      {332, 0xFF}, {333, 0xFF}, {356, 0x01}, {360, 0x17},
  };
  const std::string earOf = "Ear of ";
  for (int i = 0; i < 7; ++i) expected[61 + i] = earOf[i];

  const record::ItemHex item = ReadEar(hex);
  for (int n = 0; n < record::kRecordBytes; ++n) {
    const auto it = expected.find(n);
    EXPECT_EQ(item.GetByte(n), it == expected.end() ? 0 : it->second) << "byte " << n;
  }
}

TEST(BuildEarHex, FifteenCharacterNameFillsUNameToItsEnd) {
  const std::string hex = BuildEarHex("ABCDEFGHIJKLMNO", EarClass::Rogue, "42");
  EXPECT_EQ(hex.substr(0, 12 + 110 + 14),
            "464544434241" + std::string(110, '0') + "456172206F6620");
  const record::ItemHex item = ReadEar(hex);
  EXPECT_EQ(BytesAt(item, 61, 22), CodesOf("Ear of ABCDEFGHIJKLMNO"));
  EXPECT_EQ(item.GetByte(83), 0);
  EXPECT_EQ(item.GetByte(192), 0x15);
  EXPECT_EQ(item.GetByte(196), 0x2A);
}

struct NameCase {
  const char* name;
  std::vector<int> firstSixBytes;  // bytes 0-5
};
void PrintTo(const NameCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }

class EarNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(EarNameTest, FirstSixCharactersStandReversedAndTheNameFollowsEarOf) {
  const std::string name = GetParam().name;
  const record::ItemHex item = ReadEar(BuildEarHex(name, EarClass::Warrior, "1"));
  EXPECT_EQ(BytesAt(item, 0, 6), GetParam().firstSixBytes);
  EXPECT_EQ(BytesAt(item, 68, static_cast<int>(name.size())), CodesOf(name));
  EXPECT_EQ(item.GetByte(68 + static_cast<int>(name.size())), 0) << "uName's end";
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, EarNameTest,
    testing::Values(NameCase{"Z", {0, 0, 0, 0, 0, 'Z'}},
                    NameCase{"Sixer6", {'6', 'r', 'e', 'x', 'i', 'S'}},
                    NameCase{"Seventh", {'t', 'n', 'e', 'v', 'e', 'S'}},
                    // kept as typed: blanks and punctuation, no trimming
                    NameCase{" a.b ", {0, ' ', 'b', '.', 'a', ' '}}));

TEST(BuildEarHex, CodePageBytesAboveSeventyFWriteUpperCaseDigits) {
  const std::string hex = BuildEarHex("\xE9\xFF", EarClass::Warrior, "1");
  EXPECT_EQ(hex.substr(0, 12), "00000000FFE9");
  EXPECT_EQ(hex.substr(136, 4), "E9FF");
  EXPECT_EQ(hex.size(), 736u);
}

TEST(BuildEarHex, EmptyNameBuildsNothing) {
  EXPECT_EQ(BuildEarHex("", EarClass::Warrior, "1"), "");
}

TEST(BuildEarHex, NameLongerThanItsFieldIsCutSoTheEarStillFits) {
  const std::string hex = BuildEarHex("ABCDEFGHIJKLMNOPQ", EarClass::Warrior, "1");
  const record::ItemHex item = ReadEar(hex);
  EXPECT_EQ(BytesAt(item, 68, 16), CodesOf(std::string("ABCDEFGHIJKLMNO") + '\0'));
}

struct ClassCase {
  EarClass cls;
  int graphicCode;
};
void PrintTo(const ClassCase& c, std::ostream* os) { *os << "code " << c.graphicCode; }

class EarClassTest : public testing::TestWithParam<ClassCase> {};

TEST_P(EarClassTest, ClassIsTheGraphicCode) {
  EXPECT_EQ(EarGraphicCode(GetParam().cls), GetParam().graphicCode);
  const record::ItemHex item = ReadEar(BuildEarHex("Bob", GetParam().cls, "1"));
  EXPECT_EQ(item.GetByte(192), GetParam().graphicCode);
}

INSTANTIATE_TEST_SUITE_P(Classes, EarClassTest,
                         testing::Values(ClassCase{EarClass::Warrior, 0x14},
                                         ClassCase{EarClass::Rogue, 0x15},
                                         ClassCase{EarClass::Sorcerer, 0x13}));

struct LevelCase {
  const char* text;
  std::string priceDigits;  // byte 196 as written
  bool reset;               // the box shows "1" again on losing the focus
};
void PrintTo(const LevelCase& c, std::ostream* os) { *os << "level \"" << c.text << '"'; }

class EarLevelTest : public testing::TestWithParam<LevelCase> {};

TEST_P(EarLevelTest, LevelIsReadByItsLeadingNumber) {
  const std::string hex = BuildEarHex("Bob", EarClass::Warrior, GetParam().text);
  ASSERT_EQ(hex.size(), 736u);
  EXPECT_EQ(hex.substr(2 * 196, 2), GetParam().priceDigits);
  EXPECT_EQ(hex.substr(2 * 197, 2), "00") << "Price's upper bytes";
  EXPECT_EQ(LevelNeedsReset(GetParam().text), GetParam().reset);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, EarLevelTest,
    testing::Values(LevelCase{"1", "01", false}, LevelCase{"5", "05", false},
                    LevelCase{"10", "0A", false}, LevelCase{"42", "2A", false},
                    LevelCase{"99", "63", false}, LevelCase{"01", "01", false},
                    // pasted texts: the leading number counts
                    LevelCase{"7x", "07", false}, LevelCase{" 8", "08", false},
                    LevelCase{"", "00", true}, LevelCase{"0", "00", true},
                    LevelCase{"00", "00", true}, LevelCase{"x7", "00", true},
                    LevelCase{"-5", "00", true}, LevelCase{" ", "00", true},
                    // longer than the box allows: saturates at one byte
                    LevelCase{"300", "FF", false}));

}  // namespace
}  // namespace ear
