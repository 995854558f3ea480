#include "record/item_hex.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace record {
namespace {

struct PairCase {
  std::string pair;
  int value;
};
void PrintTo(const PairCase& c, std::ostream* os) {
  *os << testing::PrintToString(c.pair);
}

class PairValueTest : public testing::TestWithParam<PairCase> {};

TEST_P(PairValueTest, ReadsLeadingHexDigits) {
  EXPECT_EQ(PairValue(GetParam().pair), GetParam().value)
      << "pair \"" << GetParam().pair << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, PairValueTest,
    testing::Values(PairCase{"FF", 255}, PairCase{"ff", 255},
                    PairCase{"0a", 10}, PairCase{"A0", 160},
                    PairCase{"1G", 1}, PairCase{"G1", 0}, PairCase{"zz", 0},
                    PairCase{"", 0}, PairCase{"F", 15}, PairCase{"00", 0},
                    // Blanks, tabs and line feeds are passed over anywhere.
                    PairCase{" F", 15}, PairCase{"F ", 15},
                    PairCase{"\tA", 10}, PairCase{"\n1", 1},
                    PairCase{"1 2", 0x12}, PairCase{"  ", 0},
                    // Anything else stops the reading.
                    PairCase{"\r1", 0}, PairCase{"-1", 0}, PairCase{"+1", 0},
                    PairCase{"\xC1" "1", 0}, PairCase{"1\xC1", 1},
                    PairCase{std::string("\0" "1", 2), 0}));

TEST(PairValue, LongRunOfDigitsSaturatesInsteadOfOverflowing) {
  EXPECT_EQ(PairValue("FFFFFFFFFFFFFFFFFFFF"), INT_MAX);
}

TEST(ByteToPair, GivesTwoUpperCaseDigits) {
  EXPECT_EQ(ByteToPair(0), "00");
  EXPECT_EQ(ByteToPair(10), "0A");
  EXPECT_EQ(ByteToPair(171), "AB");
  EXPECT_EQ(ByteToPair(255), "FF");
}

// A record of all zeros makes every change easy to see.
class ItemHexTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(hex.SetText(zeros)); }
  const std::string zeros = std::string(kHexChars, '0');
  ItemHex hex;
};

TEST_F(ItemHexTest, DefaultConstructedHoldsTheDefaultRecord) {
  EXPECT_EQ(ItemHex().Text(), DefaultItemHex);
}

TEST_F(ItemHexTest, SetTextTakesExactly736CharactersOfAnyKind) {
  for (size_t length : {0u, 1u, 735u, 737u, 1472u}) {
    EXPECT_FALSE(hex.SetText(std::string(length, 'A'))) << length;
    EXPECT_EQ(hex.Text(), zeros) << length;
  }
  const std::string odd(kHexChars, '\xE9');
  EXPECT_TRUE(hex.SetText(odd));
  EXPECT_EQ(hex.Text(), odd);
}

struct PutCase {
  std::string text;
  bool changes;
  std::string stored;  // the pair read back when it changes
  int value;           // GetByte of it
};
void PrintTo(const PutCase& c, std::ostream* os) {
  *os << testing::PrintToString(c.text);
}

class PutHexByteTest : public testing::TestWithParam<PutCase> {};

TEST_P(PutHexByteTest, StoresPairsAsGivenAndRefusesOtherLengths) {
  const PutCase& c = GetParam();
  ItemHex hex;
  ASSERT_TRUE(hex.SetText(std::string(kHexChars, '5')));
  const std::string before = hex.Text();
  hex.PutHexByte(100, c.text);
  ASSERT_EQ(hex.Text().size(), static_cast<size_t>(kHexChars));
  if (!c.changes) {
    EXPECT_EQ(hex.Text(), before);
    return;
  }
  EXPECT_EQ(hex.GetHexByte(100), c.stored);
  EXPECT_EQ(hex.GetByte(100), c.value);
  std::string expected = before;
  expected.replace(200, 2, c.stored);
  EXPECT_EQ(hex.Text(), expected) << "only characters 200 and 201 may change";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PutHexByteTest,
    testing::Values(PutCase{"", false, "", 0}, PutCase{"100", false, "", 0},
                    PutCase{"ABCD", false, "", 0},
                    PutCase{"A", true, "0A", 10}, PutCase{"a", true, "0a", 10},
                    PutCase{"z", true, "0z", 0}, PutCase{"0a", true, "0a", 10},
                    PutCase{"Ff", true, "Ff", 255},
                    PutCase{"zz", true, "zz", 0}, PutCase{"1G", true, "1G", 1},
                    PutCase{" 7", true, " 7", 7},
                    PutCase{"\xE9\xFF", true, "\xE9\xFF", 0}));

TEST_F(ItemHexTest, FirstAndLastByteChangeOnlyTheirTwoCharacters) {
  hex.PutHexByte(0, "AB");
  hex.PutHexByte(367, "CD");
  ASSERT_EQ(hex.Text().size(), static_cast<size_t>(kHexChars));
  EXPECT_EQ(hex.Text().substr(0, 2), "AB");
  EXPECT_EQ(hex.Text().substr(734, 2), "CD");
  EXPECT_EQ(hex.Text().substr(2, 732), zeros.substr(2, 732));
  EXPECT_EQ(hex.GetHexByte(0), "AB");
  EXPECT_EQ(hex.GetByte(367), 0xCD);
}

TEST_F(ItemHexTest, OffsetsOutsideTheRecordReadNothingAndWriteNothing) {
  for (int n : {-1, kRecordBytes, 1000, INT_MAX, INT_MIN}) {
    EXPECT_EQ(hex.GetHexByte(n), "") << n;
    EXPECT_EQ(hex.GetByte(n), 0) << n;
    hex.PutHexByte(n, "FF");
    hex.Put24Bit(n, "1");
  }
  // Bytes 366 and 367 would leave the record for the third byte.
  hex.Put24Bit(366, "1");
  hex.Put24Bit(367, "1");
  EXPECT_EQ(hex.Text(), zeros);
  hex.Put24Bit(365, "16777215");
  EXPECT_EQ(hex.Text().substr(730), "FFFFFF");
}

struct Put24Case {
  std::string decimal;
  bool writes;
  std::string bytes;  // the six digits of bytes N, N+1 and N+2 when it writes
};
void PrintTo(const Put24Case& c, std::ostream* os) {
  *os << testing::PrintToString(c.decimal);
}

class Put24BitTest : public testing::TestWithParam<Put24Case> {};

TEST_P(Put24BitTest, WritesThreeLittleEndianBytesAndNeverTheFourth) {
  const Put24Case& c = GetParam();
  ItemHex hex;
  hex.PutHexByte(196, "AB");
  hex.PutHexByte(197, "AB");
  hex.PutHexByte(198, "AB");
  hex.PutHexByte(199, "5A");
  const std::string before = hex.Text();
  hex.Put24Bit(196, c.decimal);
  if (!c.writes) {
    EXPECT_EQ(hex.Text(), before);
    return;
  }
  EXPECT_EQ(hex.Text().substr(392, 6), c.bytes);
  EXPECT_EQ(hex.GetHexByte(199), "5A");
  std::string expected = before;
  expected.replace(392, 6, c.bytes);
  EXPECT_EQ(hex.Text(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, Put24BitTest,
    testing::Values(
        Put24Case{"16777215", true, "FFFFFF"}, Put24Case{"256", true, "000100"},
        Put24Case{"1", true, "010000"}, Put24Case{"0", true, "000000"},
        Put24Case{"65536", true, "000001"}, Put24Case{"255", true, "FF0000"},
        Put24Case{"11259375", true, "EFCDAB"},
        Put24Case{"000000000000000000016777215", true, "FFFFFF"},
        Put24Case{"16777216", false, ""}, Put24Case{"99999999", false, ""},
        Put24Case{"4294967296", false, ""},
        Put24Case{"18446744073709551617", false, ""},
        Put24Case{"", false, ""}, Put24Case{"12x", false, ""},
        Put24Case{"-5", false, ""}, Put24Case{" 7", false, ""},
        Put24Case{"7 ", false, ""}, Put24Case{"+7", false, ""},
        Put24Case{"1.5", false, ""}, Put24Case{"0x10", false, ""},
        Put24Case{"\xB9", false, ""}));

}  // namespace
}  // namespace record
